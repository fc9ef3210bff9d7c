#include "FakePhysics.h"

#include <algorithm>
#include <cstdio>

#include "GameModel/ships/config/qenShipConfiguration.h"
#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fake {

namespace fakePhysics {
SDK* g_current = nullptr;
NxSDKCreateError g_nextError = kNxSdkLoaded;
NxUserOutputStream* g_output = nullptr;

std::string text(const char* format, double a = 0, double b = 0, double c = 0) {
  char buffer[256];
  std::snprintf(buffer, sizeof(buffer), format, a, b, c);
  return buffer;
}
}  // namespace fakePhysics

using namespace fakePhysics;

std::vector<std::string>& calls() {
  static std::vector<std::string> lines;
  return lines;
}

bool called(const std::string& line) { return std::find(calls().begin(), calls().end(), line) != calls().end(); }

int countOf(const std::string& prefix) {
  return static_cast<int>(
      std::count_if(calls().begin(), calls().end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// --- shapes and actors ---------------------------------------------------------------------------

Shape::Shape(Actor& a, const NxShapeDesc& d) : actor(a) {
  desc = NxCreateShapeDesc(d.type);
  switch (d.type) {
    case kNxShapePlane:
      static_cast<NxPlaneShapeDesc&>(*desc) = static_cast<const NxPlaneShapeDesc&>(d);
      break;
    case kNxShapeSphere:
      static_cast<NxSphereShapeDesc&>(*desc) = static_cast<const NxSphereShapeDesc&>(d);
      break;
    case kNxShapeBox:
      static_cast<NxBoxShapeDesc&>(*desc) = static_cast<const NxBoxShapeDesc&>(d);
      break;
    case kNxShapeCapsule:
      static_cast<NxCapsuleShapeDesc&>(*desc) = static_cast<const NxCapsuleShapeDesc&>(d);
      break;
    case kNxShapeConvex:
      static_cast<NxConvexShapeDesc&>(*desc) = static_cast<const NxConvexShapeDesc&>(d);
      break;
    case kNxShapeMesh:
      static_cast<NxTriangleMeshShapeDesc&>(*desc) = static_cast<const NxTriangleMeshShapeDesc&>(d);
      break;
    default:
      break;
  }
}

NxActor& Shape::getActor() const { return actor; }

Actor::Actor(Scene& s, const NxActorDesc& desc) : scene(s), created(desc) {
  created.shapes.clear();
  created.body = nullptr;
  if (desc.body) body = *desc.body;
  dynamic = desc.body != nullptr;
  bodyFlags = dynamic ? desc.body->flags : 0;
  pose = desc.globalPose;
  group = desc.group;
  actorFlags = desc.flags;
  if (desc.name) setName(desc.name);
  for (const NxShapeDesc* d : desc.shapes) {
    shapes.push_back(std::make_unique<Shape>(*this, *d));
    shapePointers.push_back(shapes.back().get());
  }
}

NxScene& Actor::getScene() const { return scene; }

void Actor::setGlobalPose(const NxMat34& p) {
  pose = p;
  calls().push_back("setGlobalPose");
}

void Actor::moveGlobalPose(const NxMat34& p) {
  pose = p;
  calls().push_back("moveGlobalPose");
}

void Actor::raiseActorFlag(NxActorFlag f) {
  actorFlags |= f;
  calls().push_back(text("raiseActorFlag %g", f));
}

void Actor::clearActorFlag(NxActorFlag f) {
  actorFlags &= ~static_cast<NxU32>(f);
  calls().push_back(text("clearActorFlag %g", f));
}

void Actor::addForce(const NxVec3& f, NxForceMode mode, bool wake) {
  calls().push_back(text("addForce mode %g wake %g x %g", mode, wake, f.x));
}

void Actor::addTorque(const NxVec3& t, NxForceMode mode, bool wake) {
  calls().push_back(text("addTorque mode %g wake %g x %g", mode, wake, t.x));
}

// --- scenes --------------------------------------------------------------------------------------

Scene::~Scene() {
  for (NxActor* a : actors) delete static_cast<Actor*>(a);
}

void Scene::setTiming(NxReal step, NxU32 iterations, NxTimeStepMethod method) {
  calls().push_back(text("setTiming %.5f %g %g", step, iterations, method));
}

void Scene::setGroupCollisionFlag(NxCollisionGroup a, NxCollisionGroup b, bool on) {
  calls().push_back(text("setGroupCollisionFlag %g %g %g", a, b, on));
}

void Scene::setActorGroupPairFlags(NxActorGroup a, NxActorGroup b, NxU32 flags) {
  calls().push_back(text("setActorGroupPairFlags %g %g %g", a, b, flags));
}

void Scene::setActorPairFlags(NxActor&, NxActor&, NxU32 flags) {
  calls().push_back(text("setActorPairFlags %g", flags));
}

NxActor* Scene::createActor(const NxActorDesc& desc) {
  calls().push_back(text("createActor shapes %g", static_cast<double>(desc.shapes.size())));
  if (failCreate || desc.shapes.empty()) return nullptr;
  for (const NxShapeDesc* s : desc.shapes)
    if ((s->type == kNxShapeConvex && !static_cast<const NxConvexShapeDesc*>(s)->meshData) ||
        (s->type == kNxShapeMesh && !static_cast<const NxTriangleMeshShapeDesc*>(s)->meshData))
      return nullptr;
  actors.push_back(new Actor(*this, desc));
  return actors.back();
}

void Scene::releaseActor(NxActor& actor) {
  auto it = std::find(actors.begin(), actors.end(), &actor);
  if (it == actors.end()) return;
  calls().push_back("releaseActor");
  actors.erase(it);
  delete static_cast<Actor*>(&actor);
}

NxU32 Scene::getNbStaticShapes() const {
  NxU32 n = 0;
  for (NxActor* a : actors) n += a->isDynamic() ? 0 : a->getNbShapes();
  return n;
}

NxU32 Scene::getNbDynamicShapes() const {
  NxU32 n = 0;
  for (NxActor* a : actors) n += a->isDynamic() ? a->getNbShapes() : 0;
  return n;
}

void Scene::simulate(NxReal elapsed) {
  calls().push_back(text("simulate %.3f", elapsed));
  if (duringStep) duringStep();
}

bool Scene::fetchResults(bool block) {
  calls().push_back(text("fetchResults %g", block));
  return true;
}

NxShape* Scene::raycastClosestShape(const NxRay& ray, NxShapesType kinds, NxRaycastHit& hit, NxU32 groups,
                                    NxReal maxDist) {
  lastRay = ray;
  char line[128];
  std::snprintf(line, sizeof(line), "raycast kinds %u groups %x max %.2f", kinds, groups, maxDist);
  calls().push_back(line);
  if (rayAnswer) {
    NxVec3 impact;
    NxShape* shape = rayAnswer(ray, kinds, maxDist, impact);
    if (shape) {
      hit.shape = shape;
      hit.worldImpact = impact;
    }
    return shape;
  }
  if (!rayShape) return nullptr;
  hit.shape = rayShape;
  hit.worldImpact = rayImpact;
  return rayShape;
}

NxU32 Scene::overlapAABBShapes(const NxBounds3& box, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                               NxU32 groups) {
  lastBox = box;
  char line[128];
  std::snprintf(line, sizeof(line), "overlapAABB kinds %u groups %x", kinds, groups);
  calls().push_back(line);
  NxU32 n = 0;
  for (NxShape* s : overlapShapes)
    if (n < capacity) shapes[n++] = s;
  return n;
}

NxU32 Scene::overlapSphereShapes(const NxSphere& sphere, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                                 NxU32 groups) {
  lastSphere = sphere;
  char line[128];
  std::snprintf(line, sizeof(line), "overlapSphere kinds %u groups %x", kinds, groups);
  calls().push_back(line);
  NxU32 n = 0;
  for (NxShape* s : overlapShapes)
    if (n < capacity) shapes[n++] = s;
  return n;
}

// --- SDK -----------------------------------------------------------------------------------------

SDK::~SDK() {
  scenes.clear();
  if (g_current == this) g_current = nullptr;
}

void SDK::release() {
  calls().push_back("release sdk");
  delete this;
}

NxScene* SDK::createScene(const NxSceneDesc& desc) {
  calls().push_back("createScene");
  lastSceneDesc = desc;
  scenes.push_back(std::make_unique<Scene>());
  return scenes.back().get();
}

void SDK::releaseScene(NxScene& scene) {
  calls().push_back("releaseScene");
  scenes.erase(std::remove_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; }), scenes.end());
}

NxConvexMesh* SDK::createConvexMesh(const NxStream& stream) {
  std::unique_ptr<NxConvexMesh> mesh = NxReadCookedConvexMesh(stream);
  if (!mesh) return nullptr;
  convexMeshes.push_back(std::move(mesh));
  return convexMeshes.back().get();
}

void SDK::releaseConvexMesh(NxConvexMesh& mesh) {
  calls().push_back("releaseConvexMesh");
  convexMeshes.erase(
      std::remove_if(convexMeshes.begin(), convexMeshes.end(), [&](auto& m) { return m.get() == &mesh; }),
      convexMeshes.end());
}

NxTriangleMesh* SDK::createTriangleMesh(const NxStream& stream) {
  std::unique_ptr<NxTriangleMesh> mesh = NxReadCookedTriangleMesh(stream);
  if (!mesh) return nullptr;
  triangleMeshes.push_back(std::move(mesh));
  return triangleMeshes.back().get();
}

void SDK::releaseTriangleMesh(NxTriangleMesh& mesh) {
  calls().push_back("releaseTriangleMesh");
  triangleMeshes.erase(
      std::remove_if(triangleMeshes.begin(), triangleMeshes.end(), [&](auto& m) { return m.get() == &mesh; }),
      triangleMeshes.end());
}

bool SDK::setParameter(NxParameter p, NxReal v) {
  calls().push_back(text("setParameter %g %g", p, v));
  return true;
}

SDK* current() { return g_current; }

void failNextCreation(NxSDKCreateError error) { g_nextError = error; }

NxUserOutputStream* outputStream() { return g_output; }

NxPhysicsSDK* create(NxUserAllocator*, NxUserOutputStream* output, NxSDKCreateError* error) {
  calls().push_back("NxCreatePhysicsSDK");
  g_output = output;
  *error = g_nextError;
  if (g_nextError != kNxSdkLoaded) {
    g_nextError = kNxSdkLoaded;
    return nullptr;
  }
  g_current = new SDK;
  return g_current;
}

}  // namespace fake

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenCollisionTestObject, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenCollisionTestObject)
}  // namespace Zez::Qen

void PhysicsTest::SetUp() {
  GameModelTest::SetUp();
  qenNxPhysics::cleanup();
  fake::calls().clear();
  fake::failNextCreation(kNxSdkLoaded);
  _previousHook = NxSetCreateSDKHook(_real ? nullptr : &fake::create);
}

void PhysicsTest::TearDown() {
  qenNxPhysics::cleanup();
  NxSetCreateSDKHook(_previousHook);
  g_pShipConfig = nullptr;
  fake::calls().clear();
  GameModelTest::TearDown();
}

igSmartPointer<qenNxScene> PhysicsTest::newScene() {
  igSmartPointer<qenNxScene> scene = qenNxPhysics::loadScene();
  EXPECT_TRUE(scene);
  return scene;
}

fake::Actor& PhysicsTest::addFakeActor(qenNxScene* scene, NxActorGroup group, const std::vector<NxU16>& shapeGroups,
                                       bool dynamic, const char* name) {
  NxActorDesc desc;
  NxBodyDesc body;
  desc.body = dynamic ? &body : nullptr;
  desc.group = group;
  desc.name = name;
  std::vector<NxBoxShapeDesc> boxes(shapeGroups.size());
  for (size_t i = 0; i < shapeGroups.size(); ++i) {
    boxes[i].group = shapeGroups[i];
    desc.shapes.push_back(&boxes[i]);
  }
  return *static_cast<fake::Actor*>(fakeOf(scene).createActor(desc));
}
