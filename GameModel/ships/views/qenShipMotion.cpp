#include "GameModel/ships/views/qenShipMotion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/physics/qenNxActor.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShipMotion, GameModel, IG_CONCRETE)
void qenShipMotion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(motionData);
}

namespace shipMotion {

constexpr float kEpsilon = 0.0000005f;
constexpr float kLongestStep = 0.5f;

float dot(const igVec2f& a, const igVec2f& b) { return a.x * b.x + a.y * b.y; }
float lengthOf(const igVec2f& v) { return std::sqrt(dot(v, v)); }
bool finite(float x) { return std::isfinite(x); }

}  // namespace shipMotion

// --- accessors and frames ------------------------------------------------------------------------------

float qenShipMotionData::getRotation() const { return std::atan2(direction.x, direction.y); }

bool qenShipMotionData::getIsMoving() const {
  return shipMotion::dot(velocity, velocity) > 0.00001f || std::fabs(angularVelocity) > 0.00001f;
}

igMatrix44f qenShipMotionData::getShipToWorldTransform() const {
  igMatrix44f m;
  m.m[0][0] = direction.y;
  m.m[0][2] = -direction.x;
  m.m[1][1] = 1.0f;
  m.m[2][0] = direction.x;
  m.m[2][2] = direction.y;
  m.m[3][0] = position.x;
  m.m[3][2] = position.y;
  m.m[3][3] = 1.0f;
  return m;
}

igMatrix44f qenShipMotionData::getWorldToShipTransform() const {
  igMatrix44f translation;
  translation.makeTranslation(igVec3f{-position.x, 0.0f, -position.y});
  igMatrix44f rotation = getShipToWorldTransform();
  rotation.setTranslation(igVec3f{});
  rotation.transpose3x3();
  igMatrix44f m;
  m.multiply(translation, rotation);
  return m;
}

igVec3f qenShipMotionData::shipToWorldVector(const igVec3f& v) const {
  return {v.x * direction.y + v.z * direction.x, v.y, -v.x * direction.x + v.z * direction.y};
}

igVec3f qenShipMotionData::worldToShipVector(const igVec3f& v) const {
  return {v.x * direction.y - v.z * direction.x, v.y, v.x * direction.x + v.z * direction.y};
}

igVec3f qenShipMotionData::shipToWorldPoint(const igVec3f& p) const {
  const igVec3f w = shipToWorldVector(p);
  return {w.x + position.x, w.y, w.z + position.y};
}

igVec3f qenShipMotionData::worldToShipPoint(const igVec3f& p) const {
  return worldToShipVector(igVec3f{p.x - position.x, p.y, p.z - position.y});
}

igVec2f qenShipMotionData::shipToWorldVector(const igVec2f& v) const {
  const igVec3f w = shipToWorldVector(igVec3f{v.x, 0.0f, v.y});
  return {w.x, w.z};
}

igVec2f qenShipMotionData::worldToShipVector(const igVec2f& v) const {
  const igVec3f s = worldToShipVector(igVec3f{v.x, 0.0f, v.y});
  return {s.x, s.z};
}

igVec2f qenShipMotionData::shipToWorldPoint(const igVec2f& p) const {
  const igVec3f w = shipToWorldPoint(igVec3f{p.x, 0.0f, p.y});
  return {w.x, w.z};
}

igVec2f qenShipMotionData::worldToShipPoint(const igVec2f& p) const {
  const igVec3f s = worldToShipPoint(igVec3f{p.x, 0.0f, p.y});
  return {s.x, s.z};
}

// --- forces ------------------------------------------------------------------------------------------------

void qenShipMotionData::currentWind(igVec2f& windDirection, float& windSpeed) {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  windDirection = info ? info->getWindDirection() : igVec2f{0.0f, 1.0f};
  windSpeed = info ? info->getWindSpeed() : 0.0f;
}

void qenShipMotionData::addForce(const igVec3f& force) {
  const igVec2f f{force.x, force.z};
  const igVec2f along = direction * shipMotion::dot(direction, f);
  pendingForce += along;
  pendingForce += (f - along) * 0.5f;
}

void qenShipMotionData::updateFromNxActor(const qenNxActor* actor) {
  if (actor == nullptr) return;
  const igVec3f v = actor->getVelocity();
  const igVec3f p = actor->getPosition();
  const igVec3f d = actor->getOrientation();
  velocity = {v.x, v.z};
  position = {p.x, p.z};
  direction = {d.x, d.z};
  angularVelocity = actor->getAngularVelocity().y;
  NETBASE_LOG(LogSevDetail, Log::Physics,
              "Updating ship motion from %s.  Velocity (%.2f, %.2f).  Position (%.2f, %.2f).  Direction (%.2f, %.2f).  "
              "Angular Velocity (%.2f)",
              actor->getDebugName(), velocity.x, velocity.y, position.x, position.y, direction.x, direction.y,
              angularVelocity);
}

float qenShipMotionData::calcMaxSpeed(const qenMyCombatantConstants* constants, float sailEfficiency,
                                      float rudderSetting, float sailDamage, float depth, float windAngleFactor) const {
  igVec2f windDirection;
  float windSpeed = 0.0f;
  currentWind(windDirection, windSpeed);
  return getSailSpeedFactors(sailDamage, 1.0f) *
         constants->getMaxVelocityForWind(windSpeed, sailEfficiency, rudderSetting, depth) * windAngleFactor;
}

igVec2f qenShipMotionData::calcLateralForces(const qenMyCombatantConstants* constants, float sailDamage,
                                             float depth) const {
  igVec2f windDirection;
  float windSpeed = 0.0f;
  currentWind(windDirection, windSpeed);
  const float windAngleFactor = constants->getSpeedForWindAngle(-shipMotion::dot(direction, windDirection));
  const float speed = calcMaxSpeed(constants, efficiency, rudder, sailDamage, depth, windAngleFactor);
  return direction * (-constants->getForwardDragCoeff() * (speed * speed));
}

igVec2f qenShipMotionData::calcLateralDrags(const qenMyCombatantConstants* constants, const igVec2f& force) const {
  const float speed2 = shipMotion::dot(velocity, velocity);
  const float speed = std::sqrt(speed2);
  if (speed == 0.0f) return {0.0f, 0.0f};
  const igVec2f unit = velocity / speed;
  const igVec2f side{-direction.y, direction.x};
  const float along = shipMotion::dot(direction, unit);
  const float across = shipMotion::dot(side, unit);
  const qenStaticCombatantConstants* statics = constants->getStaticConstants();
  float coeff = constants->getForwardDragCoeff();
  if (along < 0.0f) coeff *= statics->getBackwardDragMult();
  const float forwardDrag = along * speed2 * coeff;
  const float sideDrag = across * speed2 * coeff * statics->getSidewaysDragMult();
  igVec2f drag = direction * forwardDrag + side * sideDrag;
  pegDrag(constants, drag, force);
  return drag;
}

void qenShipMotionData::pegDrag(const qenMyCombatantConstants* constants, igVec2f& drag, const igVec2f& force) const {
  float dragLength = shipMotion::lengthOf(drag);
  float forceLength = shipMotion::lengthOf(force);
  if (dragLength <= shipMotion::kEpsilon) dragLength = 0.0f;
  if (forceLength <= shipMotion::kEpsilon) forceLength = 0.0f;
  if (forceLength < dragLength) {
    // A drag too weak to stop the ship soon is raised to the minimum deceleration.
    const float least = constants->getMinDeceleration() / constants->getDecelFactor();
    if (least > dragLength) drag = drag * (least / dragLength);
  }
  if (dragLength == 0.0f) drag = {0.0f, 0.0f};
}

float qenShipMotionData::calcAngularForce(const qenMyCombatantConstants* constants, float targetRate) const {
  return -constants->getAngularDragCoeff() * targetRate * std::fabs(targetRate);
}

float qenShipMotionData::calcAngularDrag(const qenMyCombatantConstants* constants, float angularForce,
                                         float seconds) const {
  const float omega = angularVelocity;
  const float drag = constants->getAngularDragCoeff() * omega * std::fabs(omega);
  if (std::fabs(angularForce) >= std::fabs(drag) || drag * angularForce > 0.0f) return drag;
  const float slowing = drag * constants->getAngularDecelerationFactor();
  if (angularForce != 0.0f) return slowing;
  const float least = constants->getMinAngularDeceleration();
  if (least > std::fabs(slowing)) {
    float answer = omega > 0.0f ? -least : least;
    // Never past a standstill within the step.
    if (omega * (answer * seconds + omega) < 0.0f) answer = -omega / seconds;
    return answer;
  }
  return slowing;
}

// --- stepping ------------------------------------------------------------------------------------------------

bool qenShipMotionData::update(float seconds, const qenMyCombatantConstants* constants, float sailDamage, float depth,
                               bool* flag, qenNxActor* actor) {
  if (flag != nullptr) *flag = false;
  if (actor != nullptr) updateFromNxActor(actor);
  if (seconds > shipMotion::kLongestStep) {
    NETBASE_LOG(LogSevWarning, Log::ShipMove, "qenShipMotionData::update got a big frame of %lf",
                static_cast<double>(seconds));
    seconds = shipMotion::kLongestStep;
  }
  if (constants == nullptr || constants->getMotionConsts() == nullptr || constants->getStaticConstants() == nullptr)
    return false;

  const igVec2f force = calcLateralForces(constants, sailDamage, depth);
  const igVec2f drag = calcLateralDrags(constants, force);

  const float targetRate = rudder * constants->getMaxAngularVelocity(shipMotion::lengthOf(velocity));
  const float angularForce = calcAngularForce(constants, targetRate);
  float angularDrag = calcAngularDrag(constants, angularForce, seconds);
  if ((angularDrag * seconds + angularVelocity) * angularVelocity < 0.0f) {
    angularDrag = -angularVelocity / seconds;
  } else if (angularDrag == 0.0f && angularVelocity != 0.0f && angularForce == 0.0f) {
    angularVelocity = 0.0f;
  }

  igVec2f acceleration = force + drag;
  if (shipMotion::dot(force, force) < shipMotion::dot(drag, drag)) {
    if (std::fabs(angularVelocity) < 0.01f) acceleration *= constants->getDecelFactor();
    if (seconds != 0.0f) {
      const igVec2f next = velocity + acceleration * seconds;
      if (next.x * velocity.x < 0.0f && next.y * velocity.y < 0.0f) acceleration = -velocity / seconds;
      if (shipMotion::dot(velocity, velocity) < 0.01f) {
        velocity = {0.0f, 0.0f};
        acceleration = {0.0f, 0.0f};
      }
    }
  }
  velocity += acceleration * seconds;

  float turning = angularForce + angularDrag;
  if (seconds != 0.0f && angularForce != 0.0f && std::fabs(angularDrag) > std::fabs(angularForce) &&
      angularForce * angularDrag < 0.0f && turning * seconds + angularVelocity != 0.0f && targetRate != 0.0f) {
    // The drag may slow the turn to the rudder's rate, not reverse it.
    turning = (targetRate - angularVelocity) / seconds;
  }
  angularVelocity += turning * seconds;

  if (!shipMotion::finite(angularVelocity)) angularVelocity = 0.0f;
  if (!shipMotion::finite(velocity.x)) velocity.x = 0.0f;
  if (!shipMotion::finite(velocity.y)) velocity.y = 0.0f;

  if (actor != nullptr) {
    actor->setLinearVelocity(igVec3f{velocity.x, 0.0f, velocity.y});
    actor->setAngularVelocity(igVec3f{0.0f, angularVelocity, 0.0f});
    if (shipMotion::dot(pendingForce, pendingForce) > 0.0001f)
      actor->addLinearAcceleration(igVec3f{pendingForce.x, 0.0f, pendingForce.y});
    pendingForce = {0.0f, 0.0f};
    NETBASE_LOG(LogSevDetail, Log::Physics, "Setting velocity for %s.  Velocity (%.2f, %.2f).  Angular Velocity (%.2f)",
                actor->getDebugName(), velocity.x, velocity.y, angularVelocity);
  } else {
    position += velocity * seconds;
    const float angle = angularVelocity * seconds;
    const igVec2f turn{std::cos(angle), std::sin(angle)};
    transform2dVec(direction, turn);
    transform2dVec(velocity, turn);
  }
  return velocity != igVec2f{0.0f, 0.0f} || angularVelocity != 0.0f || acceleration != igVec2f{0.0f, 0.0f};
}

bool qenShipMotionData::lerpToPosition(float seconds, const igVec3f& target, float speed,
                                       const igVec3f& targetDirection, float turnRate, qenNxActor* actor) {
  if (actor != nullptr) updateFromNxActor(actor);
  igVec2f offset{target.x - position.x, target.z - position.y};
  float distance = shipMotion::lengthOf(offset);
  igVec2f unit = offset;
  if (distance <= shipMotion::kEpsilon) {
    distance = 0.0f;
  } else {
    unit = offset / distance;
  }
  const bool positionReached = speed * seconds >= distance;
  velocity = positionReached ? igVec2f{0.0f, 0.0f} : unit * speed;

  const float cosine =
      std::clamp(shipMotion::dot(direction, igVec2f{targetDirection.x, targetDirection.z}), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  float step = turnRate * seconds;
  const bool headingReached = std::fabs(step) >= angle;
  if (headingReached) {
    step = std::copysign(angle, step);
    turnRate = 0.0f;
  }

  if (actor != nullptr) {
    angularVelocity = turnRate;
  } else {
    if (positionReached) {
      position = {target.x, target.z};
    } else {
      position += velocity * seconds;
    }
    rotateVec2f(direction, step);
    angularVelocity = 0.0f;
  }
  return !(positionReached && headingReached);
}

float qenShipMotionData::getHeelRadians(const qenMyCombatantConstants* constants) const {
  igVec2f windDirection;
  float windSpeed = 0.0f;
  currentWind(windDirection, windSpeed);
  if (windSpeed == 0.0f || constants == nullptr || constants->getMotionConsts() == nullptr) return 0.0f;
  const float strength = std::min(windSpeed / constants->getMaxWindForHeel(), 1.0f);
  igVec2f wind = -windDirection;
  transform2dVec(wind, igVec2f{direction.x, -direction.y});
  const float t = wind.x + 1.0f;
  // The constants hold the close-hauled angle as its cosine already; its cosine is taken again.
  const float c = std::cos(constants->getCloseHauledDirection()) + 1.0f;
  const float share = c >= t ? t / c : 1.0f - (t - c) / (2.0f - c);
  const float heel =
      efficiency * strength * (wind.y > 0.0f ? -1.0f : 1.0f) * share * constants->getStaticConstants()->getMaxHeel();
  return shipMotion::finite(heel) ? heel : 0.0f;
}

// --- wire form ---------------------------------------------------------------------------------------------------

void qenShipMotionData::pack(CPackedData* data) const {
  if (data == nullptr) return;
  const float values[9] = {position.x, position.y,      direction.x, direction.y, velocity.x,
                           velocity.y, angularVelocity, rudder,      efficiency};
  data->PutData(values, kPackedBytes);
}

void qenShipMotionData::unpack(CPackedData* data, bool apply) {
  if (data == nullptr) return;
  if (data->GetGetIndex() == 0) data->ReadHeader();
  bool tagged = true;
  if (data->isDebug()) {
    const int tag = data->GetType() & 0xFF;
    if (tag != 'h') {
      data->logReadError(tag, 'h');
      tagged = false;
    }
    data->GetUint32NoDebug();  // the length, always 36
  }
  if (!data->checkBounds(kPackedBytes)) {
    NETBASE_LOG(LogSevWarning, Log::ShipMove, "ship motion block cut short: %u bytes left",
                data->size() > data->GetGetIndex() ? data->size() - data->GetGetIndex() : 0u);
    return;
  }
  float values[9];
  data->GetDataNoDebug(values, kPackedBytes);
  if (!apply || !tagged) return;
  for (float value : values) {
    if (!shipMotion::finite(value)) {
      NETBASE_LOG(LogSevError, Log::ShipMove, "ship motion block refused: a value is not finite");
      return;
    }
  }
  igVec2f heading{values[2], values[3]};
  const float length = shipMotion::lengthOf(heading);
  if (length <= shipMotion::kEpsilon) {
    NETBASE_LOG(LogSevError, Log::ShipMove, "ship motion block refused: the heading has no length");
    return;
  }
  if (std::fabs(length - 1.0f) > 0.00001f) heading /= length;
  position = {values[0], values[1]};
  direction = heading;
  velocity = {values[4], values[5]};
  angularVelocity = values[6];
  rudder = values[7];
  efficiency = values[8];
}

void qenShipMotion::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenControlledMotion::preBuildPacket(packet, type, listener);
  _motionData.pack(packet);
}

bool qenShipMotion::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenControlledMotion::preParsePacket(packet, type);
  _motionData.unpack(packet, accepted);
  return accepted;
}

}  // namespace Zez::Qen
