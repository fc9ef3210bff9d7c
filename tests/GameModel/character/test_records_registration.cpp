// Every class of player statistics, properties, advancement and accolades: base, abstract flag
// and declared fields in order, the replicated fields with their flags, and the defaults of the
// advancement and accolade records.
#include <string>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/qenAccolade.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/character/stats/qenPlayerStats.h"
#include "GameModelTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace recordsRegistrationTest {

std::vector<std::string> refs(std::initializer_list<const char*> names) {
  std::vector<std::string> out;
  for (const char* n : names) out.push_back(std::string(n) + ":igObjectRefMetaField");
  return out;
}

TEST(CharacterRecordsRegistration, EveryClassHasItsBaseAbstractFlagAndFieldsInOrder) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenProperty::getClassMetaSafe,
       "qenProperty",
       "qenSharedObject",
       false,
       {"_propertyName:igStringMetaField", "_propertyID:igUnsignedIntMetaField", "_propertyValue:igIntMetaField",
        "_date:igLongMetaField"}},
      {&qenPropertyRegistry::getClassMetaSafe, "qenPropertyRegistry", "qenSharedStupidObjectList", false, {}},
      {&qenZonePropertyRegistry::getClassMetaSafe, "qenZonePropertyRegistry", "qenPropertyRegistry", false, {}},
      {&qenStatEnums::getClassMetaSafe, "qenStatEnums", "igObject", false, {}},
      {&qenStatDayBuckets::getClassMetaSafe,
       "qenStatDayBuckets",
       "qenSharedUnsignedIntList",
       false,
       {"_monthOldPlus:igLongMetaField", "_firstBucketDate:igLongMetaField", "_changeTime:igLongMetaField"}},
      {&qenBroadStats::getClassMetaSafe, "qenBroadStats", "qenSharedObject", false,
       refs({"_personalCount", "_personalLevel", "_sideCount", "_sideLevel", "_personalCountFailure",
             "_personalLevelFailure", "_sideCountFailure", "_sideLevelFailure"})},
      {&qenSuccessOnlyStats::getClassMetaSafe, "qenSuccessOnlyStats", "qenSharedObject", false,
       refs({"_personalCount", "_personalLevel", "_sideCount", "_sideLevel"})},
      {&qenDuelStats::getClassMetaSafe, "qenDuelStats", "qenSharedObject", false,
       refs({"_count", "_level", "_countFailure", "_levelFailure"})},
      {&qenPlayerCombatStats::getClassMetaSafe, "qenPlayerCombatStats", "qenSharedObject", false,
       refs({"_ship", "_boarding", "_avatar", "_shipSkirmish", "_boardingSkirmish", "_avatarSkirmish"})},
      {&qenPlayerDuelStats::getClassMetaSafe, "qenPlayerDuelStats", "qenSharedObject", false,
       refs({"_ship", "_avatar"})},
      {&qenEnvironmentStats::getClassMetaSafe, "qenEnvironmentStats", "qenSharedObject", false,
       refs({"_ship", "_boarding", "_grunt", "_lieutenant", "_boss"})},
      {&qenEconomyStats::getClassMetaSafe, "qenEconomyStats", "qenSharedObject", false,
       refs({"_damagePersonal", "_damageSide", "_damagePersonalFailure", "_damageSideFailure", "_recipesExecuted",
             "_labor", "_moneySpentOnRecipies"})},
      {&qenPlayerStats::getClassMetaSafe, "qenPlayerStats", "qenSharedObject", false,
       refs({"_playerStats", "_duelStats", "_environmentStats", "_economyStats"})},
      {&qenMissionStats::getClassMetaSafe, "qenMissionStats", "qenSharedObject", false,
       refs({"_missionsCompleted", "_portVictories", "_portDefeats", "_serverVictories", "_unrestGenerated"})},
      {&qenInventoryTypeList::getClassMetaSafe, "qenInventoryTypeList", "igObjectList", false, {}},
      {&qenInventoryUnitList::getClassMetaSafe, "qenInventoryUnitList", "qenSharedStupidObjectList", false, {}},
      {&qenAccoladeType::getClassMetaSafe,
       "qenAccoladeType",
       "qenInventoryType",
       false,
       {"_sourceKey:igStringMetaField", "_sortOrder:igIntMetaField", "_finalSourceKey:igStringMetaField"}},
      {&qenAccoladeUnit::getClassMetaSafe,
       "qenAccoladeUnit",
       "qenInventoryUnit",
       false,
       {"_earnDate:igUnsignedIntMetaField"}},
      {&qenAdvancementManager::getClassMetaSafe,
       "qenAdvancementManager",
       "igObject",
       false,
       {"_config:igObjectRefMetaField", "_minimumDiff:igIntMetaField", "_reward:igObjectRefMetaField",
        "_levelXP:igObjectRefMetaField", "_maxDistance2:igFloatMetaField", "_skills:igObjectRefMetaField",
        "_startingPersonalInventory_Navy:igObjectRefMetaField",
        "_startingPersonalInventory_Freetrader:igObjectRefMetaField",
        "_startingPersonalInventory_Privateer:igObjectRefMetaField",
        "_startingPersonalInventory_Cutthroat:igObjectRefMetaField",
        "_startingPersonalInventory_Buccaneer:igObjectRefMetaField"}},
      {&qenAdvancementNugget::getClassMetaSafe,
       "qenAdvancementNugget",
       "qenNugget",
       false,
       {"_minimumDiff:igIntMetaField", "_reward:igObjectRefMetaField", "_levelXP:igObjectRefMetaField"}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  std::vector<std::string> config;
  for (const char* f : {"_PvPReward", "_groupRewardIncrement", "_maxRewardDistance"})
    config.push_back(std::string(f) + ":igFloatMetaField");
  for (const char* f : {"_shipSkillPointsStartLevel", "_shipSkillPointsPerLevel", "_startingShipSkillPoints",
                        "_avatarSkillPointsStartLevel", "_avatarSkillPointsPerLevel", "_startingAvatarSkillPoints"})
    config.push_back(std::string(f) + ":igIntMetaField");
  config.insert(config.end(), {"_opposingNationTradePenalty:igFloatMetaField", "_initialMoneyAmount:igLongMetaField",
                               "_standardXPPercent:igFloatMetaField", "_aboveAverageXPLimit:igIntMetaField",
                               "_maxAOERange:igFloatMetaField", "_defaultSpawnLocus:igStringMetaField"});
  for (const char* kind : {"startingLocus", "startingReturnLocus", "startingLandmark"})
    for (const char* nation : {"Pirate", "England", "France", "Spain"})
      config.push_back(std::string("_") + kind + nation + ":igStringMetaField");
  for (const char* ship : {"1", "2", "3"})
    config.push_back(std::string("_initialGarageShip") + ship + ":igStringMetaField");
  for (const char* career : {"Navy", "Freetrader", "Privateer", "Cutthroat", "Buccaneer"})
    config.push_back(std::string("_startingPersonalInventoryString_") + career + ":igStringMetaField");
  for (const char* f : {"_generalXPMult", "_lootRerollProbMod", "_groupLootRerollIncrement"})
    config.push_back(std::string(f) + ":igFloatMetaField");
  expectClassShape(
      {&qenAdvancementManagerConfig::getClassMetaSafe, "qenAdvancementManagerConfig", "qenCommandLine", false, config});
}

class CharacterRecordsReplication : public GameModelTest {};

TEST_F(CharacterRecordsReplication, ReplicatedFieldsAndTheirFlags) {
  struct Case {
    igMetaGetterFn meta;
    std::vector<std::string> fields;
  };
  auto all = [](std::initializer_list<const char*> names) {
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(std::string(n) + " 1 1 1");
    return out;
  };
  const std::vector<Case> cases = {
      // The id is recomputed by every copy: it never travels.
      {&qenProperty::getClassMetaSafe, all({"_propertyName", "_propertyValue", "_date"})},
      // The lists' content travels in their own block before the fields.
      {&qenZonePropertyRegistry::getClassMetaSafe, {}},
      {&qenStatDayBuckets::getClassMetaSafe, all({"_monthOldPlus", "_firstBucketDate", "_changeTime"})},
      {&qenPlayerStats::getClassMetaSafe, all({"_playerStats", "_duelStats", "_environmentStats", "_economyStats"})},
      {&qenMissionStats::getClassMetaSafe,
       all({"_missionsCompleted", "_portVictories", "_portDefeats", "_serverVictories", "_unrestGenerated"})},
      {&qenEconomyStats::getClassMetaSafe,
       all({"_damagePersonal", "_damageSide", "_damagePersonalFailure", "_damageSideFailure", "_recipesExecuted",
            "_labor", "_moneySpentOnRecipies"})},
  };
  int dbId = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meta()->getName());
    qenSharedMeta* classData = addClass(dbId++, c.meta());
    ASSERT_NE(classData, nullptr);
    EXPECT_EQ(replicatedFieldsOf(classData), c.fields);
  }
}

TEST(CharacterRecordsRegistration, StatisticsAndAdvancementRecordsComeWithWhatTheyOwn) {
  libGameModel_arkRegister();
  igSmartPointer<qenPlayerStats> stats = qenPlayerStats::_instantiateRef();
  // A new tree is complete down to every counter.
  for (int c = 0; c < qenStatEnums::NUM_STAT_VS_PLAYER_COMBAT; ++c)
    for (int t = 0; t < qenStatEnums::NUM_STAT_BROAD_TYPES; ++t)
      EXPECT_NE(stats->getVSPlayerStatBucket(static_cast<qenStatEnums::STAT_VS_PLAYER_COMBAT>(c),
                                             static_cast<qenStatEnums::STAT_BROAD_TYPE>(t)),
                nullptr);
  for (int e = 0; e < qenStatEnums::NUM_STAT_ECONOMY; ++e)
    EXPECT_NE(stats->getEconomyStatBucket(static_cast<qenStatEnums::STAT_ECONOMY>(e)), nullptr);
  EXPECT_NE(stats->getDuelStatBucket(qenStatEnums::STAT_VS_PLAYER_AVATAR_DUEL, qenStatEnums::STAT_LEVEL_FAILURE),
            nullptr);
  EXPECT_NE(stats->getVSEnvironmentStatBucket(qenStatEnums::STAT_VS_ENVIRONMENT_BOSS, qenStatEnums::STAT_SIDE_LEVEL),
            nullptr);

  igSmartPointer<qenAdvancementManager> manager = qenAdvancementManager::_instantiateRef();
  ASSERT_NE(manager->_config, nullptr);
  for (auto* list : {&manager->_startingPersonalInventory_Navy, &manager->_startingPersonalInventory_Freetrader,
                     &manager->_startingPersonalInventory_Privateer, &manager->_startingPersonalInventory_Cutthroat,
                     &manager->_startingPersonalInventory_Buccaneer}) {
    ASSERT_NE(*list, nullptr);
    EXPECT_EQ((*list)->getCount(), 0);
  }
  EXPECT_EQ(manager->_reward, nullptr);
  EXPECT_EQ(manager->_levelXP, nullptr);
  EXPECT_EQ(manager->_skills, nullptr);
  EXPECT_FALSE(qenAdvancementManager::getClassMetaSafe()->getMetaField("_skills")->isPersistent());
}

}  // namespace recordsRegistrationTest
