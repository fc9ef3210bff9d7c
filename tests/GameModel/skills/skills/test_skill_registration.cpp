// Every class of the skills and advancement: base, abstract flag and declared fields in order, and
// the replicated fields of the skill type and unit with their flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/skills/skills/qenSkillGenCargoType.h"
#include "GameModel/skills/skills/qenSkillNugget.h"
#include "tests/GameModel/GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace skillRegistrationTest {

const std::string s = ":igStringMetaField";
const std::string o = ":igObjectRefMetaField";
const std::string f = ":igFloatMetaField";
const std::string b = ":igBoolMetaField";
const std::string e = ":igEnumMetaField";
const std::string i = ":igIntMetaField";
const std::string fa = ":igFloatArrayMetaField";

TEST(SkillRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenSkillType::getClassMetaSafe,
       "qenSkillType",
       "qenInventoryType",
       false,
       {"_iconName" + s,
        "_toolTip" + s,
        "_prepEmote" + s,
        "_mainEmote" + s,
        "_responseEmote" + s,
        "_prerequisitePointsSpent" + o,
        "_resetTime" + s,
        "_executionTime" + f,
        "_target" + e,
        "_range" + f,
        "_checkLOS" + b,
        "_areaOfEffect" + e,
        "_arc" + f,
        "_arcOffset" + f,
        "_areaRadius" + f,
        "_duration" + e,
        "_energyCost" + f,
        "_maintenance" + f,
        "_useDescriptionKey" + s,
        "_useDescriptionDesc" + o,
        "_resetTimeSec" + f,
        "_pulseTime" + f,
        "_maintenanceRequirements" + o,
        "_targetRequirements" + o,
        "_aiUseRequirements" + o,
        "_aiTargetRequirements" + o,
        "_selfEffects" + o,
        "_targetEffects" + o,
        "_removeSelfEffects" + o,
        "_removeTargetEffects" + o,
        "_selfEffectIntensity" + f,
        "_targetEffectIntensity" + f,
        "_perHitBaseMultiplier" + f,
        "_perHitMultiplier" + f,
        "_perHitMaxCount" + i,
        "_beginSelfResultList" + o,
        "_endSelfResultList" + o,
        "_beginTargetResultList" + o,
        "_endTargetResultList" + o,
        "_aiBeginSelfResultList" + o,
        "_aiEndSelfResultList" + o,
        "_aiBeginTargetResultList" + o,
        "_aiEndTargetResultList" + o,
        "_beginSelfCompiledResults1" + s,
        "_beginSelfCompiledResults2" + s,
        "_endSelfCompiledResults1" + s,
        "_endSelfCompiledResults2" + s,
        "_beginTargetCompiledResults1" + s,
        "_beginTargetCompiledResults2" + s,
        "_endTargetCompiledResults1" + s,
        "_endTargetCompiledResults2" + s,
        "_handler" + o,
        "_aiUseOnSecondaryTargets" + b,
        "_flogOnUse" + b,
        "_avatarSkill" + b,
        "_noRespec" + b,
        "_priceNPC" + i,
        "_canMuteEmote" + b}},
      {&qenSkillUnit::getClassMetaSafe,
       "qenSkillUnit",
       "qenInventoryUnit",
       false,
       {"_active" + b, "_resetTimeShared:igDoubleMetaField", "_resetTimePersistent" + f, "_pulseTime" + f,
        "_selfEffects" + o, "_targetList" + o, "_lastHitCount" + i}},
      {&qenSkillTarget::getClassMetaSafe,
       "qenSkillTarget",
       "igObject",
       false,
       {"_target" + o, "_qualifiers" + o, "_maneuverResult" + e, "_maneuverDamage" + fa, "_modifiedManeuverDamage" + f,
        "_applySkillTargetEffects" + b, "_applySkillTargetResults" + b}},
      {&qenSkillTargetList::getClassMetaSafe, "qenSkillTargetList", "igObjectList", false, {}},
      {&qenSkillUnitList::getClassMetaSafe, "qenSkillUnitList", "igObjectList", false, {}},
      {&qenSkillPointsEntry::getClassMetaSafe,
       "qenSkillPointsEntry",
       "igObject",
       false,
       {"_archetype" + e, "_points" + i}},
      {&qenSkillPointsEntryList::getClassMetaSafe, "qenSkillPointsEntryList", "igObjectList", false, {}},
      {&qenSkillNugget::getClassMetaSafe, "qenSkillNugget", "qenNoSendNamedStaticRemoteNugget", false, {}},
      {&qenSkillGenCargoType::getClassMetaSafe, "qenSkillGenCargoType", "qenInventoryType", false, {"_stackList" + o}},
      {&qenSkillHandler::getClassMetaSafe, "qenSkillHandler", "igObject", false, {}},
      {&qenNormalSkillHandler::getClassMetaSafe,
       "qenNormalSkillHandler",
       "qenSkillHandler",
       false,
       {"_attackValue" + f, "_allowUseByDoomedObjects" + b}},
      {&qenAttackSkillHandler::getClassMetaSafe,
       "qenAttackSkillHandler",
       "qenSkillHandler",
       false,
       {"_applySelfOnMiss" + b, "_applyTargetOnMiss" + b, "_doDamage" + b, "_precisionFire" + b, "_gunStyle" + e,
        "_aimTarget" + e, "_cannonState" + e, "_navAttack" + b, "_modifierString" + s, "_targetModifierString" + s}},
      {&qenChangeSailSkillHandler::getClassMetaSafe,
       "qenChangeSailSkillHandler",
       "qenSkillHandler",
       false,
       {"_sailState" + f, "_maintainState" + b}},
      {&qenACGrappleSkillHandler::getClassMetaSafe, "qenACGrappleSkillHandler", "qenSkillHandler", false, {}},
      {&qenCallBoardingWaveSkillHandler::getClassMetaSafe,
       "qenCallBoardingWaveSkillHandler",
       "qenSkillHandler",
       false,
       {}},
      {&qenClaimPrizeSkillHandler::getClassMetaSafe,
       "qenClaimPrizeSkillHandler",
       "qenSkillHandler",
       false,
       {"_tableName" + s}},
      {&qenTakeCmdOfShipSkillHandler::getClassMetaSafe, "qenTakeCmdOfShipSkillHandler", "qenSkillHandler", false, {}},
      {&qenSeizeShipAsDeedSkillHandler::getClassMetaSafe,
       "qenSeizeShipAsDeedSkillHandler",
       "qenSkillHandler",
       false,
       {}},
      {&qenStrikingColorsSkillHandler::getClassMetaSafe, "qenStrikingColorsSkillHandler", "qenSkillHandler", false, {}},
      {&qenResetCooldownSkillHandler::getClassMetaSafe,
       "qenResetCooldownSkillHandler",
       "qenSkillHandler",
       false,
       {"_cooldownCategory" + s}},
      {&qenAddHateSkillHandler::getClassMetaSafe,
       "qenAddHateSkillHandler",
       "qenSkillHandler",
       false,
       {"_hateAmount" + f}},
      {&qenDistressSignalSkillHandler::getClassMetaSafe, "qenDistressSignalSkillHandler", "qenSkillHandler", false, {}},
      {&qenUnstickSkillHandler::getClassMetaSafe,
       "qenUnstickSkillHandler",
       "qenSkillHandler",
       false,
       {"_maxTeleportDistance" + f}},
      {&qenIntegrityTransferHandler::getClassMetaSafe,
       "qenIntegrityTransferHandler",
       "qenSkillHandler",
       false,
       {"_damageArea" + e, "_percentageAmount" + f, "_minAmount" + f, "_maxAmount" + f}},
      {&qenCapabilitySkillHandler::getClassMetaSafe,
       "qenCapabilitySkillHandler",
       "qenSkillHandler",
       false,
       {"_list" + o}},
      {&qenBlockadeSkillHandler::getClassMetaSafe,
       "qenBlockadeSkillHandler",
       "qenSkillHandler",
       false,
       {"_attackSkill" + b}},
      {&qenManeuverSkillHandler::getClassMetaSafe,
       "qenManeuverSkillHandler",
       "qenSkillHandler",
       false,
       {"_modifierString" + s,
        "_weaponType" + e,
        "_weaponSubType" + e,
        "_weaponLocation" + e,
        "_costPoolType" + e,
        "_costAmount" + f,
        "_penaltyPoolType" + e,
        "_penaltyAmount" + f,
        "_attackPoolType" + e,
        "_skillPoolType" + e,
        "_minDamageMult" + fa,
        "_maxDamageMult" + fa,
        "_minSkillDamage" + fa,
        "_maxSkillDamage" + fa,
        "_targetDodgeMult" + f,
        "_targetBlockMult" + f,
        "_targetParryMult" + f,
        "_forcedMotionDirection" + f,
        "_forcedMotionDistance" + f,
        "_forcedMotionFacing" + f,
        "_targetForcedMotionDirection" + f,
        "_targetForcedMotionDistance" + f,
        "_targetForcedMotionFacing" + f,
        "_floatingMissExecutionStage" + e,
        "_floatingHitExecutionStage" + e,
        "_forcedMotionExecutionStage" + e,
        "_targetForcedMotionExecutionStage" + e,
        "_extraHate" + f}},
      {&qenReviveAvatarHandler::getClassMetaSafe,
       "qenReviveAvatarHandler",
       "qenSkillHandler",
       false,
       {"_integrityPct" + f}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

class SkillReplication : public GameModelTest {};

TEST_F(SkillReplication, TheAIListsStayOutAndTheUnitSendsOrStoresItsTimerOnce) {
  qenSharedMeta* type = addClass(70, qenSkillType::getClassMetaSafe());
  ASSERT_NE(type, nullptr);
  const std::vector<std::string> typeFields = replicatedFieldsOf(type);
  for (const std::string& field : typeFields) {
    EXPECT_EQ(field.find("_aiUseRequirements"), std::string::npos);
    EXPECT_EQ(field.find("_aiTargetRequirements"), std::string::npos);
  }
  qenSharedMeta* unit = addClass(71, qenSkillUnit::getClassMetaSafe());
  ASSERT_NE(unit, nullptr);
  const std::vector<std::string> unitFields = replicatedFieldsOf(unit);
  const std::vector<std::string> own(unitFields.end() - 5, unitFields.end());
  EXPECT_EQ(own, (std::vector<std::string>{"_active 1 1 1", "_resetTimeShared 1 1 0", "_resetTimePersistent 0 1 1",
                                           "_pulseTime 1 1 1", "_lastHitCount 1 1 1"}));
  qenSharedMeta* accolade = addClass(72, qenAccoladeType::getClassMetaSafe());
  for (const std::string& field : replicatedFieldsOf(accolade))
    EXPECT_EQ(field.find("_finalSourceKey"), std::string::npos);
}

}  // namespace skillRegistrationTest
