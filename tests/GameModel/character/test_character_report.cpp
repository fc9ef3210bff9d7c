// The daily-mission reset, traitor reports (who may report, what the traitor loses and the loss
// cap), the traitor tax penalty and the administrators' report of a character.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "BaseKit/text/qenString.h"
#include "CharacterTestSupport.h"
#include "FactionTestSupport.h"
#include "tests/GameModel/rules/SoftEnumScope.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterReportTest {

constexpr int64_t kNow = 1'700'000'000;

class CharacterReportTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    factionScope = std::make_unique<FactionScope>();
    SoftEnumScope::add("daily_mission", {"convoy", "escort"});
    SoftEnumScope::add("other", {"kept"});
    character = makeCharacter();
    character->setNation(qenEnums::ENGLAND);
    character->assignNewLevel(20);
  }
  void TearDown() override {
    character = nullptr;
    factionScope.reset();
    CharacterTest::TearDown();
  }

  // An English player with the national faction standing at `points`.
  igSmartPointer<qenCharacter> player(float points) {
    igSmartPointer<qenCharacter> c = makeCharacter();
    c->setNation(qenEnums::ENGLAND);
    c->assignNewLevel(20);
    c->addFactionStanding(national.get())->setPoints(points, c.get());
    return c;
  }

  // Factions outlive the characters that stand with them, as in a running process.
  std::unique_ptr<FactionScope> factionScope;
  SoftEnumScope softEnums;
  igSmartPointer<qenFaction> national;
  igSmartPointer<qenCharacter> character;
};

TEST_F(CharacterReportTest, DailyMissionsResetOncePerServerResetAndOnlyReportClearedFlags) {
  struct Case {
    const char* name;
    int64_t lastReset;
    int64_t serverReset;
    bool flagSet;
    bool expected;
    int64_t storedAfter;
  };
  const Case cases[] = {
      {"no server reset: always resets to now + 60", kNow + 5000, 0, true, true, kNow + 60},
      {"no server reset and nothing to clear", 0, 0, false, false, kNow + 60},
      {"a reset already seen is ignored", 1000, 1000, true, false, 1000},
      {"a reset after the last one clears", 999, 1000, true, true, 1060},
      {"a reset after the last one with nothing to clear", 999, 1000, false, false, 1060},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenCharacter> fresh = makeCharacter();
    fresh->setLastDailyMissionReset(c.lastReset);
    fresh->getFlagSet()->setFlagValue("other", "kept", true);
    fresh->getFlagSet()->setFlagValue("daily_mission", "convoy", c.flagSet);
    EXPECT_EQ(fresh->expireDailyMissions(c.serverReset, kNow), c.expected);
    EXPECT_EQ(fresh->getLastDailyMissionReset(), c.storedAfter);
    EXPECT_FALSE(fresh->getFlagSet()->doesGroupHaveFlagsSet("daily_mission") && c.expected);
    EXPECT_TRUE(fresh->getFlagSet()->doesGroupHaveFlagsSet("other"));
  }
  igSmartPointer<qenCharacter> twice = makeCharacter();
  twice->getFlagSet()->setFlagValue("daily_mission", "convoy", true);
  EXPECT_TRUE(twice->expireDailyMissions(1000, kNow));
  twice->getFlagSet()->setFlagValue("daily_mission", "convoy", true);
  EXPECT_FALSE(twice->expireDailyMissions(1000, kNow)) << "the same server reset never clears twice";
}

TEST_F(CharacterReportTest, WhoMayReportATraitorInTheRulesOrder) {
  national = factionScope->addFaction("brNational", qenEnums::ENGLAND, true);
  EXPECT_EQ(character->canReportTraitors(kNow), ErrorCode::Generic) << "no national configuration";
  qenNationalFactionSharedConfig* config = FactionScope::installNational(25.0F);
  igSmartPointer<qenCharacter> reporter = player(0.0F);
  reporter->restartReportTraitorCooldown(kNow - 30 * 60);
  EXPECT_EQ(reporter->canReportTraitors(kNow), ErrorCode::None) << "exactly the cooldown is enough";
  EXPECT_EQ(reporter->canReportTraitors(kNow - 1), ErrorCode::CooldownTimeNotOver);
  reporter->getFactionStanding("brNational")->setPoints(-950.0F, reporter.get());
  EXPECT_EQ(reporter->canReportTraitors(kNow), ErrorCode::FactionRankTooLow) << "a hated reporter";
  reporter->assignNewLevel(9);
  EXPECT_EQ(reporter->canReportTraitors(kNow), ErrorCode::LevelTooLow) << "level before reputation";
  config->_reportTraitorEnabled = false;
  EXPECT_EQ(reporter->canReportTraitors(kNow), ErrorCode::Disabled);
}

TEST_F(CharacterReportTest, ATraitorLosesPointsUpToTheCapWithinTheLimitPeriod) {
  national = factionScope->addFaction("brNational", qenEnums::ENGLAND, true);
  FactionScope::installNational(25.0F);
  struct Case {
    const char* name;
    float lossCount;
    int64_t capTime;
    float expectedLoss;
    float countAfter;
    int64_t capTimeAfter;
  };
  // Cap 100 per 60 minutes; each report costs 25.
  const Case cases[] = {
      {"below the cap", 10.0F, 0, 25.0F, 35.0F, 0},
      {"reaching the cap exactly", 75.0F, 0, 25.0F, 100.0F, 0},
      {"over the cap: only the rest, the count restarts and the cap time is stamped", 90.0F, 0, 10.0F, 0.0F, kNow},
      {"inside the limit period: nothing, the count restarts", 40.0F, kNow - 60 * 60, 0.0F, 0.0F, kNow - 60 * 60},
      {"just after the limit period", 40.0F, kNow - 60 * 60 - 1, 25.0F, 65.0F, kNow - 60 * 60 - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenCharacter> traitor = player(0.0F);
    igSmartPointer<qenCharacter> reporter = player(0.0F);
    traitor->_playerFactionRepLossCount = c.lossCount;
    traitor->_playerFactionMaxRepLostTime = c.capTime;
    EXPECT_FLOAT_EQ(traitor->handleTraitorReport(reporter.get(), "sank my sloop", kNow), c.expectedLoss);
    EXPECT_FLOAT_EQ(traitor->getFactionPoints("brNational"), -c.expectedLoss);
    EXPECT_FLOAT_EQ(traitor->_playerFactionRepLossCount, c.countAfter);
    EXPECT_EQ(traitor->_playerFactionMaxRepLostTime, c.capTimeAfter);
    EXPECT_EQ(traitor->_lastReportedAsTraitorTime, kNow) << "stamped even when nothing is lost";
    EXPECT_EQ(reporter->_lastReportTraitorTime, kNow) << "the reporter's cooldown restarts";
  }
  EXPECT_EQ(character->handleTraitorReport(nullptr, "x", kNow), 0.0F);
}

TEST_F(CharacterReportTest, ATraitorOfANationWithoutReputationFactionLosesNothing) {
  national = factionScope->addFaction("brNational", qenEnums::ENGLAND, true);
  FactionScope::installNational(25.0F);
  igSmartPointer<qenCharacter> reporter = player(0.0F);
  igSmartPointer<qenCharacter> dutch = makeCharacter();
  dutch->setNation(qenEnums::DUTCH);
  EXPECT_EQ(dutch->handleTraitorReport(reporter.get(), "x", kNow), 0.0F);
  EXPECT_EQ(reporter->_lastReportTraitorTime, 0) << "an ignored report restarts no cooldown";
}

TEST_F(CharacterReportTest, TheTaxPenaltyAppliesOnlyToTheOwnNation) {
  national = factionScope->addFaction("brNational", qenEnums::ENGLAND, true);
  log.lines().clear();
  EXPECT_EQ(character->getTaxRatePenalty(qenEnums::SPAIN), 0.0F);
  EXPECT_TRUE(log.lines().empty()) << "another nation consults nothing";
  EXPECT_EQ(character->getTaxRatePenalty(qenEnums::ENGLAND), 0.0F);
  EXPECT_EQ(LogCapture::count(LogSevWarning), 1);
  qenNationalFactionSharedConfig* config = FactionScope::installNational(25.0F);
  config->_reportTraitorHatedTaxIncrease = 0.2F;
  igSmartPointer<qenCharacter> hated = player(-950.0F);
  EXPECT_FLOAT_EQ(hated->getTaxRatePenalty(qenEnums::ENGLAND), 0.2F);
  config->_reportTraitorEnablePenalties = false;
  EXPECT_EQ(hated->getTaxRatePenalty(qenEnums::ENGLAND), 0.0F);
}

TEST_F(CharacterReportTest, TheReportOfAnEmptyCharacterIsExact) {
  // The report writes local times: pin the zone and put it back afterwards.
  const char* zone = std::getenv("TZ");
  const std::optional<std::string> previousZone = zone ? std::optional<std::string>(zone) : std::nullopt;
  setenv("TZ", "UTC", 1);
  tzset();

  // A new character as its class makes it: the fields' defaults, no ships, nothing held.
  igSmartPointer<qenCharacter> empty = makeCharacter();
  qenStringBuffer buffer;
  empty->generateReport(buffer, nullptr);
  const std::string expected =
      "Zone Character\n"
      "--------------\n"
      "\tCharacter Status: DB_CHAR_DELETED\n"
      "\tActivity:\n"
      "\t\tCreation Time: Thu Jan  1 00:00:00 1970\n"
      "\t\tLast Logout Time: Thu Jan  1 00:00:00 1970\n"
      "\tIdentity:\n"
      "\t\tFirst Name: \n"
      "\t\tLast Name: \n"
      "\t\tStarting Nation: UNKNOWN_NATION\n"
      "\t\tCurrent Nation: ENGLAND\n"
      "\t\tGender: MALE\n"
      "\t\tCareer: CAREER_UNKNOWN\n"
      "\tGeneral Stats:\n"
      "\t\tXP: 0\n"
      "\t\tLevel: 1\n"
      "\t\tCapture Deed: \n"
      "\t\tAvatar Skill Points: 0\n"
      "\t\tShip Skill Points: 0\n"
      "\tLocation:\n"
      "\t\tCurrent Zone Name: \n"
      "\t\tCurrent Zone ID: -1\n"
      "\t\tCurrent Room Name: \n"
      "\t\tCurrent Room Location: (0.000000, 0.000000, 0.000000)\n"
      "\t\tCurrent Room Heading: 0.000000\n"
      "\t\tAt Landmark: \n"
      "\t\tOpen Sea Position: (0.000000, 0.000000, 0.000000)\n"
      "\t\tEncounter Underway ID: -1\n"
      "\t\tReturn Zone Name: \n"
      "\t\tReturn Zone ID: -1\n"
      "\t\tReturn Room Name: \n"
      "\t\tReturn Placer Name: \n"
      "\t\tReturn Room Location: (0.000000, 0.000000, 0.000000)\n"
      "\t\tReturn Room Heading: 0.000000\n"
      "\t\tReturn Encounter Underway ID: -1\n"
      "\tFaction Standings:\n"
      "\t\t<Empty>\n"
      "\tInventory:\n"
      "\t\tSkills:\n\t\t\t<Empty>\n"
      "\t\tRecipes:\n\t\t\t<Empty>\n"
      "\t\tAccolades:\n\t\t\t<Empty>\n"
      "\t\tPersonal Cargo:\n\t\t\t<Empty>\n"
      "\t\tRMT Items:\n\t\t\t<Empty>\n"
      "\tShips:\n"
      "\tEconomy:\n"
      "\t\t<Empty>\n"
      "\t\tAuction Pickups:\n"
      "\t\t\t<None>\n"
      "\tFlag Set:\n"
      "\t\t<Empty>\n"
      "\tEffects:\n"
      "\t\t<Empty>\n"
      "\tZone Property Registry:\n"
      "\t\t<Empty>\n"
      "\tLoad Rules:\n"
      "\t\t<Empty>\n"
      "\n";
  EXPECT_EQ(std::string(buffer.get()), expected);

  if (previousZone)
    setenv("TZ", previousZone->c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

TEST_F(CharacterReportTest, TheReportListsStandingsEffectsFlagsPropertiesAndLoadRules) {
  national = factionScope->addFaction("brNational", qenEnums::ENGLAND, true);
  character->addFactionStanding(national.get())->setPoints(12.25F, character.get());
  character->getMasterEffects()->addEffect("PVPMissionPlus");
  character->getFlagSet()->setFlagValue("daily_mission", "convoy", true);
  character->getFlagSet()->setFlagValue("daily_mission", "escort", false);
  character->setIdLastRuleChecked(1, 42);
  qenStringBuffer buffer;
  character->generateReport(buffer, nullptr);
  const std::string text = buffer.get();
  for (const char* part :
       {"\tFaction Standings:\n\t\tbrNational - 12.2 points\n\tInventory:\n",
        "\tFlag Set:\n\t\tdaily_mission:\n\t\t\tconvoy\n\tEffects:\n\t\tPVPMissionPlus\n",
        "\tLoad Rules:\n\t\tList #1 -> Last Rule ID Run: -1\n\t\tList #2 -> Last Rule ID Run: 42\n\n"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n--- in ---\n" << text;
  }
}

TEST_F(CharacterReportTest, InitialisationCompletesTheCaptainStandingsAndEffectsAndMayRepeat) {
  national = factionScope->addFaction("brNational", qenEnums::ENGLAND, true);
  factionScope->addFaction("traders", qenEnums::UNKNOWN_NATION, false);
  character->setName("Anne", "Bonny");
  character->setGender(qenEnums::FEMALE);
  character->setDeclensionId(4);
  character->setLandmarkGoverned("Tortuga");
  character->setLocalId(7);
  character->getCaptainInfo()->setFirstName("stale");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    character->initializeCharacter();
    const qenCaptainInfo* captain = character->getCaptainInfo();
    EXPECT_STREQ(captain->getFirstName(), character->getDbFirstName());
    EXPECT_EQ(captain->getNation(), qenEnums::ENGLAND);
    EXPECT_EQ(captain->getGender(), qenEnums::FEMALE);
    EXPECT_EQ(captain->getDeclensionId(), 4);
    EXPECT_EQ(captain->getLevel(), 20);
    EXPECT_EQ(captain->getCaptainID(), character->getId());
    EXPECT_STREQ(captain->getLandmarkGoverned(), "Tortuga");
    EXPECT_EQ(character->getAvatarDesc()->getGender(), qenEnums::FEMALE);
    EXPECT_EQ(character->getActiveFactionCount(), 2) << "one standing per faction, however often";
    EXPECT_TRUE(character->getMasterEffects()->_isMasterContainer);
  }
}

igSmartPointer<qenCombatant> reportShip(const char* deed, const char* name, int lives) {
  igSmartPointer<qenCombatant> ship = qenCombatant::_instantiateRef();
  ship->setDeedName(deed);
  ship->setCombatantName(name);
  ship->setLives(lives);
  return ship;
}

// The lines of the report from "\tShips:\n" up to "\tEconomy:\n".
std::string shipsSection(const qenCharacter& character) {
  qenStringBuffer buffer;
  character.generateReport(buffer, nullptr);
  const std::string text = buffer.get();
  const size_t from = text.find("\tShips:\n");
  const size_t to = text.find("\tEconomy:\n");
  if (from == std::string::npos || to == std::string::npos) return text;
  return text.substr(from, to - from);
}

TEST_F(CharacterReportTest, TheReportDescribesTheCurrentShipAndTheDockyardExactly) {
  igSmartPointer<qenCombatant> current = reportShip("brigDeed", "Sea Wolf", 2);
  current->setState(SINKING);
  current->setIsFallbackShip(true);
  current->setDbPos(igVec2f{12.5F, -3.0F});
  current->setDbDirection(igVec2f{1.0F, 0.0F});
  current->getShipCustomization()->setFlagPattern("skull");
  current->getShipCustomization()->setSailPattern("red");
  igSmartPointer<qenInventoryType> rum = qenInventoryType::_instantiateRef();
  rum->setName("rum");
  current->getInventory()->addItem(CContainerFlogHelper("test"), rum->createUnit(5, 1).get(), 5);
  character->assignCombatant(current);

  qenGarage* garage = character->getGarage();
  garage->setCurrentLocation("Tortuga");
  garage->setValetCombatant(reportShip("sloopDeed", "Gull", 1));
  ASSERT_TRUE(garage->parkCombatant(reportShip("frigateDeed", "Hawk", 3).get(), character.get(), "Tortuga", true));

  const std::string expected =
      "\tShips:\n"
      "\t\t-- Current Ship --\n"
      "\t\tShip Type: brigDeed\n"
      "\t\tShip Name: Sea Wolf\n"
      "\t\tShip Lives: 2\n"
      "\t\tShip State: SINKING\n"
      "\t\tFallback Ship: True\n"
      "\t\tDockyard Port: \n"
      "\t\tShip Position: (12.500000, -3.000000)\n"
      "\t\tShip Heading: 1.570796\n"
      "\t\tFlag Pattern: skull\n"
      "\t\tSail Pattern: red\n"
      "\t\tCargo on Ship:\n"
      "\t\t\tName: inventory^rum, Count: 5\n"
      "\t\t-- Dockyard Info --\n"
      "\t\tCurrent Dockyard Location: Tortuga\n"
      "\t\tNum Dockyard Slots: 3\n"
      "\t\t-- Mission Docked Ship --\n"
      "\t\tShip Type: sloopDeed\n"
      "\t\tShip Name: Gull\n"
      "\t\tShip Lives: 1\n"
      "\t\tShip State: FLOATING\n"
      "\t\tFallback Ship: False\n"
      "\t\tDockyard Port: \n"
      "\t\tShip Position: (0.000000, 0.000000)\n"
      "\t\tShip Heading: 0.000000\n"
      "\t\tFlag Pattern: \n"
      "\t\tSail Pattern: \n"
      "\t\tCargo on Ship:\n"
      "\t\t\t<Empty>\n"
      "\t\t-- Docked Ship --\n"
      "\t\tShip Type: frigateDeed\n"
      "\t\tShip Name: Hawk\n"
      "\t\tShip Lives: 3\n"
      "\t\tShip State: FLOATING\n"
      "\t\tFallback Ship: False\n"
      "\t\tDockyard Port: Tortuga\n"
      "\t\tShip Position: (0.000000, 0.000000)\n"
      "\t\tShip Heading: 0.000000\n"
      "\t\tFlag Pattern: \n"
      "\t\tSail Pattern: \n"
      "\t\tCargo on Ship:\n"
      "\t\t\t<Empty>\n";
  EXPECT_EQ(shipsSection(*character), expected);
}

TEST_F(CharacterReportTest, TheShipHeadingLineShowsTheAngleOfTheStoredDirection) {
  // A heading h points along (sin h, cos h).
  struct Case {
    igVec2f direction;
    const char* line;
  };
  const Case cases[] = {
      {{0.0F, 1.0F}, "\t\tShip Heading: 0.000000\n"},  {{1.0F, 0.0F}, "\t\tShip Heading: 1.570796\n"},
      {{0.0F, -1.0F}, "\t\tShip Heading: 3.141593\n"}, {{-1.0F, 0.0F}, "\t\tShip Heading: -1.570796\n"},
      {{3.0F, 3.0F}, "\t\tShip Heading: 0.785398\n"},  {{0.0F, 0.0F}, "\t\tShip Heading: 0.000000\n"},
  };
  igSmartPointer<qenCombatant> ship = reportShip("brigDeed", "Sea Wolf", 1);
  character->assignCombatant(ship);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ship->setDbDirection(c.direction);
    EXPECT_NE(shipsSection(*character).find(c.line), std::string::npos) << shipsSection(*character);
  }
}

}  // namespace characterReportTest
