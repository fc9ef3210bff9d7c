#pragma once
// A recording stand-in for the physics library: it keeps the state the game code sets, answers
// queries from what a test scripts, and writes every call it receives as one line of text.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameModel/physics/qenNxActor.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenNxScene.h"
#include "tests/GameModel/GameModelTestSupport.h"
#include "world/WorldTestSupport.h"

namespace fake {

std::vector<std::string>& calls();
bool called(const std::string& line);
int countOf(const std::string& prefix);

class Actor;
class Scene;

class Shape : public NxShape {
 public:
  Shape(Actor& actor, const NxShapeDesc& desc);
  NxActor& getActor() const override;
  NxShapeType getType() const override { return desc->type; }
  void setGroup(NxCollisionGroup g) override { desc->group = g; }
  NxCollisionGroup getGroup() const override { return desc->group; }
  void setSkinWidth(NxReal w) override { desc->skinWidth = w; }
  NxReal getSkinWidth() const override { return desc->skinWidth; }
  void setCCDSkeleton(void* s) override { desc->ccdSkeleton = s; }
  void* getCCDSkeleton() const override { return desc->ccdSkeleton; }
  NxU32 getFlags() const override { return desc->shapeFlags; }
  bool getFlag(NxShapeFlag f) const override { return (desc->shapeFlags & f) != 0; }
  void getWorldBounds(NxBounds3& b) const override { b = bounds; }
  bool checkOverlapAABB(const NxBounds3&) const override { return overlaps; }
  bool checkOverlapSphere(const NxSphere&) const override { return overlaps; }

  Actor& actor;
  std::unique_ptr<NxShapeDesc> desc;
  NxBounds3 bounds;
  bool overlaps = false;
};

class Actor : public NxActor {
 public:
  Actor(Scene& scene, const NxActorDesc& desc);
  NxScene& getScene() const override;
  const char* getName() const override { return hasName ? name.c_str() : nullptr; }
  void setName(const char* n) override {
    hasName = n != nullptr;
    name = n ? n : "";
  }
  void setGlobalPose(const NxMat34& p) override;
  void moveGlobalPose(const NxMat34& p) override;
  NxMat34 getGlobalPose() const override { return pose; }
  NxVec3 getGlobalPosition() const override { return pose.t; }
  NxMat33 getGlobalOrientation() const override { return pose.M; }
  NxU32 getNbShapes() const override { return static_cast<NxU32>(shapePointers.size()); }
  NxShape* const* getShapes() const override { return shapePointers.data(); }
  void setGroup(NxActorGroup g) override { group = g; }
  NxActorGroup getGroup() const override { return group; }
  void raiseActorFlag(NxActorFlag f) override;
  void clearActorFlag(NxActorFlag f) override;
  bool readActorFlag(NxActorFlag f) const override { return (actorFlags & f) != 0; }
  bool isDynamic() const override { return dynamic; }
  void raiseBodyFlag(NxBodyFlag f) override { bodyFlags |= f; }
  void clearBodyFlag(NxBodyFlag f) override { bodyFlags &= ~static_cast<NxU32>(f); }
  bool readBodyFlag(NxBodyFlag f) const override { return (bodyFlags & f) != 0; }
  NxVec3 getMassSpaceInertiaTensor() const override { return inertia; }
  void setMassSpaceInertiaTensor(const NxVec3& i) override { inertia = i; }
  void setLinearVelocity(const NxVec3& v) override { linearVelocity = v; }
  void setAngularVelocity(const NxVec3& v) override { angularVelocity = v; }
  NxVec3 getLinearVelocity() const override { return linearVelocity; }
  NxVec3 getAngularVelocity() const override { return angularVelocity; }
  void addForce(const NxVec3& f, NxForceMode mode, bool wake) override;
  void addTorque(const NxVec3& t, NxForceMode mode, bool wake) override;
  void setSleepLinearVelocity(NxReal v) override { sleepLinear = v; }
  void setSleepAngularVelocity(NxReal v) override { sleepAngular = v; }

  Scene& scene;
  NxActorDesc created;  // as handed to createActor (shapes and body not kept)
  NxBodyDesc body;
  std::string name;
  bool hasName = false;
  NxMat34 pose;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<NxShape*> shapePointers;
  NxActorGroup group = 0;
  NxU32 actorFlags = 0;
  bool dynamic = false;
  NxU32 bodyFlags = 0;
  NxVec3 inertia{2, 4, 6};
  NxVec3 linearVelocity, angularVelocity;
  NxReal sleepLinear = -1, sleepAngular = -1;
};

class Scene : public NxScene {
 public:
  ~Scene() override;
  void setUserContactReport(NxUserContactReport* r) override { contactReport = r; }
  void setUserTriggerReport(NxUserTriggerReport* r) override { triggerReport = r; }
  void setTiming(NxReal step, NxU32 iterations, NxTimeStepMethod method) override;
  void setGroupCollisionFlag(NxCollisionGroup a, NxCollisionGroup b, bool on) override;
  void setActorGroupPairFlags(NxActorGroup a, NxActorGroup b, NxU32 flags) override;
  void setActorPairFlags(NxActor& a, NxActor& b, NxU32 flags) override;
  NxMaterial* getMaterialFromIndex(NxMaterialIndex i) override { return i == 0 ? &material : nullptr; }
  NxActor* createActor(const NxActorDesc& desc) override;
  void releaseActor(NxActor& actor) override;
  NxU32 getNbActors() const override { return static_cast<NxU32>(actors.size()); }
  NxActor** getActors() override { return actors.data(); }
  NxU32 getNbStaticShapes() const override;
  NxU32 getNbDynamicShapes() const override;
  void simulate(NxReal elapsed) override;
  void flushStream() override { calls().push_back("flushStream"); }
  bool fetchResults(bool block) override;
  NxShape* raycastClosestShape(const NxRay& ray, NxShapesType kinds, NxRaycastHit& hit, NxU32 groups,
                               NxReal maxDist) override;
  NxU32 overlapAABBShapes(const NxBounds3& box, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                          NxU32 groups) override;
  NxU32 overlapSphereShapes(const NxSphere& sphere, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                            NxU32 groups) override;
  const NxDebugRenderable* getDebugRenderable() override { return &renderable; }

  std::vector<NxActor*> actors;
  NxDebugRenderable renderable;
  NxUserContactReport* contactReport = nullptr;
  NxUserTriggerReport* triggerReport = nullptr;
  NxMaterial material;
  bool failCreate = false;
  // Scripted answers. `rayAnswer`, when set, answers each ray by what it asks (the shape hit and
  // its impact point, or null); otherwise every ray meets `rayShape`.
  NxShape* rayShape = nullptr;
  NxVec3 rayImpact;
  std::function<NxShape*(const NxRay& ray, NxShapesType kinds, NxReal maxDist, NxVec3& impact)> rayAnswer;
  std::vector<NxShape*> overlapShapes;
  // Runs inside simulate, as the library's callbacks would.
  std::function<void()> duringStep;
  // What the last ray and overlap asked.
  NxRay lastRay;
  NxBounds3 lastBox;
  NxSphere lastSphere;
};

class SDK : public NxPhysicsSDK {
 public:
  ~SDK() override;
  void release() override;
  NxScene* createScene(const NxSceneDesc& desc) override;
  void releaseScene(NxScene& scene) override;
  NxConvexMesh* createConvexMesh(const NxStream& stream) override;
  void releaseConvexMesh(NxConvexMesh& mesh) override;
  NxTriangleMesh* createTriangleMesh(const NxStream& stream) override;
  void releaseTriangleMesh(NxTriangleMesh& mesh) override;
  bool setParameter(NxParameter p, NxReal v) override;

  NxSceneDesc lastSceneDesc;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<std::unique_ptr<NxConvexMesh>> convexMeshes;
  std::vector<std::unique_ptr<NxTriangleMesh>> triangleMeshes;
};

// The SDK the hook made last (null after release), and the error the next creation reports
// (0: it succeeds).
SDK* current();
// The message sink the program handed to the last creation.
NxUserOutputStream* outputStream();
void failNextCreation(NxSDKCreateError error);
NxPhysicsSDK* create(NxUserAllocator*, NxUserOutputStream*, NxSDKCreateError* error);

}  // namespace fake

namespace Zez::Qen {

// A zone object that records what its physics actor tells it.
class qenCollisionTestObject : public qenTestZoneObject {
  IG_DECLARE_CLASS(qenCollisionTestObject, qenTestZoneObject)

 public:
  struct Hit {
    igVec3f force, forward, velocity;
    float angularSpeed;
    qenNxActor* other;
  };
  std::vector<Hit> hits;
  std::vector<bool> triggerFlags;
  void handleCollision(const igVec3f& force, const igVec3f& forward, const igVec3f& velocity, float angularSpeed,
                       qenNxActor* other) override {
    hits.push_back({force, forward, velocity, angularSpeed, other});
  }
  void setCollisionTriggerFlag(bool on) override { triggerFlags.push_back(on); }
};

}  // namespace Zez::Qen

// Installs the recording library (or, with `real`, the Bullet one) and stops it afterwards;
// restores the ship configuration and the creation hook.
class PhysicsTest : public GameModelTest {
 protected:
  explicit PhysicsTest(bool real = false) : _real(real) {}
  void SetUp() override;
  void TearDown() override;

  // A new scene from qenNxPhysics::loadScene, with its fake library scene.
  Zez::igSmartPointer<Zez::Qen::qenNxScene> newScene();
  fake::Scene& fakeOf(Zez::Qen::qenNxScene* scene) { return *static_cast<fake::Scene*>(scene->getScene()); }
  // An actor of the library scene with the given group and one shape per group entry.
  fake::Actor& addFakeActor(Zez::Qen::qenNxScene* scene, NxActorGroup group, const std::vector<NxU16>& shapeGroups,
                            bool dynamic = false, const char* name = nullptr);

 private:
  bool _real;
  NxCreateSDKHook _previousHook = nullptr;
};

class RealPhysicsTest : public PhysicsTest {
 protected:
  RealPhysicsTest() : PhysicsTest(true) {}
};
