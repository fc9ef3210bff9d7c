#include "GameModel/character/avatar/qenMotionConstants.h"

#include <cmath>
#include <cstring>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

namespace motionConstants {
// Element `index` of a four-slot array; outside it the reader logs and answers 0.
float slot(const float* values, int32_t index, const char* what) {
  if (index < 0 || index >= qenDynamicAvatarCombatConstants::kSlots) {
    NETBASE_LOG(LogSevError, Log::Combat_Totals, "%s: index %d out of range", what, static_cast<int>(index));
    return 0.0f;
  }
  return values[index];
}
}  // namespace motionConstants

// --- avatar motion constants -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarMotionConstants, GameModel, IG_CONCRETE)

void qenAvatarMotionConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxForwardSpeed).def(0.0f);
  IG_F(maxBackwardSpeed).def(0.0f);
  IG_F(maxTurnSpeed).def(0.0f);
  IG_F(maxStrafeSpeed).def(0.0f);
  IG_F(speedMult).def(1.0f);
  IG_F(walkMultiplier).def(0.3f);
  IG_F(maxForwardAcc).def(0.0f);
  IG_F(maxForwardDecel).def(0.0f);
  IG_F(maxBackwardAcc).def(0.0f);
  IG_F(maxBackwardDecel).def(0.0f);
  IG_F(maxTurnAcc).def(0.0f);
  IG_F(maxTurnDecel).def(0.0f);
  IG_F(maxStrafeAcc).def(0.0f);
  IG_F(maxStrafeDecel).def(0.0f);
}

igSmartPointer<qenAvatarMotionConstants> qenAvatarMotionConstants::find(const char* name) {
  igSmartPointer<qenSharedObject> found = qenNamedStatic::findByName(getClassTypeSafe(), name);
  return dynamicCast(found.get());
}

void qenAvatarMotionConstants::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  classData->removeField(k_speedMult);
}

IG_IMPLEMENT_CLASS(qenAvatarMotionConstantsList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAvatarMotionConstants))
IG_NO_FIELDS(qenAvatarMotionConstantsList)
IG_IMPLEMENT_CLASS(qenAvatarMotionNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenAvatarMotionConstants))
IG_NO_FIELDS(qenAvatarMotionNugget)

// --- avatar combat constants -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDynamicAvatarCombatConstants, GameModel, IG_CONCRETE)

void qenDynamicAvatarCombatConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dummyFirstVariable).def(false).transient();
  IG_F(maxAvatarLife).def(100.0f);
  IG_F(offensiveVal).def(1.0f);
  IG_F(offensiveBonus);
  IG_F(minDamage);
  IG_F(maxDamage);
  IG_F(minBalanceDamage);
  IG_F(maxBalanceDamage);
  IG_F(minInitiativeDamage);
  IG_F(maxInitiativeDamage);
  IG_F(parry).def(1.0f);
  IG_F(block).def(1.0f);
  IG_F(dodge).def(1.0f);
  IG_F(poolStartValue);
  IG_F(poolMaxValue);
  IG_F(poolMaxPenaltyPercent);
  IG_F(poolRecoveryRate);
  IG_F(movementSpeedMult).def(1.0f);
  IG_F(detectRange).def(10000.0f);
  IG_F(missionDetectRange).def(1000000.0f);
  IG_F(disregardRangeMult).def(1.2f);
  IG_F(xpGainedScalar).def(1.0f);
  IG_F(dealtDamageMult).def(1.0f);
  IG_F(receiveDamageMult).def(1.0f);
  IG_F(balanceMitigationMult).def(1.0f);
  IG_F(balanceMitigation).def(0.0f);
  IG_F(aggroRangeMult).def(1.0f);
  IG_F(aggroRangeMod).def(0.0f);
  IG_F(aggroHateMult).def(1.0f);
  IG_F(aggroHateMod).def(0.0f);
  IG_F(dummyLastVariable).def(false).transient();
}

void qenDynamicAvatarCombatConstants::reset(const qenDynamicAvatarCombatConstants* other) {
  if (other == nullptr || other == this) return;
  // The values lie between the two markers in declaration order.
  const char* from = reinterpret_cast<const char*>(&other->_maxAvatarLife);
  const char* to = reinterpret_cast<const char*>(&other->_dummyLastVariable);
  std::memcpy(&_maxAvatarLife, from, static_cast<size_t>(to - from));
}

float qenDynamicAvatarCombatConstants::getOffensiveBonus(qenEnums::AVATAR_WEAPON_TYPE weapon) const {
  return motionConstants::slot(_offensiveBonus, weapon, "getOffensiveBonus");
}

float qenDynamicAvatarCombatConstants::getMinDamage(qenEnums::AVATAR_WEAPON_TYPE weapon,
                                                    qenEnums::AC_DAMAGE_TYPE damageType) const {
  switch (damageType) {
    case qenEnums::AC_DAMAGE_TYPE_LIFE:
      return motionConstants::slot(_minDamage, weapon, "getMinDamage");
    case qenEnums::AC_DAMAGE_TYPE_BALANCE:
      return motionConstants::slot(_minBalanceDamage, weapon, "getMinDamage");
    case qenEnums::AC_DAMAGE_TYPE_INITIATIVE:
      return motionConstants::slot(_minInitiativeDamage, weapon, "getMinDamage");
    default:
      NETBASE_LOG(LogSevAssert, Log::Combat_Totals, "Trying to call getMinDamage with unknown AC_DAMAGE_TYPE %d",
                  static_cast<int>(damageType));
      return 0.0f;
  }
}

float qenDynamicAvatarCombatConstants::getMaxDamage(qenEnums::AVATAR_WEAPON_TYPE weapon,
                                                    qenEnums::AC_DAMAGE_TYPE damageType) const {
  switch (damageType) {
    case qenEnums::AC_DAMAGE_TYPE_LIFE:
      return motionConstants::slot(_maxDamage, weapon, "getMaxDamage");
    case qenEnums::AC_DAMAGE_TYPE_BALANCE:
      return motionConstants::slot(_maxBalanceDamage, weapon, "getMaxDamage");
    case qenEnums::AC_DAMAGE_TYPE_INITIATIVE:
      return motionConstants::slot(_maxInitiativeDamage, weapon, "getMaxDamage");
    default:
      NETBASE_LOG(LogSevAssert, Log::Combat_Totals, "Trying to call getMaxDamage with unknown AC_DAMAGE_TYPE %d",
                  static_cast<int>(damageType));
      return 0.0f;
  }
}

float qenDynamicAvatarCombatConstants::getPoolStartValue(int32_t index) const {
  return motionConstants::slot(_poolStartValue, index, "getPoolStartValue");
}
float qenDynamicAvatarCombatConstants::getPoolMaxValue(int32_t index) const {
  return motionConstants::slot(_poolMaxValue, index, "getPoolMaxValue");
}
float qenDynamicAvatarCombatConstants::getPoolMaxPenaltyPercent(int32_t index) const {
  return motionConstants::slot(_poolMaxPenaltyPercent, index, "getPoolMaxPenaltyPercent");
}
float qenDynamicAvatarCombatConstants::getPoolRecoveryRate(int32_t index) const {
  return motionConstants::slot(_poolRecoveryRate, index, "getPoolRecoveryRate");
}

void qenDynamicAvatarCombatConstants::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  for (const igMetaField* field :
       {static_cast<const igMetaField*>(k_dummyFirstVariable), static_cast<const igMetaField*>(k_detectRange),
        static_cast<const igMetaField*>(k_missionDetectRange), static_cast<const igMetaField*>(k_disregardRangeMult),
        static_cast<const igMetaField*>(k_xpGainedScalar), static_cast<const igMetaField*>(k_balanceMitigationMult),
        static_cast<const igMetaField*>(k_balanceMitigation), static_cast<const igMetaField*>(k_aggroRangeMult),
        static_cast<const igMetaField*>(k_aggroRangeMod), static_cast<const igMetaField*>(k_aggroHateMult),
        static_cast<const igMetaField*>(k_aggroHateMod), static_cast<const igMetaField*>(k_dummyLastVariable)})
    classData->removeField(field);
}

// --- sailing values ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDynamicMotionConstants, GameModel, IG_CONCRETE)

void qenDynamicMotionConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shipSpeedsPerWind);
  IG_F(shipDirections);
  IG_F(shipSpeedDirectionMultipliers);
  IG_F(maxAcceleration).def(0.0f);
  IG_F(decelerationMult).def(0.0f);
  IG_F(minDeceleration).def(0.0f);
  IG_F(angularVelocitiesForSpeed);
  IG_F(maxAngularAcceleration).def(0.0f);
  IG_F(angularDecelMult).def(0.0f);
  IG_F(minAngularDecleration).def(0.0f);
  IG_F(maxRudderDrag).def(0.0f);
  IG_F(detectionRange).def(2000.0f);
  IG_F(detectingRangeMult).def(1.0f);
  IG_F(detectingRangeMod).def(0.0f);
  IG_F(interactRangeMod).def(0.0f);
  IG_F(capturedShipLives).def(1);
  IG_F(dummyLastVariable).def(false).transient();
}

bool qenDynamicMotionConstants::initFromRegistry(igRegistry* registry, const char* name) {
  const int section = registry != nullptr ? registry->findSection(name) : -1;
  if (section < 0) {
    NETBASE_LOG(LogSevFatal, Log::Generic, "qenDynamicMotionConstants::initFromRegistry failed to init %s",
                name ? name : "");
    return false;
  }
  readObjectFromRegistry(this, registry, section, false, false);
  _detectionRange *= 100.0f;
  const int arrays = registry->findSection((std::string(name) + "Arrays").c_str());
  if (arrays < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Ship init failed to find the dynamic arrays section");
    return false;
  }
  if (!readEnumNumberArrayFromRegistry(this, k_shipSpeedsPerWind, qenEnums::getWINDSPEEDSMetaEnum(), registry, arrays,
                                       true, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::Generic,
                "couldn't init dynamic ship constants because of ship wind speeds per wind ");
    return false;
  }
  for (float& speed : _shipSpeedsPerWind) speed *= kKnotsToCmPerSecond;
  if (!readEnumNumberArrayFromRegistry(this, k_shipDirections, qenEnums::getSAILPOINTSMetaEnum(), registry, arrays,
                                       true, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::Generic, "couldn't init dynamic ship constants because of ship directions");
    return false;
  }
  for (float& direction : _shipDirections) direction = std::cos(direction * kDegreesToRadians);
  if (!readEnumNumberArrayFromRegistry(this, k_shipSpeedDirectionMultipliers, qenEnums::getSAILPOINTSMetaEnum(),
                                       registry, arrays, true, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::Generic,
                "couldn't init dynamic ship constants because of ship directions multipliers");
    return false;
  }
  if (!readEnumNumberArrayFromRegistry(this, k_angularVelocitiesForSpeed, qenEnums::getTURN_RATESMetaEnum(), registry,
                                       arrays, true, 0.0f)) {
    NETBASE_LOG(LogSevError, Log::Generic, "couldn't init dynamic ship constants because of angular velocities");
    return false;
  }
  for (float& rate : _angularVelocitiesForSpeed) rate *= kDegreesToRadians;
  _maxAcceleration *= kKnotsToCmPerSecond;
  _minDeceleration *= kKnotsToCmPerSecond;
  _maxAngularAcceleration *= kDegreesToRadians;
  _minAngularDecleration *= kDegreesToRadians;
  return true;
}

void qenDynamicMotionConstants::reset(const qenDynamicMotionConstants* other) {
  if (other == nullptr || other == this) return;
  const char* from = reinterpret_cast<const char*>(other->_shipSpeedsPerWind);
  const char* to = reinterpret_cast<const char*>(&other->_dummyLastVariable);
  std::memcpy(_shipSpeedsPerWind, from, static_cast<size_t>(to - from));
}

float qenDynamicMotionConstants::getWindDirection(qenEnums::SAILPOINTS point) const {
  if (point < 0 || point >= qenEnums::LAST_POINT) {
    NETBASE_LOG(LogSevError, Log::Generic, "getWindDirection: point of sail %d out of range", static_cast<int>(point));
    return 0.0f;
  }
  return _shipDirections[point];
}

float qenDynamicMotionConstants::getShipSpeedDirectionMultiplier(qenEnums::SAILPOINTS point) const {
  if (point < 0 || point >= qenEnums::LAST_POINT) {
    NETBASE_LOG(LogSevError, Log::Generic, "getShipSpeedDirectionMultiplier: point of sail %d out of range",
                static_cast<int>(point));
    return 0.0f;
  }
  return _shipSpeedDirectionMultipliers[point];
}

float qenDynamicMotionConstants::interpolate(const float* x, const float* y, int32_t count, float q) {
  if (count <= 0) return 0.0f;
  for (int32_t i = 0; i < count; ++i) {
    if (q > x[i]) continue;
    if (i == 0) return y[0];
    return y[i - 1] + (y[i] - y[i - 1]) * (q - x[i - 1]) / (x[i] - x[i - 1]);
  }
  return y[count - 1];
}

float qenDynamicMotionConstants::tableMaximum(const float* values, int32_t count) {
  float largest = 0.0f;
  for (int32_t i = 0; i < count; ++i) largest = std::max(largest, values[i]);
  return largest;
}

float qenDynamicMotionConstants::getSpeedForWindAngle(float windCosine) const {
  const float* d = _shipDirections;
  const float* m = _shipSpeedDirectionMultipliers;
  for (int32_t i = 0; i < qenEnums::LAST_POINT; ++i) {
    if (!(d[i] < windCosine)) continue;
    if (i == 0) return m[qenEnums::UPWIND];
    const float s = std::sqrt((d[i - 1] - windCosine) / (d[i - 1] - d[i]));
    return m[i - 1] + (m[i] - m[i - 1]) * s;
  }
  return m[qenEnums::RUNNING];
}

float qenDynamicMotionConstants::getMaxSpeedForWindAngle() const {
  return tableMaximum(_shipSpeedDirectionMultipliers, qenEnums::LAST_POINT);
}

float qenDynamicMotionConstants::getMaxVelocityEver() const {
  const float speedMult = g_pShipConfig ? g_pShipConfig->getSpeedMult() : 0.0f;
  return tableMaximum(_shipSpeedsPerWind, qenEnums::LAST_WINDSPEED) * speedMult;
}

float qenDynamicMotionConstants::getMaxVelocityForWind(float wind, float multiplier, float rudder, float value,
                                                       float reference) const {
  const qenShipConfiguration* config = g_pShipConfig.get();
  if (config == nullptr) return 0.0f;
  float v =
      interpolate(config->_shipWindSpeeds, _shipSpeedsPerWind, qenEnums::LAST_WINDSPEED, wind) * config->getSpeedMult();
  const float start = config->getDraftPercentageSlowStart() * reference;
  if (start > value) {
    const float end = reference * config->getDraftPercentageSlowEnd();
    v *= 1.0f - (start - std::max(value, end)) / (start - end) * (1.0f - config->getDraftEndSpeedMult());
  }
  return (1.0f - std::fabs(rudder) * _maxRudderDrag) * v * multiplier;
}

float qenDynamicMotionConstants::getMaxWindForHeel() const {
  const qenShipConfiguration* config = g_pShipConfig.get();
  float best = 0.0f, wind = 0.0f;
  for (int32_t i = 0; i < qenEnums::LAST_WINDSPEED; ++i) {
    if (_shipSpeedsPerWind[i] > best) {
      best = _shipSpeedsPerWind[i];
      wind = config ? config->_shipWindSpeeds[i] : 0.0f;
    }
  }
  return wind;
}

float qenDynamicMotionConstants::getMaxAngularVelocity() const {
  return tableMaximum(_angularVelocitiesForSpeed, qenEnums::LAST_TURN_RATE);
}

float qenDynamicMotionConstants::getMaxAngularVelocity(float speed) const {
  const qenShipConfiguration* config = g_pShipConfig.get();
  const float keys[3] = {config ? config->_turningRateSpeedIndicies[0] : 0.0f,
                         config ? config->_turningRateSpeedIndicies[1] : 0.0f, getMaxVelocityEver()};
  return interpolate(keys, _angularVelocitiesForSpeed, qenEnums::LAST_TURN_RATE, speed);
}

float qenDynamicMotionConstants::getAngularDragCoeff() const {
  const float top = getMaxAngularVelocity();
  return top == 0.0f ? 0.0f : -_maxAngularAcceleration / (top * top);
}

float qenDynamicMotionConstants::getForwardDragCoeff() const {
  const float top = getMaxVelocityEver();
  // A ship type that cannot move has no drag to speak of (and no division by zero).
  return top == 0.0f ? 0.0f : -_maxAcceleration / (top * top);
}

}  // namespace Zez::Qen
