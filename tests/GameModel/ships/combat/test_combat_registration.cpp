// Every class of the combat state: base, abstract flag and declared fields in order, the
// replicated field lists with their flags, and the records' defaults.
#include <string>
#include <vector>

#include "CombatTestSupport.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/avatar/qenAvatarConfig.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/encounters/qenBattleParticipants.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combat/qenCombatMessages.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/ships/combat/qenGroupStrength.h"
#include "GameModel/ships/combatant/qenCrew.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/ships/weapons/qenBoardingInfo.h"
#include "GameModel/ships/weapons/qenEquipLocation.h"

using namespace Zez;
using namespace Zez::Qen;

namespace combatRegistrationTest {

std::vector<std::string> fieldsOfKind(std::initializer_list<const char*> names, const char* kind) {
  std::vector<std::string> out;
  for (const char* name : names) out.push_back(std::string(name) + ":" + kind);
  return out;
}

TEST_F(CombatTest, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  const std::string ref = ":igObjectRefMetaField";
  std::vector<std::string> config;
  auto add = [&config](std::initializer_list<const char*> names, const char* kind) {
    for (const std::string& f : fieldsOfKind(names, kind)) config.push_back(f);
  };
  add({"_inCombatSearchRadiusM", "_inCombatSearchRadius2", "_cannonDelayMult", "_reloadMult", "_killClaimTimeout",
       "_volleyDurationMult", "_maxAttackDistanceM", "_maxPvEGroupAttackDistanceM", "_maxPvPGroupAttackDistanceM"},
      "igFloatMetaField");
  add({"_battleMarkerJoinableDuration"}, "igLongMetaField");
  add({"_battleMarkerDistressTime", "_battleMarkerVisibilityM"}, "igFloatMetaField");
  add({"_battleMarkerMaxNations"}, "igUnsignedShortMetaField");
  add({"_battleMarkerMaxPerNation",
       "_battleMarkerMaxWhenOutnumbered",
       "_unbalancedAdHoc_MinDefenderCount",
       "_unbalancedAdHoc_MaxAttackerCount",
       "_minAttackerAdvantageForDefenderToBeConsideredOutnumbered",
       "_maxBlockedSightLines",
       "_aimTimeBonus",
       "_baseDefenseSails",
       "_baseDefenseCrew",
       "_baseDefenseBow",
       "_baseDefenseStern",
       "_baseDefenseSide",
       "_mod_Sails_Battle",
       "_mod_Sails_Furled",
       "_mod_Size_05m",
       "_mod_Size_10m",
       "_mod_Size_15m",
       "_mod_Size_20m",
       "_mod_Size_25m",
       "_mod_Size_30m",
       "_mod_Size_35m",
       "_mod_Size_40m",
       "_mod_Size_45m",
       "_mod_Size_50m",
       "_mod_Size_55m",
       "_mod_Size_60m",
       "_mod_Size_Huge",
       "_mod_Visibility_Dawn",
       "_mod_Visibility_Day",
       "_mod_Visibility_Dusk",
       "_mod_Visibility_Night",
       "_mod_AttackerMovement",
       "_mod_DefenderMovement"},
      "igIntMetaField");
  add({"_zeroDefenderMovementModDistanceM", "_maxDefenderMovementModDistanceM"}, "igFloatMetaField");
  add({"_maxAttackerMovementMod", "_maxDefenderMovementMod"}, "igIntMetaField");
  add({"_minArmorDamage", "_minCrewDamageMult", "_minMastDamageMult", "_minMastDamage", "_bow_ChancetoHit_MainMast",
       "_bow_ChancetoHit_ForeMast", "_bow_ChancetoHit_MizzenMast", "_stern_ChancetoHit_MainMast",
       "_stern_ChancetoHit_ForeMast", "_stern_ChancetoHit_MizzenMast", "_side_ChancetoHit_MainMast",
       "_side_ChancetoHit_ForeMast", "_side_ChancetoHit_MizzenMast"},
      "igFloatMetaField");
  add({"_grappling_RequiredChance", "_grappling_AlwaysSucceedChance", "_grappling_RequiredChancePVP",
       "_grappling_AlwaysSucceedChancePVP"},
      "igIntMetaField");
  add({"_grappling_Defender_MinSpeed", "_grappling_Defender_MaxSpeed", "_grappling_Defender_MinSpeed_Mod",
       "_grappling_Defender_MaxSpeed_Mod", "_grappling_Attacker_RelativeSpeedMult", "_grappling_Attacker_MinMassRatio",
       "_grappling_Attacker_MaxMassRatio", "_grappling_Attacker_MinMassRatio_Mod",
       "_grappling_Attacker_MaxMassRatio_Mod", "_boarding_CrewInjuredPercent_Lower",
       "_boarding_CrewInjuredPercent_Upper"},
      "igFloatMetaField");
  add({"_boarding_MinCrewInjured_Lower", "_boarding_MinCrewInjured_Upper"}, "igIntMetaField");
  add({"_boarding_BaseWithdrawChance", "_boarding_WithdrawChancePerCrew", "_boarding_GapM", "_boarding_ApproachTime",
       "_boarding_MinRangeM", "_energyRecoveryRate", "_energyRecoveryRateMult", "_maxEnergy"},
      "igFloatMetaField");
  add({"_aimErrorPriority"}, "igIntArrayMetaField");
  add({"_adHocInvisibilityMaxDistM"}, "igFloatMetaField");
  add({"_battleStartTimerDuration"}, "igLongMetaField");
  add({"_groupStrengthRangeM"}, "igFloatMetaField");
  add({"_openSeaEngageGSRBucketList", "_adhocReinforcementGSRBucketList"}, "igObjectRefMetaField");
  add({"_aiGroupStrengthMult"}, "igFloatMetaField");
  ASSERT_EQ(config.size(), 95u);

  const std::vector<ClassShape> shapes = {
      {&qenCombatPool::getClassMetaSafe,
       "qenCombatPool",
       "qenTimestampedSharedObject",
       false,
       {"_poolIndex:igIntMetaField", "_handler" + ref, "_changeBeginTimePersistent:igLongMetaField",
        "_changeBeginTimeShared:igDoubleMetaField", "_changeTimeDelta:igDoubleMetaField",
        "_beginValue:igFloatMetaField", "_endValue:igFloatMetaField"}},
      {&qenCombatPoolList::getClassMetaSafe, "qenCombatPoolList", "qenSharedStupidObjectList", false, {}},
      {&qenCombatPoolSummary::getClassMetaSafe, "qenCombatPoolSummary", "qenSharedObject", false, {"_pools" + ref}},
      {&qenCooldownTracker::getClassMetaSafe,
       "qenCooldownTracker",
       "qenCombatPoolHandler",
       false,
       {"_cooldowns" + ref, "_timeMax" + ref}},
      {&qenCombatConfig::getClassMetaSafe, "qenCombatConfig", "qenConfiguration", false, config},
      {&qenGroupStrengthRatioBucketList::getClassMetaSafe,
       "qenGroupStrengthRatioBucketList",
       "igObject",
       false,
       {"_bucketKeys" + ref, "_bucketValues" + ref}},
      {&qenGroupStrength::getClassMetaSafe, "qenGroupStrength", "igObject", false, {}},
      {&qenCrew::getClassMetaSafe, "qenCrew", "igObject", false, {"_poolSummary" + ref}},
      {&qenBatterySelection::getClassMetaSafe,
       "qenBatterySelection",
       "igObject",
       false,
       {"_selectedBatteries:igUnsignedIntMetaField", "_showSyslogs:igBoolMetaField"}},
      {&qenEquipLocation::getClassMetaSafe,
       "qenEquipLocation",
       "igObject",
       false,
       {"_locationType:igEnumMetaField", "_count:igCharMetaField"}},
      {&qenEquipLocationList::getClassMetaSafe, "qenEquipLocationList", "igObjectList", false, {}},
      {&qenBoardingInfo::getClassMetaSafe, "qenBoardingInfo", "qenSharedObject", false,
       fieldsOfKind({"_waves", "_totalWaves", "_boarderCount", "_totalBoarders", "_sideID"}, "igIntMetaField")},
      {&qenBoardingInfoList::getClassMetaSafe, "qenBoardingInfoList", "igObjectList", false, {}},
      {&qenMsgBeginSink::getClassMetaSafe, "qenMsgBeginSink", "qenMessage", false, {"_ship" + ref}},
      {&qenMsgEndSink::getClassMetaSafe, "qenMsgEndSink", "qenMessage", false, {"_ship" + ref}},
      {&qenMsgBoarded::getClassMetaSafe, "qenMsgBoarded", "qenMessage", false, {"_victor" + ref, "_loser" + ref}},
      {&qenMsgLootPackageTimeout::getClassMetaSafe,
       "qenMsgLootPackageTimeout",
       "qenMessage",
       false,
       {"_lootBox" + ref, "_package" + ref}},
      {&qenMsgAvatarKilled::getClassMetaSafe, "qenMsgAvatarKilled", "qenMessage", false, {"_avatar" + ref}},
      {&qenMsgAvatarBail::getClassMetaSafe, "qenMsgAvatarBail", "qenMessage", false, {"_avatar" + ref}},
      {&qenMsgUpdateOverwhelmingAttackEffect::getClassMetaSafe,
       "qenMsgUpdateOverwhelmingAttackEffect",
       "qenMessage",
       false,
       {"_avatar" + ref}},
      {&qenMsgUpdateCrewCombatEffect::getClassMetaSafe,
       "qenMsgUpdateCrewCombatEffect",
       "qenMessage",
       false,
       {"_combatantView" + ref}},
      {&qenPlayerLocationMapping::getClassMetaSafe,
       "qenPlayerLocationMapping",
       "igObject",
       false,
       {"_characterID:igLongMetaField", "_placerName:igStringMetaField", "_position:igVec3fMetaField",
        "_heading:igFloatMetaField", "_level:igIntMetaField", "_shipLevel:igIntMetaField", "_groupID:igLongMetaField",
        "_postAdHocPvPFlag:igBoolMetaField", "_autoJoin:igBoolMetaField", "_autoJoinPromptActive:igBoolMetaField"}},
      {&qenAdHocInfo::getClassMetaSafe,
       "qenAdHocInfo",
       "qenSharedObject",
       false,
       {"_sides" + ref, "_startTime:igLongMetaField", "_pvp:igBoolMetaField", "_1v1:igBoolMetaField",
        "_initialGSLimit:igIntMetaField", "_finalGSLimit:igIntMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);
}

TEST_F(CombatTest, ReplicatedFieldListsAndFlags) {
  struct Shape {
    igMetaGetterFn meta;
    const char* name;
    std::vector<std::string> fields;  // after id and source server: "name send update store"
  };
  const std::vector<Shape> shapes = {
      {&qenCombatPool::getClassMetaSafe,
       "qenCombatPool",
       {"_changeBeginTimePersistent 0 0 1", "_changeBeginTimeShared 1 1 0", "_changeTimeDelta 1 1 1",
        "_beginValue 1 1 1", "_endValue 1 1 1"}},
      {&qenCombatPoolSummary::getClassMetaSafe, "qenCombatPoolSummary", {"_pools 1 1 1"}},
      {&qenCooldownTracker::getClassMetaSafe, "qenCooldownTracker", {"_cooldowns 1 1 1", "_timeMax 1 1 1"}},
      {&qenBoardingInfo::getClassMetaSafe,
       "qenBoardingInfo",
       {"_waves 1 1 1", "_totalWaves 1 1 1", "_boarderCount 1 1 1", "_totalBoarders 1 1 1", "_sideID 1 1 1"}},
  };
  int dbId = 100;
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    qenSharedMeta* classData = addClass(dbId++, shape.meta());
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(replicatedFieldsOf(classData), shape.fields);
  }
  EXPECT_TRUE(addClass(dbId++, qenCombatPool::getClassMeta())->getUdpUpdates()) << "pools are time-stamped";
}

TEST_F(CombatTest, RecordDefaultsAndTheAvatarCombatConfiguration) {
  igSmartPointer<qenCombatConfig> config = qenCombatConfig::_instantiateRef();
  EXPECT_FLOAT_EQ(config->getInCombatSearchRadiusM(), 1000.0f);
  EXPECT_EQ(config->getBattleMarkerJoinableDuration(), -1);
  EXPECT_EQ(config->getBattleMarkerMaxNations(), 5);
  EXPECT_EQ(config->getAimTimeBonus(), 10);
  EXPECT_FLOAT_EQ(config->getMinCrewDamageMult(), 0.1f);
  EXPECT_FLOAT_EQ(config->getSide_ChancetoHit_MizzenMast(), 0.25f);
  EXPECT_EQ(config->getGrappling_AlwaysSucceedChance(), 75);
  EXPECT_FLOAT_EQ(config->getBoarding_CrewInjuredPercent_Upper(), 1.0f);
  EXPECT_FLOAT_EQ(config->getMaxEnergy(), 100.0f);
  EXPECT_EQ(config->getBattleStartTimerDuration(), 45);
  EXPECT_FLOAT_EQ(config->getAiGroupStrengthMult(), 1.0f);
  EXPECT_EQ(config->getOpenSeaEngageGSRBucketList()->getBucketKeys()->getCount(), 0) << "created empty";
  EXPECT_FALSE(qenCombatConfig::getClassMeta()->getMetaField("_inCombatSearchRadius2")->isPersistent());

  igSmartPointer<qenAvatarCombatConfig> avatar = qenAvatarCombatConfig::_instantiateRef();
  EXPECT_FLOAT_EQ(avatar->getForwardArc(), 160.0f);
  EXPECT_FLOAT_EQ(avatar->getRearParryPenalty(), 0.1f);
  EXPECT_FLOAT_EQ(avatar->getRearBalanceValue(), 0.0f);
  EXPECT_FLOAT_EQ(avatar->getCloseCombatDistanceM(), 10.0f);
  EXPECT_FLOAT_EQ(avatar->getCorpseRemovalTime(), 30.0f);
  EXPECT_FLOAT_EQ(avatar->getOverwhelmingAttackInterval(), 0.25f);
  EXPECT_FLOAT_EQ(avatar->getInCombatSearchRadiusM(), 10.0f);
  EXPECT_FALSE(avatar->getAutoFaceForAoeSkills());

  igSmartPointer<qenEquipLocation> location = qenEquipLocation::_instantiateRef();
  EXPECT_EQ(location->getLocationType(), qenEnums::LOC_GUNS);
  EXPECT_EQ(location->getCount(), 1);
  igSmartPointer<qenAISpawn> spawn = qenAISpawn::_instantiateRef();
  EXPECT_EQ(spawn->getShipLevel(), 1);
  igSmartPointer<qenAdHocInfo> battle = qenAdHocInfo::_instantiateRef();
  EXPECT_EQ(battle->getStartTime(), -1);
}

}  // namespace combatRegistrationTest
