#include "GameModel/physics/qenNxScene.h"

#include <strings.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "GameModel/physics/qenNxActor.h"
#include "GameModel/physics/qenNxMath.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenPackedDataStream.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/physics/NxRecords.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNxHullList, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNxHullList)
IG_IMPLEMENT_CLASS(qenNxMeshList, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNxMeshList)

IG_IMPLEMENT_CLASS(qenNxScene, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenNxHullList, qenNxMeshList))
void qenNxScene::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(debugName).def("");
  IG_F(scene);
  IG_F(visualize).def(false);
  IG_F(shipCount).def(0);
  IG_F(clickCount).def(0);
  IG_F(paused).def(true);
  IG_F(active).def(false);
  IG_F(hulls).construct();
  IG_F(meshes).construct();
}

namespace nxScene {

unsigned hexOf(const void* p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); }

// Shapes of one scene, sized for all of them.
std::vector<NxShape*> shapeRoom(NxScene& scene) {
  return std::vector<NxShape*>(scene.getNbStaticShapes() + scene.getNbDynamicShapes() + 1);
}

template <class Overlaps>
bool isFree(NxShape* const* found, NxU32 count, Overlaps overlaps) {
  for (NxU32 i = 0; i < count; ++i) {
    NxActor& actor = found[i]->getActor();
    for (NxU32 s = 0; s < actor.getNbShapes(); ++s) {
      NxShape* shape = actor.getShapes()[s];
      if (!(shape->getFlags() & kNxTriggerAny) && overlaps(*shape)) return false;
    }
  }
  return true;
}

// A record of `size` bytes; false when the packet ends first.
bool readRecord(CPackedData* packet, uint8_t* record, uint32_t size) {
  std::memset(record, 0, size);
  const uint32_t before = packet->GetGetIndex();
  packet->GetData(record, static_cast<int>(size));
  return packet->GetGetIndex() - before >= size;
}

void writeRecord(CPackedData* packet, const uint8_t* record, uint32_t size) {
  packet->PutData(record, static_cast<int>(size));
}

// The most shapes one stored actor may carry; more is not a room's actor.
constexpr int32_t kMaxShapesPerActor = 4096;

// The actor-building description's shapes stay alive until the actor is made.
struct ActorBuild {
  NxActorDesc actor;
  NxBodyDesc body;
  std::vector<std::unique_ptr<NxShapeDesc>> shapes;
  void attach() {
    actor.shapes.clear();
    for (auto& s : shapes) actor.shapes.push_back(s.get());
  }
};

}  // namespace nxScene

// --- pulse ---------------------------------------------------------------------------------------

void qenNxScene::activate() {
  if (_active) return;
  NETBASE_LOG(LogSevInfo, Log::Physics, "Activating physics scene (%s)", getDebugName());
  if (qenPulseManager* pulses = qenPulseManager::getInstance())
    if (qenNxPhysics::getPulseInterval() != InvalidInterval)
      pulses->registerPulse(this, qenNxPhysics::getPulseInterval());
  _active = true;
}

void qenNxScene::deactivate() {
  if (!_active) return;
  NETBASE_LOG(LogSevInfo, Log::Physics, "Deactivating physics scene (%s)", getDebugName());
  _active = false;
  if (qenPulseManager* pulses = qenPulseManager::getInstance())
    if (qenNxPhysics::getPulseInterval() != InvalidInterval)
      pulses->unregisterPulse(this, qenNxPhysics::getPulseInterval());
}

void qenNxScene::setPaused(bool paused) {
  if (paused == _paused) return;
  NETBASE_LOG(LogSevInfo, Log::Physics, "%s physics scene (%s).", paused ? "Pausing" : "Unpausing", getDebugName());
  _paused = paused;
}

void qenNxScene::pulse(float elapsed, unsigned char) {
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  if (_scene && (_visualize || (!_paused && (_shipCount != 0 || _clickCount != 0)))) {
    _scene->simulate(elapsed);
    _scene->flushStream();
    _scene->fetchResults(true);
  }
  if (_visualize) qenNxPhysics::visualize(this);
}

// --- groups --------------------------------------------------------------------------------------

void qenNxScene::setShipsCollide(bool on) {
  if (!_scene) return;
  _scene->setGroupCollisionFlag(kShipGroup, kShipGroup, on);
  _scene->setGroupCollisionFlag(kSphereGroup, kSphereGroup, false);
  _scene->setGroupCollisionFlag(kSphereGroup, kStaticGroup, true);
  _scene->setGroupCollisionFlag(kClickableGroup, kStaticGroup, false);
}

void qenNxScene::setAllShipsDetect() {
  if (!_scene) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _scene->setActorGroupPairFlags(kShipGroup, kShipGroup, kNxTouchStarts | kNxTouchEnds | kNxImpact);
}

void qenNxScene::activateActor(int32_t index, bool on) {
  if (!_scene) {
    NETBASE_LOG(LogSevWarning, Log::Physics, "activate actor called before scene was init'd");
    return;
  }
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  if (index < 0 || static_cast<NxU32>(index) >= _scene->getNbActors()) {
    NETBASE_LOG(LogSevError, Log::Physics, "activateActor given an invalid id");
    return;
  }
  NxActor* actor = _scene->getActors()[index];
  // Only a ship leaving the ship group leaves the count; switching statics never does.
  if (actor->getGroup() == kShipGroup && _shipCount > 0) {
    --_shipCount;
    NETBASE_LOG(LogSevInfo, Log::Physics, "Decrementing ship count to %d in qenNxScene::activateActor", _shipCount);
  }
  const NxU16 group = on ? kStaticGroup : kInactiveGroup;
  actor->setGroup(group);
  for (NxU32 i = 0; i < actor->getNbShapes(); ++i) actor->getShapes()[i]->setGroup(group);
  _scene->setGroupCollisionFlag(kInactiveGroup, kShipGroup, false);
}

int32_t qenNxScene::findActorByName(const char* name) {
  if (!name || !_scene) {
    NETBASE_LOG(LogSevWarning, Log::Physics, "findActorByName given an invalid name or an uninit'd scene");
    return -1;
  }
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  for (NxU32 i = 0; i < _scene->getNbActors(); ++i) {
    const char* actorName = _scene->getActors()[i]->getName();
    if (!actorName) {
      NETBASE_LOG(LogSevError, Log::Physics, "findActorByName called after actor names have been voided");
      continue;
    }
    if (strcasecmp(actorName, name) == 0) return static_cast<int32_t>(i);
  }
  return -1;
}

// --- queries -------------------------------------------------------------------------------------

namespace nxScene {

constexpr NxU32 kRayGroups = 0xFFFFFFF7;  // every group but the inactive one

bool makeRay(const igVec3f& from, const igVec3f& to, NxRay& ray, float& length) {
  const igVec3f d = to - from;
  length = d.length();
  if (!(length > 0)) return false;
  ray.orig = toNx(from);
  ray.dir = toNx(d / length);
  return true;
}

}  // namespace nxScene

bool qenNxScene::findCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit, bool staticOnly) {
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  NxRay ray;
  float length;
  if (!_scene || !nxScene::makeRay(from, to, ray, length)) return false;
  NxRaycastHit result;
  if (!_scene->raycastClosestShape(ray, staticOnly ? kNxStaticShapes : kNxAllShapes, result, nxScene::kRayGroups,
                                   length))
    return false;
  hit = toIg(result.worldImpact);
  return true;
}

qenNxActor* qenNxScene::findClosestActor(const igVec3f& from, const igVec3f& to, bool dynamicOnly, bool clickableOnly) {
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  NxRay ray;
  float length;
  if (!_scene || !nxScene::makeRay(from, to, ray, length)) return nullptr;
  NxRaycastHit result;
  NxShape* shape = _scene->raycastClosestShape(ray, dynamicOnly ? kNxDynamicShapes : kNxAllShapes, result,
                                               nxScene::kRayGroups, length);
  if (!shape) return nullptr;
  NxActor& actor = shape->getActor();
  if (clickableOnly && actor.getGroup() != kClickableGroup) return nullptr;
  return static_cast<qenNxActor*>(actor.userData);
}

bool qenNxScene::isFreeBox(NxScene& scene, const NxBounds3& box) {
  std::vector<NxShape*> found = nxScene::shapeRoom(scene);
  const NxU32 n = scene.overlapAABBShapes(box, kNxAllShapes, static_cast<NxU32>(found.size()), found.data());
  return nxScene::isFree(found.data(), n, [&](const NxShape& s) { return s.checkOverlapAABB(box); });
}

bool qenNxScene::isFreeSphere(NxScene& scene, const NxSphere& sphere) {
  std::vector<NxShape*> found = nxScene::shapeRoom(scene);
  const NxU32 n = scene.overlapSphereShapes(sphere, kNxAllShapes, static_cast<NxU32>(found.size()), found.data());
  return nxScene::isFree(found.data(), n, [&](const NxShape& s) { return s.checkOverlapSphere(sphere); });
}

bool qenNxScene::canAdd(const igAABox* box, const igMatrix44f& transform) {
  if (!_scene || !box) return false;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  const igVec3f centre = transform.transformPoint(box->getCenter());
  const igVec3f half = box->getHalfExtents();
  // Half extents of the rotated box: each axis takes the absolute rotated components.
  igVec3f extent;
  for (int c = 0; c < 3; ++c) {
    const float e = std::fabs(half.x * transform.m[0][c]) + std::fabs(half.y * transform.m[1][c]) +
                    std::fabs(half.z * transform.m[2][c]);
    (c == 0 ? extent.x : c == 1 ? extent.y : extent.z) = e;
  }
  NxBounds3 bounds;
  bounds.min = toNx(centre - extent);
  bounds.max = toNx(centre + extent);
  return isFreeBox(*_scene, bounds);
}

bool qenNxScene::canAddSphere(float radius, const igMatrix44f& transform) {
  if (!_scene) return false;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  return isFreeSphere(*_scene, NxSphere{toNx(transform.getTranslation()), radius});
}

// --- actors --------------------------------------------------------------------------------------

bool qenNxScene::removeActor(igSmartPointer<qenNxActor> actor) {
  if (!actor) return false;
  if (NxActor* library = actor->getPhysicsActor()) {
    const NxU16 group = library->getGroup();
    if (group == kClickableGroup) --_clickCount;
    if (group == kShipGroup) {
      --_shipCount;
      NETBASE_LOG(LogSevInfo, Log::Physics, "Removing %s from the physics scene (%s).  Ship count = %d",
                  actor->getDebugName(), getDebugName(), _shipCount);
    }
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    library->userData = nullptr;
    actor->setPhysicsActor(nullptr);
    NETBASE_LOG(LogSevDetail, Log::Physics, "releasing %s", actor->getDebugName());
    library->getScene().releaseActor(*library);
  }
  actor->setPhysicsActor(nullptr);
  return true;
}

bool qenNxScene::createLinked(qenNxActor* actor, const NxActorDesc& desc) {
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  NxActor* library = _scene->createActor(desc);
  if (!library) return false;
  library->userData = actor;
  actor->setPhysicsActor(library);
  return true;
}

bool qenNxScene::addActor(igSmartPointer<qenNxActor> actor, const igAABox* box, const igVec3f& inertiaScale, float mass,
                          uint64_t meshId) {
  if (!_scene || !actor || !box) return false;
  const igVec3f size = box->getMax() - box->getMin();
  float density = mass / (size.x * size.y * size.z);
  if (!std::isfinite(density)) density = 1.0f;

  NxBodyDesc body;
  body.flags = kNxBodyFixedY | kNxBodyNoTurnX | kNxBodyNoTurnZ | kNxBodyDrawn;
  NxActorDesc desc;
  desc.body = &body;
  desc.density = density;
  NxBoxShapeDesc boxShape;
  NxConvexShapeDesc hullShape;
  if (meshId == qenNxPhysics::kNoHull) {
    boxShape.dimensions = toNx(box->getHalfExtents());
    boxShape.localPose.t = toNx(box->getCenter());
    boxShape.density = density;
    boxShape.group = kClickableGroup;
    desc.shapes.push_back(&boxShape);
  } else {
    hullShape.meshData = qenNxPhysics::getMesh(meshId);
    hullShape.shapeFlags = kNxShapeDrawn;
    hullShape.group = kShipGroup;
    desc.shapes.push_back(&hullShape);
  }
  if (!createLinked(actor.get(), desc)) {
    NETBASE_LOG(LogSevError, Log::Physics, "qenNxScene::addActor failed to make %s", actor->getDebugName());
    return false;
  }
  {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    NxActor* library = actor->getPhysicsActor();
    const NxVec3 inertia = library->getMassSpaceInertiaTensor();
    library->setMassSpaceInertiaTensor(
        {inertia.x * inertiaScale.x, inertia.y * inertiaScale.y, inertia.z * inertiaScale.z});
    library->setSleepLinearVelocity(0.001f);
    library->setSleepAngularVelocity(0.01f);
    library->setGroup(kShipGroup);
  }
  ++_shipCount;
  NETBASE_LOG(LogSevInfo, Log::Physics,
              "Adding ship mesh for %s with density %.2f to the physics scene (%s).  Ship count = %d",
              actor->getDebugName(), density, getDebugName(), _shipCount);
  return true;
}

bool qenNxScene::addActorSphere(igSmartPointer<qenNxActor> actor, float radius, float mass) {
  if (!_scene || !actor) return false;
  const float density = mass / (3.1415927f * radius * radius * radius);
  NxBodyDesc body;
  body.flags = kNxBodyFixedY | kNxBodyNoTurnX | kNxBodyNoTurnZ | kNxBodyDrawn;
  NxSphereShapeDesc sphere;
  sphere.radius = radius;
  sphere.group = kSphereGroup;
  sphere.shapeFlags = kNxShapeDrawn;
  sphere.density = density;
  NxActorDesc desc;
  desc.body = &body;
  desc.density = density;
  desc.shapes.push_back(&sphere);
  if (!createLinked(actor.get(), desc)) {
    NETBASE_LOG(LogSevError, Log::Physics, "qenNxScene::addActor failed to make the actor");
    return false;
  }
  {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    NxActor* library = actor->getPhysicsActor();
    library->setSleepLinearVelocity(0.001f);
    library->setSleepAngularVelocity(0.01f);
    library->setGroup(kShipGroup);
  }
  ++_shipCount;
  NETBASE_LOG(LogSevInfo, Log::Physics, "Adding ship sphere to the physics scene (%s).  Ship count = %d",
              getDebugName(), _shipCount);
  return true;
}

namespace nxScene {

NxBodyDesc kinematicBody() {
  NxBodyDesc body;
  body.flags = kNxBodyKinematic;
  return body;
}

}  // namespace nxScene

bool qenNxScene::addClickableBox(igSmartPointer<qenNxActor> actor, const igAABox* box) {
  if (!_scene || !actor || !box) return false;
  NxBodyDesc body = nxScene::kinematicBody();
  NxBoxShapeDesc shape;
  shape.dimensions = toNx(box->getHalfExtents());
  shape.localPose.t = toNx(box->getCenter());
  shape.density = 1;
  shape.group = kClickableGroup;
  NxActorDesc desc;
  desc.body = &body;
  desc.shapes.push_back(&shape);
  if (!createLinked(actor.get(), desc)) {
    NETBASE_LOG(LogSevError, Log::Physics, "qenNxScene::addClickableBox failed to make the actor");
    return false;
  }
  {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    actor->getPhysicsActor()->setGroup(kClickableGroup);
  }
  ++_clickCount;
  NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x in actor from box", nxScene::hexOf(actor->getPhysicsActor()));
  return true;
}

bool qenNxScene::addClickableCapsule(igSmartPointer<qenNxActor> actor, const igVec3f& size) {
  if (!_scene || !actor) return false;
  NxBodyDesc body = nxScene::kinematicBody();
  NxCapsuleShapeDesc shape;
  shape.radius = size.x;
  shape.height = size.y;
  shape.localPose.t = {0, size.y / 2, 0};
  shape.shapeFlags = kNxShapeDrawn;
  shape.group = kClickableGroup;
  NxActorDesc desc;
  desc.body = &body;
  desc.shapes.push_back(&shape);
  if (!createLinked(actor.get(), desc)) {
    NETBASE_LOG(LogSevError, Log::Physics, "qenNxScene::addClickableCapsule failed to make the %s",
                actor->getDebugName());
    return false;
  }
  {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    actor->getPhysicsActor()->setGroup(kClickableGroup);
  }
  ++_clickCount;
  NETBASE_LOG(LogSevDetail, Log::Physics, "created %s for from capsuler", actor->getDebugName());
  return true;
}

bool qenNxScene::addHull(qenNxActor* actor, NxConvexMesh* mesh, bool clickable) {
  NxBodyDesc body = nxScene::kinematicBody();
  NxConvexShapeDesc shape;
  shape.meshData = mesh;
  shape.shapeFlags = kNxShapeDrawn;
  shape.group = clickable ? kClickableGroup : kStaticGroup;
  shape.density = 1;
  NxActorDesc desc;
  desc.body = &body;
  desc.shapes.push_back(&shape);
  if (!createLinked(actor, desc)) {
    NETBASE_LOG(LogSevError, Log::Physics, "qenNxScene could not make the %s hull actor for %s",
                clickable ? "clickable" : "collideable", actor->getDebugName());
    return false;
  }
  if (clickable) {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    actor->getPhysicsActor()->setGroup(kClickableGroup);
  }
  ++_clickCount;
  return true;
}

bool qenNxScene::addClickableHull(igSmartPointer<qenNxActor> actor, CPackedData* packet) {
  if (!_scene || !actor) return false;
  NxConvexMesh* mesh = qenNxPhysics::createMeshFromPacket(packet);
  NETBASE_LOG(LogSevDetail, Log::Physics, "Created physics mesh for %s", actor->getDebugName());
  if (!mesh) {
    NETBASE_LOG(LogSevError, Log::Physics, "invalid mesh in add clickable hull for %s", actor->getDebugName());
    return false;
  }
  actor->setMeshShape(mesh);
  return addHull(actor.get(), mesh, true);
}

bool qenNxScene::addClickableHull(igSmartPointer<qenNxActor> actor, uint64_t meshId) {
  if (!_scene || !actor || meshId == qenNxPhysics::kNoHull) return false;
  NxConvexMesh* mesh = qenNxPhysics::getMesh(meshId);
  if (!mesh) {
    NETBASE_LOG(LogSevError, Log::Physics, "add clickable hull given an invalid handle for %s", actor->getDebugName());
    return false;
  }
  return addHull(actor.get(), mesh, true);
}

bool qenNxScene::addCollideableHull(igSmartPointer<qenNxActor> actor, uint64_t meshId) {
  if (!_scene || !actor || meshId == qenNxPhysics::kNoHull) return false;
  NxConvexMesh* mesh = qenNxPhysics::getMesh(meshId);
  if (!mesh) {
    NETBASE_LOG(LogSevError, Log::Physics, "add collideable hull given an invalid handle for %s",
                actor->getDebugName());
    return false;
  }
  return addHull(actor.get(), mesh, false);
}

// --- scene packet --------------------------------------------------------------------------------

void qenNxScene::saveSceneToPacket(CPackedData* packet) {
  if (!packet) return;
  NxInitCooking(nullptr, NxGetFoundationSDK() ? NxGetFoundationSDK()->getErrorStream() : nullptr);
  const NxU32 count = _scene ? _scene->getNbActors() : 0;
  packet->PutInt32(static_cast<int32_t>(count));
  for (NxU32 a = 0; a < count; ++a) {
    NxActor* actor = _scene->getActors()[a];
    NxActorDesc desc;  // identity pose, all else zero
    actor->saveToDesc(desc);
    const bool dynamic = actor->isDynamic();
    NxBodyDesc body;
    body.setToDefault();
    if (dynamic) actor->saveBodyToDesc(body);
    desc.body = dynamic ? &body : nullptr;
    uint8_t record[kNxBodyRecordSize];
    NxWriteActorRecord(desc, record);
    nxScene::writeRecord(packet, record, kNxActorRecordSize);
    packet->PutBool(dynamic);
    if (dynamic) {
      NxWriteBodyRecord(body, record);
      nxScene::writeRecord(packet, record, kNxBodyRecordSize);
    }
    const NxU32 shapeCount = actor->getNbShapes();
    packet->PutInt32(static_cast<int32_t>(shapeCount));
    for (NxU32 s = 0; s < shapeCount; ++s) {
      NxShape* shape = actor->getShapes()[s];
      shape->setSkinWidth(-1);
      shape->setCCDSkeleton(nullptr);
      const NxU32 kind = shape->getType();
      packet->PutInt32(static_cast<int32_t>(kind));
      std::unique_ptr<NxShapeDesc> shapeDesc = NxCreateShapeDesc(kind);
      if (!shapeDesc) {
        NETBASE_LOG(LogSevError, Log::Physics, "Unknown shape type %ld", static_cast<long>(kind));
        continue;
      }
      shape->saveToDesc(*shapeDesc);
      uint8_t shapeRecord[128];
      NxWriteShapeRecord(*shapeDesc, shapeRecord);
      nxScene::writeRecord(packet, shapeRecord, NxShapeRecordSize(kind));
      bool cooked = true;
      if (kind == kNxShapeConvex) {
        NxConvexMeshDesc meshDesc;
        NxConvexMesh* mesh = shape->getConvexMesh();
        qenPackedDataStream stream(packet);
        cooked = mesh && mesh->saveToDesc(meshDesc) && NxCookConvexMesh(meshDesc, stream);
      } else if (kind == kNxShapeMesh) {
        NxTriangleMeshDesc meshDesc;
        meshDesc.setToDefault();
        NxTriangleMesh* mesh = shape->getTriangleMesh();
        qenPackedDataStream stream(packet);
        cooked = mesh && mesh->saveToDesc(meshDesc) && NxCookTriangleMesh(meshDesc, stream);
      }
      if (!cooked) NETBASE_LOG(LogSevError, Log::Physics, "unable to cook");
    }
  }
  NxCloseCooking();
}

bool qenNxScene::addObjectFromPacket(CPackedData* packet) {
  if (!packet || !_scene || !qenNxPhysics::getSDK()) return false;
  const int32_t actorCount = packet->GetInt32();
  if (actorCount <= 0) return actorCount == 0;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  NxPhysicsSDK* sdk = qenNxPhysics::getSDK();
  for (int32_t a = 0; a < actorCount; ++a) {
    nxScene::ActorBuild build;
    uint8_t record[kNxBodyRecordSize];
    std::string name;
    if (!nxScene::readRecord(packet, record, kNxActorRecordSize)) {
      NETBASE_LOG(LogSevError, Log::Physics, "physics scene packet ends inside actor %d", a);
      return false;
    }
    NxReadActorRecord(record, build.actor, name);
    build.actor.name = name.empty() ? nullptr : name.c_str();
    // References come only from what this reader makes.
    build.actor.body = nullptr;
    if (packet->GetBool()) {
      if (!nxScene::readRecord(packet, record, kNxBodyRecordSize)) {
        NETBASE_LOG(LogSevError, Log::Physics, "physics scene packet ends inside actor %d", a);
        return false;
      }
      NxReadBodyRecord(record, build.body);
      build.actor.body = &build.body;
    }
    const int32_t shapeCount = packet->GetInt32();
    if (shapeCount < 0 || shapeCount > nxScene::kMaxShapesPerActor) {
      NETBASE_LOG(LogSevError, Log::Physics, "physics scene packet gives actor %d %d shapes", a, shapeCount);
      return false;
    }
    for (int32_t s = 0; s < shapeCount; ++s) {
      const int32_t kind = packet->GetInt32();
      std::unique_ptr<NxShapeDesc> shape = NxCreateShapeDesc(static_cast<NxU32>(kind));
      if (!shape) {
        // Without the kind the record's length is unknown: nothing after it can be read.
        NETBASE_LOG(LogSevError, Log::Physics, "Unknown shape type %ld", static_cast<long>(kind));
        return false;
      }
      uint8_t shapeRecord[128];
      if (!nxScene::readRecord(packet, shapeRecord, NxShapeRecordSize(static_cast<NxU32>(kind)))) {
        NETBASE_LOG(LogSevError, Log::Physics, "physics scene packet ends inside actor %d", a);
        return false;
      }
      NxReadShapeRecord(shapeRecord, *shape);
      if (kind == kNxShapeConvex) {
        NxConvexMesh* mesh = nullptr;
        {
          qenPackedDataStream stream(packet);
          mesh = sdk->createConvexMesh(stream);
        }
        NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x convex mesh from stream", nxScene::hexOf(mesh));
        if (!mesh) return false;
        _hulls->append(mesh);
        static_cast<NxConvexShapeDesc&>(*shape).meshData = mesh;
      } else if (kind == kNxShapeMesh) {
        NxTriangleMesh* mesh = nullptr;
        {
          qenPackedDataStream stream(packet);
          mesh = sdk->createTriangleMesh(stream);
        }
        NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x triangle mesh from stream", nxScene::hexOf(mesh));
        if (!mesh) return false;
        _meshes->append(mesh);
        static_cast<NxTriangleMeshShapeDesc&>(*shape).meshData = mesh;
      }
      build.shapes.push_back(std::move(shape));
    }
    build.attach();
    build.actor.flags = kNxActorFromPacket;
    NxActor* actor = _scene->createActor(build.actor);
    NETBASE_LOG(LogSevDetail, Log::Physics, "created 0x%x actor", nxScene::hexOf(actor));
  }
  return true;
}

// --- release -------------------------------------------------------------------------------------

void qenNxScene::userRelease() {
  deactivate();
  qenNxPhysics::forgetScene(this);
  if (_scene) {
    for (NxU32 i = _scene->getNbActors(); i-- > 0;) {
      NxActor* actor = _scene->getActors()[i];
      if (auto* owner = static_cast<qenNxActor*>(actor->userData)) owner->setPhysicsActor(nullptr);
      actor->userData = nullptr;
    }
    qenNxPhysics::unloadScene(this);
    if (NxPhysicsSDK* sdk = qenNxPhysics::getSDK()) {
      for (int32_t i = 0; i < _hulls->getCount(); ++i) {
        NETBASE_LOG(LogSevDetail, Log::Physics, "releasing 0x%x", nxScene::hexOf(_hulls->get(i)));
        sdk->releaseConvexMesh(*_hulls->get(i));
      }
      for (int32_t i = 0; i < _meshes->getCount(); ++i) {
        NETBASE_LOG(LogSevDetail, Log::Physics, "releasing 0x%x", nxScene::hexOf(_meshes->get(i)));
        sdk->releaseTriangleMesh(*_meshes->get(i));
      }
    }
    _hulls->removeAll();
    _meshes->removeAll();
  }
  qenPulseObject::userRelease();
}

}  // namespace Zez::Qen
