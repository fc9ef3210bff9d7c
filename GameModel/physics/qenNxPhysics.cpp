#include "GameModel/physics/qenNxPhysics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/physics/qenNxActor.h"
#include "GameModel/physics/qenNxMath.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/physics/qenPackedDataStream.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/io/igFile.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNxPhysics, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNxPhysics)

NxPhysicsSDK* qenNxPhysics::s_sdk = nullptr;
qenCriticalSection* qenNxPhysics::s_sceneLock = nullptr;
qenPhysicsOutputStream* qenNxPhysics::s_outputStream = nullptr;
qenPhysicsContactReport* qenNxPhysics::s_contactReport = nullptr;
qenPhysicsTriggerReport qenNxPhysics::s_triggerReport;
qenPhysicsAllocator qenNxPhysics::s_allocator;
NxUserDebugRenderer* qenNxPhysics::s_renderer = nullptr;
uint8_t qenNxPhysics::s_pulseInterval = qenPulseObject::InvalidInterval;

namespace nxPhysics {

struct MeshBounds {
  igVec3f min, max;
};
std::vector<NxConvexMesh*>* g_meshes = nullptr;
// Scenes made by loadScene and not yet released (not counted).
std::vector<qenNxScene*> g_liveScenes;
std::vector<MeshBounds>* g_meshBounds = nullptr;

bool validId(uint64_t id) {
  return (id >> 32) == 0 && id != qenNxPhysics::kNoHull && id != qenNxPhysics::kNotLoaded && g_meshes &&
         id < g_meshes->size();
}

// A pointer as the 32-bit number the log lines show.
unsigned hexOf(const void* p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); }

// Keeps cooking open for one scope.
struct CookingScope {
  CookingScope() {
    NxFoundationSDK* foundation = NxGetFoundationSDK();
    NxInitCooking(nullptr, foundation ? foundation->getErrorStream() : nullptr);
  }
  ~CookingScope() { NxCloseCooking(); }
  CookingScope(const CookingScope&) = delete;
  CookingScope& operator=(const CookingScope&) = delete;
};

}  // namespace nxPhysics

// --- sinks ---------------------------------------------------------------------------------------

void* qenPhysicsAllocator::malloc(size_t size) {
  auto* block = static_cast<uint8_t*>(std::malloc(size + 4));
  if (!block) return nullptr;
  const uint32_t stored = static_cast<uint32_t>(size);
  std::memcpy(block, &stored, 4);
  _total += stored;
  return block + 4;
}

void* qenPhysicsAllocator::realloc(void* memory, size_t size) {
  if (!memory) return malloc(size);
  uint8_t* block = static_cast<uint8_t*>(memory) - 4;
  uint32_t old;
  std::memcpy(&old, block, 4);
  auto* grown = static_cast<uint8_t*>(std::realloc(block, size + 4));
  if (!grown) return nullptr;
  const uint32_t stored = static_cast<uint32_t>(size);
  std::memcpy(grown, &stored, 4);
  _total += static_cast<int64_t>(stored) - old;
  return grown + 4;
}

void qenPhysicsAllocator::free(void* memory) {
  if (!memory) return;
  uint8_t* block = static_cast<uint8_t*>(memory) - 4;
  uint32_t size;
  std::memcpy(&size, block, 4);
  _total -= size;
  std::free(block);
}

void qenPhysicsOutputStream::reportError(NxErrorCode code, const char* message, const char* file, int line) {
  NETBASE_LOG(LogSevError, Log::Physics, "%s, in file %s, line %ld, code %ld, ", message ? message : "",
              file ? file : "", static_cast<long>(line), static_cast<long>(code));
}

void qenPhysicsOutputStream::print(const char* message) {
  NETBASE_LOG(LogSevError, Log::Physics, "%s", message ? message : "");
}

void qenPhysicsContactReport::onContactNotify(NxContactPair& pair, NxU32 events) {
  for (int i = 0; i < 2; ++i) {
    NxActor* self = pair.actors[i];
    if (!self || !self->userData) continue;
    NxActor* partner = pair.actors[1 - i];
    auto* other = partner ? static_cast<qenNxActor*>(partner->userData) : nullptr;
    static_cast<qenNxActor*>(self->userData)->handleContact(toIg(pair.sumNormalForce), other, events);
  }
}

void qenPhysicsTriggerReport::onTrigger(NxShape& triggerShape, NxShape&, NxShapeFlag status) {
  auto* actor = static_cast<qenNxActor*>(triggerShape.getActor().userData);
  if (!actor) return;
  if (status & kNxTriggerOnEnter) actor->fireTrigger();
  if (status & kNxTriggerOnLeave) actor->exitTrigger();
}

// --- start and stop ------------------------------------------------------------------------------

int32_t qenNxPhysics::init() {
  if (s_sdk) return 0;
  s_outputStream = new qenPhysicsOutputStream;
  s_contactReport = new qenPhysicsContactReport;
  NxPhysicsSDKDesc desc;
  desc.hwPageSize = 65536;
  desc.hwPageMax = 256;
  desc.hwConvexMax = 2048;
  desc.flags = 0;
  NxSDKCreateError error = kNxSdkLoaded;
  s_sdk = NxCreatePhysicsSDK(kNxSdkVersion, &s_allocator, s_outputStream, desc, &error);
  if (!s_sdk) {
    NETBASE_LOG(LogSevError, Log::Physics, "couldn't initialize novodex.  Returned with error %d",
                static_cast<int>(error));
    delete s_outputStream;
    delete s_contactReport;
    s_outputStream = nullptr;
    s_contactReport = nullptr;
    return error != kNxSdkLoaded ? error : kNxSdkUnknown;
  }
  s_sceneLock = new qenCriticalSection;
  nxPhysics::g_meshes = new std::vector<NxConvexMesh*>;
  nxPhysics::g_meshBounds = new std::vector<nxPhysics::MeshBounds>;
  return 0;
}

void qenNxPhysics::cleanup() {
  // Stopping the library frees every scene, actor and mesh it made: the program's handles on
  // them are cut first, so none is used or released again afterwards.
  for (qenNxScene* scene : nxPhysics::g_liveScenes) {
    if (NxScene* library = scene->_scene) {
      for (NxU32 i = 0; i < library->getNbActors(); ++i) {
        NxActor* actor = library->getActors()[i];
        if (auto* owner = static_cast<qenNxActor*>(actor->userData)) owner->setPhysicsActor(nullptr);
        actor->userData = nullptr;
      }
    }
    scene->_scene = nullptr;
    scene->_hulls->removeAll();
    scene->_meshes->removeAll();
  }
  nxPhysics::g_liveScenes.clear();
  if (s_sdk) s_sdk->release();
  s_sdk = nullptr;
  delete s_sceneLock;
  s_sceneLock = nullptr;
  delete s_outputStream;
  s_outputStream = nullptr;
  delete s_contactReport;
  s_contactReport = nullptr;
  delete nxPhysics::g_meshes;
  nxPhysics::g_meshes = nullptr;
  delete nxPhysics::g_meshBounds;
  nxPhysics::g_meshBounds = nullptr;
}

// --- scenes --------------------------------------------------------------------------------------

igSmartPointer<qenNxScene> qenNxPhysics::loadScene() {
  if (!s_sdk && init() != 0) return nullptr;
  NxSceneDesc desc;
  desc.gravity = {0, 0, 0};
  desc.maxTimestep = 1.0f / 60.0f;
  desc.maxIter = 8;
  desc.timeStepMethod = kNxFixedStep;
  desc.flags = 68;
  desc.hwMask1 = 0x55555554;
  desc.hwMask2 = 0x55555554;
  desc.reserved5 = 1;
  desc.reserved7 = 1;
  desc.subdivisionLevel = 5;
  desc.staticStructure = 4;
  desc.dynamicStructure = 0;
  NxScene* library = s_sdk->createScene(desc);
  if (!library) {
    NETBASE_LOG(LogSevError, Log::Physics, "couldn't create scene object");
    return nullptr;
  }
  library->setUserContactReport(s_contactReport);
  library->setUserTriggerReport(&s_triggerReport);
  if (g_pShipConfig && g_pShipConfig->_physicsFrameRate > 0)
    library->setTiming(1.0f / g_pShipConfig->_physicsFrameRate, 8, kNxFixedStep);
  library->setActorGroupPairFlags(1, 0, kNxTouchStarts | kNxTouchEnds | kNxImpact);
  library->setActorGroupPairFlags(1, 1, 0);
  if (qenPulseManager* pulses = qenPulseManager::getInstance()) {
    // One interval per pulse manager, made by the first scene it sees.
    if (s_pulseInterval == qenPulseObject::InvalidInterval || pulses->findInterval("PhysicsUpdate") != s_pulseInterval)
      s_pulseInterval = pulses->findInterval("PhysicsUpdate");
    if (s_pulseInterval == qenPulseObject::InvalidInterval)
      s_pulseInterval = qenPulseManager::createNewInterval(0, "PhysicsUpdate");
  }
  igSmartPointer<qenNxScene> scene = qenNxScene::_instantiateRef();
  scene->_scene = library;
  nxPhysics::g_liveScenes.push_back(scene.get());
  if (g_pShipConfig) {
    if (NxMaterial* material = library->getMaterialFromIndex(0)) {
      NxMaterialDesc m;
      m.dynamicFriction = g_pShipConfig->_dynamicFriction;
      m.staticFriction = g_pShipConfig->_staticFriction;
      m.restitution = g_pShipConfig->_restitution;
      m.dirOfAnisotropy = {1, 0, 0};
      m.dynamicFrictionV = 0;
      m.staticFrictionV = 0;
      m.flags = 0;
      m.frictionCombineMode = 0;
      m.restitutionCombineMode = 0;
      m.spring = nullptr;
      material->loadFromDesc(m);
    }
  }
  return scene;
}

void qenNxPhysics::unloadScene(qenNxScene* scene) {
  if (!scene || !scene->_scene) return;
  if (s_sdk) s_sdk->releaseScene(*scene->_scene);
  scene->_scene = nullptr;
}

void qenNxPhysics::forgetScene(qenNxScene* scene) {
  auto& live = nxPhysics::g_liveScenes;
  live.erase(std::remove(live.begin(), live.end(), scene), live.end());
}

void qenNxPhysics::visualize(qenNxScene* scene) {
  if (!s_renderer || !scene || !scene->_scene) return;
  if (const NxDebugRenderable* renderable = scene->_scene->getDebugRenderable()) s_renderer->renderData(*renderable);
}

void qenNxPhysics::startVisualization() {
  setVisualizationParam(kNxDrawScale, 1.0f);
  setVisualizationParam(kNxDrawShapes, 1.0f);
}

void qenNxPhysics::stopVisualization() {
  setVisualizationParam(kNxDrawScale, 0.0f);
  setVisualizationParam(kNxDrawShapes, 0.0f);
}

void qenNxPhysics::setVisualizationParam(NxParameter parameter, float value) {
  if (s_sdk) s_sdk->setParameter(parameter, value);
}

// --- meshes --------------------------------------------------------------------------------------

uint64_t qenNxPhysics::initMesh(const char* path) {
  if (!s_sdk) init();
  igSmartPointer<igFile> file = igFile::_instantiateRef();
  if (!s_sdk || !path || !file->fopen(path, "rb")) {
    NETBASE_LOG(LogSevDetail, Log::Physics, "couldn't open file %s, using a box instead", path ? path : "");
    return kNoHull;
  }
  file->fseek(0, 2);
  const int64_t size = file->ftell();
  file->fseek(0, 0);
  std::vector<char> bytes(static_cast<size_t>(size > 0 ? size : 0));
  const int got = bytes.empty() ? 0 : file->fread(bytes.data(), 1, bytes.size());
  file->fclose();
  if (got < size) {
    NETBASE_LOG(LogSevAssert, Log::Physics, "qenNxPhysics::initMesh could not read %d bytes from %s: read %d",
                static_cast<int>(size), path, got);
    // Half a hull cooks into a wrong one: a short file counts as no hull at all.
    return kNoHull;
  }
  CPackedData packet(bytes.data(), static_cast<int>(bytes.size()));
  NxConvexMesh* mesh = nullptr;
  {
    qenPackedDataStream stream(&packet);
    mesh = s_sdk->createConvexMesh(stream);
  }
  NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x in initMesh", nxPhysics::hexOf(mesh));
  if (!mesh) {
    NETBASE_LOG(LogSevError, Log::Physics, "qenNxPhysics::initMesh got something bogus from file %s", path);
    return kNoHull;
  }
  const uint64_t id = nxPhysics::g_meshes->size();
  nxPhysics::g_meshes->push_back(mesh);
  nxPhysics::MeshBounds bounds;
  getMeshDims(mesh, bounds.min, bounds.max);
  nxPhysics::g_meshBounds->push_back(bounds);
  return id;
}

NxConvexMesh* qenNxPhysics::getMesh(uint64_t id) {
  if (!nxPhysics::validId(id)) {
    NETBASE_LOG(LogSevError, Log::Physics, "invalid mesh id %ld sent to qenNxPhysics::getMesh", static_cast<long>(id));
    return nullptr;
  }
  return (*nxPhysics::g_meshes)[id];
}

int32_t qenNxPhysics::getMeshCount() {
  return nxPhysics::g_meshes ? static_cast<int32_t>(nxPhysics::g_meshes->size()) : 0;
}

void qenNxPhysics::getMeshDims(uint64_t id, igVec3f& min, igVec3f& max) {
  if (!nxPhysics::validId(id)) {
    NETBASE_LOG(LogSevError, Log::Physics, "getMeshDims called with an invalid handle");
    return;
  }
  min = (*nxPhysics::g_meshBounds)[id].min;
  max = (*nxPhysics::g_meshBounds)[id].max;
}

void qenNxPhysics::getMeshDims(const NxConvexMesh* mesh, igVec3f& min, igVec3f& max) {
  if (!mesh) {
    NETBASE_LOG(LogSevError, Log::Physics, "getMeshDims called with a NULL mesh pointer");
    return;
  }
  constexpr float M = 3.4028235e38f;
  min = {M, M, M};
  max = {-M, -M, -M};
  for (NxU32 sub = 0; sub < mesh->getSubmeshCount(); ++sub) {
    if (mesh->getFormat(sub, kNxVertexArray) != kNxFloats) {
      NETBASE_LOG(LogSevAssert, Log::Physics, "found a mesh with no floating point verts");
      continue;
    }
    NxVec3 lo, hi;
    NxGetUtilLib()->NxComputeBounds(lo, hi, mesh->getCount(sub, kNxVertexArray),
                                    static_cast<const NxVec3*>(mesh->getBase(sub, kNxVertexArray)));
    min = {std::fmin(min.x, lo.x), std::fmin(min.y, lo.y), std::fmin(min.z, lo.z)};
    max = {std::fmax(max.x, hi.x), std::fmax(max.y, hi.y), std::fmax(max.z, hi.z)};
  }
}

NxConvexMesh* qenNxPhysics::createConvexMesh(CPackedData* packet, const igVec3f* points, uint32_t count,
                                             uint32_t strideBytes) {
  nxPhysics::CookingScope cooking;
  if (count == 0 || strideBytes == 0 || !packet || !points) return nullptr;
  NxConvexMeshDesc desc;
  desc.numVertices = count;
  desc.pointStrideBytes = strideBytes;
  desc.points = points;
  desc.numTriangles = 0;
  desc.flags = kNxConvexFromPoints;
  bool cooked = false;
  {
    qenPackedDataStream stream(packet);
    cooked = NxCookConvexMesh(desc, stream);
  }
  if (!cooked) {
    NETBASE_LOG(LogSevError, Log::Physics, "couldn't create convex mesh");
    return nullptr;
  }
  NxConvexMesh* mesh = createMeshFromPacket(packet);
  NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x createConvexMesh", nxPhysics::hexOf(mesh));
  packet->empty();
  if (mesh) saveMeshToPacket(packet, mesh);
  return mesh;
}

NxConvexMesh* qenNxPhysics::createMeshFromPacket(CPackedData* packet) {
  NxConvexMesh* mesh = nullptr;
  if (s_sdk && packet) {
    qenPackedDataStream stream(packet);
    mesh = s_sdk->createConvexMesh(stream);
  }
  NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x in createMeshFromPacket", nxPhysics::hexOf(mesh));
  if (!mesh) NETBASE_LOG(LogSevError, Log::Physics, "createConvex Mesh failed");
  return mesh;
}

bool qenNxPhysics::saveMeshToPacket(CPackedData* packet, NxConvexMesh* mesh) {
  bool cooked = false;
  if (packet && mesh) {
    nxPhysics::CookingScope cooking;
    NxConvexMeshDesc desc;
    mesh->saveToDesc(desc);
    qenPackedDataStream stream(packet);
    cooked = NxCookConvexMesh(desc, stream);
  }
  if (!cooked) NETBASE_LOG(LogSevError, Log::Physics, "unable to cook");
  return cooked;
}

void qenNxPhysics::saveMeshToFile(NxConvexMesh* mesh, const char* path) {
  igSmartPointer<igFile> file = igFile::_instantiateRef();
  if (!path || !file->fopen(path, "wb")) {
    NETBASE_LOG(LogSevError, Log::Physics, "couldn't save mesh to file %s", path ? path : "");
    return;
  }
  CPackedData packet(128);
  if (saveMeshToPacket(&packet, mesh)) file->fwrite(packet.data(), 1, packet.size());
  file->fclose();
}

void qenNxPhysics::releaseConvexMesh(NxConvexMesh* mesh) {
  if (!mesh || !s_sdk) return;
  NETBASE_LOG(LogSevDetail, Log::Physics, "releasing mesh 0x%x", nxPhysics::hexOf(mesh));
  s_sdk->releaseConvexMesh(*mesh);
}

bool qenNxPhysics::meshRayIntersectPoint(const igVec3f& from, const igVec3f& to, const NxConvexMesh* mesh, igVec3f& hit,
                                         float& distance, bool twoSided) {
  const igVec3f d = to - from;
  if (d.x == 0 && d.y == 0 && d.z == 0) return false;
  if (!mesh) return false;
  distance = d.length();
  const NxVec3 dir = toNx(d / distance);
  const NxVec3 origin = toNx(from);
  const auto* vertices = static_cast<const NxVec3*>(mesh->getBase(0, kNxVertexArray));
  const auto* triangles = static_cast<const NxU32*>(mesh->getBase(0, kNxTriangleArray));
  const NxU32 vertexCount = mesh->getCount(0, kNxVertexArray);
  bool found = false;
  for (NxU32 t = 0; t < mesh->getCount(0, kNxTriangleArray); ++t) {
    const NxU32* tri = triangles + static_cast<size_t>(t) * 3;
    if (tri[0] >= vertexCount || tri[1] >= vertexCount || tri[2] >= vertexCount) continue;
    NxReal along, u, v;
    if (!NxGetUtilLib()->NxRayTriIntersect(origin, dir, vertices[tri[0]], vertices[tri[1]], vertices[tri[2]], along, u,
                                           v, !twoSided))
      continue;
    if (along <= distance && along > -0.0001f) {
      distance = along;
      hit = from + toIg(dir) * along;
      found = true;
    }
  }
  return found;
}

}  // namespace Zez::Qen
