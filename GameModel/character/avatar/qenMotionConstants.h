#pragma once
// Tuning values of motion and avatar combat: the named avatar motion constants (top speeds and
// rates per motion type), the replicated combat and detection values of one avatar, and the
// replicated sailing values of a ship type with the sailing formulas that use them.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "ModelBase/statics/qenNamedStaticNugget.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}
}  // namespace Zez

namespace Zez::Qen {

class qenAvatarMotionConstants : public qenNamedStatic {
  IG_DECLARE_CLASS(qenAvatarMotionConstants, qenNamedStatic)

 public:
  IG_FIELD(float, maxForwardSpeed);
  IG_FIELD(float, maxBackwardSpeed);
  IG_FIELD(float, maxTurnSpeed);
  IG_FIELD(float, maxStrafeSpeed);
  IG_FIELD(float, speedMult);
  IG_FIELD(float, walkMultiplier);
  IG_FIELD(float, maxForwardAcc);
  IG_FIELD(float, maxForwardDecel);
  IG_FIELD(float, maxBackwardAcc);
  IG_FIELD(float, maxBackwardDecel);
  IG_FIELD(float, maxTurnAcc);
  IG_FIELD(float, maxTurnDecel);
  IG_FIELD(float, maxStrafeAcc);
  IG_FIELD(float, maxStrafeDecel);

  IG_GETSET(maxForwardSpeed, MaxForwardSpeed)
  IG_GETSET(maxBackwardSpeed, MaxBackwardSpeed)
  IG_GETSET(maxTurnSpeed, MaxTurnSpeed)
  IG_GETSET(maxStrafeSpeed, MaxStrafeSpeed)
  IG_GETSET(speedMult, SpeedMult)
  IG_GETSET(walkMultiplier, WalkMultiplier)
  IG_GETSET(maxForwardAcc, MaxForwardAcc)
  IG_GETSET(maxForwardDecel, MaxForwardDecel)
  IG_GETSET(maxBackwardAcc, MaxBackwardAcc)
  IG_GETSET(maxBackwardDecel, MaxBackwardDecel)
  IG_GETSET(maxTurnAcc, MaxTurnAcc)
  IG_GETSET(maxTurnDecel, MaxTurnDecel)
  IG_GETSET(maxStrafeAcc, MaxStrafeAcc)
  IG_GETSET(maxStrafeDecel, MaxStrafeDecel)

  // The named motion constants in the object manager, or none.
  static igSmartPointer<qenAvatarMotionConstants> find(const char* name);

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenAvatarMotionConstantsList : public igTObjectList<qenAvatarMotionConstants> {
  IG_DECLARE_CLASS(qenAvatarMotionConstantsList, igTObjectList<qenAvatarMotionConstants>)
};

class qenAvatarMotionNugget : public qenNamedStaticNugget {
  IG_DECLARE_CLASS(qenAvatarMotionNugget, qenNamedStaticNugget)
};

// Arrays of four: by weapon type, or by avatar pool - 1 for the pool arrays.
class qenDynamicAvatarCombatConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenDynamicAvatarCombatConstants, qenSharedObject)

 public:
  static constexpr int32_t kSlots = 4;

  IG_FIELD(bool, dummyFirstVariable);
  IG_FIELD(float, maxAvatarLife);
  IG_FIELD(float, offensiveVal);
  IG_FIELD_ARRAY(float, offensiveBonus, 4);
  IG_FIELD_ARRAY(float, minDamage, 4);
  IG_FIELD_ARRAY(float, maxDamage, 4);
  IG_FIELD_ARRAY(float, minBalanceDamage, 4);
  IG_FIELD_ARRAY(float, maxBalanceDamage, 4);
  IG_FIELD_ARRAY(float, minInitiativeDamage, 4);
  IG_FIELD_ARRAY(float, maxInitiativeDamage, 4);
  IG_FIELD(float, parry);
  IG_FIELD(float, block);
  IG_FIELD(float, dodge);
  IG_FIELD_ARRAY(float, poolStartValue, 4);
  IG_FIELD_ARRAY(float, poolMaxValue, 4);
  IG_FIELD_ARRAY(float, poolMaxPenaltyPercent, 4);
  IG_FIELD_ARRAY(float, poolRecoveryRate, 4);
  IG_FIELD(float, movementSpeedMult);
  IG_FIELD(float, detectRange);
  IG_FIELD(float, missionDetectRange);
  IG_FIELD(float, disregardRangeMult);
  IG_FIELD(float, xpGainedScalar);
  IG_FIELD(float, dealtDamageMult);
  IG_FIELD(float, receiveDamageMult);
  IG_FIELD(float, balanceMitigationMult);
  IG_FIELD(float, balanceMitigation);
  IG_FIELD(float, aggroRangeMult);
  IG_FIELD(float, aggroRangeMod);
  IG_FIELD(float, aggroHateMult);
  IG_FIELD(float, aggroHateMod);
  IG_FIELD(bool, dummyLastVariable);

  IG_GET(maxAvatarLife, MaxAvatarLife)
  IG_GET(offensiveVal, OffensiveVal)
  IG_GET(parry, Parry)
  IG_GET(block, Block)
  IG_GET(dodge, Dodge)
  IG_GET(movementSpeedMult, MovementSpeedMult)
  IG_GETSET(detectRange, DetectRange)
  IG_GETSET(missionDetectRange, MissionDetectRange)
  IG_GETSET(disregardRangeMult, DisregardRangeMult)
  IG_GET(xpGainedScalar, XpGainedScalar)
  IG_GET(dealtDamageMult, DealtDamageMult)
  IG_GET(receiveDamageMult, ReceiveDamageMult)
  IG_GET(balanceMitigationMult, BalanceMitigationMult)
  IG_GET(balanceMitigation, BalanceMitigation)
  IG_GET(aggroRangeMult, AggroRangeMult)
  IG_GET(aggroRangeMod, AggroRangeMod)
  IG_GET(aggroHateMult, AggroHateMult)
  IG_GET(aggroHateMod, AggroHateMod)

  // Copies every value (everything between the two markers) of other.
  void reset(const qenDynamicAvatarCombatConstants* other);

  // Indexes outside the arrays are logged and answer 0.
  float getOffensiveBonus(qenEnums::AVATAR_WEAPON_TYPE weapon) const;
  float getMinDamage(qenEnums::AVATAR_WEAPON_TYPE weapon, qenEnums::AC_DAMAGE_TYPE damageType) const;
  float getMaxDamage(qenEnums::AVATAR_WEAPON_TYPE weapon, qenEnums::AC_DAMAGE_TYPE damageType) const;
  float getPoolStartValue(int32_t index) const;
  float getPoolMaxValue(int32_t index) const;
  float getPoolMaxPenaltyPercent(int32_t index) const;
  float getPoolRecoveryRate(int32_t index) const;

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenDynamicMotionConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenDynamicMotionConstants, qenSharedObject)

 public:
  static constexpr float kKnotsToCmPerSecond = 51.4444f;
  static constexpr float kDegreesToRadians = 3.1415927f / 180.0f;

  IG_FIELD_ARRAY(float, shipSpeedsPerWind, 6);
  IG_FIELD_ARRAY(float, shipDirections, 6);
  IG_FIELD_ARRAY(float, shipSpeedDirectionMultipliers, 6);
  IG_FIELD(float, maxAcceleration);
  IG_FIELD(float, decelerationMult);
  IG_FIELD(float, minDeceleration);
  IG_FIELD_ARRAY(float, angularVelocitiesForSpeed, 3);
  IG_FIELD(float, maxAngularAcceleration);
  IG_FIELD(float, angularDecelMult);
  IG_FIELD(float, minAngularDecleration);
  IG_FIELD(float, maxRudderDrag);
  IG_FIELD(float, detectionRange);
  IG_FIELD(float, detectingRangeMult);
  IG_FIELD(float, detectingRangeMod);
  IG_FIELD(float, interactRangeMod);
  IG_FIELD(int32_t, capturedShipLives);
  IG_FIELD(bool, dummyLastVariable);

  IG_GET(maxAcceleration, MaxAcceleration)
  IG_GET(decelerationMult, DecelerationMult)
  IG_GET(minDeceleration, MinDeceleration)
  IG_GET(maxAngularAcceleration, MaxAngularAcceleration)
  IG_GET(angularDecelMult, AngularDecelMult)
  IG_GET(minAngularDecleration, MinAngularDecleration)
  IG_GET(maxRudderDrag, MaxRudderDrag)
  IG_GET(detectionRange, DetectionRange)
  IG_GET(detectingRangeMult, DetectingRangeMult)
  IG_GET(detectingRangeMod, DetectingRangeMod)
  IG_GET(interactRangeMod, InteractRangeMod)
  IG_GET(capturedShipLives, CapturedShipLives)

  // Reads the section `name` and its "Arrays" section, converting knots, degrees and metres.
  bool initFromRegistry(igRegistry* registry, const char* name);
  // Copies every field but the last marker.
  void reset(const qenDynamicMotionConstants* other);

  float getCloseHauledDirection() const { return _shipDirections[qenEnums::CLOSE_HAUL]; }
  // Points of sail outside the table are logged and answer 0.
  float getWindDirection(qenEnums::SAILPOINTS point) const;
  float getShipSpeedDirectionMultiplier(qenEnums::SAILPOINTS point) const;
  float getSlowSpeedAngularVelocity() const { return _angularVelocitiesForSpeed[qenEnums::SLOW]; }

  // The speed multiplier for the cosine of the wind angle.
  float getSpeedForWindAngle(float windCosine) const;
  float getMaxSpeedForWindAngle() const;
  float getMaxVelocityEver() const;
  float getMaxVelocityForWind(float wind, float multiplier, float rudder, float value, float reference) const;
  float getMaxWindForHeel() const;
  float getMaxAngularVelocity() const;
  float getMaxAngularVelocity(float speed) const;
  float getAngularDragCoeff() const;
  float getForwardDragCoeff() const;

  // y at q over ascending keys x, linear between keys and held at both ends; 0 for no keys.
  static float interpolate(const float* x, const float* y, int32_t count, float q);
  // The largest element, and at least 0.
  static float tableMaximum(const float* values, int32_t count);
};

}  // namespace Zez::Qen
