// Reward results: gold rounding in single precision, the money notices as sent, removal by
// magnitude with its own requirement, skill points both ways, mission levels for percentage
// experience, PvP states, cooldowns by name, and the fixed answers and texts of every kind.
#include <climits>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "CharacterRuleTestSupport.h"
#include "GameModel/missions/qenMissionStage.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenCharacterRewards.h"
#include "RuleTestSupport.h"
#include "tests/GameModel/character/FactionTestSupport.h"

namespace Zez::Qen {

class qenTestRuleStage : public qenMissionStage {
  IG_DECLARE_CLASS(qenTestRuleStage, qenMissionStage)
};
IG_IMPLEMENT_CLASS(qenTestRuleStage, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRuleStage)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace characterRewardsTest {

class CharacterRewardsTest : public CharacterRuleTest {
 protected:
  void SetUp() override {
    CharacterRuleTest::SetUp();
    character->setLocalId(3);
    listener = qenTestCharacterListener::_instantiateRef();
    character->addListener(listener);
    listener->packets.clear();
  }
  void TearDown() override {
    character->removeListener(listener);
    listener = nullptr;
    CharacterRuleTest::TearDown();
  }

  // The one notice sent since the last call: its event and its "AMOUNT".
  std::pair<std::string, std::string> takeNotice() {
    EXPECT_EQ(listener->packets.size(), 1u);
    if (listener->packets.size() != 1) return {};
    const std::string bytes = listener->packets[0];
    listener->packets.clear();
    CPackedData reader(bytes.data(), static_cast<int>(bytes.size()));
    reader.GetUint8();
    EXPECT_EQ(reader.GetUint32(), 0xAD9D0A3Du) << "ShowClientNotification";
    const std::string event = reader.GetString();
    igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
    description->unpack(&reader);
    EXPECT_EQ(reader.GetInt64(), int64_t{-1}) << "no zone object";
    const qenStringKeyDesc* amount = description->findByName("AMOUNT");
    return {event, amount && amount->getFormat() ? amount->getFormat() : "<none>"};
  }

  igSmartPointer<qenTestCharacterListener> listener;
};

TEST_F(CharacterRewardsTest, GoldIsRoundedUpFromAHundredthInSinglePrecision) {
  const struct {
    float multiplier;
    int32_t amount;
    int64_t awarded;
  } cases[] = {
      {1.0f, 100, 100},
      {1.25f, 10, 13},
      {1.5f, 3, 5},
      {1.0f, 0, 0},
      {0.5f, 3, 2},
      {2.0f, -5, -9},              // 2 × -5 + 0.99 truncates toward zero; refused by the funds
      {1.0f, 16777217, 16777216},  // 2^24 + 1 has no single-precision form
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.multiplier) + " x " + std::to_string(c.amount));
    character->setDbRewardMult(c.multiplier);
    character->setShipMoney(1000);
    igSmartPointer<qenResAwardMoney> award = qenResAwardMoney::_instantiateRef();
    award->setAmount(c.amount);
    EXPECT_EQ(award->getRewardAmount(c.multiplier), c.awarded);
    ASSERT_EQ(award->validate(context.get()), ErrorCode::None);
    EXPECT_EQ(award->apply(context.get()), ErrorCode::None);
    EXPECT_EQ(character->getShipMoney(), c.awarded > 0 ? 1000 + c.awarded : 1000);
    EXPECT_EQ(takeNotice(), std::make_pair(std::string("MoneyAwarded"), std::to_string(c.awarded)));
  }
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(fresh<qenResAwardMoney>()->validate(empty.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(fresh<qenResAwardMoney>()->apply(empty.get()), ErrorCode::RequirementInvalid);
}

TEST_F(CharacterRewardsTest, RemovalTakesTheMagnitudeAndShowsTheAmountAsStored) {
  character->setShipMoney(3'000'000'000);
  const struct {
    int32_t amount;
    int64_t left;
    int32_t asked;
  } cases[] = {
      {-50, 2'999'999'950, 50},
      {50, 2'999'999'900, 50},
      {INT_MIN, 2'999'999'900 - 2'147'483'648LL, INT_MAX},  // the magnitude in 64 bits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    igSmartPointer<qenResRemoveMoney> remove = qenResRemoveMoney::_instantiateRef();
    remove->setAmount(c.amount);
    EXPECT_EQ(remove->apply(context.get()), ErrorCode::None);
    EXPECT_EQ(character->getShipMoney(), c.left);
    EXPECT_EQ(takeNotice(), std::make_pair(std::string("MoneyRemoved"), std::to_string(c.amount)));
    igSmartPointer<qenRequirement> intrinsic = remove->getIntrinsicRequirement();
    auto* money = qenReqMoney::dynamicCast(intrinsic.get());
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->getAmount(), c.asked);
    EXPECT_EQ(money->getOperation(), OP_GREATEREQUALS);
  }
  // More than is available: refused by the funds, the notice still goes.
  character->setShipMoney(10);
  igSmartPointer<qenResRemoveMoney> remove = qenResRemoveMoney::_instantiateRef();
  remove->setAmount(20);
  EXPECT_EQ(remove->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(character->getShipMoney(), 10);
  EXPECT_EQ(takeNotice().first, "MoneyRemoved");
}

TEST_F(CharacterRewardsTest, SkillPointsMissionLevelsPvPAndCooldowns) {
  character->setShipSkillPoints(10);
  character->setAvatarSkillPoints(10);
  igSmartPointer<qenResAwardSkillPoints> points = qenResAwardSkillPoints::_instantiateRef();
  points->_numShipSkillPoints = 3;
  points->_numAvatarSkillPoints = -2;
  EXPECT_EQ(points->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(character->getShipSkillPoints(), 13);
  EXPECT_EQ(character->getAvatarSkillPoints(), 8);
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(points->validate(empty.get()), ErrorCode::ResultInvalid);

  igSmartPointer<qenResPercentXP> percent = qenResPercentXP::_instantiateRef();
  EXPECT_EQ(percent->copyRuleParams(context.get()), ErrorCode::Generic) << "no active mission";
  igSmartPointer<qenTestRuleStage> stage = qenTestRuleStage::_instantiateRef();
  stage->setMissionLevel(12);
  context->setActiveMission(stage.get());
  EXPECT_EQ(percent->copyRuleParams(context.get()), ErrorCode::None);
  EXPECT_EQ(percent->getMissionLevel(), 12);

  igSmartPointer<qenTestRuleShip> ship = qenTestRuleShip::_instantiateRef();
  igSmartPointer<qenResAdjustPVP> pvp = qenResAdjustPVP::_instantiateRef();
  EXPECT_EQ(pvp->validate(context.get()), ErrorCode::RequirementInvalid) << "no ship";
  context->setControlledObj(ship.get());
  EXPECT_EQ(pvp->validate(context.get()), ErrorCode::RequirementInvalid) << "PVP_MINUS";
  pvp->setPvpState(qenEnums::PVP_MAX);
  EXPECT_EQ(pvp->validate(context.get()), ErrorCode::RequirementInvalid);
  pvp->setPvpState(qenEnums::PVP_PLUS);
  EXPECT_EQ(pvp->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(pvp->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(pvp->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(ship->getPVPStateCount(qenEnums::PVP_PLUS), 2);
  pvp->setIncrement(false);
  EXPECT_STREQ(pvp->getDescription().c_str(), "Decrementing PvP state PVP_PLUS");
  EXPECT_EQ(pvp->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(ship->getPVPStateCount(qenEnums::PVP_PLUS), 1);

  SoftEnumScope::add("CooldownCategories", {"Cannons", "Boarding"});
  qenAdvancementManager::s_cooldownCategories = qenSoftEnum::findEnum("CooldownCategories");
  igSmartPointer<qenResSetCooldownTime> start = qenResSetCooldownTime::_instantiateRef();
  EXPECT_EQ(start->validate(context.get()), ErrorCode::Generic) << "no category named";
  start->setCooldownCategory("Sails");
  EXPECT_EQ(start->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(start->apply(context.get()), ErrorCode::Generic) << "a category the list lacks";
  igSmartPointer<qenResClearCooldown> clear = qenResClearCooldown::_instantiateRef();
  clear->setCooldownCategory("Boarding");
  EXPECT_EQ(clear->validate(empty.get()), ErrorCode::Generic);
  EXPECT_EQ(clear->apply(context.get()), ErrorCode::None);
}

TEST_F(CharacterRewardsTest, EveryKindHasItsFixedAnswersAndTexts) {
  FactionScope factions;
  factions.addFaction("Crown", qenEnums::ENGLAND, false);
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenResAdjustFactionStanding> standing = qenResAdjustFactionStanding::_instantiateRef();
  EXPECT_EQ(standing->validate(context.get()), ErrorCode::RequirementInvalid) << "no faction named";
  standing->setFactionName("Crown");
  standing->setFactionPoints(2.5f);
  EXPECT_EQ(standing->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(standing->validate(empty.get()), ErrorCode::RequirementInvalid);

  igSmartPointer<qenResTurncoat> turncoat = qenResTurncoat::_instantiateRef();
  turncoat->setSideName("Rebels");
  turncoat->prefixNames("E1_");
  igSmartPointer<qenResSetSkillList> skillList = qenResSetSkillList::_instantiateRef();
  skillList->setSkillListFile("gunner.xml");
  EXPECT_EQ(skillList->getControlType(), qenEnums::ACTOR_AVATAR);
  igSmartPointer<qenResRespec> respec = qenResRespec::_instantiateRef();
  igSmartPointer<qenResSetCooldownTime> cooldown = qenResSetCooldownTime::_instantiateRef();
  cooldown->setCooldownCategory("Cannons");
  cooldown->setCooldownTime(2.5f);
  igSmartPointer<qenResClearCooldown> clear = qenResClearCooldown::_instantiateRef();
  clear->setCooldownCategory("Cannons");
  igSmartPointer<qenResPercentXP> percent = qenResPercentXP::_instantiateRef();
  percent->setMultiplier(0.25f);

  const std::string tail = ". Group, Any Completion, , Pri 1";
  const struct {
    igSmartPointer<qenResult> result;
    Error withCharacter;
    Error without;
    std::string description;
  } rows[] = {
      {igSmartPointer<qenResult>(fresh<qenResAwardMoney>().get()), ErrorCode::None, ErrorCode::RequirementInvalid,
       "Award 1 money" + tail},
      {igSmartPointer<qenResult>(fresh<qenResRemoveMoney>().get()), ErrorCode::None, ErrorCode::RequirementInvalid,
       "Remove 0 money" + tail},
      {igSmartPointer<qenResult>(fresh<qenResAwardXP>().get()), ErrorCode::None, ErrorCode::RequirementInvalid,
       "Add 1 experience" + tail},
      {igSmartPointer<qenResult>(percent.get()), ErrorCode::None, ErrorCode::RequirementInvalid,
       "Add percent XP * 0.25" + tail},
      {igSmartPointer<qenResult>(fresh<qenResAwardSkillPoints>().get()), ErrorCode::None, ErrorCode::ResultInvalid,
       "Award 0 ship skill points and 0 avatar skill points" + tail},
      {igSmartPointer<qenResult>(fresh<qenResAwardFreeSkills>().get()), ErrorCode::None, ErrorCode::RequirementInvalid,
       "Reward free skills" + tail},
      {igSmartPointer<qenResult>(respec.get()), ErrorCode::None, ErrorCode::Generic, "Preform a RT_All Respec" + tail},
      {igSmartPointer<qenResult>(skillList.get()), ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Set skill list to gunner.xml"},
      {igSmartPointer<qenResult>(standing.get()), ErrorCode::None, ErrorCode::RequirementInvalid,
       "Add 2.50 faction points" + tail},
      {igSmartPointer<qenResult>(turncoat.get()), ErrorCode::RequirementInvalid, ErrorCode::RequirementInvalid,
       "Join side E1_Rebels"},
      {igSmartPointer<qenResult>(cooldown.get()), ErrorCode::None, ErrorCode::Generic,
       "Set cooldown category Cannons to 2.50 seconds."},
      {igSmartPointer<qenResult>(clear.get()), ErrorCode::None, ErrorCode::Generic,
       "Clears cooldown category Cannons."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.description);
    EXPECT_EQ(row.result->getResultType(), RES_ZONE);
    EXPECT_EQ(row.result->validate(context.get()), row.withCharacter);
    EXPECT_EQ(row.result->validate(empty.get()), row.without);
    EXPECT_EQ(ruleText(row.result->getDescription()), row.description);
  }
  EXPECT_EQ(skillList->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(turncoat->apply(context.get()), ErrorCode::None);
}

}  // namespace characterRewardsTest
