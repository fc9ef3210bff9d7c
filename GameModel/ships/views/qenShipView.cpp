#include "GameModel/ships/views/qenShipView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/math/igVolume.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShipView, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipMotion, qenNxZoneActor))
void qenShipView::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(motionData).construct();
  IG_F(incorporeal).def(false);
  IG_F(physicsActor).construct();
}

IG_IMPLEMENT_CLASS(qenShipViewList, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipView))
IG_NO_FIELDS(qenShipViewList)

namespace shipView {

constexpr float kEpsilon = 0.0000005f;
constexpr float kPredictionStep = 0.5f;
constexpr float kStartSearchRange = 3000.0f;

qenStaticCombatantConstants* staticsOf(const qenControlledZoneObject& view) {
  qenMyCombatantConstants* constants = view.getMyCombatantConstants();
  return constants ? constants->getStaticConstants() : nullptr;
}

float angleBetween(const igVec2f& a, const igVec2f& b) {
  const float la = std::sqrt(a.x * a.x + a.y * a.y), lb = std::sqrt(b.x * b.x + b.y * b.y);
  if (la <= kEpsilon || lb <= kEpsilon) return 0.0f;
  return std::acos(std::clamp((a.x * b.x + a.y * b.y) / (la * lb), -1.0f, 1.0f));
}

float distance(const igVec2f& a, const igVec2f& b) {
  const igVec2f d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

float speedOf(const qenShipMotionData& m) {
  return std::sqrt(m.velocity.x * m.velocity.x + m.velocity.y * m.velocity.y);
}

// The compass sector of x (the heading turned into 0 .. 2π, π being +Z): the event it names and
// the direction it logs.
struct Sector {
  const char* event;
  const char* log;
};

Sector sectorOf(float x) {
  if (x > 5.8904862f || x <= 0.3926991f) return {"Sail_N", "%s is sailing N"};
  if (x <= 1.1780972f) return {"Sail_NW", "%s is sailing NW"};
  if (x <= 1.9634955f) return {"Sail_W", "%s is sailing W"};
  if (x <= 2.7488937f) return {"Sail_SW", "%s is sailing SW"};
  if (x <= 3.5342917f) return {"Sail_S", "%s is sailing S"};
  if (x <= 4.31969f) return {"Sail_SE", "%s is sailing SE"};
  if (x <= 5.105088f) return {"Sail_E", "%s is sailing E"};
  return {"Sail_NE", "%s is sailing NE"};
}

igMatrix44f poseAt(const igVec3f& position, float heading) {
  qenShipMotionData placed;
  placed.position = {position.x, position.z};
  placed.direction = {std::sin(heading), std::cos(heading)};
  igMatrix44f pose = placed.getShipToWorldTransform();
  pose.m[3][1] = position.y;
  return pose;
}

}  // namespace shipView

// --- motion access -------------------------------------------------------------------------------------

igVec3f qenShipView::getPosition() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->getPosition3d() : igVec3f{};
}

igVec3f qenShipView::getDirection() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->getDirection3d() : igVec3f{0.0f, 0.0f, 1.0f};
}

igVec2f qenShipView::getDirection2d() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->direction : igVec2f{0.0f, 1.0f};
}

igVec3f qenShipView::getVelocity() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->getVelocity3d() : igVec3f{};
}

float qenShipView::getAngularVelocity() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->angularVelocity : 0.0f;
}

bool qenShipView::getIsMoving() const {
  const qenShipMotionData* m = getMotionData();
  return m && m->getIsMoving();
}

float qenShipView::getControlsForward() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->efficiency : 0.0f;
}

float qenShipView::getControlsTurn() const {
  const qenShipMotionData* m = getMotionData();
  return m ? m->rudder : 0.0f;
}

qenNxActor* qenShipView::liveActor() const {
  return _physicsActor && _physicsActor->isValid() ? _physicsActor.get() : nullptr;
}

void qenShipView::markMotionDirty() {
  if (_motionData) _motionData->markDirty();
}

// --- controls --------------------------------------------------------------------------------------------

void qenShipView::setRudder(float rudder) {
  qenShipMotionData* m = getMotionData();
  if (m == nullptr || rudder == m->rudder) return;
  if (qenBlockingEffect::isBlockingEffect(*this, "Turn")) {
    if (m->rudder == 0.0f) return;
    rudder = 0.0f;
  } else if (qenGameEffectContainer* effects = getEffectContainer()) {
    effects->removeEffectsByEventName("Turn");
  }
  m->rudder = std::clamp(rudder, -1.0f, 1.0f);
  markMotionDirty();
  _motionData->makeClean(false);
}

void qenShipView::setEfficiency(float efficiency) {
  qenShipMotionData* m = getMotionData();
  if (m == nullptr || efficiency == m->efficiency) return;
  if (qenBlockingEffect::isBlockingEffect(*this, "Move")) {
    if (m->efficiency == 0.0f) return;
    efficiency = 0.0f;
  } else if (efficiency > 0.0f) {
    if (qenGameEffectContainer* effects = getEffectContainer()) effects->removeEffectsByEventName("Move");
  }
  m->efficiency = efficiency;
  markMotionDirty();
}

void qenShipView::setDirectionRadians(float radians) {
  qenShipMotionData* m = getMotionData();
  if (m == nullptr) return;
  m->direction = {std::sin(radians), std::cos(radians)};
  updatePhysicsPosition(true);
  markMotionDirty();
}

bool qenShipView::teleport(const cNavPosition& position) {
  qenRoom* room = getRoom();
  qenNavMesh* mesh = room ? room->getNavMesh() : nullptr;
  qenShipMotionData* m = getMotionData();
  if (mesh == nullptr || m == nullptr || !mesh->positionIsValid(position, true)) {
    NETBASE_LOG(LogSevError, Log::ShipMove, "teleport ship recieved an invalid position forobject %ld",
                static_cast<long>(getLocalId()));
    return false;
  }
  const igVec3f world = room->getPosFromNav(position);
  m->position = {world.x, world.z};
  updatePhysicsPosition(true);
  markMotionDirty();
  qenCombatantView::teleport(position);
  return true;
}

void qenShipView::setFutureCourseControls(qenFutureCourse* course, float seconds) {
  qenCombatantView::setFutureCourseControls(course, seconds);
  if (course == nullptr) return;
  course->setControlsForward(getControlsForward());
  course->setControlsTurn(getControlsTurn());
  course->setControlsStrafe(0.0f);
}

// --- integration -----------------------------------------------------------------------------------------

void qenShipView::getSailingFactors(float& sailDamage, float& efficiency) {
  sailDamage = 0.0f;
  if (getControlType() != qenEnums::ACTOR_SAILINGMAP) {
    const float most = getMaxIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, -1);
    if (most != 0.0f) sailDamage = (most - getIntegrity(qenEnums::DAMAGE_AREA_ALL_MASTS, -1)) / most;
  }
  efficiency = getControlsForward();
}

bool qenShipView::interpolatePosition(float frameTime) {
  float sailDamage = 0.0f, efficiency = 0.0f;
  getSailingFactors(sailDamage, efficiency);
  qenRoom* room = getRoom();
  qenShipMotionData* m = getMotionData();
  if (room == nullptr || room->getNavMesh() == nullptr || m == nullptr) return false;
  const qenMyCombatantConstants* constants = getMyCombatantConstants();
  NETBASE_LOG(LogSevDetail, Log::ShipMove,
              "qenShipView::interpolatePosition called for a %s, with a frame length of %.2f",
              constants && constants->getName() ? constants->getName() : "", static_cast<double>(frameTime));
  const float interval = g_pShipConfig ? g_pShipConfig->getMotionInterval() : 0.0f;
  const float longest = g_pShipConfig ? g_pShipConfig->getMaxFrame() : 0.0f;
  qenNxActor* actor = liveActor();
  float remaining = frameTime;
  bool moved = false;
  do {
    // Without a positive interval the frame is one step.
    const float step = interval > 0.0f ? std::min(remaining, interval) : remaining;
    moved |= m->update(step, constants, sailDamage, VERY_DEEP, nullptr, actor);
    remaining -= step;
  } while (remaining > 0.0f && remaining < longest);
  return moved;
}

bool qenShipView::lerpToRequiredPosition(float seconds) {
  qenShipMotionData* m = getMotionData();
  if (!getForceMovement() || m == nullptr) return false;
  if (!m->lerpToPosition(seconds, getForcedPosition(), getForcedSpeed(), getForcedDirection(),
                         getForcedRotationalSpeed(), liveActor()))
    releaseTargetPosition();
  return true;
}

void qenShipView::updatePhysicsPosition(bool check) {
  qenShipMotionData* m = getMotionData();
  if (m == nullptr) return;
  qenNxActor* actor = liveActor();
  // An actor outside any scene has nothing to hit and nowhere to be placed.
  if (check && actor != nullptr && !actor->canMoveHere(m->getShipToWorldTransform())) {
    NETBASE_LOG(LogSevError, Log::Physics, "can't move nxActor to position %lf %lf, it's probably hitting something",
                static_cast<double>(m->position.x), static_cast<double>(m->position.y));
    return;
  }
  if (qenBlockingEffect::isBlockingEffect(*this, "Move")) m->efficiency = 0.0f;
  if (qenBlockingEffect::isBlockingEffect(*this, "Turn")) m->rudder = 0.0f;
  if (actor != nullptr) actor->init(m->getShipToWorldTransform(), m->getVelocity3d(), m->angularVelocity);
  interpolatePosition(0.0f);
  qenCombatantView::updatePhysicsPosition(check);
}

bool qenShipView::calcFutureCourse(qenFutureCourse* course, float seconds) {
  const qenShipMotionData* current = getMotionData();
  if (course == nullptr || current == nullptr) return false;
  course->setPosition(current->getPosition3d());
  course->setDirection(current->getDirection3d());
  course->setVelocity(current->getVelocity3d());
  qenRoom* room = getRoom();
  if (seconds == 0.0f || room == nullptr || room->getNavMesh() == nullptr) return false;
  NETBASE_LOG(LogSevInfo, Log::AI_Prediction,
              "Predicting future course for %s.  Rudder %.2f.  Efficiency %.2f.  Time %.2f", getDisplayName(),
              static_cast<double>(course->getControlsTurn()), static_cast<double>(course->getControlsForward()),
              static_cast<double>(seconds));

  qenShipMotionData future = *current;
  future.efficiency = course->getControlsForward();
  future.rudder = course->getControlsTurn();
  float sailDamage = 0.0f, efficiency = 0.0f;
  getSailingFactors(sailDamage, efficiency);
  const char* summary = "\tDistance %.2f.  Direction Angle %.2f.  Velocity Angle %.2f.  Speed %.2f";
  if (!getForceMovement()) {
    const qenMyCombatantConstants* constants = getMyCombatantConstants();
    float remaining = seconds, elapsed = 0.0f;
    while (remaining > 0.0f) {
      const float step = std::min(remaining, shipView::kPredictionStep);
      const qenShipMotionData before = future;
      bool flag = false;
      future.update(step, constants, sailDamage, VERY_DEEP, &flag, nullptr);
      // The predicted ship always heads where it moves.
      if (std::fabs(future.velocity.x) > shipView::kEpsilon || std::fabs(future.velocity.y) > shipView::kEpsilon)
        future.direction = future.velocity / shipView::speedOf(future);
      remaining -= step;
      elapsed += step;
      NETBASE_LOG(LogSevDetail, Log::AI_Prediction,
                  "\tElapsed time: %.2f.  Distance Diff %.2f.  Direction Angle Diff %.2f.  Velocity Angle Diff %.2f.  "
                  "Speed %.2f",
                  static_cast<double>(elapsed),
                  static_cast<double>(shipView::distance(future.position, before.position)),
                  static_cast<double>(shipView::angleBetween(future.direction, before.direction)),
                  static_cast<double>(shipView::angleBetween(future.velocity, before.velocity)),
                  static_cast<double>(shipView::speedOf(future)));
    }
  } else {
    future.lerpToPosition(seconds, getForcedPosition(), getForcedSpeed(), getForcedDirection(),
                          getForcedRotationalSpeed(), nullptr);
    summary = "\tFORCED MOVEMENT.  Distance %.2f.  Direction Angle %.2f.  Velocity Angle %.2f.  Speed %.2f";
  }
  course->setPosition(future.getPosition3d());
  course->setDirection(future.getDirection3d());
  course->setVelocity(future.getVelocity3d());
  NETBASE_LOG(LogSevInfo, Log::AI_Prediction, summary,
              static_cast<double>(shipView::distance(future.position, current->position)),
              static_cast<double>(shipView::angleBetween(future.direction, current->direction)),
              static_cast<double>(shipView::angleBetween(future.velocity, current->velocity)),
              static_cast<double>(shipView::speedOf(future)));
  return false;
}

void qenShipView::handleCollision(const igVec3f& force, const igVec3f&, const igVec3f&, float, qenNxActor* actor) {
  qenShipMotionData* m = getMotionData();
  if (actor == nullptr || m == nullptr) return;
  NETBASE_LOG(LogSevDetail, Log::Physics, "Handling collision for %s's ship.  Collision force = %lf.", getDisplayName(),
              static_cast<double>(force.length()));
  const igVec3f side = actor->getPerpendicular();
  const igVec3f velocity = actor->getVelocity();
  // Take the sideways motion out again.
  m->addForce(side * -side.dot(velocity));
}

// --- physics ---------------------------------------------------------------------------------------------

igSmartPointer<igAABox> qenShipView::createBound() const {
  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  qenStaticCombatantConstants* statics = shipView::staticsOf(*this);
  if (statics == nullptr) return box;
  const uint64_t handle = statics->getPhysicsHandle(true);
  if (handle != qenNxPhysics::kNoHull) {
    igVec3f low, high;
    qenNxPhysics::getMeshDims(handle, low, high);
    box->setMin(low);
    box->setMax(high);
    return box;
  }
  const qenMyCombatantConstants* constants = getMyCombatantConstants();
  const float halfBeam = statics->getHullBeam() / 1.5f;
  const float halfLength = statics->getHullLength() / 1.5f;
  const float draft = constants && constants->getCombatConsts() ? constants->getDraftEmptyCm() : 0.0f;
  box->setMin(igVec3f{-halfBeam, -draft, -halfLength});
  box->setMax(igVec3f{halfBeam, draft, halfLength});
  return box;
}

void qenShipView::initPhysics(const qenRoom* constRoom, bool check) {
  qenRoom* room = const_cast<qenRoom*>(constRoom);
  qenShipMotionData* m = getMotionData();
  if (room == nullptr || !_physicsActor || m == nullptr) return;
  if (!room->getPhysicsInfo()) room->initPhysics();
  qenNxScene* scene = room->getPhysicsInfo();
  qenStaticCombatantConstants* statics = shipView::staticsOf(*this);
  if (scene == nullptr || statics == nullptr) return;
  _physicsActor->setZoneObject(this);
  if (getControlType() != qenEnums::ACTOR_SHIP) {
    scene->addActorSphere(_physicsActor, statics->getHullLength() * 0.5f, statics->getCollisionMass());
  } else {
    igSmartPointer<igAABox> bound = createBound();
    scene->addActor(_physicsActor, bound.get(), statics->getInertia(), statics->getCollisionMass(),
                    statics->getPhysicsHandle(true));
  }
  const igMatrix44f pose = m->getShipToWorldTransform();
  if (check && !_physicsActor->canMoveHere(pose)) {
    NETBASE_LOG(LogSevAssert, Log::Physics,
                "can't move nxActor of ship %ld (%s) to position %.2f %.2f %.2f, it's probably hitting something",
                static_cast<long>(getLocalId()), getDisplayName(), static_cast<double>(m->position.x), 0.0,
                static_cast<double>(m->position.y));
    return;
  }
  const std::string name = std::string(getDisplayName()) + " physics actor";
  _physicsActor->setDebugName(name.c_str());
  _physicsActor->init(pose, m->getVelocity3d(), m->angularVelocity);
}

void qenShipView::destroyPhysics(const qenRoom* room) {
  if (room == nullptr || !room->getPhysicsInfo() || !_physicsActor) return;
  room->getPhysicsInfo()->removeActor(_physicsActor);
}

bool qenShipView::canJumpTo(const igVec3f& position, float heading, const qenRoom* constRoom) {
  const igMatrix44f pose = shipView::poseAt(position, heading);
  if (qenNxActor* actor = liveActor()) return actor->canMoveHere(pose);
  qenRoom* room = const_cast<qenRoom*>(constRoom);
  if (room == nullptr) {
    NETBASE_LOG(LogSevError, Log::ShipMove, "can't figure out whether a ship can move because we have no room info");
    return false;
  }
  if (getControlType() != qenEnums::ACTOR_SHIP) {
    const qenStaticCombatantConstants* statics = shipView::staticsOf(*this);
    return room->canAddSphere(statics ? statics->getHullLength() * 0.5f : 0.0f, pose);
  }
  igSmartPointer<igAABox> bound = createBound();
  return room->canAddToPhysics(bound.get(), pose);
}

iShape* qenShipView::getCollisionShape(qenNavMesh* mesh) {
  if (mesh == nullptr && getRoom() != nullptr) mesh = getRoom()->getNavMesh();
  if (mesh == nullptr) return nullptr;
  return qenMyCombatantConstants::getCollisionShape(mesh->getScale(), getControlType());
}

iShape* qenShipView::getPathingShape(qenNavMesh* mesh) {
  if (mesh == nullptr && getRoom() != nullptr) mesh = getRoom()->getNavMesh();
  if (mesh == nullptr) return nullptr;
  return qenMyCombatantConstants::getPathingShape(mesh->getScale(), getControlType());
}

bool qenShipView::isStuck(float seconds) { return _physicsActor && _physicsActor->isStuck(seconds); }

// --- sight and detection -----------------------------------------------------------------------------------

bool qenShipView::hasLineOfSightTo(const qenZoneObject* other) const {
  if (other == nullptr || other->getRoom() != getRoom()) return false;
  return other->hasLineOfSightFrom(this);
}

bool qenShipView::hasLineOfSightFrom(const qenZoneObject* other) const {
  qenRoom* room = getRoom();
  if (room == nullptr || other == nullptr || other->getRoom() != room) return false;
  igVec3f hit;
  return !room->findCollision(other->getPosition(), getPosition(), hit);
}

void qenShipView::onDetect(qenZoneObject* other) {
  qenNxActor* mine = liveActor();
  qenNxActor* theirs = other ? other->getPhysicsActor() : nullptr;
  if (theirs != nullptr && mine != nullptr) mine->beginDetecting(theirs);
}

void qenShipView::onDisregard(qenZoneObject* other) {
  qenNxActor* mine = liveActor();
  qenNxActor* theirs = other ? other->getPhysicsActor() : nullptr;
  if (theirs != nullptr && theirs->isValid() && mine != nullptr) mine->endDetecting(theirs);
}

// --- AI and the sailing map -----------------------------------------------------------------------------------

bool qenShipView::pauseNPC() {
  if (!qenCombatantView::pauseNPC()) return false;
  if (_physicsActor) _physicsActor->freezeActor();
  return true;
}

bool qenShipView::unpauseNPC() {
  if (!qenCombatantView::unpauseNPC()) return false;
  if (_physicsActor) _physicsActor->unFreezeActor();
  return true;
}

void qenShipView::updateDirectionalEffects() {
  if (getControlType() != qenEnums::ACTOR_SAILINGMAP) return;
  const float x = normalizeAngleRadians(getDirectionRadians()) + 3.14159274101f;
  const shipView::Sector sector = shipView::sectorOf(x);
  if (qenGameEffectContainer* effects = getEffectContainer()) effects->removeEffectsByEventName(sector.event);
  NETBASE_LOG(LogSevDetail, Log::GameEffects, sector.log, getDisplayName());
}

// --- lifecycle ------------------------------------------------------------------------------------------------

void qenShipView::init(qenCombatant* combatant) {
  qenCombatantView::init(combatant);
  qenShipMotionData* m = getMotionData();
  if (m == nullptr) return;
  m->efficiency = 0.0f;
  if (combatant == nullptr) return;
  m->position = combatant->getDbPos();
  const igVec2f stored = combatant->getDbDirection();
  const float length = std::sqrt(stored.x * stored.x + stored.y * stored.y);
  m->direction = length > shipView::kEpsilon ? stored / length : igVec2f{stored.x, 1.0f};
}

void qenShipView::enterRoom(const NavPosition& position) {
  qenPulseManager::registerPulseSafe(this, qenShipTypeConstants::PulseShipMotion);
  qenPulseManager::registerPulseSafe(this, qenShipTypeConstants::PulseDirectionalEffects);
  qenShipMotionData* m = getMotionData();
  if (m != nullptr) {
    m->velocity = {0.0f, 0.0f};
    m->angularVelocity = 0.0f;
    m->rudder = 0.0f;
    qenNavMesh* mesh = position.room ? position.room->getNavMesh() : nullptr;
    if (mesh != nullptr) {
      m->position = position.navPosition.getPosition2D(mesh);
      if (!mesh->positionFor3DPoint(m->getPosition3d()).isValid()) {
        NETBASE_LOG(LogSevWarning, Log::ShipMove, "Invalid start position for ship at %.4lf, %.4lf",
                    static_cast<double>(m->position.x), static_cast<double>(m->position.y));
        const cNavPosition near =
            mesh->positionNear3DPoint(m->getPosition3d(), shipView::kStartSearchRange, shipView::kStartSearchRange);
        if (!near.isValid()) {
          NETBASE_LOG(LogSevError, Log::ShipMove, "Invalid start position for ship at %.4lf, %.4lf",
                      static_cast<double>(m->position.x), static_cast<double>(m->position.y));
        } else {
          m->position = near.getPosition2D(mesh);
        }
      }
    } else {
      m->position = {position.position.x, position.position.z};
    }
    m->direction = {std::sin(position.heading), std::cos(position.heading)};
    markMotionDirty();
    _motionData->makeClean(false);
  }
  initPhysics(position.room, getControlType() != qenEnums::ACTOR_SAILINGMAP);
  qenCombatantView::enterRoom(position);
}

void qenShipView::exitRoom() {
  destroyPhysics(getRoom());
  setEfficiency(0.0f);
  qenCombatantView::exitRoom();
}

void qenShipView::pulse(float elapsedSeconds, unsigned char intervalId) {
  if (qenBlockingEffect::isBlockingEffect(*this, "Updates")) return;
  const bool alive = isAlive();
  if (alive && _physicsActor) {
    if (qenBlockingEffect::isBlockingEffect(*this, "ShipCollision")) {
      _physicsActor->disableCollisions();
    } else {
      _physicsActor->enableCollisions();
    }
  }
  if (alive && intervalId == qenShipTypeConstants::PulseShipMotion) {
    if (!getForceMovement()) {
      if (interpolatePosition(elapsedSeconds)) {
        updatePositionOnMap();
        markMotionDirty();
      }
      updatePhysicsPosition(false);
    } else if (lerpToRequiredPosition(elapsedSeconds)) {
      updatePositionOnMap();
      markMotionDirty();
    }
  }
  if (alive && intervalId == qenShipTypeConstants::PulseDirectionalEffects) updateDirectionalEffects();
  qenCombatantView::pulse(elapsedSeconds, intervalId);
}

}  // namespace Zez::Qen
