// A character's capabilities, its per-list load-rule bookkeeping, its faction standings with the
// awards for kills, missions, results and game masters, and the player-versus-player flags.
#include <memory>
#include <string>
#include <vector>

#include "CharacterTestSupport.h"
#include "FactionTestSupport.h"
#include "ModelBase/config/qenChatConfig.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterStandingTest {

bool standingLogged(const std::string& part) {
  for (const CapturedLine& line : LogCapture::lines())
    if (line.text.find(part) != std::string::npos) return true;
  return false;
}

std::vector<int> loadRules(const qenCharacter* c) {
  std::vector<int> out;
  for (int i = 0; i < c->getIdListCount(); ++i) out.push_back(c->getMpListIdToIdLastRuleChecked()->get(i));
  return out;
}

class CharacterStandingTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    factionScope = std::make_unique<FactionScope>();
    character = makeCharacter();
    character->setNation(qenEnums::ENGLAND);
    character->assignNewLevel(20);
  }

  void TearDown() override {
    character = nullptr;
    factionScope.reset();
    CharacterTest::TearDown();
  }

  // Factions outlive the characters that stand with them, as in a running process.
  std::unique_ptr<FactionScope> factionScope;
  igSmartPointer<qenCharacter> character;
};

TEST_F(CharacterStandingTest, LoadRuleListsGrowWithTheFlagsFillAndKeepStoredEntries) {
  struct Step {
    bool set;  // setIdLastRuleChecked(index, value) when true, else getIdLastRuleChecked(index, flag)
    int index;
    int valueOrFlag;
    int expectedReturn;  // for gets
    std::vector<int> after;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"get with the flag fills -2, then a stored entry wins over the fill",
       {{false, 3, 1, -2, {-2, -2, -2, -2}}, {false, 0, 0, -2, {-2, -2, -2, -2}}}},
      {"get without the flag fills -1", {{false, 1, 0, -1, {-1, -1}}}},
      {"a negative get answers 0 and grows nothing", {{false, -1, 1, 0, {}}}},
      {"set grows with -1 and stores", {{true, 2, 7, 0, {-1, -1, 7}}}},
      {"a negative set changes nothing", {{true, -1, 5, 0, {}}}},
      {"set inside the list overwrites only that entry",
       {{false, 2, 1, -2, {-2, -2, -2}}, {true, 1, 9, 0, {-2, 9, -2}}, {false, 1, 0, 9, {-2, 9, -2}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenCharacter> fresh = makeCharacter();
    for (const Step& s : c.steps) {
      if (s.set) {
        fresh->setIdLastRuleChecked(s.index, s.valueOrFlag);
      } else {
        EXPECT_EQ(fresh->getIdLastRuleChecked(s.index, s.valueOrFlag != 0), s.expectedReturn);
      }
      EXPECT_EQ(loadRules(fresh.get()), s.after);
    }
  }
}

TEST_F(CharacterStandingTest, CapabilitiesAreLowerCaseWordsAndLanguagesFollowTheNationName) {
  EXPECT_FALSE(character->canAuctionEverywhere());
  character->getSkillCapabilities()->addString("AuctionEverywhere");
  EXPECT_TRUE(character->canAuctionEverywhere());

  igSmartPointer<qenChatConfig> previous = qenChatConfig::getInstance();
  igSmartPointer<qenChatConfig> chat = qenChatConfig::_instantiateRef();
  chat->_languageRestrictions = true;
  qenChatConfig::initialize(chat.get());
  EXPECT_TRUE(character->canUnderstandChat(qenEnums::ENGLAND)) << "own nation needs no capability";
  EXPECT_FALSE(character->canUnderstandChat(qenEnums::SPAIN));
  character->getSkillCapabilities()->addString("langSPAIN");
  EXPECT_TRUE(character->canUnderstandChat(qenEnums::SPAIN));
  EXPECT_FALSE(character->canUnderstandChat(qenEnums::FRANCE));
  chat->_languageRestrictions = false;
  EXPECT_TRUE(character->canUnderstandChat(qenEnums::FRANCE)) << "no restrictions: everyone understands";
  qenChatConfig::initialize(previous.get());
}

TEST_F(CharacterStandingTest, StandingsAreMadeOncePerFactionAndStrayOnesGo) {
  FactionScope& factions = *factionScope;
  factions.addFaction("brNational", qenEnums::ENGLAND, true);
  factions.addFaction("traders", qenEnums::UNKNOWN_NATION, false);
  igSmartPointer<qenFactionStanding> stray = qenFactionStanding::_instantiateRef();
  character->getFactionStandings()->append(stray.get(), false);
  character->initializeFactionStandings();
  character->initializeFactionStandings();
  ASSERT_EQ(character->getActiveFactionCount(), 2);
  EXPECT_STREQ(character->getFactionStandings()->get(0)->getFaction()->getName(), "brNational");
  EXPECT_STREQ(character->getFactionStandings()->get(1)->getFaction()->getName(), "traders");
  EXPECT_NE(character->getFactionStanding("TRADERS"), nullptr);
  EXPECT_EQ(character->getFactionPoints("unknown"), 0.0F);
}

TEST_F(CharacterStandingTest, AwardsSkipZeroNonUpdatingAndForeignNationalFactionsAndHoldTheLimits) {
  FactionScope& factions = *factionScope;
  struct Case {
    const char* name;
    qenEnums::Nation nation;
    bool national;
    bool updating;
    float start;
    float points;
    float expected;
  };
  const Case cases[] = {
      {"ordinary award", qenEnums::UNKNOWN_NATION, false, true, 5.0F, 20.0F, 25.0F},
      {"a loss", qenEnums::UNKNOWN_NATION, false, true, 5.0F, -20.0F, -15.0F},
      {"zero points", qenEnums::UNKNOWN_NATION, false, true, 5.0F, 0.0F, 5.0F},
      {"non-updating faction", qenEnums::UNKNOWN_NATION, false, false, 5.0F, 20.0F, 5.0F},
      {"foreign national faction", qenEnums::SPAIN, true, true, 5.0F, 20.0F, 5.0F},
      {"own national faction", qenEnums::ENGLAND, true, true, 5.0F, 20.0F, 25.0F},
      {"held at the maximum", qenEnums::UNKNOWN_NATION, false, true, 990.0F, 50.0F, 1000.0F},
      {"held at the minimum", qenEnums::UNKNOWN_NATION, false, true, -990.0F, -50.0F, -1000.0F},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenFaction> faction = factions.addFaction(("f" + std::to_string(n++)).c_str(), c.nation, c.national);
    faction->setUpdateStanding(c.updating);
    qenFactionStanding* standing = character->addFactionStanding(faction.get());
    standing->setPoints(c.start, character.get());
    LogCapture::lines().clear();
    character->awardFactionPoints(standing, c.points, false, "Test");
    EXPECT_FLOAT_EQ(character->getFactionPoints(standing), c.expected);
    const bool refused = c.expected == c.start;
    EXPECT_EQ(standingLogged("is NOT being awarded"), refused) << log.dump();
  }
  character->awardFactionPoints(nullptr, 5.0F, true, "Test");
  EXPECT_TRUE(standingLogged("Should never have a NULL faction standing, inside qenCharacter::awardFactionPoints()"));
}

TEST_F(CharacterStandingTest, KillAwardsFollowTheRelationLevelAndMultipliers) {
  FactionScope& factions = *factionScope;
  igSmartPointer<qenFaction> pirates = factions.addFaction("pirates", qenEnums::PIRATE, false);
  igSmartPointer<qenFaction> navy = factions.addFaction("navy", qenEnums::UNKNOWN_NATION, false);
  struct Case {
    const char* name;
    float relation;
    float victimLossMult;
    float killMult;
    float killMod;
    bool lossesOnly;
    bool represented;
    float expected;
  };
  // Victim level 10.
  const Case cases[] = {
      {"positive relation times the kill multiplier", 2.0F, 1.0F, 1.5F, 0.0F, false, true, 30.0F},
      {"negative relation times the victim's loss multiplier", -2.0F, 3.0F, 1.5F, 0.0F, false, true, -60.0F},
      {"negative times negative becomes positive and meets the kill multiplier", -2.0F, -1.0F, 1.5F, 0.0F, false, true,
       30.0F},
      {"the kill modifier is added last", 0.0F, 1.0F, 1.0F, -4.0F, false, true, -4.0F},
      {"an award of exactly 0 is skipped", 1.0F, 1.0F, 1.0F, -10.0F, false, true, 0.0F},
      {"losses only skips a gain", 2.0F, 1.0F, 1.0F, 0.0F, true, true, 0.0F},
      {"losses only keeps a loss", -2.0F, 1.0F, 1.0F, 0.0F, true, true, -20.0F},
      {"a victim representing no faction gives nothing", 2.0F, 1.0F, 1.0F, 5.0F, false, false, 0.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenCharacter> killer = makeCharacter();
    killer->setNation(qenEnums::ENGLAND);
    killer->_fpKillMult = c.killMult;
    killer->_fpKillMod = c.killMod;
    qenFactionStanding* standing = killer->addFactionStanding(navy.get());
    navy->setFactionRelationAwardMult("pirates", c.relation);
    igSmartPointer<qenCharacter> victim = makeCharacter();
    victim->assignNewLevel(10);
    victim->_fpLossKillMult = c.victimLossMult;
    if (c.represented) victim->getCaptainInfo()->setRepresentedFaction(pirates.get());
    killer->awardKillFactionPoints(victim.get(), c.lossesOnly);
    EXPECT_FLOAT_EQ(killer->getFactionPoints(standing), c.expected);
  }
}

TEST_F(CharacterStandingTest, MissionResultAndGameMasterAwards) {
  FactionScope& factions = *factionScope;
  igSmartPointer<qenFaction> navy = factions.addFaction("navy", qenEnums::UNKNOWN_NATION, false);
  qenFactionStanding* standing = character->addFactionStanding(navy.get());
  character->_fpRewardMult = 2.0F;
  character->awardMissionFactionPoints("Escort", navy.get(), 10.0F);
  EXPECT_FLOAT_EQ(character->getFactionPoints(standing), 20.0F) << "gains are multiplied";
  character->awardResultFactionPoints("navy", -5.0F);
  EXPECT_FLOAT_EQ(character->getFactionPoints(standing), 15.0F) << "losses are not";
  character->setFactionPointsGM(standing, -250.0F);
  EXPECT_FLOAT_EQ(character->getFactionPoints(standing), -250.0F);
  character->setFactionPointsGM(standing, 5000.0F);
  EXPECT_FLOAT_EQ(character->getFactionPoints(standing), 1000.0F) << "held within the limits";
  character->setFactionPointsGM(nullptr, 5.0F);
}

TEST_F(CharacterStandingTest, ReputationComesFromTheOwnNationalFactionOrIsNeutral) {
  FactionScope& factions = *factionScope;
  qenFactionManager::sm_manager->setConfig(nullptr);
  EXPECT_EQ(character->getPlayerFactionReputation(), qenEnums::FR_NEUTRAL);
  EXPECT_TRUE(standingLogged("couldn't find faction manager config; assuming character"));
  qenFactionManager::sm_manager->setConfig(factions.config.get());
  igSmartPointer<qenFaction> national = factions.addFaction("brNational", qenEnums::ENGLAND, true);
  qenFactionStanding* standing = character->addFactionStanding(national.get());
  const std::pair<float, qenEnums::FACTION_REP> cases[] = {
      {950.0F, qenEnums::FR_CELEBRATED}, {600.0F, qenEnums::FR_LOVED},     {0.0F, qenEnums::FR_NEUTRAL},
      {-300.0F, qenEnums::FR_NEUTRAL},   {-301.0F, qenEnums::FR_DISLIKED}, {-950.0F, qenEnums::FR_HATED},
  };
  for (const auto& [points, rep] : cases) {
    standing->setPoints(points, character.get());
    EXPECT_EQ(character->getPlayerFactionReputation(), rep) << points;
  }
}

TEST_F(CharacterStandingTest, PvPFlagsSwitchOnceAndFollowTheReputationAfterAnAward) {
  character->setVoluntaryPersistentPvP(true);
  EXPECT_TRUE(character->getPvPFlag());
  LogCapture::lines().clear();
  character->setVoluntaryPersistentPvP(true);
  EXPECT_TRUE(standingLogged("Ignoring qenCharacter::setVoluntaryPersistentPvP true. Flag already set to that value."));
  character->setVoluntaryPersistentPvP(false);
  EXPECT_FALSE(character->getPvPFlag());
  character->setHatedIFFEffect(false);
  EXPECT_TRUE(standingLogged("Ignoring qenCharacter::setHatedIFFEffect(false). Flag already set to that value."));

  FactionScope& factions = *factionScope;
  FactionScope::installNational(0.0F);
  igSmartPointer<qenFaction> national = factions.addFaction("brNational", qenEnums::ENGLAND, true);
  qenFactionStanding* standing = character->addFactionStanding(national.get());
  character->awardFactionPoints(standing, -950.0F, false, "Test");
  EXPECT_TRUE(character->getMasterEffects()->hasEffect("PVPForcedMissionPlus")) << "hated: forced PvP";
  EXPECT_TRUE(character->getMasterEffects()->hasEffect("HatedColorOverride"));
  character->awardFactionPoints(standing, 950.0F, false, "Test");
  EXPECT_FALSE(character->getPvPFlag());
  EXPECT_FALSE(character->getMasterEffects()->hasEffect("HatedColorOverride"));
}

}  // namespace characterStandingTest
