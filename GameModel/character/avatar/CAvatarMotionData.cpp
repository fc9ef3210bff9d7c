#include "GameModel/character/avatar/CAvatarMotionData.h"

#include <algorithm>
#include <cmath>

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"

namespace Zez::Qen {

namespace avatarMotionData {

constexpr float kEpsilon = 5e-7f;
constexpr float kLurchDistance = 300.0f;

void putVector(CPackedData* data, const igVec3f& v) {
  const float values[3] = {v.x, v.y, v.z};
  data->PutData(values, sizeof(values));
}

void putNav(CPackedData* data, const cNavPosition& p) {
  const int32_t values[3] = {p.x, p.y, p.cell};
  data->PutData(values, sizeof(values));
}

igVec3f getVector(CPackedData* data) {
  float values[3] = {0.0f, 0.0f, 0.0f};
  data->GetData(values, sizeof(values));
  return igVec3f{values[0], values[1], values[2]};
}

cNavPosition getNav(CPackedData* data) {
  int32_t values[3] = {0, 0, 0};
  data->GetData(values, sizeof(values));
  return cNavPosition{values[0], values[1], values[2]};
}

// The heading of a horizontal offset: 0 along +Z, positive toward +X; NaN for no offset.
float headingOf(const igVec3f& d) {
  const float length = d.length();
  const float a = std::acos(std::clamp(d.z / length, -1.0f, 1.0f));
  return d.x < 0.0f ? -a : a;
}

bool changed(float now, float before) {
  const float difference = std::fabs(now - before);
  return !(difference <= kEpsilon);  // a NaN difference counts as a change
}

}  // namespace avatarMotionData

// --- wire form ----------------------------------------------------------------------------------------

void CAvatarMotionData::pack(CPackedData* data) const {
  if (data == nullptr) return;
  avatarMotionData::putVector(data, _position);
  avatarMotionData::putNav(data, _navPosition);
  avatarMotionData::putNav(data, _destination);
  data->PutFloat(_heading);
  data->PutInt64(_destTime);
  data->PutFloat(_forwardSpeed);
  data->PutFloat(_strafeSpeed);
  data->PutFloat(_angularVelocity);
  data->PutUint8(_updateID);
  data->PutBool(_ignoreServerPath);
  data->PutBool(_escorting);
}

void CAvatarMotionData::unpack(CPackedData* data, bool apply) {
  if (data == nullptr) return;
  CAvatarMotionData scratch;
  CAvatarMotionData& into = apply ? *this : scratch;
  into._position = avatarMotionData::getVector(data);
  into._navPosition = avatarMotionData::getNav(data);
  into._destination = avatarMotionData::getNav(data);
  into.setHeading(data->GetFloat());
  into._destTime = data->GetInt64();
  into._forwardSpeed = data->GetFloat();
  into._strafeSpeed = data->GetFloat();
  into._angularVelocity = data->GetFloat();
  into._updateID = data->GetUint8();
  into._ignoreServerPath = data->GetBool();
  into._escorting = data->GetBool();
}

void CAvatarMotionData::clientCopy(const CAvatarMotionData& other) {
  iAgent* own = _pathAgent;
  *this = other;
  _pathAgent = own;
}

// --- accessors --------------------------------------------------------------------------------------------

igVec3f CAvatarMotionData::getHeadingVec() const { return igVec3f{std::sin(_heading), 0.0f, std::cos(_heading)}; }

void CAvatarMotionData::setSpeeds(float forward, float strafe, float angular) {
  _forwardSpeed = forward;
  _strafeSpeed = strafe;
  _angularVelocity = angular;
}

void CAvatarMotionData::stop() {
  _forwardSpeed = 0.0f;
  _strafeSpeed = 0.0f;
}

bool CAvatarMotionData::getIsMoving() const {
  return !(_forwardSpeed == 0.0f && _strafeSpeed == 0.0f && _angularVelocity == 0.0f && _destTime == 0);
}

void CAvatarMotionData::setHeading(float heading) {
  if (std::isnan(heading)) {
    NETBASE_LOG(LogSevWarning, Log::Avatar, "avatar setHeading was called with NaN argument, ignoring");
    if (std::isnan(_heading)) {
      NETBASE_LOG(LogSevWarning, Log::Avatar, "avatar heading was already NaN, resetting to zero");
      _heading = 0.0f;
    }
    return;
  }
  _heading = heading;
}

bool CAvatarMotionData::isFinite() const {
  return std::isfinite(_position.x) && std::isfinite(_position.y) && std::isfinite(_position.z) &&
         std::isfinite(_heading) && std::isfinite(_forwardSpeed) && std::isfinite(_strafeSpeed) &&
         std::isfinite(_angularVelocity);
}

// --- position and state --------------------------------------------------------------------------------------

void CAvatarMotionData::setPosition(const igVec3f& position, qenNavMesh* mesh) {
  _position = position;
  if (mesh != nullptr) mesh->getPosition(position, _navPosition, nullptr, 100, 1000);
}

void CAvatarMotionData::setCurrentState(const cNavPosition& navPosition, qenNavMesh* mesh, float forwardSpeed) {
  _controls = CAvatarMotionControls{};
  _navPosition = navPosition;
  if (mesh != nullptr && mesh->positionIsValid(navPosition, false)) _position = mesh->getPosFromNav(navPosition);
  _forwardSpeed = forwardSpeed;
}

void CAvatarMotionData::resetState(const cNavPosition& navPosition, float heading, qenNavMesh* mesh) {
  const uint8_t updateID = _updateID;
  clearDestination();
  clearPathAgent();
  *this = CAvatarMotionData{};
  setCurrentState(navPosition, mesh, 0.0f);
  forceHeading(heading);
  _updateID = static_cast<uint8_t>(updateID + 1);
}

bool CAvatarMotionData::setDestination(const cNavPosition& navPosition, int64_t time) {
  if (_destTime > time) return false;
  _destination = navPosition;
  _destTime = time;
  return true;
}

// --- path following -------------------------------------------------------------------------------------------

iAgent* CAvatarMotionData::makePathAgent(qenNavMesh* mesh, iShape* shape) {
  if (_pathAgent == nullptr && mesh != nullptr) _pathAgent = mesh->placeAgent(shape, _navPosition);
  return _pathAgent;
}

void CAvatarMotionData::clearPathAgent() {
  if (_pathAgent != nullptr) qenPathEngine::deleteAgent(_pathAgent);
  _pathAgent = nullptr;
}

void CAvatarMotionData::advanceAgentAlongPath(qenNavMesh* mesh, iPath* path, float distance) {
  if (_pathAgent == nullptr || mesh == nullptr) return;
  if (path != nullptr && path->size() > 1) {
    // Walk the path's legs from the agent's place, in mesh units.
    const float scale = mesh->getScale() > 0.0f ? mesh->getScale() : 1.0f;
    float remaining = distance * scale;
    cPosition at = _pathAgent->getPosition();
    float x = static_cast<float>(at.x);
    float y = static_cast<float>(at.y);
    for (int32_t i = 1; i < path->size() && remaining > 0.0f; ++i) {
      const cPosition next = path->position(i);
      const float dx = static_cast<float>(next.x) - x;
      const float dy = static_cast<float>(next.y) - y;
      const float leg = std::sqrt(dx * dx + dy * dy);
      if (leg <= remaining) {
        x = static_cast<float>(next.x);
        y = static_cast<float>(next.y);
        remaining -= leg;
      } else {
        x += dx * remaining / leg;
        y += dy * remaining / leg;
        remaining = 0.0f;
      }
    }
    cNavPosition end{static_cast<int32_t>(x), static_cast<int32_t>(y), -1};
    if (mesh->getCellForEndOfLine(cNavPosition(at), end) != -1) _pathAgent->moveTo(end);
  }
  setCurrentState(cNavPosition(_pathAgent->getPosition()), mesh, _forwardSpeed);
}

float CAvatarMotionData::calcPathHeading(qenNavMesh* mesh, iPath* path, float minDistance2) const {
  if (path == nullptr || path->size() <= 1) return _heading;
  const igVec3f next = cNavPosition(path->position(1)).getPosition(mesh);
  const igVec3f d{next.x - _position.x, 0.0f, next.z - _position.z};
  if (d.lengthSquared() <= minDistance2) return _heading;
  const float heading = avatarMotionData::headingOf(d);
  return std::isnan(heading) ? _heading : heading;
}

float CAvatarMotionData::calcHeading() {
  if (_headingReference == igVec3f{}) {
    _headingReference = _position;
    return _heading;
  }
  const igVec3f d = _position - _headingReference;
  const float distance2 = d.lengthSquared();
  if (distance2 <= 1.0f) return _heading;
  const float a = avatarMotionData::headingOf(d);
  if (normalizeAngleRadians(std::fabs(a - _heading)) <= 0.5f && distance2 <= 2500.0f) return _heading;
  _headingReference = _position;
  return std::isnan(a) ? _heading : a;
}

// --- movement ----------------------------------------------------------------------------------------------------

float CAvatarMotionData::stepSpeed(float speed, float target, float dt, float acc, float dec) {
  using avatarMotionData::kEpsilon;
  if (speed > kEpsilon && target < speed) {
    const float floor = std::max(target, 0.0f);
    const float braking = std::min(dt, (speed - floor) / dec);
    speed -= dec * braking;
    dt -= braking;
  } else if (speed < -kEpsilon && target > speed) {
    const float ceiling = std::min(target, 0.0f);
    const float braking = std::min(dt, (ceiling - speed) / dec);
    speed += dec * braking;
    dt -= braking;
  }
  if (dt <= kEpsilon) return speed;
  if (speed < target) return std::min(speed + acc * dt, target);
  return std::max(speed - acc * dt, target);
}

bool CAvatarMotionData::updateMotion(float dt, const qenAvatarMotionConstants* motion,
                                     const qenDynamicAvatarCombatConstants* combat, qenNavMesh* mesh, bool jumpAllowed,
                                     bool* blockedOut) {
  using avatarMotionData::changed;
  using avatarMotionData::kEpsilon;
  dt = std::min(dt, 1.0f);
  if (blockedOut != nullptr) *blockedOut = false;
  if (motion == nullptr) return false;
  const float speedMult = combat != nullptr ? combat->getMovementSpeedMult() : 1.0f;
  bool anything = false;

  const float f = _controls.forward;
  float forwardTarget = 0.0f;
  if (f > kEpsilon)
    forwardTarget = motion->getMaxForwardSpeed() * f * speedMult;
  else if (f < -kEpsilon)
    forwardTarget = motion->getMaxBackwardSpeed() * f * speedMult;
  const float forward =
      _forwardSpeed + kEpsilon < forwardTarget
          ? stepSpeed(_forwardSpeed, forwardTarget, dt, motion->getMaxForwardAcc(), motion->getMaxBackwardDecel())
          : stepSpeed(_forwardSpeed, forwardTarget, dt, motion->getMaxBackwardAcc(), motion->getMaxForwardDecel());
  anything |= changed(forward, _forwardSpeed);
  _forwardSpeed = forward;

  const float strafeTarget = _controls.strafe * motion->getMaxStrafeSpeed() * speedMult;
  const float strafe =
      stepSpeed(_strafeSpeed, strafeTarget, dt, motion->getMaxStrafeAcc(), motion->getMaxStrafeDecel());
  anything |= changed(strafe, _strafeSpeed);
  _strafeSpeed = strafe;

  const float turnTarget = _controls.turn * motion->getMaxTurnSpeed();
  const float angular = stepSpeed(_angularVelocity, turnTarget, dt, motion->getMaxTurnAcc(), motion->getMaxTurnDecel());
  anything |= changed(angular, _angularVelocity);
  _angularVelocity = angular;

  if (std::fabs(_angularVelocity) > kEpsilon) {
    setHeading(normalizeAngleRadians(_heading + dt * _angularVelocity));
    anything = true;
  }
  if (std::fabs(_forwardSpeed) <= kEpsilon && std::fabs(_strafeSpeed) <= kEpsilon) return anything;

  const float s = std::sin(_heading);
  const float c = std::cos(_heading);
  const float m = motion->getSpeedMult();
  const igVec3f target{_position.x + dt * m * _forwardSpeed * s - dt * _strafeSpeed * c, _position.y,
                       _position.z + dt * m * _forwardSpeed * c + dt * _strafeSpeed * s};
  const bool blocked = tryMovement(target, jumpAllowed, true, mesh);
  if (blockedOut != nullptr) *blockedOut = blocked;
  return true;
}

bool CAvatarMotionData::tryMovement(const igVec3f& target, bool jump, bool collide, qenNavMesh* mesh) {
  if (mesh == nullptr) return true;
  const float scale = mesh->getScale() > 0.0f ? mesh->getScale() : 1.0f;
  cNavPosition next;
  // The remainder below a mesh unit, carried into the final 3D position in world units.
  igVec2f precision = next.setPositionGetPrecision(igVec2f{target.x, target.z}, mesh) / scale;
  bool blocked = false;
  if (!mesh->positionIsValid(_navPosition, false)) return true;

  iShape* shape = qenPathEngine::getCollisionShape(qenEnums::ACTOR_AVATAR);
  const int32_t cell = mesh->getCellForEndOfLine(_navPosition, next);
  bool clearLine = false;
  if (cell != -1 && !collide) {
    clearLine = true;
  } else if (cell != -1 && mesh->testLineCollision(shape, _navPosition, next) == nullptr) {
    clearLine = true;
    jump = false;  // an unobstructed line goes straight there
  }

  if (!clearLine) {
    // The line left the mesh or hit something: slide along what it hit.
    bool slid = false;
    if (collide) {
      cNavPosition hitEnd = next;
      if (iCollisionInfo* info = mesh->firstCollision(shape, mesh->getCollisionContext(), _navPosition, hitEnd)) {
        cNavPosition along = next;
        float dx = 0.0f, dy = 0.0f;
        const igVec2f slidPrecision = mesh->slideAgainst(info, _navPosition, along, dx, dy) / scale;
        if (along.cell == -1) {
          NETBASE_LOG(LogSevDetail, Log::Avatar, "slide failed");
        } else if (mesh->testLineCollision(shape, _navPosition, along) != nullptr) {
          NETBASE_LOG(LogSevDetail, Log::Avatar, "couldn't slide the avatar without running into something else");
        } else {
          NETBASE_LOG(LogSevDetail, Log::Avatar, "slding %ld %ld to %ld %ld", static_cast<long>(_navPosition.x),
                      static_cast<long>(_navPosition.y), static_cast<long>(along.x), static_cast<long>(along.y));
          next = along;
          precision = slidPrecision;
          slid = true;
        }
        info->destroy();
        blocked = true;
        jump = false;
      }
    }
    if (!slid) {
      stop();
      NETBASE_LOG(LogSevInfo, Log::Avatar, "couldn't find a good place to go");
      return true;
    }
  }

  if (jump) {
    const cNavPosition point = mesh->findClosestUnobstructedPoint(shape, next, 25.0f);
    if (!(point == next)) {
      const auto distance2 = [](const cNavPosition& a, const cNavPosition& b) {
        const int64_t dx = static_cast<int64_t>(a.x) - b.x;
        const int64_t dy = static_cast<int64_t>(a.y) - b.y;
        return dx * dx + dy * dy;
      };
      if (distance2(point, next) < distance2(_navPosition, next)) {
        NETBASE_LOG(LogSevDetail, Log::Avatar, "jumping avatar from %ld %ld to %ld %ld", static_cast<long>(next.x),
                    static_cast<long>(next.y), static_cast<long>(point.x), static_cast<long>(point.y));
        next = point;
        precision = igVec2f{};
      } else {
        NETBASE_LOG(LogSevDetail, Log::Avatar,
                    "got a jump point that was further then the old point, stopping the avatar");
        next = _navPosition;
      }
      blocked = true;
    } else {
      NETBASE_LOG(LogSevDetail, Log::Avatar, "moving avatar normally from %ld %ld to %ld %ld",
                  static_cast<long>(_navPosition.x), static_cast<long>(_navPosition.y), static_cast<long>(next.x),
                  static_cast<long>(next.y));
    }
  }

  if (next.cell == -1) {
    stop();
    return true;
  }
  _position = next.getPositionWithPrecisionAndHeight(mesh, precision);
  NETBASE_LOG(LogSevDetail, Log::Avatar, "moving avatar position from to %lf %lf", static_cast<double>(_position.x),
              static_cast<double>(_position.z));
  if (next == _navPosition) blocked = true;
  _navPosition = next;
  return blocked;
}

void CAvatarMotionData::interpolate(const CAvatarMotionData& target, qenNavMesh* mesh, float movingRate, float idleRate,
                                    float turnRate) {
  // A corrupt state must not become this avatar's.
  if (!target.isFinite()) return;
  const igVec3f d = target._position - _position;
  const float distance2 = d.lengthSquared();
  if (distance2 > avatarMotionData::kLurchDistance * avatarMotionData::kLurchDistance) {
    if (theLogger != nullptr)
      theLogger->debuglog(LogSevInfo, Log::Avatar,
                          "Lurching an avatar because distance is too great - position offset: %lf (limit %.0f) "
                          "heading offset: %lf",
                          static_cast<double>(std::sqrt(distance2)),
                          static_cast<double>(avatarMotionData::kLurchDistance),
                          static_cast<double>(computeSignedRadianDistance(_heading, target._heading) * 180.0f / qenPi));
    clientCopy(target);
    return;
  }
  const float rate = getIsMoving() ? movingRate : idleRate;
  cNavPosition next;
  const float scale = mesh != nullptr && mesh->getScale() > 0.0f ? mesh->getScale() : 1.0f;
  const igVec2f precision =
      next.setPositionGetPrecision(igVec2f{_position.x + rate * d.x, _position.z + rate * d.z}, mesh) / scale;
  if (mesh == nullptr || mesh->getCellForEndOfLine(_navPosition, next) == -1) {
    clientCopy(target);
    return;
  }
  _position = next.getPositionWithPrecisionAndHeight(mesh, precision);
  _navPosition = next;
  float headingRate = idleRate;
  if (std::fabs(_angularVelocity) > 0.1f)
    headingRate = movingRate;
  else if (idleRate < rate)
    headingRate = turnRate;
  setHeading(normalizeAngleRadians(_heading + headingRate * computeSignedRadianDistance(_heading, target._heading)));
}

}  // namespace Zez::Qen
