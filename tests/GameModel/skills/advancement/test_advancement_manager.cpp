// The advancement manager: reading its tables (good and bad), starting ships by level, skill
// points as levels rise and fall, XP gains with multipliers, level-ups and the top level, and
// the skill nugget's cooldown-category check.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/skills/skills/qenSkillNugget.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace advancementManagerTest {

class AdvancementTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    previous = qenAdvancementManager::sm_instance;
    qenAdvancementManager::sm_instance = qenAdvancementManager::_instantiateRef();
    manager = qenAdvancementManager::sm_instance.get();
    nugget = qenAdvancementNugget::_instantiateRef();
    // Levels 0..5 need 0, 100, 200, 300, 400, 500.
    ASSERT_TRUE(nugget->readLevelTable("0,0\n1,100\n2,200\n3,300\n4,400\n5,500\n"));
    ASSERT_TRUE(nugget->readRewardTable("; victim minus victor\n3,10\n4,20\n5,40\n"));
    nugget->copyDataToManager(manager);
    character = makeCharacter();
  }
  void TearDown() override {
    character = nullptr;
    qenAdvancementManager::sm_instance = previous;
    CharacterTest::TearDown();
  }

  igSmartPointer<qenAdvancementManager> previous;
  qenAdvancementManager* manager = nullptr;
  igSmartPointer<qenAdvancementNugget> nugget;
  igSmartPointer<qenCharacter> character;
};

TEST_F(AdvancementTest, TheRewardTableStartsAtItsFirstDifferenceAndClampsToItsLastRow) {
  EXPECT_EQ(manager->_minimumDiff, 3);
  EXPECT_EQ(manager->getXPReward(2), 0);
  EXPECT_EQ(manager->getXPReward(3), 10);
  EXPECT_EQ(manager->getXPReward(4), 20);
  EXPECT_EQ(manager->getXPReward(9), 40);
  EXPECT_EQ(manager->getMaxLevel(), 5);
  EXPECT_EQ(manager->getNextLevelXP(0), 100);
  EXPECT_EQ(manager->getNextLevelXP(4), 500);
  EXPECT_EQ(manager->getNextLevelXP(5), 0) << "nothing to gather at the top";
  EXPECT_EQ(manager->getNextLevelXP(-1), 0) << "nothing read before the table";
}

TEST_F(AdvancementTest, BadTablesFailWithTheirMessages) {
  struct Case {
    const char* name;
    bool reward;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"reward gap", true, "1,5\n2,6\n4,8\n", "XP rewared table has out-of-order or missing values in the left column"},
      {"reward three fields", true, "1,5,6\n", "Could not parse xp reward table"},
      {"reward not a number", true, "1,5x\n", "Could not parse xp reward table"},
      {"level order", false, "1,0\n3,100\n", "Level/XP table has missing or out-or-order entries"},
      {"level text", false, "one,0\n", "Could not parse level XP table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenAdvancementNugget> reader = qenAdvancementNugget::_instantiateRef();
    EXPECT_FALSE(c.reward ? reader->readRewardTable(c.text) : reader->readLevelTable(c.text));
    EXPECT_TRUE(loggedAt(c.message, LogSevError));
  }
  igSmartPointer<qenAdvancementNugget> reader = qenAdvancementNugget::_instantiateRef();
  EXPECT_TRUE(reader->readLevelTable("7,0\n8,50\n")) << "only consecutive: the starting level is not used";
  EXPECT_EQ(reader->_levelXP->get(1), 50);
}

TEST_F(AdvancementTest, StartingShipsFillFromTheirLevelUpAndRowsOutsideTheTableAreSkipped) {
  igSmartPointer<igStringRefList> ships = nugget->readStartingShips("1,Sloop\n4,Brig\n-2,Wreck\n9,Galleon\n", "f.csv");
  ASSERT_NE(ships, nullptr);
  ASSERT_EQ(ships->getCount(), 6);
  EXPECT_EQ(ships->get(0), nullptr) << "levels below the first row stay empty";
  EXPECT_STREQ(ships->get(1), "Sloop");
  EXPECT_STREQ(ships->get(3), "Sloop");
  EXPECT_STREQ(ships->get(4), "Brig");
  EXPECT_STREQ(ships->get(5), "Brig");
  EXPECT_TRUE(loggedAt("Row 3 in the CSV file 'f.csv' has level -2 outside the level table", LogSevError));
  EXPECT_TRUE(loggedAt("Row 4 in the CSV file 'f.csv' has level 9 outside the level table", LogSevError));
  EXPECT_EQ(nugget->readStartingShips("1,Sloop\n2\n", "g.csv"), nullptr);
  EXPECT_TRUE(loggedAt("Row 2 in the CSV file 'g.csv' does not have the correct number of fields", LogSevError));

  manager->_startingShips[qenEnums::CAREER_NAVY] = ships;
  EXPECT_STREQ(manager->getStartingShip(qenEnums::CAREER_NAVY, 40), "Brig");
  EXPECT_EQ(manager->getStartingShip(qenEnums::CAREER_NAVY, -1), nullptr);
}

TEST_F(AdvancementTest, LevelChangesGrantAndTakeSkillPointsOnTheirParity) {
  character->assignNewLevel(2);
  manager->setLevel(character.get(), nullptr, 5);
  EXPECT_EQ(character->getLevel(), 5);
  EXPECT_EQ(character->getAvailableFunds(qenEnums::SHIP_SKILL_POINTS), 2) << "levels 3 and 5";
  EXPECT_EQ(character->getAvailableFunds(qenEnums::AVATAR_SKILL_POINTS), 1) << "level 4";
  manager->setLevel(character.get(), nullptr, 2);
  EXPECT_EQ(character->getAvailableFunds(qenEnums::SHIP_SKILL_POINTS), 0);
  EXPECT_EQ(character->getAvailableFunds(qenEnums::AVATAR_SKILL_POINTS), 0);

  int avatar = 0;
  int ship = 0;
  manager->getSkillPointsForLevel(10, &avatar, &ship);
  EXPECT_EQ(avatar, 5);
  EXPECT_EQ(ship, 5);
}

TEST_F(AdvancementTest, XPIsMultipliedRoundedUpRaisesOneLevelAtATimeAndIsNotKeptAtTheTop) {
  character->assignNewLevel(1);
  character->_generalXPMult = 1.5f;
  manager->addXP(character.get(), nullptr, 7, qenEnums::XP_SOURCE_MISSION, nullptr);
  EXPECT_EQ(character->getXP(), 11) << "ceil of 10.5";
  character->_generalXPMult = 1.0f;
  manager->addXP(character.get(), nullptr, -50, qenEnums::XP_SOURCE_ADMIN, nullptr);
  EXPECT_EQ(character->getXP(), 0) << "never below 0, never multiplied";
  EXPECT_TRUE(loggedAt("Unknown XP source in addXP", LogSevError));

  manager->addXP(character.get(), nullptr, 450, qenEnums::XP_SOURCE_KILL, nullptr);
  EXPECT_EQ(character->getLevel(), 2) << "one level per call";
  EXPECT_EQ(character->getXP(), 250) << "the rest is kept";
  manager->addXP(character.get(), nullptr, 50, qenEnums::XP_SOURCE_KILL, nullptr);
  EXPECT_EQ(character->getLevel(), 3) << "the kept rest lifts the character at the next gain";
  EXPECT_EQ(character->getXP(), 0);

  character->assignNewLevel(4);
  character->assignNewXP(0);
  manager->addXP(character.get(), nullptr, 900, qenEnums::XP_SOURCE_KILL, nullptr);
  EXPECT_EQ(character->getLevel(), 5);
  EXPECT_EQ(character->getXP(), 0) << "reaching the top keeps nothing";
  manager->addXP(character.get(), nullptr, 30, qenEnums::XP_SOURCE_KILL, nullptr);
  EXPECT_EQ(character->getXP(), 0);
}

TEST_F(AdvancementTest, PercentXPUsesTheMissionLevelWhenGiven) {
  manager->getConfig()->_standardXPPercent = 0.5f;
  character->assignNewLevel(0);
  manager->addPercentXP(character.get(), nullptr, 0.1f, qenEnums::XP_SOURCE_PERCENT_RESULT, 3);
  EXPECT_EQ(character->getXP(), 20) << "0.5 x 0.1 x 400";
  EXPECT_TRUE(loggedAt("addPercentXP: using mission level 3", LogSevInfo));
}

TEST_F(AdvancementTest, TheFreeSkillDescriptionNamesTheSkillsWithSeparators) {
  igSmartPointer<qenInventoryTypeList> skills = qenInventoryTypeList::_instantiateRef();
  for (const char* name : {"Parry", "Volley"}) {
    igSmartPointer<qenSkillType> type = qenSkillType::_instantiateRef();
    type->setName(name);
    skills->append(type.get());
  }
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  manager->populateFreeSkillClientEventDesc(skills.get(), desc.get());
  EXPECT_EQ(desc->getCount(), 5) << "two skills, two separators, the count";
}

TEST_F(AdvancementTest, TheSkillNuggetRefusesOneCooldownHashUnderTwoNames) {
  igSmartPointer<qenNamedStaticList> skills = qenNamedStaticList::_instantiateRef();
  auto add = [&](const char* name, const char* category, uint32_t hash) {
    igSmartPointer<qenSkillType> type = qenSkillType::_instantiateRef();
    type->setName(name);
    type->_cooldownCategory = category;
    type->_cooldownCategoryHash = hash;
    skills->append(type.get());
  };
  add("A", "", 0);
  add("B", "", 0);
  add("C", "Cannons", 5);
  add("D", "Cannons", 5);
  add("E", "Sails", 6);
  EXPECT_TRUE(qenSkillNugget::checkCooldownCategories(skills.get()));
  add("F", "cannons", 5);
  EXPECT_FALSE(qenSkillNugget::checkCooldownCategories(skills.get()));
  EXPECT_TRUE(
      loggedAt("Two skills found with the same cooldown category hash (5) but with different string (Cannons and "
               "cannons) ",
               LogSevError));
}

std::string sampleText(const char* relative) {
  std::ifstream in(std::string(VEXIL_SOURCE_DIR "/data/data/") + relative);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(AdvancementTest, TheSampleTablesAndListsRead) {
  igSmartPointer<qenAdvancementNugget> reader = qenAdvancementNugget::_instantiateRef();
  ASSERT_TRUE(reader->readRewardTable(sampleText("advancement/xpReward.csv")));
  ASSERT_TRUE(reader->readLevelTable(sampleText("advancement/xpLevel.csv")));
  EXPECT_EQ(reader->_minimumDiff, -3);
  igSmartPointer<igStringRefList> ships = reader->readStartingShips(sampleText("advancement/fallback_navy.csv"), "n");
  ASSERT_NE(ships, nullptr);
  EXPECT_STREQ(ships->get(2), "Sloop");
  EXPECT_STREQ(ships->get(5), "Brig");
  manager->_invalidCombatantListsNation[qenEnums::PIRATE] =
      qenAdvancementNugget::readNameList(sampleText("ship/invalidLists/invalid_pirate.txt"));
  manager->_invalidCombatantListsCareer[qenEnums::CAREER_FREETRADER] =
      qenAdvancementNugget::readNameList(sampleText("ship/invalidLists/invalid_freetrader.txt"));
  EXPECT_FALSE(manager->isValidCombatant("fortress", qenEnums::PIRATE, qenEnums::CAREER_FREETRADER));
  EXPECT_FALSE(manager->isValidCombatant("GALLEON", qenEnums::PIRATE, qenEnums::CAREER_FREETRADER));
  EXPECT_TRUE(manager->isValidCombatant("Brig", qenEnums::PIRATE, qenEnums::CAREER_FREETRADER));
}

}  // namespace advancementManagerTest
