#pragma once
// What a kind of skill adds to the plain skill type: the requirements every skill of its kind
// needs, and hooks at execution, failure, pulse and deactivation. The class names the kind; the
// fields are its parameters, which the servers' rule code reads.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenSkillType;
class qenSkillUnit;
class qenRuleParameters;

class qenSkillHandler : public igObject {
  IG_DECLARE_CLASS(qenSkillHandler, igObject)

 public:
  virtual void init(qenSkillType*) {}
  virtual Error beginUse(qenSkillUnit*, qenRuleParameters*) { return ErrorCode::None; }
  virtual Error endUse(qenSkillUnit*, qenRuleParameters*) { return ErrorCode::None; }
  virtual void pulse(qenSkillUnit*, qenRuleParameters*, float) {}
  virtual void onDeactivate(qenSkillUnit*, qenRuleParameters*) {}
  virtual float getAggravationAmount(qenSkillUnit*) { return 0.0f; }
  virtual void handleUseFailure(qenRuleParameters*) {}
  virtual bool canUseFromContextMenu(const qenRuleParameters*) { return true; }
};

class qenNormalSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenNormalSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(float, attackValue);
  IG_FIELD(bool, allowUseByDoomedObjects);
  IG_GET(attackValue, AttackValue)
  IG_GET(allowUseByDoomedObjects, AllowUseByDoomedObjects)
  void init(qenSkillType* skill) override;
  float getAggravationAmount(qenSkillUnit* unit) override;
};

class qenAttackSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenAttackSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(bool, applySelfOnMiss);
  IG_FIELD(bool, applyTargetOnMiss);
  IG_FIELD(bool, doDamage);
  IG_FIELD(bool, precisionFire);
  IG_FIELD(qenEnums::GUNSTYLE, gunStyle);
  IG_FIELD(qenEnums::AIM_TARGET, aimTarget);
  IG_FIELD(qenEnums::CANNON_STATE, cannonState);
  IG_FIELD(bool, navAttack);
  IG_FIELD(igStringRef, modifierString);
  IG_FIELD(igStringRef, targetModifierString);
  IG_GET(applySelfOnMiss, ApplySelfOnMiss)
  IG_GET(applyTargetOnMiss, ApplyTargetOnMiss)
  IG_GET(doDamage, DoDamage)
  IG_GET(precisionFire, PrecisionFire)
  IG_GETSET(gunStyle, GunStyle)
  IG_GETSET(aimTarget, AimTarget)
  IG_GETSET(cannonState, CannonState)
  IG_GETSET(navAttack, NavAttack)
  IG_GET(modifierString, ModifierString)
  IG_GET(targetModifierString, TargetModifierString)
  void init(qenSkillType* skill) override;
  // Refused while the user steers on the sailing map.
  bool canUseFromContextMenu(const qenRuleParameters* parameters) override;
};

class qenChangeSailSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenChangeSailSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(float, sailState);
  IG_FIELD(bool, maintainState);
  IG_GET(sailState, SailState)
  IG_GET(maintainState, MaintainState)
};

class qenACGrappleSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenACGrappleSkillHandler, qenSkillHandler)

 public:
  void init(qenSkillType* skill) override;
};

class qenCallBoardingWaveSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenCallBoardingWaveSkillHandler, qenSkillHandler)
};

class qenClaimPrizeSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenClaimPrizeSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(igStringRef, tableName);
  IG_GET(tableName, TableName)
};

class qenTakeCmdOfShipSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenTakeCmdOfShipSkillHandler, qenSkillHandler)
};

class qenSeizeShipAsDeedSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenSeizeShipAsDeedSkillHandler, qenSkillHandler)
};

class qenStrikingColorsSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenStrikingColorsSkillHandler, qenSkillHandler)
};

class qenResetCooldownSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenResetCooldownSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(igStringRef, cooldownCategory);
  IG_GET(cooldownCategory, CooldownCategory)
};

class qenAddHateSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenAddHateSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(float, hateAmount);
  IG_GET(hateAmount, HateAmount)
  void init(qenSkillType* skill) override;
};

class qenDistressSignalSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenDistressSignalSkillHandler, qenSkillHandler)
};

class qenUnstickSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenUnstickSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(float, maxTeleportDistance);
  IG_GET(maxTeleportDistance, MaxTeleportDistance)
};

class qenIntegrityTransferHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenIntegrityTransferHandler, qenSkillHandler)

 public:
  IG_FIELD(qenEnums::DamageArea, damageArea);
  IG_FIELD(float, percentageAmount);
  IG_FIELD(float, minAmount);
  IG_FIELD(float, maxAmount);
  IG_GET(damageArea, DamageArea)
  IG_GET(percentageAmount, PercentageAmount)
  IG_GET(minAmount, MinAmount)
  IG_GET(maxAmount, MaxAmount)
};

class qenCapabilitySkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenCapabilitySkillHandler, qenSkillHandler)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, list);
  IG_GET(list, List)
};

class qenBlockadeSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenBlockadeSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(bool, attackSkill);
  bool isAttackSkill() const { return _attackSkill; }
};

class qenManeuverSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenManeuverSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(igStringRef, modifierString);
  IG_FIELD(qenEnums::AVATAR_WEAPON_TYPE, weaponType);
  IG_FIELD(qenEnums::AVATAR_WEAPON_SUB_TYPE, weaponSubType);
  IG_FIELD(qenEnums::EQUIP_LOCATION, weaponLocation);
  IG_FIELD(qenEnums::AvatarCombatPoolType, costPoolType);
  IG_FIELD(float, costAmount);
  IG_FIELD(qenEnums::AvatarCombatPoolType, penaltyPoolType);
  IG_FIELD(float, penaltyAmount);
  IG_FIELD(qenEnums::AvatarCombatPoolType, attackPoolType);
  IG_FIELD(qenEnums::AvatarCombatPoolType, skillPoolType);
  IG_FIELD_ARRAY(float, minDamageMult, qenEnums::AC_DAMAGE_TYPE_COUNT);
  IG_FIELD_ARRAY(float, maxDamageMult, qenEnums::AC_DAMAGE_TYPE_COUNT);
  IG_FIELD_ARRAY(float, minSkillDamage, qenEnums::AC_DAMAGE_TYPE_COUNT);
  IG_FIELD_ARRAY(float, maxSkillDamage, qenEnums::AC_DAMAGE_TYPE_COUNT);
  IG_FIELD(float, targetDodgeMult);
  IG_FIELD(float, targetBlockMult);
  IG_FIELD(float, targetParryMult);
  IG_FIELD(float, forcedMotionDirection);
  IG_FIELD(float, forcedMotionDistance);
  IG_FIELD(float, forcedMotionFacing);
  IG_FIELD(float, targetForcedMotionDirection);
  IG_FIELD(float, targetForcedMotionDistance);
  IG_FIELD(float, targetForcedMotionFacing);
  IG_FIELD(qenEnums::EXECUTION_STAGE, floatingMissExecutionStage);
  IG_FIELD(qenEnums::EXECUTION_STAGE, floatingHitExecutionStage);
  IG_FIELD(qenEnums::EXECUTION_STAGE, forcedMotionExecutionStage);
  IG_FIELD(qenEnums::EXECUTION_STAGE, targetForcedMotionExecutionStage);
  IG_FIELD(float, extraHate);

  IG_GET(modifierString, ModifierString)
  IG_GET(weaponType, WeaponType)
  IG_GET(weaponSubType, WeaponSubType)
  IG_GET(weaponLocation, WeaponLocation)
  IG_GET(costPoolType, CostPoolType)
  IG_GET(costAmount, CostAmount)
  IG_GET(penaltyPoolType, PenaltyPoolType)
  IG_GET(penaltyAmount, PenaltyAmount)
  IG_GET(attackPoolType, AttackPoolType)
  IG_GET(skillPoolType, SkillPoolType)
  float getMinDamageMult(qenEnums::AC_DAMAGE_TYPE t) const { return _minDamageMult[t]; }
  float getMaxDamageMult(qenEnums::AC_DAMAGE_TYPE t) const { return _maxDamageMult[t]; }
  float getMinSkillDamage(qenEnums::AC_DAMAGE_TYPE t) const { return _minSkillDamage[t]; }
  float getMaxSkillDamage(qenEnums::AC_DAMAGE_TYPE t) const { return _maxSkillDamage[t]; }
  IG_GET(targetDodgeMult, TargetDodgeMult)
  IG_GET(targetBlockMult, TargetBlockMult)
  IG_GET(targetParryMult, TargetParryMult)
  IG_GET(extraHate, ExtraHate)

  void userResetFields(bool full) override;
  void init(qenSkillType* skill) override;
  void handleUseFailure(qenRuleParameters* parameters) override;
};

class qenReviveAvatarHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenReviveAvatarHandler, qenSkillHandler)

 public:
  IG_FIELD(float, integrityPct);
  IG_GET(integrityPct, IntegrityPct)
  void init(qenSkillType* skill) override;
};

}  // namespace Zez::Qen
