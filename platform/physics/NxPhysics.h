#pragma once
// The physics layer: SDK, scenes, actors and shapes with their descriptions, the report sinks
// the program installs, the debug renderable and the entry points. The interfaces' default
// bodies do nothing and answer zero, so that a test double overrides only what it watches.
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/NxFoundation.h"
#include "platform/physics/NxMeshes.h"

class NxActor;
class NxShape;
class NxScene;
class NxPhysicsSDK;

// --- descriptions ------------------------------------------------------------------------------

struct NxBodyDesc {
  NxMat34 massLocalPose;
  NxVec3 massSpaceInertia;
  NxReal mass = 0;
  NxVec3 linearVelocity;
  NxVec3 angularVelocity;
  NxReal wakeUpCounter = 0.4f;
  NxReal linearDamping = 0;
  NxReal angularDamping = 0.05f;
  NxReal maxAngularVelocity = -1;
  NxReal CCDMotionThreshold = 0;
  NxU32 flags = NX_BF_VISUALIZATION;
  NxReal sleepLinearVelocity = -1;
  NxReal sleepAngularVelocity = -1;
  NxU32 solverIterationCount = 4;
  NxReal sleepEnergyThreshold = -1;
  NxReal sleepDamping = 0;
  void setToDefault() { *this = NxBodyDesc{}; }
};

struct NxShapeDesc {
  explicit NxShapeDesc(NxShapeType t) : type(t) {}
  virtual ~NxShapeDesc() = default;
  NxShapeDesc(const NxShapeDesc&) = default;
  NxShapeDesc& operator=(const NxShapeDesc&) = default;

  NxShapeType type;
  NxMat34 localPose;
  NxU32 shapeFlags = NX_SF_VISUALIZATION;
  NxCollisionGroup group = 0;
  NxMaterialIndex materialIndex = 0;
  NxReal density = 1;
  NxReal mass = -1;
  NxReal skinWidth = -1;
  void* ccdSkeleton = nullptr;
  const char* name = nullptr;
  void* userData = nullptr;
};

struct NxPlaneShapeDesc : NxShapeDesc {
  NxPlaneShapeDesc() : NxShapeDesc(NX_SHAPE_PLANE) {}
  NxVec3 normal{0, 1, 0};
  NxReal d = 0;
};
struct NxSphereShapeDesc : NxShapeDesc {
  NxSphereShapeDesc() : NxShapeDesc(NX_SHAPE_SPHERE) {}
  NxReal radius = 1;
};
struct NxBoxShapeDesc : NxShapeDesc {
  NxBoxShapeDesc() : NxShapeDesc(NX_SHAPE_BOX) {}
  NxVec3 dimensions{1, 1, 1};  // half extents
};
// Upright along the local Y axis: height between the two hemisphere centres.
struct NxCapsuleShapeDesc : NxShapeDesc {
  NxCapsuleShapeDesc() : NxShapeDesc(NX_SHAPE_CAPSULE) {}
  NxReal radius = 1;
  NxReal height = 1;
  NxU32 flags = 0;
};
struct NxConvexShapeDesc : NxShapeDesc {
  NxConvexShapeDesc() : NxShapeDesc(NX_SHAPE_CONVEX) {}
  NxConvexMesh* meshData = nullptr;
  NxU32 meshFlags = 0;
};
struct NxTriangleMeshShapeDesc : NxShapeDesc {
  NxTriangleMeshShapeDesc() : NxShapeDesc(NX_SHAPE_MESH) {}
  NxTriangleMesh* meshData = nullptr;
  NxU32 meshFlags = 0;
};
// A new description of the kind with its defaults; null for a kind without one.
std::unique_ptr<NxShapeDesc> NxCreateShapeDesc(NxU32 type);

struct NxActorDesc {
  NxMat34 globalPose;
  const NxBodyDesc* body = nullptr;  // none: a static actor
  NxReal density = 0;
  NxU32 flags = 0;
  NxActorGroup group = 0;
  const char* name = nullptr;
  void* userData = nullptr;
  std::vector<NxShapeDesc*> shapes;  // not owned
  void setToDefault() { *this = NxActorDesc{}; }
};

struct NxMaterialDesc {
  NxReal dynamicFriction = 0;
  NxReal staticFriction = 0;
  NxReal restitution = 0;
  NxReal dynamicFrictionV = 0;
  NxReal staticFrictionV = 0;
  NxVec3 dirOfAnisotropy{1, 0, 0};
  NxU32 flags = 0;
  NxU32 frictionCombineMode = 0;  // 0 average
  NxU32 restitutionCombineMode = 0;
  void* spring = nullptr;
  void setToDefault() { *this = NxMaterialDesc{}; }
};

class NxMaterial {
 public:
  void loadFromDesc(const NxMaterialDesc& desc) { _desc = desc; }
  void saveToDesc(NxMaterialDesc& desc) const { desc = _desc; }
  const NxMaterialDesc& desc() const { return _desc; }

 private:
  NxMaterialDesc _desc;
};

class NxUserContactReport;
class NxUserTriggerReport;

// The 32 words a scene is made from.
struct NxSceneDesc {
  NxVec3 gravity;
  void* userNotify = nullptr;
  void* fluidUserNotify = nullptr;
  void* clothUserNotify = nullptr;
  void* userContactModify = nullptr;
  NxUserTriggerReport* userTriggerReport = nullptr;
  NxUserContactReport* userContactReport = nullptr;
  NxReal maxTimestep = 1.0f / 60.0f;
  NxU32 maxIter = 8;
  NxTimeStepMethod timeStepMethod = NX_TIMESTEP_FIXED;
  void* maxBounds = nullptr;
  void* limits = nullptr;
  NxU32 simType = 0;
  NxU32 groundPlane = 0;
  NxU32 boundsPlanes = 0;
  NxU32 flags = 0;
  NxU32 reserved1 = 0;
  NxU32 reserved2 = 0;
  NxU32 reserved3 = 0;
  NxU32 hwMask1 = 0;
  NxU32 hwMask2 = 0;
  NxU32 reserved4 = 0;
  NxU32 reserved5 = 0;
  NxU32 reserved6 = 0;
  NxU32 reserved7 = 0;
  NxU32 reserved8 = 0;
  NxU32 subdivisionLevel = 5;
  NxU32 staticStructure = 0;
  NxU32 dynamicStructure = 0;
  NxU32 reserved9 = 0;
};

struct NxPhysicsSDKDesc {
  NxU32 hwPageSize = 65536;
  NxU32 hwPageMax = 256;
  NxU32 hwConvexMax = 2048;
  NxU32 flags = 0;
};

// --- reports -------------------------------------------------------------------------------------

struct NxContactPair {
  NxActor* actors[2] = {nullptr, nullptr};
  NxVec3 sumNormalForce;
  NxVec3 sumFrictionForce;
  bool isDeletedActor[2] = {false, false};
};

class NxUserContactReport {
 public:
  virtual ~NxUserContactReport() = default;
  virtual void onContactNotify(NxContactPair& pair, NxU32 events) = 0;
};

class NxUserTriggerReport {
 public:
  virtual ~NxUserTriggerReport() = default;
  // status: NX_TRIGGER_ON_ENTER, NX_TRIGGER_ON_LEAVE or NX_TRIGGER_ON_STAY.
  virtual void onTrigger(NxShape& triggerShape, NxShape& otherShape, NxShapeFlag status) = 0;
};

struct NxDebugPoint {
  NxVec3 p;
  NxU32 color = 0;
};
struct NxDebugLine {
  NxVec3 p0, p1;
  NxU32 color = 0;
};
struct NxDebugTriangle {
  NxVec3 p0, p1, p2;
  NxU32 color = 0;
};
struct NxDebugRenderable {
  std::vector<NxDebugPoint> points;
  std::vector<NxDebugLine> lines;
  std::vector<NxDebugTriangle> triangles;
  NxU32 getNbPoints() const { return static_cast<NxU32>(points.size()); }
  NxU32 getNbLines() const { return static_cast<NxU32>(lines.size()); }
  NxU32 getNbTriangles() const { return static_cast<NxU32>(triangles.size()); }
};

class NxUserDebugRenderer {
 public:
  virtual ~NxUserDebugRenderer() = default;
  virtual void renderData(const NxDebugRenderable& data) const = 0;
};

struct NxRaycastHit {
  NxShape* shape = nullptr;
  NxVec3 worldImpact;
  NxVec3 worldNormal;
  NxReal distance = 0;
};

// --- objects -----------------------------------------------------------------------------------

class NxShape {
 public:
  virtual ~NxShape() = default;
  void* userData = nullptr;

  virtual NxActor& getActor() const = 0;
  virtual NxShapeType getType() const = 0;
  virtual void setGroup(NxCollisionGroup) {}
  virtual NxCollisionGroup getGroup() const { return 0; }
  virtual void setSkinWidth(NxReal) {}
  virtual NxReal getSkinWidth() const { return -1; }
  virtual void setCCDSkeleton(void*) {}
  virtual void* getCCDSkeleton() const { return nullptr; }
  virtual void setFlag(NxShapeFlag, bool) {}
  virtual bool getFlag(NxShapeFlag) const { return false; }
  virtual NxU32 getFlags() const { return 0; }
  virtual void getWorldBounds(NxBounds3& bounds) const { bounds = NxBounds3{}; }
  virtual bool checkOverlapAABB(const NxBounds3&) const { return false; }
  virtual bool checkOverlapSphere(const NxSphere&) const { return false; }
  // Fills a description of the shape's own kind (NxCreateShapeDesc(getType())).
  virtual void saveToDesc(NxShapeDesc&) const {}
  virtual NxConvexMesh* getConvexMesh() const { return nullptr; }
  virtual NxTriangleMesh* getTriangleMesh() const { return nullptr; }
};

class NxActor {
 public:
  virtual ~NxActor() = default;
  void* userData = nullptr;

  virtual NxScene& getScene() const = 0;
  virtual bool saveToDesc(NxActorDesc&) const { return false; }
  virtual bool saveBodyToDesc(NxBodyDesc&) const { return false; }
  virtual void setName(const char*) {}
  virtual const char* getName() const { return nullptr; }
  virtual void setGlobalPose(const NxMat34&) {}
  virtual void moveGlobalPose(const NxMat34&) {}
  virtual NxMat34 getGlobalPose() const { return {}; }
  virtual NxVec3 getGlobalPosition() const { return {}; }
  virtual NxMat33 getGlobalOrientation() const { return {}; }
  virtual NxU32 getNbShapes() const { return 0; }
  virtual NxShape* const* getShapes() const { return nullptr; }
  virtual void setGroup(NxActorGroup) {}
  virtual NxActorGroup getGroup() const { return 0; }
  virtual void raiseActorFlag(NxActorFlag) {}
  virtual void clearActorFlag(NxActorFlag) {}
  virtual bool readActorFlag(NxActorFlag) const { return false; }
  virtual bool isDynamic() const { return false; }
  virtual void raiseBodyFlag(NxBodyFlag) {}
  virtual void clearBodyFlag(NxBodyFlag) {}
  virtual bool readBodyFlag(NxBodyFlag) const { return false; }
  virtual NxVec3 getMassSpaceInertiaTensor() const { return {}; }
  virtual void setMassSpaceInertiaTensor(const NxVec3&) {}
  virtual NxReal getMass() const { return 0; }
  virtual void setLinearDamping(NxReal) {}
  virtual void setAngularDamping(NxReal) {}
  virtual void setLinearVelocity(const NxVec3&) {}
  virtual void setAngularVelocity(const NxVec3&) {}
  virtual NxVec3 getLinearVelocity() const { return {}; }
  virtual NxVec3 getAngularVelocity() const { return {}; }
  virtual void setMaxAngularVelocity(NxReal) {}
  virtual void addForce(const NxVec3&, NxForceMode = NX_FORCE, bool = true) {}
  virtual void addTorque(const NxVec3&, NxForceMode = NX_FORCE, bool = true) {}
  virtual void setSleepLinearVelocity(NxReal) {}
  virtual void setSleepAngularVelocity(NxReal) {}
  virtual NxReal getSleepLinearVelocity() const { return -1; }
  virtual NxReal getSleepAngularVelocity() const { return -1; }
};

class NxScene {
 public:
  virtual ~NxScene() = default;
  void* userData = nullptr;

  virtual void setUserContactReport(NxUserContactReport*) {}
  virtual void setUserTriggerReport(NxUserTriggerReport*) {}
  virtual void setTiming(NxReal /*maxTimestep*/, NxU32 /*maxIter*/, NxTimeStepMethod) {}
  virtual void setGroupCollisionFlag(NxCollisionGroup, NxCollisionGroup, bool) {}
  virtual bool getGroupCollisionFlag(NxCollisionGroup, NxCollisionGroup) const { return true; }
  virtual void setActorGroupPairFlags(NxActorGroup, NxActorGroup, NxU32) {}
  virtual NxU32 getActorGroupPairFlags(NxActorGroup, NxActorGroup) const { return 0; }
  virtual void setActorPairFlags(NxActor&, NxActor&, NxU32) {}
  virtual NxU32 getActorPairFlags(NxActor&, NxActor&) const { return 0; }
  virtual NxMaterial* getMaterialFromIndex(NxMaterialIndex) { return nullptr; }
  virtual NxActor* createActor(const NxActorDesc&) { return nullptr; }
  virtual void releaseActor(NxActor&) {}
  virtual NxU32 getNbActors() const { return 0; }
  virtual NxActor** getActors() { return nullptr; }
  virtual NxU32 getNbStaticShapes() const { return 0; }
  virtual NxU32 getNbDynamicShapes() const { return 0; }
  virtual void simulate(NxReal) {}
  virtual void flushStream() {}
  // Blocks until the step is done when `block`; true when results were taken.
  virtual bool fetchResults(bool /*block*/) { return true; }
  // Closest shape of the kinds asked whose collision group is in `groups`, within maxDist.
  virtual NxShape* raycastClosestShape(const NxRay&, NxShapesType, NxRaycastHit&, NxU32 /*groups*/ = 0xFFFFFFFF,
                                       NxReal /*maxDist*/ = NX_MAX_REAL) {
    return nullptr;
  }
  // Shapes whose bounds meet the volume (not an exact test), at most `capacity` of them.
  virtual NxU32 overlapSphereShapes(const NxSphere&, NxShapesType, NxU32 /*capacity*/, NxShape** /*shapes*/,
                                    NxU32 /*activeGroups*/ = 0xFFFFFFFF) {
    return 0;
  }
  virtual NxU32 overlapAABBShapes(const NxBounds3&, NxShapesType, NxU32 /*capacity*/, NxShape** /*shapes*/,
                                  NxU32 /*activeGroups*/ = 0xFFFFFFFF) {
    return 0;
  }
  virtual const NxDebugRenderable* getDebugRenderable() { return nullptr; }
};

class NxPhysicsSDK {
 public:
  virtual ~NxPhysicsSDK() = default;
  virtual void release() = 0;
  virtual NxScene* createScene(const NxSceneDesc&) { return nullptr; }
  virtual void releaseScene(NxScene&) {}
  virtual NxConvexMesh* createConvexMesh(const NxStream&) { return nullptr; }
  virtual void releaseConvexMesh(NxConvexMesh&) {}
  virtual NxTriangleMesh* createTriangleMesh(const NxStream&) { return nullptr; }
  virtual void releaseTriangleMesh(NxTriangleMesh&) {}
  virtual bool setParameter(NxParameter, NxReal) { return false; }
  virtual NxReal getParameter(NxParameter) const { return 0; }
};

class NxFoundationSDK {
 public:
  virtual ~NxFoundationSDK() = default;
  virtual NxUserOutputStream* getErrorStream() const = 0;
};

// --- entry points --------------------------------------------------------------------------------

// The SDK, or null with the reason in *errorCode. One SDK at a time.
NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator* allocator, NxUserOutputStream* outputStream,
                                 const NxPhysicsSDKDesc& desc, NxSDKCreateError* errorCode);
// The foundation of the SDK alive (its error stream is the one given at creation); null when none.
NxFoundationSDK* NxGetFoundationSDK();

// Test switch: when set, NxCreatePhysicsSDK hands its arguments to the hook instead of making
// the real SDK. Returns the previous hook.
using NxCreateSDKHook = NxPhysicsSDK* (*)(NxUserAllocator*, NxUserOutputStream*, NxSDKCreateError*);
NxCreateSDKHook NxSetCreateSDKHook(NxCreateSDKHook hook);
