// The physics layer over Bullet: one dynamics world per scene stepped in fixed sub-steps, a
// 32 × 32 group table in the broadphase filter, contacts and triggers diffed after every step.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/NxPhysics.h"

namespace nxBullet {

// --- allocations -------------------------------------------------------------------------------
// Every block Bullet asks for carries a header naming who gave it, so blocks taken before or
// after the program's allocator was installed are always given back to the right one.
NxUserAllocator* g_allocator = nullptr;
constexpr size_t kHeader = 16;
constexpr uint32_t kFromMalloc = 0x4D414C43;
constexpr uint32_t kFromUser = 0x55534552;

void* allocate(size_t size) {
  uint8_t* block = nullptr;
  uint32_t source = kFromMalloc;
  if (g_allocator) {
    block = static_cast<uint8_t*>(g_allocator->malloc(size + kHeader));
    source = kFromUser;
  } else {
    block = static_cast<uint8_t*>(std::malloc(size + kHeader));
  }
  if (!block) return nullptr;
  std::memcpy(block, &source, sizeof(source));
  std::memcpy(block + 8, &g_allocator, sizeof(g_allocator));
  return block + kHeader;
}

void release(void* memory) {
  if (!memory) return;
  uint8_t* block = static_cast<uint8_t*>(memory) - kHeader;
  uint32_t source;
  std::memcpy(&source, block, sizeof(source));
  if (source == kFromUser) {
    NxUserAllocator* owner;
    std::memcpy(&owner, block + 8, sizeof(owner));
    owner->free(block);
  } else {
    std::free(block);
  }
}

struct InstallAllocator {
  InstallAllocator() { btAlignedAllocSetCustom(&allocate, &release); }
} g_installAllocator;

btVector3 bt(const NxVec3& v) { return {v.x, v.y, v.z}; }
NxVec3 nx(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform bt(const NxMat34& p) {
  const auto& m = p.M.m;
  return btTransform(btMatrix3x3(m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]),
                     bt(p.t));
}

NxMat34 nx(const btTransform& t) {
  NxMat34 p;
  const btMatrix3x3& b = t.getBasis();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) p.M.m[r][c] = b[r][c];
  p.t = nx(t.getOrigin());
  return p;
}

bool isIdentity(const NxMat34& p) { return p == NxMat34{}; }

// Values the solver can work with: finite and within a world far larger than any room.
constexpr NxReal kLargestValue = 1.0e9f;
bool sane(NxReal v) { return std::isfinite(v) && std::fabs(v) <= kLargestValue; }
bool sane(const NxVec3& v) { return sane(v.x) && sane(v.y) && sane(v.z); }
bool sane(const NxMat34& p) {
  for (const auto& row : p.M.m)
    for (NxReal v : row)
      if (!sane(v)) return false;
  return sane(p.t);
}
bool positive(NxReal v) { return sane(v) && v > 0; }

// A description the solver can be given; meshes were checked when they were read.
bool usable(const NxShapeDesc& d) {
  if (!sane(d.localPose) || !sane(d.density) || !sane(d.mass)) return false;
  switch (d.type) {
    case kNxShapePlane: {
      const auto& p = static_cast<const NxPlaneShapeDesc&>(d);
      return sane(p.normal) && !p.normal.isZero() && sane(p.d);
    }
    case kNxShapeSphere:
      return positive(static_cast<const NxSphereShapeDesc&>(d).radius);
    case kNxShapeBox: {
      const NxVec3 e = static_cast<const NxBoxShapeDesc&>(d).dimensions;
      return sane(e) && e.x >= 0 && e.y >= 0 && e.z >= 0;
    }
    case kNxShapeCapsule: {
      const auto& c = static_cast<const NxCapsuleShapeDesc&>(d);
      return positive(c.radius) && sane(c.height) && c.height >= 0;
    }
    default:
      return true;
  }
}

bool usable(const NxBodyDesc& b) {
  return sane(b.massLocalPose) && sane(b.massSpaceInertia) && sane(b.mass) && sane(b.linearVelocity) &&
         sane(b.angularVelocity) && sane(b.linearDamping) && sane(b.angularDamping) && sane(b.maxAngularVelocity) &&
         sane(b.sleepLinearVelocity) && sane(b.sleepAngularVelocity) && b.massSpaceInertia.x >= 0 &&
         b.massSpaceInertia.y >= 0 && b.massSpaceInertia.z >= 0;
}

class Scene;
class Actor;

// Collision shapes made for a mesh once and shared by every shape using it.
struct TriangleMeshBacking {
  btTriangleIndexVertexArray array;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

btCollisionShape* meshShape(NxConvexMesh* mesh) {
  if (!mesh->backendShape) {
    auto hull = std::make_shared<btConvexHullShape>();
    for (const NxVec3& v : mesh->vertices()) hull->addPoint(bt(v), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    mesh->backendShape = hull;
  }
  return static_cast<btCollisionShape*>(mesh->backendShape.get());
}

btCollisionShape* meshShape(NxTriangleMesh* mesh) {
  if (!mesh->backendShape) {
    auto backing = std::make_shared<TriangleMeshBacking>();
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(mesh->triangles().size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->triangles().data());
    part.m_triangleIndexStride = 3 * sizeof(NxU32);
    part.m_numVertices = static_cast<int>(mesh->vertices().size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh->vertices().data());
    part.m_vertexStride = sizeof(NxVec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    backing->array.addIndexedMesh(part, PHY_INTEGER);
    backing->shape = std::make_unique<btBvhTriangleMeshShape>(&backing->array, true, true);
    mesh->backendShape = std::shared_ptr<btCollisionShape>(backing, backing->shape.get());
  }
  return static_cast<btCollisionShape*>(mesh->backendShape.get());
}

class Shape : public NxShape {
 public:
  Shape(Actor& actor, const NxShapeDesc& desc);
  NxActor& getActor() const override;
  NxShapeType getType() const override { return _desc->type; }
  void setGroup(NxCollisionGroup g) override { _desc->group = static_cast<NxCollisionGroup>(g & 31); }
  NxCollisionGroup getGroup() const override { return _desc->group; }
  void setSkinWidth(NxReal w) override { _desc->skinWidth = w; }
  NxReal getSkinWidth() const override { return _desc->skinWidth; }
  void setCCDSkeleton(void* s) override { _desc->ccdSkeleton = s; }
  void* getCCDSkeleton() const override { return _desc->ccdSkeleton; }
  void setFlag(NxShapeFlag f, bool on) override {
    _desc->shapeFlags = on ? (_desc->shapeFlags | f) : (_desc->shapeFlags & ~static_cast<NxU32>(f));
  }
  bool getFlag(NxShapeFlag f) const override { return (_desc->shapeFlags & f) != 0; }
  NxU32 getFlags() const override { return _desc->shapeFlags; }
  bool isTrigger() const { return (_desc->shapeFlags & kNxTriggerAny) != 0; }
  void getWorldBounds(NxBounds3& bounds) const override;
  bool checkOverlapAABB(const NxBounds3& box) const override;
  bool checkOverlapSphere(const NxSphere& sphere) const override;
  void saveToDesc(NxShapeDesc& desc) const override;
  NxConvexMesh* getConvexMesh() const override {
    return _desc->type == kNxShapeConvex ? static_cast<NxConvexShapeDesc&>(*_desc).meshData : nullptr;
  }
  NxTriangleMesh* getTriangleMesh() const override {
    return _desc->type == kNxShapeMesh ? static_cast<NxTriangleMeshShapeDesc&>(*_desc).meshData : nullptr;
  }

  btCollisionShape* collisionShape() const { return _shape; }
  const NxMat34& localPose() const { return _desc->localPose; }
  btTransform worldTransform() const;
  // Approximate volume, for masses taken from densities.
  NxReal volume() const;
  NxReal density() const { return _desc->density; }
  bool overlaps(btCollisionShape& probe, const btTransform& where) const;

 private:
  Actor& _actor;
  std::unique_ptr<NxShapeDesc> _desc;
  std::unique_ptr<btCollisionShape> _owned;
  btCollisionShape* _shape = nullptr;
};

class Actor : public NxActor {
 public:
  Actor(Scene& scene, const NxActorDesc& desc, bool& ok);
  ~Actor() override;
  NxScene& getScene() const override;
  bool saveToDesc(NxActorDesc& desc) const override;
  bool saveBodyToDesc(NxBodyDesc& desc) const override;
  void setName(const char* name) override {
    _name = name ? name : "";
    _hasName = name != nullptr;
  }
  const char* getName() const override { return _hasName ? _name.c_str() : nullptr; }
  void setGlobalPose(const NxMat34& pose) override;
  void moveGlobalPose(const NxMat34& pose) override { setGlobalPose(pose); }
  NxMat34 getGlobalPose() const override { return nx(_body->getWorldTransform()); }
  NxVec3 getGlobalPosition() const override { return nx(_body->getWorldTransform().getOrigin()); }
  NxMat33 getGlobalOrientation() const override { return getGlobalPose().M; }
  NxU32 getNbShapes() const override { return static_cast<NxU32>(_shapePointers.size()); }
  NxShape* const* getShapes() const override { return _shapePointers.data(); }
  void setGroup(NxActorGroup g) override { _group = g; }
  NxActorGroup getGroup() const override { return _group; }
  void raiseActorFlag(NxActorFlag f) override;
  void clearActorFlag(NxActorFlag f) override;
  bool readActorFlag(NxActorFlag f) const override { return (_actorFlags & f) != 0; }
  bool isDynamic() const override { return _dynamic; }
  void raiseBodyFlag(NxBodyFlag f) override { setBodyFlags(_bodyDesc.flags | f); }
  void clearBodyFlag(NxBodyFlag f) override { setBodyFlags(_bodyDesc.flags & ~static_cast<NxU32>(f)); }
  bool readBodyFlag(NxBodyFlag f) const override { return _dynamic && (_bodyDesc.flags & f) != 0; }
  NxVec3 getMassSpaceInertiaTensor() const override { return _dynamic ? _bodyDesc.massSpaceInertia : NxVec3{}; }
  void setMassSpaceInertiaTensor(const NxVec3& inertia) override;
  NxReal getMass() const override { return _dynamic ? _bodyDesc.mass : 0; }
  void setLinearDamping(NxReal d) override;
  void setAngularDamping(NxReal d) override;
  void setLinearVelocity(const NxVec3& v) override;
  void setAngularVelocity(const NxVec3& v) override;
  NxVec3 getLinearVelocity() const override { return _dynamic ? nx(_body->getLinearVelocity()) : NxVec3{}; }
  NxVec3 getAngularVelocity() const override { return _dynamic ? nx(_body->getAngularVelocity()) : NxVec3{}; }
  void setMaxAngularVelocity(NxReal v) override { _bodyDesc.maxAngularVelocity = v; }
  void addForce(const NxVec3& f, NxForceMode mode, bool wake) override;
  void addTorque(const NxVec3& t, NxForceMode mode, bool wake) override;
  void setSleepLinearVelocity(NxReal v) override;
  void setSleepAngularVelocity(NxReal v) override;
  NxReal getSleepLinearVelocity() const override { return _bodyDesc.sleepLinearVelocity; }
  NxReal getSleepAngularVelocity() const override { return _bodyDesc.sleepAngularVelocity; }

  btRigidBody* body() const { return _body.get(); }
  bool isKinematic() const { return _dynamic && (_bodyDesc.flags & kNxBodyKinematic) != 0; }
  bool isMoving() const { return _dynamic && !isKinematic(); }
  bool isTrigger() const { return _trigger; }
  Shape* shape(NxU32 i) const { return static_cast<Shape*>(_shapePointers[i]); }
  Shape* firstTriggerShape() const;
  // The shape a ray or contact reached, from Bullet's part and index.
  Shape* shapeFromHit(int shapePart, int index) const;
  void clampAngularVelocity();

 private:
  void setBodyFlags(NxU32 flags);
  void applyMass();

  Scene& _scene;
  std::vector<std::unique_ptr<Shape>> _shapes;
  std::vector<NxShape*> _shapePointers;
  std::unique_ptr<btCompoundShape> _compound;
  std::unique_ptr<btRigidBody> _body;
  NxBodyDesc _bodyDesc;
  bool _dynamic = false;
  bool _trigger = false;
  NxU32 _actorFlags = 0;
  NxActorGroup _group = 0;
  std::string _name;
  bool _hasName = false;
};

// Collects the drawing of one step for the debug renderer.
class DebugDrawer : public btIDebugDraw {
 public:
  NxDebugRenderable renderable;
  int mode = DBG_DrawWireframe;
  void drawLine(const btVector3& from, const btVector3& to, const btVector3& color) override {
    renderable.lines.push_back({nx(from), nx(to), packColor(color)});
  }
  void drawContactPoint(const btVector3& p, const btVector3&, btScalar, int, const btVector3& color) override {
    renderable.points.push_back({nx(p), packColor(color)});
  }
  void reportErrorWarning(const char*) override {}
  void draw3dText(const btVector3&, const char*) override {}
  void setDebugMode(int m) override { mode = m; }
  int getDebugMode() const override { return mode; }

 private:
  static NxU32 packColor(const btVector3& c) {
    auto ch = [](btScalar v) { return static_cast<NxU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return 0xFF000000u | (ch(c.x()) << 16) | (ch(c.y()) << 8) | ch(c.z());
  }
};

class SDK;

class Scene : public NxScene, public btOverlapFilterCallback {
 public:
  Scene(SDK& sdk, const NxSceneDesc& desc);
  ~Scene() override;

  void setUserContactReport(NxUserContactReport* r) override { _contactReport = r; }
  void setUserTriggerReport(NxUserTriggerReport* r) override { _triggerReport = r; }
  void setTiming(NxReal maxTimestep, NxU32 maxIter, NxTimeStepMethod method) override {
    _maxTimestep = maxTimestep > 0 ? maxTimestep : 1.0f / 60.0f;
    _maxIter = maxIter ? maxIter : 1;
    _method = method;
  }
  void setGroupCollisionFlag(NxCollisionGroup a, NxCollisionGroup b, bool on) override {
    _collide[a & 31][b & 31] = _collide[b & 31][a & 31] = on;
  }
  bool getGroupCollisionFlag(NxCollisionGroup a, NxCollisionGroup b) const override { return _collide[a & 31][b & 31]; }
  void setActorGroupPairFlags(NxActorGroup a, NxActorGroup b, NxU32 flags) override {
    _groupPairFlags[{std::min(a, b), std::max(a, b)}] = flags;
  }
  NxU32 getActorGroupPairFlags(NxActorGroup a, NxActorGroup b) const override {
    auto it = _groupPairFlags.find({std::min(a, b), std::max(a, b)});
    return it == _groupPairFlags.end() ? 0 : it->second;
  }
  void setActorPairFlags(NxActor& a, NxActor& b, NxU32 flags) override { _actorPairFlags[key(&a, &b)] = flags; }
  NxU32 getActorPairFlags(NxActor& a, NxActor& b) const override {
    auto it = _actorPairFlags.find(key(&a, &b));
    return it == _actorPairFlags.end() ? 0 : it->second;
  }
  NxMaterial* getMaterialFromIndex(NxMaterialIndex index) override { return index == 0 ? &_defaultMaterial : nullptr; }
  NxActor* createActor(const NxActorDesc& desc) override;
  void releaseActor(NxActor& actor) override;
  NxU32 getNbActors() const override { return static_cast<NxU32>(_actors.size()); }
  NxActor** getActors() override { return _actors.data(); }
  NxU32 getNbStaticShapes() const override;
  NxU32 getNbDynamicShapes() const override;
  void simulate(NxReal elapsed) override;
  void flushStream() override {}
  bool fetchResults(bool) override { return true; }
  NxShape* raycastClosestShape(const NxRay& ray, NxShapesType kinds, NxRaycastHit& hit, NxU32 groups,
                               NxReal maxDist) override;
  NxU32 overlapSphereShapes(const NxSphere& sphere, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                            NxU32 activeGroups) override;
  NxU32 overlapAABBShapes(const NxBounds3& box, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                          NxU32 activeGroups) override;
  const NxDebugRenderable* getDebugRenderable() override;

  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  // Whether two actors meet now: asked every step, so flags and groups changed at any time count
  // from the next step on.
  bool pairWanted(const Actor& a, const Actor& b) const;
  static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

  btDiscreteDynamicsWorld& world() { return *_world; }
  SDK& sdk() { return _sdk; }
  void setMaterialOn(btRigidBody& body) const;
  static bool kindMatches(const Actor& actor, NxShapesType kinds) {
    return ((kinds & kNxStaticShapes) && !actor.isDynamic()) || ((kinds & kNxDynamicShapes) && actor.isDynamic());
  }

 private:
  using PairKey = std::pair<const NxActor*, const NxActor*>;
  static PairKey key(const NxActor* a, const NxActor* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }
  NxU32 pairFlags(Actor& a, Actor& b) const;
  bool shapesCollide(const Actor& a, const Actor& b) const;
  // Contacts and trigger overlaps of the step just done, against those of the step before.
  void reportTouches();
  NxU32 queryShapes(const NxBounds3& box, NxShapesType kinds, NxU32 capacity, NxShape** shapes, NxU32 groups);

  SDK& _sdk;
  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btDbvtBroadphase> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::vector<NxActor*> _actors;
  NxUserContactReport* _contactReport = nullptr;
  NxUserTriggerReport* _triggerReport = nullptr;
  NxReal _maxTimestep = 1.0f / 60.0f;
  NxU32 _maxIter = 8;
  NxTimeStepMethod _method = kNxFixedStep;
  bool _collide[32][32];
  std::map<std::pair<NxActorGroup, NxActorGroup>, NxU32> _groupPairFlags;
  std::map<PairKey, NxU32> _actorPairFlags;
  std::map<PairKey, NxVec3> _touching;  // pair → summed normal impulse of the last step
  std::set<PairKey> _triggerOverlaps;   // (trigger actor, other actor), ordered by key
  NxMaterial _defaultMaterial;
  DebugDrawer _drawer;
};

class Foundation : public NxFoundationSDK {
 public:
  NxUserOutputStream* errors = nullptr;
  NxUserOutputStream* getErrorStream() const override { return errors; }
};

class SDK : public NxPhysicsSDK {
 public:
  SDK(NxUserAllocator* allocator, NxUserOutputStream* output) {
    _previousAllocator = g_allocator;
    g_allocator = allocator;
    _foundation.errors = output;
  }
  ~SDK() override {
    while (!_scenes.empty()) releaseScene(**_scenes.begin());
    _convex.clear();
    _triangle.clear();
    g_allocator = _previousAllocator;
  }
  void release() override;
  NxScene* createScene(const NxSceneDesc& desc) override {
    auto scene = std::make_unique<Scene>(*this, desc);
    NxScene* raw = scene.get();
    _scenes.insert(raw);
    scene.release();
    return raw;
  }
  void releaseScene(NxScene& scene) override {
    if (_scenes.erase(&scene)) delete &scene;
  }
  NxConvexMesh* createConvexMesh(const NxStream& stream) override {
    std::unique_ptr<NxConvexMesh> mesh = NxReadCookedConvexMesh(stream);
    if (!mesh) return nullptr;
    NxConvexMesh* raw = mesh.get();
    _convex.emplace(raw, std::move(mesh));
    return raw;
  }
  void releaseConvexMesh(NxConvexMesh& mesh) override { _convex.erase(&mesh); }
  NxTriangleMesh* createTriangleMesh(const NxStream& stream) override {
    std::unique_ptr<NxTriangleMesh> mesh = NxReadCookedTriangleMesh(stream);
    if (!mesh) return nullptr;
    NxTriangleMesh* raw = mesh.get();
    _triangle.emplace(raw, std::move(mesh));
    return raw;
  }
  void releaseTriangleMesh(NxTriangleMesh& mesh) override { _triangle.erase(&mesh); }
  bool setParameter(NxParameter p, NxReal v) override {
    if (p >= kNxParameterCount) return false;
    _parameters[p] = v;
    return true;
  }
  NxReal getParameter(NxParameter p) const override { return p < kNxParameterCount ? _parameters[p] : 0; }
  Foundation& foundation() { return _foundation; }

 private:
  NxUserAllocator* _previousAllocator = nullptr;
  Foundation _foundation;
  std::set<NxScene*> _scenes;
  // Meshes are released with the SDK at the latest; scenes using them are gone by then.
  std::map<NxConvexMesh*, std::unique_ptr<NxConvexMesh>> _convex;
  std::map<NxTriangleMesh*, std::unique_ptr<NxTriangleMesh>> _triangle;
  NxReal _parameters[kNxParameterCount] = {};
};

SDK* g_sdk = nullptr;
NxCreateSDKHook g_createHook = nullptr;

void SDK::release() {
  if (g_sdk == this) g_sdk = nullptr;
  delete this;
}

// --- shapes --------------------------------------------------------------------------------------

Shape::Shape(Actor& actor, const NxShapeDesc& desc) : _actor(actor) {
  _desc = NxCreateShapeDesc(desc.type);
  switch (desc.type) {
    case kNxShapePlane: {
      const auto& d = static_cast<const NxPlaneShapeDesc&>(desc);
      static_cast<NxPlaneShapeDesc&>(*_desc) = d;
      _owned = std::make_unique<btStaticPlaneShape>(bt(d.normal), d.d);
      break;
    }
    case kNxShapeSphere: {
      const auto& d = static_cast<const NxSphereShapeDesc&>(desc);
      static_cast<NxSphereShapeDesc&>(*_desc) = d;
      _owned = std::make_unique<btSphereShape>(d.radius);
      break;
    }
    case kNxShapeBox: {
      const auto& d = static_cast<const NxBoxShapeDesc&>(desc);
      static_cast<NxBoxShapeDesc&>(*_desc) = d;
      _owned = std::make_unique<btBoxShape>(bt(d.dimensions));
      break;
    }
    case kNxShapeCapsule: {
      const auto& d = static_cast<const NxCapsuleShapeDesc&>(desc);
      static_cast<NxCapsuleShapeDesc&>(*_desc) = d;
      _owned = std::make_unique<btCapsuleShape>(d.radius, d.height);
      break;
    }
    case kNxShapeConvex: {
      const auto& d = static_cast<const NxConvexShapeDesc&>(desc);
      static_cast<NxConvexShapeDesc&>(*_desc) = d;
      if (d.meshData) _shape = meshShape(d.meshData);
      break;
    }
    case kNxShapeMesh: {
      const auto& d = static_cast<const NxTriangleMeshShapeDesc&>(desc);
      static_cast<NxTriangleMeshShapeDesc&>(*_desc) = d;
      if (d.meshData) _shape = meshShape(d.meshData);
      break;
    }
    default:
      break;
  }
  if (_owned) _shape = _owned.get();
  _desc->group = static_cast<NxCollisionGroup>(_desc->group & 31);
  _desc->name = nullptr;
}

NxActor& Shape::getActor() const { return _actor; }

btTransform Shape::worldTransform() const { return _actor.body()->getWorldTransform() * bt(_desc->localPose); }

void Shape::getWorldBounds(NxBounds3& bounds) const {
  btVector3 lo, hi;
  _shape->getAabb(worldTransform(), lo, hi);
  bounds.min = nx(lo);
  bounds.max = nx(hi);
}

NxReal Shape::volume() const {
  switch (_desc->type) {
    case kNxShapeSphere: {
      const NxReal r = static_cast<NxSphereShapeDesc&>(*_desc).radius;
      return 4.18879f * r * r * r;
    }
    case kNxShapeBox: {
      const NxVec3 e = static_cast<NxBoxShapeDesc&>(*_desc).dimensions;
      return 8 * e.x * e.y * e.z;
    }
    case kNxShapeCapsule: {
      const auto& c = static_cast<NxCapsuleShapeDesc&>(*_desc);
      return 3.14159265f * c.radius * c.radius * (c.height + 1.33333333f * c.radius);
    }
    case kNxShapeConvex: {
      btVector3 lo, hi;
      _shape->getAabb(btTransform::getIdentity(), lo, hi);
      const btVector3 s = hi - lo;
      return s.x() * s.y() * s.z();
    }
    default:
      return 0;
  }
}

// Exact test through Bullet's pair algorithms: any point at or below zero distance counts.
struct OverlapResult : btCollisionWorld::ContactResultCallback {
  bool hit = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) hit = true;
    return 0;
  }
};

bool Shape::overlaps(btCollisionShape& probe, const btTransform& where) const {
  btCollisionObject mine, other;
  mine.setCollisionShape(_shape);
  mine.setWorldTransform(worldTransform());
  other.setCollisionShape(&probe);
  other.setWorldTransform(where);
  OverlapResult result;
  static_cast<Scene&>(_actor.getScene()).world().contactPairTest(&mine, &other, result);
  return result.hit;
}

bool Shape::checkOverlapAABB(const NxBounds3& box) const {
  if (box.isEmpty()) return false;
  btBoxShape probe(bt(box.extents()));
  probe.setMargin(0);
  btTransform where = btTransform::getIdentity();
  where.setOrigin(bt(box.center()));
  return overlaps(probe, where);
}

bool Shape::checkOverlapSphere(const NxSphere& sphere) const {
  btSphereShape probe(std::max(sphere.radius, 0.0f));
  btTransform where = btTransform::getIdentity();
  where.setOrigin(bt(sphere.center));
  return overlaps(probe, where);
}

void Shape::saveToDesc(NxShapeDesc& desc) const {
  if (desc.type != _desc->type) return;
  switch (desc.type) {
    case kNxShapePlane:
      static_cast<NxPlaneShapeDesc&>(desc) = static_cast<NxPlaneShapeDesc&>(*_desc);
      break;
    case kNxShapeSphere:
      static_cast<NxSphereShapeDesc&>(desc) = static_cast<NxSphereShapeDesc&>(*_desc);
      break;
    case kNxShapeBox:
      static_cast<NxBoxShapeDesc&>(desc) = static_cast<NxBoxShapeDesc&>(*_desc);
      break;
    case kNxShapeCapsule:
      static_cast<NxCapsuleShapeDesc&>(desc) = static_cast<NxCapsuleShapeDesc&>(*_desc);
      break;
    case kNxShapeConvex:
      static_cast<NxConvexShapeDesc&>(desc) = static_cast<NxConvexShapeDesc&>(*_desc);
      break;
    case kNxShapeMesh:
      static_cast<NxTriangleMeshShapeDesc&>(desc) = static_cast<NxTriangleMeshShapeDesc&>(*_desc);
      break;
    default:
      break;
  }
}

// --- actors --------------------------------------------------------------------------------------

Actor::Actor(Scene& scene, const NxActorDesc& desc, bool& ok) : _scene(scene) {
  ok = false;
  if (desc.shapes.empty() || !sane(desc.globalPose) || !sane(desc.density)) return;
  if (desc.body && !usable(*desc.body)) return;
  for (const NxShapeDesc* d : desc.shapes) {
    if (!d || !usable(*d)) return;
    auto shape = std::make_unique<Shape>(*this, *d);
    if (!shape->collisionShape()) return;
    // Planes and triangle meshes only stand still.
    if (desc.body && (d->type == kNxShapePlane || d->type == kNxShapeMesh)) return;
    if (shape->isTrigger()) _trigger = true;
    _shapePointers.push_back(shape.get());
    _shapes.push_back(std::move(shape));
  }
  btCollisionShape* collision = nullptr;
  if (_shapes.size() == 1 && isIdentity(_shapes[0]->localPose())) {
    collision = _shapes[0]->collisionShape();
  } else {
    _compound = std::make_unique<btCompoundShape>(true, static_cast<int>(_shapes.size()));
    for (auto& s : _shapes) _compound->addChildShape(bt(s->localPose()), s->collisionShape());
    collision = _compound.get();
  }
  _dynamic = desc.body != nullptr;
  if (_dynamic) _bodyDesc = *desc.body;
  _actorFlags = desc.flags;
  _group = desc.group;
  if (desc.name) setName(desc.name);
  userData = desc.userData;

  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, collision);
  _body = std::make_unique<btRigidBody>(info);
  _body->setUserPointer(this);
  _body->setWorldTransform(bt(desc.globalPose));
  _body->setInterpolationWorldTransform(_body->getWorldTransform());
  scene.setMaterialOn(*_body);
  if (_dynamic) {
    if (_bodyDesc.mass <= 0) {
      NxReal mass = 0;
      for (auto& s : _shapes) mass += (desc.density > 0 ? desc.density : s->density()) * s->volume();
      _bodyDesc.mass = mass > 0 && sane(mass) ? mass : 1;
    }
    if (_bodyDesc.massSpaceInertia.isZero()) {
      btVector3 inertia;
      collision->calculateLocalInertia(_bodyDesc.mass, inertia);
      _bodyDesc.massSpaceInertia = sane(nx(inertia)) ? nx(inertia) : NxVec3{1, 1, 1};
    }
    applyMass();
    _body->setLinearVelocity(bt(_bodyDesc.linearVelocity));
    _body->setAngularVelocity(bt(_bodyDesc.angularVelocity));
    _body->setDamping(_bodyDesc.linearDamping, _bodyDesc.angularDamping);
    setBodyFlags(_bodyDesc.flags);
  } else {
    _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  }
  if (_trigger) _body->setCollisionFlags(_body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  scene.world().addRigidBody(_body.get());
  ok = true;
}

Actor::~Actor() {
  if (_body && _body->isInWorld()) _scene.world().removeRigidBody(_body.get());
}

NxScene& Actor::getScene() const { return _scene; }

bool Actor::saveToDesc(NxActorDesc& desc) const {
  desc.globalPose = getGlobalPose();
  desc.density = 0;
  desc.flags = _actorFlags;
  desc.group = _group;
  desc.name = getName();
  desc.userData = userData;
  return true;
}

bool Actor::saveBodyToDesc(NxBodyDesc& desc) const {
  if (!_dynamic) return false;
  desc = _bodyDesc;
  desc.linearVelocity = getLinearVelocity();
  desc.angularVelocity = getAngularVelocity();
  return true;
}

void Actor::setGlobalPose(const NxMat34& pose) {
  _body->setWorldTransform(bt(pose));
  _body->setInterpolationWorldTransform(_body->getWorldTransform());
  _scene.world().updateSingleAabb(_body.get());
  _body->activate();
}

void Actor::raiseActorFlag(NxActorFlag f) { _actorFlags |= f; }

void Actor::clearActorFlag(NxActorFlag f) { _actorFlags &= ~static_cast<NxU32>(f); }

void Actor::applyMass() {
  const NxVec3 i = _bodyDesc.massSpaceInertia;
  const bool kinematic = (_bodyDesc.flags & kNxBodyKinematic) != 0;
  _body->setMassProps(kinematic ? 0 : _bodyDesc.mass, kinematic ? btVector3(0, 0, 0) : bt(i));
  _body->updateInertiaTensor();
}

void Actor::setBodyFlags(NxU32 flags) {
  if (!_dynamic) return;
  _bodyDesc.flags = flags;
  auto free = [&](NxU32 bit) { return (flags & bit) ? 0.0f : 1.0f; };
  _body->setLinearFactor({free(kNxBodyFixedX), free(kNxBodyFixedY), free(kNxBodyFixedZ)});
  _body->setAngularFactor({free(kNxBodyNoTurnX), free(kNxBodyNoTurnY), free(kNxBodyNoTurnZ)});
  int cf = _body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (flags & kNxBodyKinematic) {
    cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
    _body->setActivationState(DISABLE_DEACTIVATION);
  } else if (_body->getActivationState() == DISABLE_DEACTIVATION) {
    _body->forceActivationState(ACTIVE_TAG);
  }
  _body->setCollisionFlags(cf);
  applyMass();
}

void Actor::setMassSpaceInertiaTensor(const NxVec3& inertia) {
  if (!_dynamic) return;
  _bodyDesc.massSpaceInertia = inertia;
  applyMass();
}

void Actor::setLinearDamping(NxReal d) {
  if (!_dynamic) return;
  _bodyDesc.linearDamping = d;
  _body->setDamping(d, _bodyDesc.angularDamping);
}

void Actor::setAngularDamping(NxReal d) {
  if (!_dynamic) return;
  _bodyDesc.angularDamping = d;
  _body->setDamping(_bodyDesc.linearDamping, d);
}

void Actor::setLinearVelocity(const NxVec3& v) {
  if (!isMoving()) return;
  _body->setLinearVelocity(bt(v));
  _body->activate();
}

void Actor::setAngularVelocity(const NxVec3& v) {
  if (!isMoving()) return;
  _body->setAngularVelocity(bt(v));
  _body->activate();
}

void Actor::addForce(const NxVec3& f, NxForceMode mode, bool wake) {
  if (!isMoving()) return;
  btVector3 force = bt(f);
  if (mode == kNxAcceleration) force *= _bodyDesc.mass;
  if (mode == kNxImpulse || mode == kNxVelocityChange)
    _body->applyCentralImpulse(mode == kNxVelocityChange ? force * _bodyDesc.mass : force);
  else
    _body->applyCentralForce(force);
  if (wake) _body->activate();
}

void Actor::addTorque(const NxVec3& t, NxForceMode mode, bool wake) {
  if (!isMoving()) return;
  btVector3 torque = bt(t);
  if (mode == kNxAcceleration) {
    const btVector3 i = bt(_bodyDesc.massSpaceInertia);
    const btMatrix3x3& r = _body->getWorldTransform().getBasis();
    const btVector3 local = r.transpose() * torque;
    torque = r * btVector3(local.x() * i.x(), local.y() * i.y(), local.z() * i.z());
  }
  _body->applyTorque(torque);
  if (wake) _body->activate();
}

void Actor::setSleepLinearVelocity(NxReal v) {
  _bodyDesc.sleepLinearVelocity = v;
  if (_dynamic) _body->setSleepingThresholds(std::max(v, 0.0f), std::max(_bodyDesc.sleepAngularVelocity, 0.0f));
}

void Actor::setSleepAngularVelocity(NxReal v) {
  _bodyDesc.sleepAngularVelocity = v;
  if (_dynamic) _body->setSleepingThresholds(std::max(_bodyDesc.sleepLinearVelocity, 0.0f), std::max(v, 0.0f));
}

void Actor::clampAngularVelocity() {
  if (!isMoving() || _bodyDesc.maxAngularVelocity < 0) return;
  const btVector3 w = _body->getAngularVelocity();
  const btScalar len = w.length();
  if (len > _bodyDesc.maxAngularVelocity && len > 0)
    _body->setAngularVelocity(w * (_bodyDesc.maxAngularVelocity / len));
}

Shape* Actor::firstTriggerShape() const {
  for (auto& s : _shapes)
    if (s->isTrigger()) return s.get();
  return nullptr;
}

Shape* Actor::shapeFromHit(int shapePart, int index) const {
  if (_shapes.size() == 1 || !_compound) return _shapes[0].get();
  if (shapePart == -1 && index >= 0 && static_cast<size_t>(index) < _shapes.size()) return _shapes[index].get();
  for (auto& s : _shapes)
    if (s->getType() == kNxShapeMesh) return s.get();
  return _shapes[0].get();
}

// --- scenes --------------------------------------------------------------------------------------

Scene::Scene(SDK& sdk, const NxSceneDesc& desc) : _sdk(sdk) {
  // Small pools: a room makes two scenes, most of them hold few moving actors; pools grow on
  // demand beyond these.
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  _configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
  _dispatcher = std::make_unique<btCollisionDispatcher>(_configuration.get());
  _dispatcher->setNearCallback(&Scene::nearCallback);
  _broadphase = std::make_unique<btDbvtBroadphase>();
  _solver = std::make_unique<btSequentialImpulseConstraintSolver>();
  _world = std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                     _configuration.get());
  _world->setGravity(bt(desc.gravity));
  _world->getPairCache()->setOverlapFilterCallback(this);
  _world->setDebugDrawer(&_drawer);
  for (auto& row : _collide)
    for (bool& c : row) c = true;
  _contactReport = desc.userContactReport;
  _triggerReport = desc.userTriggerReport;
  setTiming(desc.maxTimestep, desc.maxIter, desc.timeStepMethod);
  NxMaterialDesc material;
  material.dynamicFriction = 0.5f;
  material.staticFriction = 0.5f;
  _defaultMaterial.loadFromDesc(material);
}

Scene::~Scene() {
  while (!_actors.empty()) releaseActor(*_actors.back());
  _world.reset();
}

void Scene::setMaterialOn(btRigidBody& body) const {
  const NxMaterialDesc& m = _defaultMaterial.desc();
  body.setFriction(m.dynamicFriction);
  body.setRestitution(m.restitution);
}

NxActor* Scene::createActor(const NxActorDesc& desc) {
  bool ok = false;
  auto actor = std::make_unique<Actor>(*this, desc, ok);
  if (!ok) return nullptr;
  _actors.push_back(actor.release());
  return _actors.back();
}

void Scene::releaseActor(NxActor& actor) {
  auto it = std::find(_actors.begin(), _actors.end(), &actor);
  if (it == _actors.end()) return;
  _actors.erase(it);
  for (auto pair = _touching.begin(); pair != _touching.end();)
    pair = (pair->first.first == &actor || pair->first.second == &actor) ? _touching.erase(pair) : std::next(pair);
  for (auto pair = _triggerOverlaps.begin(); pair != _triggerOverlaps.end();)
    pair = (pair->first == &actor || pair->second == &actor) ? _triggerOverlaps.erase(pair) : std::next(pair);
  for (auto pair = _actorPairFlags.begin(); pair != _actorPairFlags.end();)
    pair =
        (pair->first.first == &actor || pair->first.second == &actor) ? _actorPairFlags.erase(pair) : std::next(pair);
  delete static_cast<Actor*>(&actor);
}

NxU32 Scene::getNbStaticShapes() const {
  NxU32 n = 0;
  for (NxActor* a : _actors)
    if (!a->isDynamic()) n += a->getNbShapes();
  return n;
}

NxU32 Scene::getNbDynamicShapes() const {
  NxU32 n = 0;
  for (NxActor* a : _actors)
    if (a->isDynamic()) n += a->getNbShapes();
  return n;
}

bool Scene::shapesCollide(const Actor& a, const Actor& b) const {
  for (NxU32 i = 0; i < a.getNbShapes(); ++i)
    for (NxU32 j = 0; j < b.getNbShapes(); ++j)
      if (_collide[a.shape(i)->getGroup()][b.shape(j)->getGroup()]) return true;
  return false;
}

// The broadphase keeps every pair that could ever meet (only two static actors never can); the
// near callback decides each step.
bool Scene::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
  const auto* a = static_cast<const Actor*>(o0->getUserPointer());
  const auto* b = static_cast<const Actor*>(o1->getUserPointer());
  return a && b && a != b && (a->isDynamic() || b->isDynamic());
}

bool Scene::pairWanted(const Actor& a, const Actor& b) const {
  if (a.readActorFlag(kNxActorNoCollision) || b.readActorFlag(kNxActorNoCollision)) return false;
  // Something must move for a contact, or a trigger must watch something that can move.
  const bool contact = a.isMoving() || b.isMoving();
  const bool watched = (a.isTrigger() && b.isDynamic()) || (b.isTrigger() && a.isDynamic());
  if (!contact && !watched) return false;
  if (a.isTrigger() && b.isTrigger()) return false;
  return shapesCollide(a, b);
}

void Scene::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  const auto* a = static_cast<const Actor*>(o0->getUserPointer());
  const auto* b = static_cast<const Actor*>(o1->getUserPointer());
  if (a && b && static_cast<const Scene&>(a->getScene()).pairWanted(*a, *b)) {
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    return;
  }
  // A pair switched apart keeps no old contact points: they would still push and still report.
  if (pair.m_algorithm) {
    btManifoldArray manifolds;
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
  }
}

NxU32 Scene::pairFlags(Actor& a, Actor& b) const {
  return getActorGroupPairFlags(a.getGroup(), b.getGroup()) | getActorPairFlags(a, b);
}

void Scene::simulate(NxReal elapsed) {
  if (!(elapsed > 0)) return;
  const int maxSubSteps = _method == kNxFixedStep ? static_cast<int>(_maxIter) : 1;
  const btScalar fixedStep = _method == kNxFixedStep ? _maxTimestep : elapsed;
  // A fixed-step world keeps the rest of the time for the next call.
  const int steps = _world->stepSimulation(elapsed, maxSubSteps, fixedStep);
  for (NxActor* actor : _actors) static_cast<Actor*>(actor)->clampAngularVelocity();
  if (steps > 0) reportTouches();
}

void Scene::reportTouches() {
  std::map<PairKey, NxVec3> touching;
  std::set<PairKey> overlaps;
  const NxReal stepTime = _maxTimestep > 0 ? _maxTimestep : 1.0f / 60.0f;
  const int manifolds = _dispatcher->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = _dispatcher->getManifoldByIndexInternal(m);
    auto* a = static_cast<Actor*>(manifold->getBody0()->getUserPointer());
    auto* b = static_cast<Actor*>(manifold->getBody1()->getUserPointer());
    if (!a || !b) continue;
    bool touches = false;
    btVector3 impulse(0, 0, 0);
    for (int c = 0; c < manifold->getNumContacts(); ++c) {
      const btManifoldPoint& point = manifold->getContactPoint(c);
      if (point.getDistance() > 0.1f) continue;
      touches = true;
      impulse += point.m_normalWorldOnB * point.getAppliedImpulse();
    }
    if (!touches) continue;
    if (a->isTrigger() || b->isTrigger()) {
      if (a->isTrigger()) overlaps.insert({a, b});
      if (b->isTrigger()) overlaps.insert({b, a});
      continue;
    }
    const PairKey k = key(a, b);
    NxVec3 force = nx(impulse) * (1.0f / stepTime);
    if (k.first != a) force = -force;
    touching[k] = touching.count(k) ? touching[k] + force : force;
  }

  if (_contactReport) {
    for (const auto& [pair, force] : touching) {
      auto* a = const_cast<Actor*>(static_cast<const Actor*>(pair.first));
      auto* b = const_cast<Actor*>(static_cast<const Actor*>(pair.second));
      const bool started = !_touching.count(pair);
      NxU32 events = started ? (kNxTouchStarts | kNxImpact | kNxTouching) : kNxTouching;
      events &= pairFlags(*a, *b);
      if (!events) continue;
      NxContactPair report;
      report.actors[0] = a;
      report.actors[1] = b;
      report.sumNormalForce = force;
      _contactReport->onContactNotify(report, events);
    }
    for (const auto& [pair, force] : _touching) {
      if (touching.count(pair)) continue;
      auto* a = const_cast<Actor*>(static_cast<const Actor*>(pair.first));
      auto* b = const_cast<Actor*>(static_cast<const Actor*>(pair.second));
      if (!(pairFlags(*a, *b) & kNxTouchEnds)) continue;
      NxContactPair report;
      report.actors[0] = a;
      report.actors[1] = b;
      _contactReport->onContactNotify(report, kNxTouchEnds);
    }
  }
  if (_triggerReport) {
    auto notify = [&](const PairKey& pair, NxShapeFlag status) {
      auto* trigger = const_cast<Actor*>(static_cast<const Actor*>(pair.first));
      auto* other = const_cast<Actor*>(static_cast<const Actor*>(pair.second));
      Shape* shape = trigger->firstTriggerShape();
      if (shape && shape->getFlag(status)) _triggerReport->onTrigger(*shape, *other->shape(0), status);
    };
    for (const PairKey& pair : overlaps)
      notify(pair, _triggerOverlaps.count(pair) ? kNxTriggerOnStay : kNxTriggerOnEnter);
    for (const PairKey& pair : _triggerOverlaps)
      if (!overlaps.count(pair)) notify(pair, kNxTriggerOnLeave);
  }
  _touching.swap(touching);
  _triggerOverlaps.swap(overlaps);
}

struct RayCallback : btCollisionWorld::RayResultCallback {
  NxShapesType kinds;
  NxU32 groups;
  Shape* shape = nullptr;
  btVector3 normal;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* actor = static_cast<const Actor*>(object->getUserPointer());
    return actor && !actor->readActorFlag(kNxActorNoCollision) && Scene::kindMatches(*actor, kinds);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const auto* actor = static_cast<const Actor*>(r.m_collisionObject->getUserPointer());
    Shape* hit = r.m_localShapeInfo
                     ? actor->shapeFromHit(r.m_localShapeInfo->m_shapePart, r.m_localShapeInfo->m_triangleIndex)
                     : actor->shapeFromHit(-1, -1);
    if (!(groups & (1u << hit->getGroup())) || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    shape = hit;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

NxShape* Scene::raycastClosestShape(const NxRay& ray, NxShapesType kinds, NxRaycastHit& hit, NxU32 groups,
                                    NxReal maxDist) {
  const NxReal length = ray.dir.magnitude();
  if (length == 0 || !(maxDist > 0)) return nullptr;
  const NxReal reach = std::min(maxDist, 1.0e9f);
  const NxVec3 dir = ray.dir * (1.0f / length);
  const btVector3 from = bt(ray.orig), to = bt(ray.orig + dir * reach);
  RayCallback callback;
  callback.kinds = kinds;
  callback.groups = groups;
  _world->rayTest(from, to, callback);
  if (!callback.shape) return nullptr;
  hit.shape = callback.shape;
  hit.distance = callback.m_closestHitFraction * reach;
  hit.worldImpact = ray.orig + dir * hit.distance;
  hit.worldNormal = nx(callback.normal);
  return callback.shape;
}

struct AabbCollector : btBroadphaseAabbCallback {
  std::vector<Actor*> actors;
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (auto* actor = static_cast<Actor*>(object->getUserPointer())) actors.push_back(actor);
    return true;
  }
};

NxU32 Scene::queryShapes(const NxBounds3& box, NxShapesType kinds, NxU32 capacity, NxShape** shapes, NxU32 groups) {
  AabbCollector collector;
  _broadphase->aabbTest(bt(box.min), bt(box.max), collector);
  // The broadphase tree does not hold infinite planes well: test them by their shape's bounds.
  for (NxActor* actor : _actors)
    if (std::find(collector.actors.begin(), collector.actors.end(), actor) == collector.actors.end())
      for (NxU32 i = 0; i < actor->getNbShapes(); ++i)
        if (actor->getShapes()[i]->getType() == kNxShapePlane) {
          collector.actors.push_back(static_cast<Actor*>(actor));
          break;
        }
  NxU32 n = 0;
  for (Actor* actor : collector.actors) {
    if (actor->readActorFlag(kNxActorNoCollision) || !kindMatches(*actor, kinds)) continue;
    for (NxU32 i = 0; i < actor->getNbShapes() && n < capacity; ++i) {
      Shape* shape = actor->shape(i);
      if (!(groups & (1u << shape->getGroup()))) continue;
      NxBounds3 bounds;
      shape->getWorldBounds(bounds);
      if (bounds.intersects(box)) shapes[n++] = shape;
    }
  }
  return n;
}

NxU32 Scene::overlapSphereShapes(const NxSphere& sphere, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                                 NxU32 activeGroups) {
  const NxVec3 r{sphere.radius, sphere.radius, sphere.radius};
  NxBounds3 box;
  box.min = sphere.center - r;
  box.max = sphere.center + r;
  return queryShapes(box, kinds, capacity, shapes, activeGroups);
}

NxU32 Scene::overlapAABBShapes(const NxBounds3& box, NxShapesType kinds, NxU32 capacity, NxShape** shapes,
                               NxU32 activeGroups) {
  return queryShapes(box, kinds, capacity, shapes, activeGroups);
}

const NxDebugRenderable* Scene::getDebugRenderable() {
  _drawer.renderable = NxDebugRenderable{};
  if (_sdk.getParameter(kNxDrawScale) > 0 && _sdk.getParameter(kNxDrawShapes) > 0) _world->debugDrawWorld();
  return &_drawer.renderable;
}

}  // namespace nxBullet

NxPhysicsSDK* NxCreatePhysicsSDK(NxU32 sdkVersion, NxUserAllocator* allocator, NxUserOutputStream* outputStream,
                                 const NxPhysicsSDKDesc& desc, NxSDKCreateError* errorCode) {
  NxSDKCreateError ignored;
  NxSDKCreateError& error = errorCode ? *errorCode : ignored;
  if (nxBullet::g_createHook) return nxBullet::g_createHook(allocator, outputStream, &error);
  error = kNxSdkLoaded;
  if (sdkVersion != kNxSdkVersion) {
    error = kNxSdkBadVersion;
    return nullptr;
  }
  if (desc.hwPageSize == 0) {
    error = kNxSdkBadDescriptor;
    return nullptr;
  }
  if (nxBullet::g_sdk) {
    error = kNxSdkInUse;
    return nullptr;
  }
  nxBullet::g_sdk = new nxBullet::SDK(allocator, outputStream);
  return nxBullet::g_sdk;
}

NxFoundationSDK* NxGetFoundationSDK() { return nxBullet::g_sdk ? &nxBullet::g_sdk->foundation() : nullptr; }

NxCreateSDKHook NxSetCreateSDKHook(NxCreateSDKHook hook) {
  NxCreateSDKHook previous = nxBullet::g_createHook;
  nxBullet::g_createHook = hook;
  return previous;
}
