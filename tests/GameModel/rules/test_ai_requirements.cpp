// The AI-state requirements over a table of contexts and negation, a ship's group strength, and
// the group-strength ratio between two ships or a ship and an open-sea battle with its LIMIT text
// and format keys.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenAdHocInfo.h"
#include "GameModel/rules/qenAIRequirements.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/views/qenBattleMarker.h"
#include "platform/engine/core/igDataList.h"
#include "tests/GameModel/world/CombatRuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace aiRequirementsTest {

template <class T>
igSmartPointer<T> made() {
  return T::_instantiateRef();
}

TEST(AIRequirementsRegistration, EachClassHasItsBaseFieldsAndDefaults) {
  libGameModel_arkRegister();
  const std::vector<ClassShape> shapes = {
      {&qenReqAIState::getClassMetaSafe, "qenReqAIState", "qenRequirement", false, {"_aiState:igEnumMetaField"}},
      {&qenReqAIArmed::getClassMetaSafe, "qenReqAIArmed", "qenRequirement", false, {}},
      {&qenReqAICanGrapple::getClassMetaSafe, "qenReqAICanGrapple", "qenRequirement", false, {}},
      {&qenReqAITargetRep::getClassMetaSafe, "qenReqAITargetRep", "qenRequirement", false, {}},
      {&qenReqGroupStrength::getClassMetaSafe,
       "qenReqGroupStrength",
       "qenNumericRequirement",
       false,
       {"_groupStrength:igIntMetaField"}},
      {&qenReqGroupStrengthRatio::getClassMetaSafe, "qenReqGroupStrengthRatio", "qenRequirement", false, {}},
  };
  for (const ClassShape& shape : shapes) expectClassShape(shape);

  igSmartPointer<qenReqGroupStrength> strength = qenReqGroupStrength::_instantiateRef();
  EXPECT_EQ(strength->getGroupStrength(), -1);
  EXPECT_EQ(strength->getOperation(), OP_GREATER);
  EXPECT_EQ(strength->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_EQ(made<qenReqAICanGrapple>()->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_EQ(made<qenReqGroupStrengthRatio>()->getDisplaySetting(), REQ_FAILURE_DISPLAY);
  EXPECT_EQ(made<qenReqAIState>()->getAiState(), qenEnums::AI_STATE_UNKNOWN);
}

class AIRequirements : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    previousConfig = g_pCombatConfig;
    parameters = qenRuleParametersCache::createContext();
  }
  void TearDown() override {
    parameters = nullptr;
    g_pCombatConfig = previousConfig;
    GameModelTest::TearDown();
  }
  // Open-sea and reinforcement tables with one bucket from strength 0.
  void useRatios(float openSea, float reinforcement) {
    g_pCombatConfig = qenCombatConfig::_instantiateRef();
    g_pCombatConfig->_openSeaEngageGSRBucketList = oneBucket(openSea);
    g_pCombatConfig->_adhocReinforcementGSRBucketList = oneBucket(reinforcement);
  }
  static igSmartPointer<qenGroupStrengthRatioBucketList> oneBucket(float ratio) {
    igSmartPointer<igIntList> keys = igIntList::_instantiateRef();
    keys->append(0);
    igSmartPointer<igFloatList> values = igFloatList::_instantiateRef();
    values->append(ratio);
    return qenGroupStrengthRatioBucketList::create(keys.get(), values.get());
  }
  igSmartPointer<qenTestCombatRuleShip> ship(int strength, bool player) {
    igSmartPointer<qenTestCombatRuleShip> made = qenTestCombatRuleShip::_instantiateRef();
    made->setGroupStrength(strength);
    made->player = player;
    return made;
  }

  igSmartPointer<qenCombatConfig> previousConfig;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(AIRequirements, AIStatesNeedAnAIAndFailWithTheirOwnCodes) {
  igSmartPointer<qenReqAIState> state = qenReqAIState::_instantiateRef();
  state->setAiState(qenEnums::AI_STATE_ATTACKING);
  igSmartPointer<qenReqAIArmed> armed = qenReqAIArmed::_instantiateRef();
  igSmartPointer<qenReqAICanGrapple> grapple = qenReqAICanGrapple::_instantiateRef();
  igSmartPointer<qenReqAITargetRep> reputation = qenReqAITargetRep::_instantiateRef();
  struct Case {
    const char* name;
    qenRequirement* requirement;
    bool isAI, armed, negated;
    qenEnums::AIStateType aiState;
    Error expected;
  };
  const Case cases[] = {
      {"state of no AI", state.get(), false, false, false, qenEnums::AI_STATE_ATTACKING, ErrorCode::RequirementInvalid},
      {"state held", state.get(), true, false, false, qenEnums::AI_STATE_ATTACKING, ErrorCode::None},
      {"other state", state.get(), true, false, false, qenEnums::AI_STATE_IDLE, ErrorCode::AIWrongState},
      {"state held, negated", state.get(), true, false, true, qenEnums::AI_STATE_ATTACKING, ErrorCode::AIWrongState},
      {"other state, negated", state.get(), true, false, true, qenEnums::AI_STATE_IDLE, ErrorCode::None},
      {"armed", armed.get(), true, true, false, qenEnums::AI_STATE_IDLE, ErrorCode::None},
      {"unarmed", armed.get(), true, false, false, qenEnums::AI_STATE_IDLE, ErrorCode::AINotArmed},
      {"armed, negated", armed.get(), true, true, true, qenEnums::AI_STATE_IDLE, ErrorCode::AIWrongState},
      {"armed, no AI", armed.get(), false, true, false, qenEnums::AI_STATE_IDLE, ErrorCode::RequirementInvalid},
      {"grapple", grapple.get(), true, true, false, qenEnums::AI_STATE_IDLE, ErrorCode::Generic},
      {"grapple, negated", grapple.get(), true, true, true, qenEnums::AI_STATE_IDLE, ErrorCode::None},
      {"grapple, no AI", grapple.get(), false, true, true, qenEnums::AI_STATE_IDLE, ErrorCode::RequirementInvalid},
      {"reputation", reputation.get(), true, false, false, qenEnums::AI_STATE_IDLE, ErrorCode::Generic},
      {"reputation, negated", reputation.get(), true, false, true, qenEnums::AI_STATE_IDLE, ErrorCode::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parameters->setIsAI(c.isAI);
    parameters->setAiArmed(c.armed);
    parameters->setAiState(c.aiState);
    c.requirement->setNegated(c.negated);
    EXPECT_EQ(c.requirement->validateAndTest(parameters.get()), c.expected);
  }
  EXPECT_STREQ(state->getDescriptionInternal().c_str(), "AI state AI_STATE_ATTACKING");
}

TEST_F(AIRequirements, GroupStrengthCountsOnlyOpenSeaShips) {
  igSmartPointer<qenReqGroupStrength> strength = qenReqGroupStrength::_instantiateRef();
  igSmartPointer<qenTestCombatRuleShip> weak = ship(0, true);
  igSmartPointer<qenTestControlledObject> avatar = qenTestControlledObject::_instantiateRef();
  struct Case {
    qenControlledZoneObject* actor;
    int32_t limit;
    Error expected;
  };
  const Case cases[] = {
      {weak.get(), -1, ErrorCode::None},   {avatar.get(), -1, ErrorCode::None},   {nullptr, -1, ErrorCode::None},
      {weak.get(), 0, ErrorCode::Generic}, {avatar.get(), 0, ErrorCode::Generic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.actor == weak.get() ? "ship" : "other") << " than " << c.limit);
    parameters->setControlledObj(c.actor);
    strength->setGroupStrength(c.limit);
    EXPECT_EQ(strength->validateAndTest(parameters.get()), c.expected);
  }
  weak->setGroupStrength(12);
  parameters->setControlledObj(weak.get());
  EXPECT_EQ(strength->validateAndTest(parameters.get()), ErrorCode::None);
  EXPECT_STREQ(strength->getDescriptionInternal().c_str(), "Group strength must be > than 0");
}

TEST_F(AIRequirements, TheRatioBetweenTwoShipsAndItsText) {
  useRatios(1.5f, 2.0f);
  igSmartPointer<qenReqGroupStrengthRatio> ratio = qenReqGroupStrengthRatio::_instantiateRef();
  igSmartPointer<qenTestCombatRuleShip> mine = ship(10, true);
  parameters->setControlledObj(mine.get());
  struct Case {
    int theirs;
    bool player;
    Error expected, negated;
    const char* key;
  };
  const Case cases[] = {
      {10, true, ErrorCode::None, ErrorCode::GroupStrengthTooClose, "requirements^qenReqGroupStrengthRatio_target"},
      {15, true, ErrorCode::None, ErrorCode::GroupStrengthTooClose, "requirements^qenReqGroupStrengthRatio_self"},
      {16, true, ErrorCode::GroupStrengthTooFar, ErrorCode::None, "requirements^qenReqGroupStrengthRatio_self"},
      {6, true, ErrorCode::GroupStrengthTooFar, ErrorCode::None, "requirements^qenReqGroupStrengthRatio_target"},
      {40, false, ErrorCode::None, ErrorCode::GroupStrengthTooClose, "requirements^qenReqGroupStrengthRatio_self"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "10 against " << c.theirs << (c.player ? " player" : " NPC"));
    igSmartPointer<qenTestCombatRuleShip> theirs = ship(c.theirs, c.player);
    parameters->setTargetObj(theirs.get());
    ratio->setNegated(false);
    const Error error = ratio->validateAndTest(parameters.get());
    EXPECT_EQ(error, c.expected);
    ratio->setNegated(true);
    EXPECT_EQ(ratio->validateAndTest(parameters.get()), c.negated);
    ratio->setNegated(false);
    igSmartPointer<qenStringKeyDesc> text = ratio->getLocalizedDescription(parameters.get(), error, "");
    ASSERT_TRUE(text);
    EXPECT_STREQ(text->getFormat(), c.key);
    ASSERT_NE(text->findByName("LIMIT"), nullptr);
    EXPECT_STREQ(text->findByName("LIMIT")->getFormat(), "150%");
  }
  EXPECT_STREQ(ratio->getDescriptionInternal().c_str(),
               "Target must be attackable according to group strength ratio rules.");
}

TEST_F(AIRequirements, TheRatioAgainstABattleAndWhatItCannotJudge) {
  useRatios(1.5f, 2.25f);
  igSmartPointer<qenReqGroupStrengthRatio> ratio = qenReqGroupStrengthRatio::_instantiateRef();
  igSmartPointer<qenTestCombatRuleShip> mine = ship(10, true);
  parameters->setControlledObj(mine.get());

  igSmartPointer<qenBattleMarker> marker = qenBattleMarker::_instantiateRef();
  parameters->setTargetObj(marker.get());
  EXPECT_EQ(ratio->validateAndTest(parameters.get()), ErrorCode::GroupStrengthTooFar) << "a marker without a battle";
  marker->setAdHocInfo(made<qenAdHocInfo>().get());
  EXPECT_EQ(ratio->validateAndTest(parameters.get()), ErrorCode::None) << "a battle without PvP";
  igSmartPointer<qenStringKeyDesc> text = ratio->getLocalizedDescription(parameters.get(), ErrorCode::None, "");
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->getFormat(), "requirements^qenReqGroupStrengthRatio_battle");
  ASSERT_NE(text->findByName("LIMIT"), nullptr);
  EXPECT_STREQ(text->findByName("LIMIT")->getFormat(), "225%");

  // Neither a ship nor a battle, or no ship of one's own: nothing to judge and nothing to say.
  igSmartPointer<qenTestZoneObject> rock = qenTestZoneObject::_instantiateRef();
  parameters->setTargetObj(rock.get());
  EXPECT_EQ(ratio->validateAndTest(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(ratio->test(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_FALSE(ratio->getLocalizedDescription(parameters.get(), ErrorCode::RequirementInvalid, ""));
  igSmartPointer<qenStringKeyDesc> bare = qenStringKeyDesc::create("unchanged", true, false);
  ratio->addLocalizedArgs(bare.get(), parameters.get());
  EXPECT_STREQ(bare->getFormat(), "unchanged");
  EXPECT_EQ(bare->getCount(), 0);
  parameters->setControlledObj(nullptr);
  parameters->setTargetObj(marker.get());
  EXPECT_EQ(ratio->validate(parameters.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(ratio->test(parameters.get()), ErrorCode::RequirementInvalid);
}

}  // namespace aiRequirementsTest
