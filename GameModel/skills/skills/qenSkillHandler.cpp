#include "GameModel/skills/skills/qenSkillHandler.h"

#include <string>

#include "GameModel/rules/qenResult.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/skills/skills/qenSkillRequirements.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace skillHandler {
std::string number(int value) { return std::to_string(value); }
std::string number(float value) { return std::to_string(value); }
igSmartPointer<qenRequirement> alive(bool allowDoomed = true, bool negated = false) {
  return skillRequirements::make(
      "qenReqAlive", {{"_allowDoomed", allowDoomed ? "true" : "false"}, {"_negated", negated ? "true" : "false"}});
}
// Holds when the object is not blocked from that action.
igSmartPointer<qenRequirement> notBlocked(const char* blockType) {
  return skillRequirements::make("qenReqBlockType", {{"_blockType", blockType}, {"_negated", "true"}});
}
bool targetsEnemies(const qenSkillType* skill) {
  return skill->getTarget() == qenEnums::TARGET_ENEMY || skill->getTarget() == qenEnums::TARGET_ALL_ENEMY;
}
}  // namespace skillHandler

IG_IMPLEMENT_CLASS(qenSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSkillHandler)

IG_IMPLEMENT_CLASS(qenNormalSkillHandler, GameModel, IG_CONCRETE)
void qenNormalSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attackValue).def(1.0f);
  IG_F(allowUseByDoomedObjects).def(true);
}

void qenNormalSkillHandler::init(qenSkillType* skill) {
  if (!skill->isPassive()) {
    skill->appendActivationRequirement(skillHandler::alive(_allowUseByDoomedObjects).get());
    if (skill->getTarget() != qenEnums::TARGET_SELF) {
      skill->appendTargetRequirement(skillHandler::notBlocked("BeSkillTarget").get());
      skill->appendTargetRequirement(skillHandler::alive().get());
    }
  }
  if (skillHandler::targetsEnemies(skill)) skill->appendActivationRequirement(skillHandler::notBlocked("Attack").get());
}

float qenNormalSkillHandler::getAggravationAmount(qenSkillUnit* unit) {
  const qenSkillType* skill = unit != nullptr ? unit->getSkillType() : nullptr;
  return skill != nullptr && skillHandler::targetsEnemies(skill) ? _attackValue : 0.0f;
}

IG_IMPLEMENT_CLASS(qenAttackSkillHandler, GameModel, IG_CONCRETE)
void qenAttackSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(applySelfOnMiss).def(false);
  IG_F(applyTargetOnMiss).def(false);
  IG_F(doDamage).def(true);
  IG_F(precisionFire).def(false);
  IG_F(gunStyle).def(qenEnums::NO_GUNSTYLE);
  IG_F(aimTarget).def(qenEnums::AIMLESS);
  IG_F(cannonState).def(qenEnums::CANNON_RELOAD_ALL);
  IG_F(navAttack).def(false);
  IG_F(modifierString).def("");
  IG_F(targetModifierString).def("");
}

void qenAttackSkillHandler::init(qenSkillType* skill) {
  skill->appendActivationRequirement(
      skillRequirements::make("qenReqCanFire", {{"_gunStyle", skillHandler::number(static_cast<int>(_gunStyle))},
                                                {"_aimTarget", skillHandler::number(static_cast<int>(_aimTarget))},
                                                {"_cannonState", skillHandler::number(static_cast<int>(_cannonState))},
                                                {"_navAttack", _navAttack ? "true" : "false"}})
          .get());
  skill->appendActivationRequirement(skillHandler::notBlocked("Attack").get());
  skill->appendActivationRequirement(skillHandler::alive().get());
}

bool qenAttackSkillHandler::canUseFromContextMenu(const qenRuleParameters* parameters) {
  const qenControlledZoneObject* user = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  return user == nullptr || user->getControlType() != qenEnums::ACTOR_SAILINGMAP;
}

IG_IMPLEMENT_CLASS(qenChangeSailSkillHandler, GameModel, IG_CONCRETE)
void qenChangeSailSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sailState).def(0.0f);
  IG_F(maintainState).def(false);
}

IG_IMPLEMENT_CLASS(qenACGrappleSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenACGrappleSkillHandler)

void qenACGrappleSkillHandler::init(qenSkillType* skill) {
  skill->appendActivationRequirement(skillRequirements::make("qenReqCanGrapple").get());
  skill->appendActivationRequirement(skillHandler::notBlocked("Attack").get());
  skill->appendActivationRequirement(skillHandler::notBlocked("Grapple").get());
}

IG_IMPLEMENT_CLASS(qenCallBoardingWaveSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCallBoardingWaveSkillHandler)

IG_IMPLEMENT_CLASS(qenClaimPrizeSkillHandler, GameModel, IG_CONCRETE)
void qenClaimPrizeSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(tableName).def("");
}

IG_IMPLEMENT_CLASS(qenTakeCmdOfShipSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenTakeCmdOfShipSkillHandler)
IG_IMPLEMENT_CLASS(qenSeizeShipAsDeedSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenSeizeShipAsDeedSkillHandler)
IG_IMPLEMENT_CLASS(qenStrikingColorsSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenStrikingColorsSkillHandler)

IG_IMPLEMENT_CLASS(qenResetCooldownSkillHandler, GameModel, IG_CONCRETE)
void qenResetCooldownSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cooldownCategory);
}

IG_IMPLEMENT_CLASS(qenAddHateSkillHandler, GameModel, IG_CONCRETE)
void qenAddHateSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hateAmount).def(0.0f);
}

void qenAddHateSkillHandler::init(qenSkillType* skill) {
  if (skill->getTarget() == qenEnums::TARGET_ENEMY) {
    skill->appendActivationRequirement(skillRequirements::make("qenReqTargetNPC").get());
  } else if (skill->getTarget() != qenEnums::TARGET_ALL_ENEMY) {
    NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s uses a qenAddHateSkillHandler, but target isn't enemy or all_enemy",
                skill->getName());
  }
}

IG_IMPLEMENT_CLASS(qenDistressSignalSkillHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenDistressSignalSkillHandler)

IG_IMPLEMENT_CLASS(qenUnstickSkillHandler, GameModel, IG_CONCRETE)
void qenUnstickSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxTeleportDistance).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenIntegrityTransferHandler, GameModel, IG_CONCRETE)
void qenIntegrityTransferHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(damageArea).def(qenEnums::DAMAGE_AREA_UNKNOWN);
  IG_F(percentageAmount).def(0.0f);
  IG_F(minAmount).def(0.0f);
  IG_F(maxAmount).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenCapabilitySkillHandler, GameModel, IG_CONCRETE, IG_DEPENDS(igStringRefList))
void qenCapabilitySkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(list).construct();
}

IG_IMPLEMENT_CLASS(qenBlockadeSkillHandler, GameModel, IG_CONCRETE)
void qenBlockadeSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attackSkill).def(true);
}

IG_IMPLEMENT_CLASS(qenManeuverSkillHandler, GameModel, IG_CONCRETE)
void qenManeuverSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(modifierString).def("");
  IG_F(weaponType).def(qenEnums::WEAPON_TYPE_ANY);
  IG_F(weaponSubType).def(qenEnums::WEAPON_SUB_TYPE_ANY);
  IG_F(weaponLocation).def(qenEnums::LOC_UNKNOWN);
  IG_F(costPoolType).def(static_cast<qenEnums::AvatarCombatPoolType>(-1));
  IG_F(costAmount).def(0.0f);
  IG_F(penaltyPoolType).def(static_cast<qenEnums::AvatarCombatPoolType>(-1));
  IG_F(penaltyAmount).def(0.0f);
  IG_F(attackPoolType).def(static_cast<qenEnums::AvatarCombatPoolType>(-1));
  IG_F(skillPoolType).def(static_cast<qenEnums::AvatarCombatPoolType>(-1));
  IG_F(minDamageMult);
  IG_F(maxDamageMult);
  IG_F(minSkillDamage);
  IG_F(maxSkillDamage);
  IG_F(targetDodgeMult).def(1.0f);
  IG_F(targetBlockMult).def(1.0f);
  IG_F(targetParryMult).def(1.0f);
  IG_F(forcedMotionDirection).def(0.0f);
  IG_F(forcedMotionDistance).def(0.0f);
  IG_F(forcedMotionFacing).def(0.0f);
  IG_F(targetForcedMotionDirection).def(0.0f);
  IG_F(targetForcedMotionDistance).def(0.0f);
  IG_F(targetForcedMotionFacing).def(0.0f);
  IG_F(floatingMissExecutionStage).def(qenEnums::EXECUTION_STAGE_BEGIN);
  IG_F(floatingHitExecutionStage).def(qenEnums::EXECUTION_STAGE_END);
  IG_F(forcedMotionExecutionStage).def(qenEnums::EXECUTION_STAGE_BEGIN);
  IG_F(targetForcedMotionExecutionStage).def(qenEnums::EXECUTION_STAGE_BEGIN);
  IG_F(extraHate).def(0.0f);
}

void qenManeuverSkillHandler::userResetFields(bool full) {
  qenSkillHandler::userResetFields(full);
  if (!full) return;
  for (int i = 0; i < qenEnums::AC_DAMAGE_TYPE_COUNT; ++i) {
    _minDamageMult[i] = _maxDamageMult[i] = i == qenEnums::AC_DAMAGE_TYPE_LIFE ? 1.0f : 0.0f;
    _minSkillDamage[i] = _maxSkillDamage[i] = 0.0f;
  }
}

void qenManeuverSkillHandler::init(qenSkillType* skill) {
  skill->appendActivationRequirement(skillHandler::alive().get());
  skill->appendTargetRequirement(skillHandler::alive().get());
  skill->appendActivationRequirement(skillHandler::notBlocked("Attack").get());
  if (_costPoolType != -1 && _costAmount > 0.0f)
    skill->appendActivationRequirement(
        skillRequirements::make("qenReqAvatarCombatPoolValue",
                                {{"_poolType", skillHandler::number(static_cast<int>(_costPoolType))},
                                 {"_poolValue", skillHandler::number(_costAmount)}})
            .get());
  if (_weaponLocation != -1)
    skill->appendActivationRequirement(
        skillRequirements::make("qenReqWeaponEquipped",
                                {{"_weaponLocation", skillHandler::number(static_cast<int>(_weaponLocation))},
                                 {"_weaponType", skillHandler::number(static_cast<int>(_weaponType))},
                                 {"_weaponSubType", skillHandler::number(static_cast<int>(_weaponSubType))}})
            .get());
  if (skill->isTargeted()) {
    skill->appendTargetRequirement(skillHandler::notBlocked("BeAttacked").get());
    skill->appendActivationRequirement(skillRequirements::make("qenReqLineOfSight").get());
  } else if (skill->getAreaRadius() > 0.0f) {
    skill->appendAIUseRequirement(
        skillRequirements::make("qenReqTargetRange",
                                {{"_range", skillHandler::number(skill->getAreaRadius() * 100.0f)}})
            .get());
  }
}

void qenManeuverSkillHandler::handleUseFailure(qenRuleParameters* parameters) {
  qenControlledZoneObject* user = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (user != nullptr && user->getControlType() == qenEnums::ACTOR_AVATAR) user->putInCombat();
}

IG_IMPLEMENT_CLASS(qenReviveAvatarHandler, GameModel, IG_CONCRETE)
void qenReviveAvatarHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(integrityPct).def(1.0f);
}

void qenReviveAvatarHandler::init(qenSkillType* skill) {
  skill->appendActivationRequirement(skillHandler::alive().get());
  skill->appendTargetRequirement(skillHandler::alive(true, true).get());
}

}  // namespace Zez::Qen
