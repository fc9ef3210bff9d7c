#include "GameModel/physics/qenNxActor.h"

#include <atomic>
#include <cmath>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/physics/qenNxMath.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/world/qenZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNxActor, GameModel, IG_ABSTRACT | IG_NOT_PERSISTABLE)
void qenNxActor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(physicsActor);
  IG_F(meshShape);
  IG_F(debugName).def("");
}

IG_IMPLEMENT_CLASS(qenNxZoneActor, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igIntList, igLongList))
void qenNxZoneActor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(zoneObject).counted(false);
  IG_F(collidees).construct();
  IG_F(collisionStartTimes).construct();
}

uint32_t qenNxActor::nextIdentity() {
  static std::atomic<uint32_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

namespace nxActor {

constexpr igVec3f kForward{0, 0, 1};
constexpr igVec3f kSide{1, 0, 0};

}  // namespace nxActor

void qenNxActor::init(const igMatrix44f& pose, const igVec3f& velocity, float angularSpeed) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->setGlobalPose(toNxPose(pose));
  const bool dynamic = _physicsActor->isDynamic();
  const bool kinematic = _physicsActor->readBodyFlag(kNxBodyKinematic);
  if (dynamic && !kinematic) {
    _physicsActor->setLinearVelocity(toNx(velocity));
    // The library turns the other way round.
    _physicsActor->setAngularVelocity({0, -angularSpeed, 0});
  }
  NETBASE_LOG(LogSevInfo, Log::Physics,
              "Initializing %s %s %s.  Velocity (%.2f, %.2f, %.2f).  Angular velocity (%.2f).",
              dynamic ? "dynamic" : "static", kinematic ? "kinematic" : "non-kinematic", getDebugName(), velocity.x,
              velocity.y, velocity.z, angularSpeed);
}

void qenNxActor::updateMotion(const igMatrix44f& pose) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->moveGlobalPose(toNxPose(pose));
}

void qenNxActor::disableCollisions() {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->raiseActorFlag(kNxActorNoCollision);
}

void qenNxActor::enableCollisions() {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->clearActorFlag(kNxActorNoCollision);
}

igVec3f qenNxActor::getPosition() const {
  if (!_physicsActor) return {};
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  return toIg(_physicsActor->getGlobalPosition());
}

igVec3f qenNxActor::getVelocity() const {
  if (!_physicsActor) return {};
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  return toIg(_physicsActor->getLinearVelocity());
}

igVec3f qenNxActor::getAngularVelocity() const {
  if (!_physicsActor) return {};
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  return -toIg(_physicsActor->getAngularVelocity());
}

igVec3f qenNxActor::getOrientation() const {
  if (!_physicsActor) return {};
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  return toIg(_physicsActor->getGlobalOrientation() * toNx(nxActor::kForward));
}

igVec3f qenNxActor::getPerpendicular() const {
  if (!_physicsActor) return {};
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  return toIg(_physicsActor->getGlobalOrientation() * toNx(nxActor::kSide));
}

void qenNxActor::addForce(const igVec3f& v) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->addForce(toNx(v), kNxForce, true);
}

void qenNxActor::addTorque(const igVec3f& v) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->addTorque(toNx(v), kNxForce, true);
}

void qenNxActor::addLinearAcceleration(const igVec3f& v) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->addForce(toNx(v), kNxAcceleration, true);
}

void qenNxActor::addAngularAcceleration(const igVec3f& v) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->addTorque(toNx(v), kNxAcceleration, true);
}

void qenNxActor::setLinearVelocity(const igVec3f& v) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->setLinearVelocity(toNx(v));
}

void qenNxActor::setAngularVelocity(const igVec3f& v) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->setAngularVelocity(toNx(-v));
}

void qenNxActor::setMaxAngularVelocity(float x) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->setMaxAngularVelocity(x);
}

void qenNxActor::setLinearDamping(float x) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->setLinearDamping(x);
}

void qenNxActor::setAngularDamping(float x) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->setAngularDamping(x);
}

void qenNxActor::freezeActor() {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  NETBASE_LOG(LogSevInfo, Log::Physics, "Freezing physics actor for %s", getDebugName());
  _physicsActor->raiseBodyFlag(kNxBodyFixedAll);
}

void qenNxActor::unFreezeActor() {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  NETBASE_LOG(LogSevInfo, Log::Physics, "Unfreezing physics actor for %s", getDebugName());
  _physicsActor->clearBodyFlag(kNxBodyFixedAll);
}

void qenNxActor::beginDetecting(qenNxActor* other) {
  if (!_physicsActor || !other || !other->_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->getScene().setActorPairFlags(*_physicsActor, *other->_physicsActor,
                                              kNxTouchStarts | kNxTouchEnds | kNxTouching | kNxImpact);
}

void qenNxActor::endDetecting(qenNxActor* other) {
  if (!_physicsActor || !other || !other->_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  _physicsActor->getScene().setActorPairFlags(*_physicsActor, *other->_physicsActor, 0);
}

void qenNxActor::setClickable(bool on) {
  if (!_physicsActor) return;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  const NxU16 group = on ? qenNxScene::kClickableGroup : qenNxScene::kInactiveGroup;
  _physicsActor->setGroup(group);
  for (NxU32 i = 0; i < _physicsActor->getNbShapes(); ++i) _physicsActor->getShapes()[i]->setGroup(group);
}

bool qenNxActor::canMoveHere(const igMatrix44f& pose) {
  if (!_physicsActor) return false;
  qenScopedLock lock(qenNxPhysics::getSceneLock());
  const bool wasDisabled = _physicsActor->readActorFlag(kNxActorNoCollision);
  _physicsActor->raiseActorFlag(kNxActorNoCollision);

  const NxU32 count = _physicsActor->getNbShapes();
  NxShape* const* shapes = _physicsActor->getShapes();
  bool sphereTest = false;
  float radius = 0;
  NxBounds3 box;
  if (count > 0) {
    shapes[0]->getWorldBounds(box);
    if (shapes[0]->getType() == kNxShapeSphere) {
      sphereTest = true;
      radius = (box.max.x - box.min.x) * 0.5f;
    }
  }
  for (NxU32 i = 1; i < count; ++i) {
    if (shapes[i]->getFlags() & kNxTriggerAny) continue;
    NxBounds3 bounds;
    shapes[i]->getWorldBounds(bounds);
    if (shapes[i]->getType() == kNxShapeSphere) {
      sphereTest = true;
      radius = (bounds.max.x - bounds.min.x) * 0.5f;
    } else {
      box.combine(bounds);
    }
  }

  const NxMat34 target = toNxPose(pose);
  bool free = true;
  NxScene& scene = _physicsActor->getScene();
  if (sphereTest) {
    NxSphere sphere{target.t, radius};
    free = qenNxScene::isFreeSphere(scene, sphere);
  } else if (!box.isEmpty()) {
    NxMat34 inverse;
    _physicsActor->getGlobalPose().getInverse(inverse);  // a singular pose gives the identity
    const NxMat34 move = target * inverse;
    const NxVec3 centre = move * box.center();
    const NxVec3 half = box.extents();
    NxVec3 extent;
    for (int r = 0; r < 3; ++r) {
      const float e =
          std::fabs(move.M.m[r][0]) * half.x + std::fabs(move.M.m[r][1]) * half.y + std::fabs(move.M.m[r][2]) * half.z;
      (r == 0 ? extent.x : r == 1 ? extent.y : extent.z) = e;
    }
    NxBounds3 moved;
    moved.min = centre - extent;
    moved.max = centre + extent;
    free = qenNxScene::isFreeBox(scene, moved);
  }

  if (!wasDisabled) _physicsActor->clearActorFlag(kNxActorNoCollision);
  return free;
}

void qenNxActor::handleContact(const igVec3f& force, qenNxActor* other, unsigned events) {
  if (_physicsActor) {
    const igVec3f position = toIg(_physicsActor->getGlobalPosition());
    const igVec3f forward = toIg(_physicsActor->getGlobalOrientation() * toNx(nxActor::kForward));
    const igVec3f velocity = toIg(_physicsActor->getLinearVelocity());
    const float angularSpeed = -_physicsActor->getAngularVelocity().y;
    handleCollision(force, position, forward, velocity, angularSpeed, other, events);
  }
  NETBASE_LOG(LogSevInfo, Log::Physics, "handling a collision between %s and %s with event %ld", getDebugName(),
              other ? other->getDebugName() : "NOBODY", static_cast<long>(events));
}

void qenNxActor::userRelease() {
  {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    if (_physicsActor) {
      _physicsActor->userData = nullptr;
      _physicsActor->getScene().releaseActor(*_physicsActor);
      _physicsActor = nullptr;
    }
  }
  {
    qenScopedLock lock(qenNxPhysics::getSceneLock());
    if (_meshShape) {
      qenNxPhysics::releaseConvexMesh(_meshShape);
      _meshShape = nullptr;
    }
  }
  igObject::userRelease();
}

// --- zone actor ----------------------------------------------------------------------------------

void qenNxZoneActor::handleCollision(const igVec3f& force, const igVec3f&, const igVec3f& forward,
                                     const igVec3f& velocity, float angularSpeed, qenNxActor* other, unsigned events) {
  if (_zoneObject) _zoneObject->handleCollision(force, forward, velocity, angularSpeed, other);
  if (!other) return;
  const int32_t id = static_cast<int32_t>(other->getIdentity());
  const int32_t index = _collidees->find(id);
  if (events & kNxTouchStarts) {
    if (index < 0) {
      _collidees->append(id);
      _collisionStartTimes->append(getGlobalTimeAsLong());
    } else {
      NETBASE_LOG(LogSevWarning, Log::Physics, "qenNxZoneActor %s got a begin contact before an end", getDebugName());
    }
  } else if (events & kNxTouchEnds) {
    if (index >= 0) {
      _collidees->remove(index);
      _collisionStartTimes->remove(index);
    } else {
      NETBASE_LOG(LogSevWarning, Log::Physics, "qenNxZoneActor %s got an end contact before a begin", getDebugName());
    }
  }
}

void qenNxZoneActor::fireTrigger() {
  if (_zoneObject) _zoneObject->setCollisionTriggerFlag(true);
}

void qenNxZoneActor::exitTrigger() {
  if (_zoneObject) _zoneObject->setCollisionTriggerFlag(false);
}

bool qenNxZoneActor::isStuck(float seconds) const {
  const int64_t now = getGlobalTimeAsLong();
  const auto span = static_cast<int64_t>(static_cast<double>(seconds) * 1e9);
  for (int32_t i = 0; i < _collisionStartTimes->getCount(); ++i)
    if (now - _collisionStartTimes->get(i) >= span) return true;
  return false;
}

}  // namespace Zez::Qen
