// The AI configuration read from "data\ai\ai.ini", its defaults, the rudder curve and level
// ranges, and the personalities' checks and state-indexed readers.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/ai/qenAIConfig.h"
#include "GameModel/encounters/ai/qenAIPersonality.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"
#include "platform/engine/system/igReport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace aiConfigTest {

// Puts the configuration singleton back as it was.
class ConfigScope {
 public:
  ConfigScope() : _saved(g_pAIConfig) {}
  ~ConfigScope() { g_pAIConfig = _saved; }

 private:
  igSmartPointer<qenAIConfig> _saved;
};

// The game folder with "data/ai/ai.ini" holding `text`.
void writeIni(const TempDir& dir, const std::string& text) {
  std::filesystem::create_directories(dir.file("data/ai"));
  dir.write("data/ai/ai.ini", text);
}

std::vector<std::string> errorsOf(LogItemSeverityLevel severity, int32_t category) {
  std::vector<std::string> out;
  for (const CapturedLine& line : LogCapture::lines())
    if (line.severity == severity && line.category == category) out.push_back(line.text);
  return out;
}

}  // namespace aiConfigTest

TEST(AIConfig, ReadsTheSectionWithItsLocalOverrideAndSortsTheHandledEvents) {
  libGameModel_arkRegister();
  LogCapture log;
  aiConfigTest::ConfigScope restore;
  TempDir dir;
  aiConfigTest::writeIni(dir,
                         "[AI]\n"
                         "handledEventNames = ShipDestroyed  CannonFiring CombatBegin\n"
                         "rudderChoices = 5 1 3 7\n"
                         "TTDMinSampleTime = 1 2 3 4 5 6\n"
                         "attackSlotCount = 8\n"
                         "minCannonState = CANNON_AIM\n"
                         "pathfindUseSmoothing = 0 1 0 1\n"
                         "shipMaxSpeedPercentages = 0 0.25 0.5 1\n");
  dir.write("data/ai/ai_local.ini", "[AI]\nattackSlotCount = 9\n");
  GamePathScope scope(dir.path());
  qenAIConfig::init();
  qenAIConfig* config = qenAIConfig::getInstance();
  ASSERT_NE(config, nullptr);
  EXPECT_STREQ(config->getName(), "AI");
  EXPECT_EQ(config->getAttackSlotCount(), 9u);
  EXPECT_EQ(config->getMinCannonState(), qenEnums::CANNON_AIM);
  EXPECT_EQ(config->getRudderChoices(qenEnums::ACTOR_SAILINGMAP), 7);
  EXPECT_TRUE(config->getPathfindUseSmoothing(qenEnums::ACTOR_FORT));
  EXPECT_FALSE(config->getPathfindUseSmoothing(qenEnums::ACTOR_AVATAR));
  EXPECT_FLOAT_EQ(config->getShipMaxSpeedPercentage(qenEnums::SPEED_MEDIUM), 0.5f);
  // Level ranges by truncating division: 49 is range 4, 50 and -10 range 5.
  EXPECT_FLOAT_EQ(config->getTTDMinSampleTime(49), 5.0f);
  EXPECT_FLOAT_EQ(config->getTTDMinSampleTime(50), 6.0f);
  EXPECT_FLOAT_EQ(config->getTTDMinSampleTime(-10), 6.0f);
  EXPECT_FLOAT_EQ(config->getTTDMinSampleTime(-9), 1.0f);

  const igUnsignedIntList* ids = config->getHandledEvents();
  ASSERT_EQ(ids->getCount(), 3);
  EXPECT_LT(ids->get(0), ids->get(1));
  EXPECT_LT(ids->get(1), ids->get(2));
  for (const char* name : {"ShipDestroyed", "cannonfiring", "COMBATBEGIN"})
    EXPECT_TRUE(config->isEventHandled(makeStringID(name))) << name;
  for (const char* name : {"CombatEnd", "Fidget", ""}) EXPECT_FALSE(config->isEventHandled(makeStringID(name))) << name;

  qenAIConfig::cleanup();
  EXPECT_EQ(qenAIConfig::getInstance(), nullptr);
}

TEST(AIConfig, WithoutTheFileKeepsItsDefaultsAndReportsTheEngineError) {
  libGameModel_arkRegister();
  LogCapture log;
  aiConfigTest::ConfigScope restore;
  TempDir dir;
  GamePathScope scope(dir.path());
  std::vector<std::string> reports;
  static std::vector<std::string>* sink = nullptr;
  sink = &reports;
  igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction([](int, const char* text) {
    sink->push_back(text);
    return 0;
  });
  qenAIConfig::init();
  igReportHandler::setReportHandlerFunction(previous);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].rfind("Failed loading file \"", 0), 0u) << reports[0];
  EXPECT_NE(reports[0].find("ai.ini\"."), std::string::npos) << reports[0];

  const qenAIConfig* config = qenAIConfig::getInstance();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->getMinCannonState(), qenEnums::CANNON_READY);
  EXPECT_EQ(config->getAttackSlotCount(), 12u);
  EXPECT_FLOAT_EQ(config->getMinAttackSlotRadiusM(), 1.3f);
  EXPECT_FLOAT_EQ(config->getGoodEscortDistanceMult(), 0.5f);
  EXPECT_EQ(config->getDebugFriendListLimit(), 3);
  EXPECT_TRUE(config->getCountSpawnsWhenCalculatingOSShipLevel());
  for (int type = 0; type < qenEnums::ACTOR_TYPE_MAX; ++type) {
    const auto t = static_cast<qenEnums::ACTOR_TYPE>(type);
    EXPECT_EQ(config->getTargetSelectionInterval(t), 0.0f);
    EXPECT_EQ(config->getAttackLimit(t), 0);
    EXPECT_EQ(config->getPathfindShapeRadius(t), 0.0f);
    EXPECT_FALSE(config->getPathfindUseSmoothing(t));
  }
  EXPECT_FALSE(config->isEventHandled(makeStringID("CombatBegin")));
}

TEST(AIConfig, AFileWithoutTheSectionLogsTheFatalLineAndHandlesNoEvent) {
  libGameModel_arkRegister();
  LogCapture log;
  aiConfigTest::ConfigScope restore;
  TempDir dir;
  aiConfigTest::writeIni(dir, "[Other]\nhandledEventNames = CombatBegin\n");
  GamePathScope scope(dir.path());
  qenAIConfig::init();
  EXPECT_EQ(aiConfigTest::errorsOf(LogSevFatal, Log::Configuration),
            (std::vector<std::string>{"Failed to find config section named AI in registry",
                                      "Unable to read AI configuration"}))
      << LogCapture::dump();
  EXPECT_FALSE(qenAIConfig::getInstance()->isEventHandled(makeStringID("CombatBegin")));
}

TEST(AIConfig, RudderPercentFollowsTheCubicAndLevelRangesTruncate) {
  libGameModel_arkRegister();
  igSmartPointer<qenAIConfig> config = qenAIConfig::_instantiateRef();
  config->_rudderChoices[qenEnums::ACTOR_SHIP] = 5;
  config->_rudderChoices[qenEnums::ACTOR_FORT] = 1;
  const struct {
    int choice;
    float expected;
  } curve[] = {{0, 0.0f}, {1, 0.4375f}, {2, 0.5f}, {3, 0.5625f}, {4, 1.0f}};
  for (const auto& c : curve)
    EXPECT_NEAR(config->getRudderPercent(c.choice, qenEnums::ACTOR_SHIP), c.expected, 1e-6f) << c.choice;
  for (int choice : {0, 1, 3}) EXPECT_EQ(config->getRudderPercent(choice, qenEnums::ACTOR_FORT), 0.0f);

  const struct {
    int level;
    qenEnums::AILevelRange range;
  } levels[] = {
      {-9, qenEnums::AI_LEVEL_RANGE_0},   {0, qenEnums::AI_LEVEL_RANGE_0},    {9, qenEnums::AI_LEVEL_RANGE_0},
      {10, qenEnums::AI_LEVEL_RANGE_10},  {49, qenEnums::AI_LEVEL_RANGE_40},  {50, qenEnums::AI_LEVEL_RANGE_50},
      {127, qenEnums::AI_LEVEL_RANGE_50}, {-10, qenEnums::AI_LEVEL_RANGE_50}, {-128, qenEnums::AI_LEVEL_RANGE_50}};
  for (const auto& l : levels)
    EXPECT_EQ(qenAIConfig::levelRangeForLevel(static_cast<int8_t>(l.level)), l.range) << l.level;
}

TEST(AIConfig, IndexesOutsideTheTablesAnswerZeroAndAreLogged) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenAIConfig> config = qenAIConfig::_instantiateRef();
  for (int i = 0; i < 4; ++i) config->_attackLimit[i] = 7;
  config->_avatarMinSpeedPercentages[0] = 0.5f;
  EXPECT_EQ(config->getAttackLimit(qenEnums::ACTOR_NONE), 0);
  EXPECT_EQ(config->getAttackLimit(qenEnums::ACTOR_TYPE_MAX), 0);
  EXPECT_EQ(config->getAvatarMinSpeedPercentage(qenEnums::SPEED_UNKNOWN), 0.0f);
  EXPECT_GE(LogCapture::count(LogSevAssert), 3);
}

// --- personalities -----------------------------------------------------------------------------------

TEST(AIPersonality, DefaultsFailExactlyFourChecksInOrder) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenAIPersonality> personality = qenAIPersonality::_instantiateRef();
  personality->setName("Brute");
  EXPECT_FALSE(personality->validate());
  EXPECT_EQ(aiConfigTest::errorsOf(LogSevError, Log::AI),
            (std::vector<std::string>{
                "Personality Brute is not using a valid base state (AI_STATE_UNKNOWN).",
                "Personality Brute is not using a valid default hostile state (AI_STATE_UNKNOWN).",
                "Personality Brute has a total hostile weight (_hostileDistWeight + _hostileYawWeight + "
                "_hostileDirWeight) of 0.990000.",
                "Personality Brute has a total boarding weight (_boardingDistWeight + _boardingHeadingWeight + "
                "_boardingMatchHeadingWeight + _boardingMatchSpeedWeight) of 1.150000"}));
}

namespace aiConfigTest {

// A personality that passes every check.
igSmartPointer<qenAIPersonality> validPersonality() {
  igSmartPointer<qenAIPersonality> p = qenAIPersonality::_instantiateRef();
  p->setName("Calm");
  p->_baseState = qenEnums::AI_STATE_IDLE;
  p->_defaultHostileState = qenEnums::AI_STATE_ATTACKING;
  p->_hostileYawWeight = 0.5f;
  p->_hostileDistanceWeight = 0.25f;
  p->_hostileDirWeight = 0.25f;
  p->_boardingDistanceWeight = 0.7f;
  p->_boardingHeadingWeight = 0.1f;
  p->_boardingMatchHeadingWeight = 0.15f;
  p->_boardingMatchSpeedWeight = 0.05f;
  p->_idleReactionRangeM = p->_movingReactionRangeM = p->_patrolReactionRangeM = p->_escortReactionRangeM =
      p->_workingReactionRangeM = 1000.0f;
  return p;
}

}  // namespace aiConfigTest

TEST(AIPersonality, EachCheckFailsOnItsOwnAndGuardsAsWritten) {
  libGameModel_arkRegister();
  LogCapture log;
  ASSERT_TRUE(aiConfigTest::validPersonality()->validate()) << LogCapture::dump();
  const struct {
    const char* what;
    void (*change)(qenAIPersonality&);
    const char* message;  // null: the change passes
  } cases[] = {
      {"delay", [](qenAIPersonality& p) { p._skillUseDelayMin = 2.0f; },
       "Skill use delay min is greater than max in personality Calm"},
      {"negative range", [](qenAIPersonality& p) { p._patrolReactionRangeM = -1.0f; },
       "Patrol reaction range is less than 0 in personality Calm"},
      // Check 7 is guarded by the disregard range, check 8 by the moving range itself.
      {"idle beyond zero disregard",
       [](qenAIPersonality& p) {
         p._activeDisregardRangeM = 0.0f;
         p._idleReactionRangeM = 2000.0f;
         p._movingReactionRangeM = p._patrolReactionRangeM = p._escortReactionRangeM = p._workingReactionRangeM = 0.0f;
       },
       nullptr},
      {"moving beyond zero disregard",
       [](qenAIPersonality& p) {
         p._activeDisregardRangeM = 0.0f;
         p._idleReactionRangeM = p._patrolReactionRangeM = p._escortReactionRangeM = p._workingReactionRangeM = 0.0f;
         p._movingReactionRangeM = 2000.0f;
       },
       "Moving reaction range is greater than active disregard range in personality Calm"},
      {"idle at disregard", [](qenAIPersonality& p) { p._idleReactionRangeM = 1500.0f; },
       "Idle reaction range is greater than active disregard range in personality Calm"},
      {"hate equal", [](qenAIPersonality& p) { p._workingReactionHate = p._activeDisregardHate = 4.0f; },
       "Working reaction hate is less than active disregard hate in personality Calm"},
      {"hate zero", [](qenAIPersonality& p) { p._activeDisregardHate = 4.0f; }, nullptr},
      {"ideal range order", [](qenAIPersonality& p) { p._idealMinTargetRangeMult = 1.5f; },
       "The minimum ideal range is greater than the maximum ideal range in personality Calm"},
      {"buffer", [](qenAIPersonality& p) { p._idealTargetRangeMultBuffer = 0.01f; },
       "The maximum ideal range plus buffer is outside of cannon range in personality Calm"},
      {"base state moving", [](qenAIPersonality& p) { p._baseState = qenEnums::AI_STATE_MOVING; },
       "Personality Calm is not using a valid base state (AI_STATE_MOVING)."},
      {"anchor", [](qenAIPersonality& p) { p._minAnchorDistM = 2000.0f; },
       "Personality Calm has a minAnchorDistM (2000.000000) > maxAnchorDistM (1000.000000)."},
      {"moving weights", [](qenAIPersonality& p) { p._movingPathDistanceWeight = 0.5f; },
       "Personality Calm has a total moving weight (_movingPathDistanceWeight + _movingGoalDistanceWeight + "
       "_movingHeadingWeight) of 1.100000"},
      {"friendly NaN", [](qenAIPersonality& p) { p._allyHeadingWeight = std::nanf(""); },
       "Personality Calm has a total friendly weight (_allyHeadingWeight + _allyDistanceWeight) of nan"},
      {"NaN range passes", [](qenAIPersonality& p) { p._escortReactionRangeM = std::nanf(""); }, nullptr},
  };
  for (const auto& c : cases) {
    LogCapture::clear();
    igSmartPointer<qenAIPersonality> p = aiConfigTest::validPersonality();
    c.change(*p);
    const bool valid = p->validate();
    const std::vector<std::string> errors = aiConfigTest::errorsOf(LogSevError, Log::AI);
    if (c.message == nullptr) {
      EXPECT_TRUE(valid) << c.what << "\n" << LogCapture::dump();
    } else {
      EXPECT_FALSE(valid) << c.what;
      EXPECT_EQ(errors, std::vector<std::string>{c.message}) << c.what;
    }
  }
}

TEST(AIPersonality, StateReadersAnswerTheirFieldsAndLogOtherStates) {
  libGameModel_arkRegister();
  LogCapture log;
  igSmartPointer<qenAIPersonality> p = aiConfigTest::validPersonality();
  p->_escortReactionRangeM = 321.0f;
  p->_patrolReactionHate = 7.0f;
  p->_spotHateValue = 2.0f;
  p->_attackHateValues[qenAIConfig::AI_VICTIM_TYPE_FRIENDLY] = 3.0f;
  p->_boardHateValues[qenAIConfig::AI_VICTIM_TYPE_SELF] = 4.0f;
  p->_AI_STATE_ESCORTING_WAITING_Weights[qenEnums::APF_ANCHOR] = 0.75f;
  p->_AI_STATE_WORKING_AimPriority[2] = qenEnums::AIM_SAILS;
  p->_AI_STATE_MOVING_MinMovementSpeed = qenEnums::SPEED_SLOW;

  EXPECT_EQ(p->getReactionRangeM(qenEnums::AI_STATE_ESCORTING_WAITING), 321.0f);
  EXPECT_EQ(p->getReactionHate(qenEnums::AI_STATE_PATROLLING), 7.0f);
  EXPECT_EQ(p->getHateValue(qenAIConfig::AI_HATE_SPOTTED, qenAIConfig::AI_VICTIM_TYPE_FRIENDLY), 2.0f);
  EXPECT_EQ(p->getHateValue(qenAIConfig::AI_HATE_ATTACKING, qenAIConfig::AI_VICTIM_TYPE_FRIENDLY), 3.0f);
  EXPECT_EQ(p->getHateValue(qenAIConfig::AI_HATE_BOARDING, qenAIConfig::AI_VICTIM_TYPE_SELF), 4.0f);
  EXPECT_EQ(p->getHateValue(qenAIConfig::AI_HATE_MAX, qenAIConfig::AI_VICTIM_TYPE_SELF), 0.0f);
  EXPECT_EQ(p->getAPFWeight(qenEnums::AI_STATE_ESCORTING_WAITING, qenEnums::APF_ANCHOR), 0.75f);
  EXPECT_EQ(p->getAimPriority(qenEnums::AI_STATE_WORKING, 2), qenEnums::AIM_SAILS);
  EXPECT_EQ(p->getMinMovementSpeed(qenEnums::AI_STATE_MOVING), qenEnums::SPEED_SLOW);
  EXPECT_EQ(p->getMaxMovementSpeed(qenEnums::AI_STATE_MOVING), qenEnums::SPEED_FAST);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 0);

  EXPECT_EQ(p->getReactionHate(qenEnums::AI_STATE_ATTACKING), 0.0f);
  EXPECT_TRUE(
      LogCapture::contains("Trying to get reaction hate for aggressive state AI_STATE_ATTACKING, in personality Calm"))
      << LogCapture::dump();
  // States and indexes outside the tables answer 0 instead of reading past them.
  LogCapture::clear();
  EXPECT_EQ(p->getAPFWeight(qenEnums::AI_STATE_UNKNOWN, qenEnums::APF_ANCHOR), 0.0f);
  EXPECT_EQ(p->getAPFWeight(qenEnums::AI_STATE_IDLE, qenEnums::APF_TYPE_MAX), 0.0f);
  EXPECT_EQ(p->getAimPriority(qenEnums::AI_STATE_MAX, 0), qenEnums::AIM_HULL);
  EXPECT_EQ(p->getMinMovementSpeed(qenEnums::AI_STATE_UNKNOWN), qenEnums::SPEED_STOPPED);
  EXPECT_EQ(LogCapture::count(LogSevAssert), 4);
}
