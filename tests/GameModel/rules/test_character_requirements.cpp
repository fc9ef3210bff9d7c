// Character requirements: levels over operations and negation, level gaps to a target, nations
// and the port's owner, the "landmark" faction, gold with reservations, skills owned and the
// points spent on them, cooldowns, players and genders, and every kind's defaults.
#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "CharacterRuleTestSupport.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/ports/factions/qenFactionStanding.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "RuleTestSupport.h"
#include "tests/GameModel/character/FactionTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace characterRequirementsTest {

class CharacterRequirementsTest : public CharacterRuleTest {};

// The text of the named argument of a requirement's explanation ("" when it is missing).
std::string argumentOf(qenRequirement* requirement, const qenRuleParameters* context, const char* name) {
  igSmartPointer<qenStringKeyDesc> description = requirement->getLocalizedDescription(context, ErrorCode::None, "");
  const qenStringKeyDesc* argument = description ? description->findByName(name) : nullptr;
  return argument && argument->getFormat() ? argument->getFormat() : "";
}

TEST_F(CharacterRequirementsTest, LevelFailuresFollowTheStoredOperation) {
  const struct {
    OPERATION operation;
    bool negated;
    int32_t level;
    Error expected;
    const char* modifier;
  } cases[] = {
      {OP_GREATEREQUALS, false, 10, ErrorCode::None, "_GE"},
      {OP_GREATEREQUALS, false, 9, ErrorCode::LevelTooLow, "_GE"},
      {OP_GREATER, false, 10, ErrorCode::LevelTooLow, "_GT"},
      {OP_LESSEQUALS, false, 11, ErrorCode::LevelTooHigh, "_LE"},
      {OP_LESS, false, 10, ErrorCode::LevelTooHigh, "_LT"},
      {OP_EQUALS, false, 9, ErrorCode::LevelNotEqual, "_EQ"},
      {OP_NOTEQUALS, false, 10, static_cast<Error>(-1), "_NE"},
      {OP_UNKNOWN, false, 10, ErrorCode::Generic, ""},
      {OP_GREATEREQUALS, true, 9, ErrorCode::None, "_LT"},
      {OP_GREATEREQUALS, true, 10, ErrorCode::Generic, "_LT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.operation) + (c.negated ? " negated" : "") + " at " + std::to_string(c.level));
    igSmartPointer<qenReqLevel> requirement = qenReqLevel::_instantiateRef();
    requirement->setLevel(10);
    requirement->setOperation(c.operation);
    requirement->setNegated(c.negated);
    character->assignNewLevel(c.level);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
    EXPECT_EQ(ruleText(requirement->getKeyModifier()), c.modifier);
  }
  igSmartPointer<qenReqLevel> level = qenReqLevel::_instantiateRef();
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  level->setOperation(OP_GREATEREQUALS);
  EXPECT_EQ(level->validate(empty.get()), ErrorCode::NoCharacter);
  EXPECT_EQ(level->testInternal(empty.get()), ErrorCode::NoCharacter) << "tested without what validation demands";
}

TEST_F(CharacterRequirementsTest, LevelGapsCompareCaptainLevelsWithTheTarget) {
  igSmartPointer<qenTestRuleShip> target = qenTestRuleShip::_instantiateRef();
  igSmartPointer<qenCaptainInfo> theirs = qenCaptainInfo::_instantiateRef();
  target->setCaptainInfo(theirs.get());
  context->setTargetObj(target.get());
  const struct {
    igMetaObject* meta;
    OPERATION operation;  // OP_MAX keeps the class's default
    int32_t gap;
    int32_t own, their;
    Error expected;
  } cases[] = {
      {qenReqLevelDiff::getClassMetaSafe(), OP_MAX, -1, 10, 15, ErrorCode::LevelTooFar},
      {qenReqLevelDiff::getClassMetaSafe(), OP_MAX, -1, 15, 15, ErrorCode::LevelTooFar},
      {qenReqLevelDiff::getClassMetaSafe(), OP_MAX, 5, 10, 15, ErrorCode::None},
      {qenReqLevelDiff::getClassMetaSafe(), OP_MAX, 5, 15, 10, ErrorCode::None},
      {qenReqLevelDiff::getClassMetaSafe(), OP_MAX, 5, 10, 16, ErrorCode::LevelTooFar},
      {qenReqLevelDiff::getClassMetaSafe(), OP_GREATER, 0, 10, 10, ErrorCode::LevelTooClose},
      {qenReqLevelDiff::getClassMetaSafe(), OP_EQUALS, 1, 10, 10, ErrorCode::LevelTooLow},
      {qenReqLevelDiff::getClassMetaSafe(), OP_NOTEQUALS, 0, 10, 10, static_cast<Error>(-1)},
      {qenReqLevelDiffAbove::getClassMetaSafe(), OP_GREATEREQUALS, 3, 10, 13, ErrorCode::None},
      {qenReqLevelDiffAbove::getClassMetaSafe(), OP_GREATEREQUALS, 3, 10, 12, ErrorCode::TheirLevelTooLow},
      {qenReqLevelDiffAbove::getClassMetaSafe(), OP_LESS, -3, 10, 8, ErrorCode::TheirLevelTooHigh},
      {qenReqLevelDiffBelow::getClassMetaSafe(), OP_GREATEREQUALS, 3, 13, 10, ErrorCode::None},
      {qenReqLevelDiffBelow::getClassMetaSafe(), OP_GREATEREQUALS, 3, 12, 10, ErrorCode::TheirLevelTooHigh},
      {qenReqLevelDiffBelow::getClassMetaSafe(), OP_LESSEQUALS, 1, 12, 10, ErrorCode::TheirLevelTooLow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.meta->getName()) + " " + std::to_string(c.own) + " vs " + std::to_string(c.their));
    igSmartPointer<qenReqLevelDiff> requirement =
        igSmartPointer<qenReqLevelDiff>::adopt(qenReqLevelDiff::dynamicCast(c.meta->createInstance()));
    ASSERT_TRUE(requirement);
    if (c.operation != OP_MAX) requirement->setOperation(c.operation);
    requirement->setLevelDiff(c.gap);
    character->getCaptainInfo()->setLevel(c.own);
    theirs->setLevel(c.their);
    EXPECT_EQ(requirement->validateAndTest(context.get()), c.expected);
  }
  igSmartPointer<qenReqLevelDiffAbove> above = qenReqLevelDiffAbove::_instantiateRef();
  character->getCaptainInfo()->setLevel(10);
  theirs->setLevel(8);
  EXPECT_EQ(above->getNumericValue(context.get()), -2.0);

  target->setCaptainInfo(nullptr);
  EXPECT_EQ(above->validate(context.get()), ErrorCode::AimNoTarget) << "a derelict target";
  context->setTargetObj(nullptr);
  EXPECT_EQ(above->validateAndTest(context.get()), ErrorCode::AimNoTarget);
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(above->validate(empty.get()), ErrorCode::NoCharacter);
}

TEST_F(CharacterRequirementsTest, NationsAndThePortsOwner) {
  character->setNation(qenEnums::SPAIN);
  igSmartPointer<qenReqSameNationAsPort> port = qenReqSameNationAsPort::_instantiateRef();
  enterPortOf(qenEnums::SPAIN);
  EXPECT_EQ(port->validateAndTest(context.get()), ErrorCode::None);
  enterPortOf(qenEnums::FRANCE);
  EXPECT_EQ(port->validateAndTest(context.get()), ErrorCode::WrongNation);
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(port->validate(empty.get()), ErrorCode::RequirementInvalid);

  igSmartPointer<qenReqNationMember> member = qenReqNationMember::_instantiateRef();
  member->setNation(qenEnums::SPAIN);
  EXPECT_EQ(member->validateAndTest(context.get()), ErrorCode::None);
  member->setNation(qenEnums::ENGLAND);
  EXPECT_EQ(member->validateAndTest(context.get()), ErrorCode::WrongNation);
  EXPECT_EQ(member->testInternal(empty.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(argumentOf(member.get(), context.get(), "REQVALUE"), "requirements^ENGLAND");
  EXPECT_STREQ(member->getDescription().c_str(), "Citizen of ENGLAND");

  igSmartPointer<qenReqMatchingNation> matching = qenReqMatchingNation::_instantiateRef();
  EXPECT_EQ(matching->validate(context.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(matching->testInternal(context.get()), ErrorCode::RequirementInvalid);
}

TEST_F(CharacterRequirementsTest, TheLandmarkFactionIsThePortOwnersForPlayerNationsOnly) {
  FactionScope factions;
  factions.config->setBrFaction("Crown");
  factions.config->setDuFaction("Company");
  igSmartPointer<qenFaction> crown = factions.addFaction("Crown", qenEnums::ENGLAND, false);
  factions.addFaction("Company", qenEnums::DUTCH, false);
  character->addFactionStanding(crown.get())->setPoints(350.0F, character.get());  // liked

  igSmartPointer<qenReqFactionStandingRep> rep = qenReqFactionStandingRep::_instantiateRef();
  rep->setFactionName("Landmark");
  rep->setFactionRep(qenEnums::FR_NEUTRAL);
  EXPECT_EQ(rep->validate(context.get()), ErrorCode::None) << "the port's faction needs no name of its own";
  const struct {
    qenEnums::Nation owner;
    OPERATION operation;
    qenEnums::FACTION_REP wanted;
    Error expected;
    const char* faction;
  } cases[] = {
      {qenEnums::DUTCH, OP_GREATEREQUALS, qenEnums::FR_NEUTRAL, ErrorCode::None, "factions^Generic_ShortName"},
      {qenEnums::DUTCH, OP_GREATER, qenEnums::FR_NEUTRAL, ErrorCode::Generic, "factions^Generic_ShortName"},
      {qenEnums::UNKNOWN_NATION, OP_EQUALS, qenEnums::FR_LOVED, ErrorCode::None, "factions^Generic_ShortName"},
      {qenEnums::ENGLAND, OP_GREATEREQUALS, qenEnums::FR_LIKED, ErrorCode::None, "Crown"},
      {qenEnums::ENGLAND, OP_GREATEREQUALS, qenEnums::FR_LOVED, ErrorCode::Generic, "Crown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.owner) + " " + std::to_string(c.operation));
    enterPortOf(c.owner);
    rep->setOperation(c.operation);
    rep->setFactionRep(c.wanted);
    EXPECT_EQ(rep->validateAndTest(context.get()), c.expected);
    EXPECT_EQ(argumentOf(rep.get(), context.get(), "FACTION"), c.faction);
  }
  EXPECT_EQ(argumentOf(rep.get(), context.get(), "REPUTATION"), "FR_LOVED");

  // A named faction without a standing compares the reputation of 0 points.
  rep->setFactionName("Company");
  rep->setFactionRep(qenEnums::FR_NEUTRAL);
  rep->setOperation(OP_EQUALS);
  EXPECT_EQ(rep->validateAndTest(context.get()), ErrorCode::None);
  rep->setFactionName("Nobody");
  EXPECT_EQ(rep->validate(context.get()), ErrorCode::RequirementInvalid);

  igSmartPointer<qenReqFactionStanding> standing = qenReqFactionStanding::_instantiateRef();
  standing->setFactionName("Crown");
  standing->setFactionPoints(300.0F);
  standing->setOperation(OP_GREATEREQUALS);
  EXPECT_EQ(standing->validateAndTest(context.get()), ErrorCode::None);
  standing->setFactionPoints(400.0F);
  EXPECT_EQ(standing->validateAndTest(context.get()), ErrorCode::Generic);
  standing->setFactionName("Nobody");
  EXPECT_EQ(standing->validate(context.get()), ErrorCode::RequirementInvalid);
}

TEST_F(CharacterRequirementsTest, MoneyCountsOnlyGoldThatIsNotReserved) {
  character->setShipMoney(150);
  character->setReservedMoney(60);
  igSmartPointer<qenReqMoney> money = qenReqMoney::_instantiateRef();
  money->setAmount(100);
  EXPECT_EQ(money->validateAndTest(context.get()), ErrorCode::IncorrectFunds);
  money->setAmount(90);
  EXPECT_EQ(money->validateAndTest(context.get()), ErrorCode::None);
  EXPECT_STREQ(money->getDescription().c_str(), "Has 90 doubloons");
}

TEST_F(CharacterRequirementsTest, SkillsOwnedAndThePointsSpentOnThem) {
  igSmartPointer<qenSkillType> broadside = skill("Broadside", 3, 0);
  igSmartPointer<qenSkillType> repair = skill("Repair", 0, 2);
  igSmartPointer<qenReqHasSkills> has = qenReqHasSkills::_instantiateRef();
  for (const char* name : {"Broadside", "Ghost", "Repair"}) has->appendSkill(name);

  EXPECT_EQ(has->validateAndTest(context.get()), ErrorCode::MissingSkill);
  character->addSkill(broadside.get());
  EXPECT_EQ(has->validateAndTest(context.get()), ErrorCode::Generic) << "the unknown name ends the test";
  context->setIsAI(true);
  EXPECT_EQ(has->validateAndTest(context.get()), ErrorCode::None) << "AIs are not asked by default";
  has->setIgnoreNPCs(false);
  EXPECT_EQ(has->validateAndTest(context.get()), ErrorCode::Generic);
  context->setIsAI(false);

  igSmartPointer<qenStringKeyDesc> description = has->getLocalizedDescription(context.get(), ErrorCode::None, "");
  const qenStringKeyDesc* list = description->findByName("REQVALUE");
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->getFormat(), "commaList2") << "the found skills only";
  ASSERT_NE(list->findByName("_E2"), nullptr);
  EXPECT_STREQ(list->findByName("_E1")->getFormat(), "skills^Broadside");
  EXPECT_STREQ(list->findByName("_E2")->getFormat(), "skills^Repair");
  EXPECT_TRUE(log.contains("qenReqHasSkills: cannot find skill type Ghost")) << log.dump();
  EXPECT_STREQ(has->getDescription().c_str(), "Has the following skills: Broadside, Ghost, Repair");

  igSmartPointer<qenReqHasSkills> owned = qenReqHasSkills::_instantiateRef();
  owned->appendSkill("Broadside");
  owned->setNegated(true);
  EXPECT_EQ(owned->validateAndTest(context.get()), ErrorCode::HasSkill);

  character->addSkill(repair.get());
  igSmartPointer<qenReqSkillPointsSpent> spent = qenReqSkillPointsSpent::_instantiateRef();
  spent->setArchetype(qenEnums::ARCH_TANK);
  spent->setPoints(5);
  EXPECT_EQ(spent->getNumericValue(context.get()), 5.0) << "every owned skill, whatever the archetype";
  EXPECT_EQ(spent->validateAndTest(context.get()), ErrorCode::None);
  spent->setPoints(6);
  EXPECT_EQ(spent->validateAndTest(context.get()), ErrorCode::NotEnoughPointsSpent);
  EXPECT_STREQ(spent->getDescription().c_str(), "Skill points spent on archetype ARCH_TANK >= 6");
}

TEST_F(CharacterRequirementsTest, CooldownsPlayersGendersAndPrivileges) {
  SoftEnumScope::add("CooldownCategories", {"Cannons", "Boarding"});
  qenAdvancementManager::s_cooldownCategories = qenSoftEnum::findEnum("CooldownCategories");
  igSmartPointer<qenReqCooldown> cooldown = qenReqCooldown::_instantiateRef();
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  for (REQ_CONTEXT where : {SHOP_CONTEXT, HELPDOC_CONTEXT}) {
    empty->setReqContext(where);
    EXPECT_EQ(cooldown->test(empty.get()), ErrorCode::None) << "shops and help pages pass without a character";
  }
  empty->setReqContext(NORMAL_CONTEXT);
  EXPECT_EQ(cooldown->test(empty.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(cooldown->validateAndTest(context.get()), ErrorCode::CooldownTimeNotOver) << "index -1";
  cooldown->setCategoryIndex(1);
  EXPECT_EQ(argumentOf(cooldown.get(), context.get(), "REQVALUE"), "requirements^cooldown_Boarding");
  EXPECT_STREQ(cooldown->getDescription().c_str(), "Cooldown time is up for category Boarding");

  igSmartPointer<qenReqPlayer> player = qenReqPlayer::_instantiateRef();
  EXPECT_EQ(player->validateAndTest(context.get()), ErrorCode::None);
  player->setNegated(true);
  EXPECT_EQ(player->validateAndTest(context.get()), ErrorCode::NotAnNPC);
  player->setNegated(false);
  character->setPid(-1);
  EXPECT_EQ(player->validateAndTest(context.get()), ErrorCode::NotAPlayer);
  EXPECT_EQ(player->validate(empty.get()), ErrorCode::NoControlledObject);

  igSmartPointer<qenReqGender> gender = qenReqGender::_instantiateRef();
  character->setGender(qenEnums::FEMALE);
  const std::pair<qenEnums::GENDER, Error> genders[] = {{qenEnums::FEMALE, ErrorCode::None},
                                                        {qenEnums::MALE, ErrorCode::WrongGender},
                                                        {qenEnums::GENDER_BOTH, ErrorCode::RequirementInvalid},
                                                        {qenEnums::GENDER_UNKNOWN, ErrorCode::RequirementInvalid}};
  for (const auto& [wanted, expected] : genders) {
    gender->setGender(wanted);
    EXPECT_EQ(gender->validateAndTest(context.get()), expected) << wanted;
  }

  igSmartPointer<qenReqCareer> career = qenReqCareer::_instantiateRef();
  career->setCareer(qenEnums::CAREER_PRIVATEER);
  character->getCaptainInfo()->setCareer(qenEnums::CAREER_NAVY);
  EXPECT_EQ(career->validateAndTest(context.get()), ErrorCode::WrongCareer);
  character->getCaptainInfo()->setCareer(qenEnums::CAREER_PRIVATEER);
  EXPECT_EQ(career->validateAndTest(context.get()), ErrorCode::None);
  EXPECT_EQ(career->validate(empty.get()), ErrorCode::RequirementInvalid);
  EXPECT_EQ(argumentOf(career.get(), context.get(), "REQVALUE"), "requirements^CAREER_PRIVATEER");

  // The archetype is the controlled ship's; a ship without constants has none.
  igSmartPointer<qenReqArchetype> archetype = qenReqArchetype::_instantiateRef();
  archetype->setArchetype(qenEnums::ARCH_TANK);
  EXPECT_EQ(archetype->validate(context.get()), ErrorCode::RequirementInvalid) << "no ship";
  igSmartPointer<qenTestRuleShip> ship = qenTestRuleShip::_instantiateRef();
  context->setControlledObj(ship.get());
  EXPECT_EQ(archetype->validateAndTest(context.get()), ErrorCode::WrongArchetype);
  archetype->setNegated(true);
  EXPECT_EQ(archetype->validateAndTest(context.get()), ErrorCode::None);
  context->setControlledObj(nullptr);

  igSmartPointer<qenReqPrivilege> privilege = qenReqPrivilege::_instantiateRef();
  EXPECT_EQ(privilege->validate(context.get()), ErrorCode::RequirementInvalid);
  privilege->setPrivilege("GM");
  EXPECT_EQ(privilege->validateAndTest(context.get()), ErrorCode::DoesNotHavePrivilege) << "no context knows one here";
}

TEST_F(CharacterRequirementsTest, EveryKindStartsWithItsDefaults) {
  const struct {
    igMetaObject* meta;
    REQUIREMENT_DISPLAY display;
    bool shortListed;
    const char* description;
  } rows[] = {
      {qenReqNationMember::getClassMetaSafe(), REQ_PURCHASE, true, "Citizen of UNKNOWN_NATION"},
      {qenReqMatchingNation::getClassMetaSafe(), REQ_PURCHASE, false, "Citizen of the nation for this mission"},
      {qenReqSameNationAsPort::getClassMetaSafe(), REQ_PURCHASE, true, "Same nation as the current port"},
      {qenReqLevel::getClassMetaSafe(), REQ_PURCHASE, true, "Level Unknown -1"},
      {qenReqLevelDiff::getClassMetaSafe(), REQ_FAILURE_DISPLAY, true, "Target level difference <= -1"},
      {qenReqLevelDiffAbove::getClassMetaSafe(), REQ_FAILURE_DISPLAY, true,
       "Target level above character level by <= -1"},
      {qenReqLevelDiffBelow::getClassMetaSafe(), REQ_FAILURE_DISPLAY, true,
       "Target level below character level by <= -1"},
      {qenReqCareer::getClassMetaSafe(), REQ_PURCHASE, true, "Career is CAREER_UNKNOWN"},
      {qenReqGender::getClassMetaSafe(), REQ_PURCHASE_DISPLAY_ONLY, true, "Has gender GENDER_UNKNOWN"},
      {qenReqArchetype::getClassMetaSafe(), REQ_PURCHASE, true, "Archetype is ARCH_UNKNOWN"},
      {qenReqMoney::getClassMetaSafe(), REQ_PURCHASE, true, "Has 0 doubloons"},
      {qenReqHasSkills::getClassMetaSafe(), REQ_PURCHASE, true, "Has the following skills: "},
      {qenReqSkillPointsSpent::getClassMetaSafe(), REQ_PURCHASE_DISPLAY_ONLY, true,
       "Skill points spent on archetype ARCH_UNKNOWN >= -1"},
      {qenReqPrivilege::getClassMetaSafe(), REQ_PURCHASE_DISPLAY_ONLY, true, "Character has privilege ."},
      {qenReqPlayer::getClassMetaSafe(), REQ_PURCHASE_DISPLAY_ONLY, true, "Agent is a player"},
      {qenReqCooldown::getClassMetaSafe(), REQ_FAILURE_DISPLAY, true, "Cooldown time is up for category "},
      {qenReqFactionStanding::getClassMetaSafe(), REQ_PURCHASE_DISPLAY_ONLY, false, "Standing of "},
      {qenReqFactionStandingRep::getClassMetaSafe(), REQ_PURCHASE_DISPLAY_ONLY, false, "Standing of "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.meta->getName());
    igSmartPointer<qenRequirement> made =
        igSmartPointer<qenRequirement>::adopt(qenRequirement::dynamicCast(row.meta->createInstance()));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->getRequirementType(), REQ_ZONE);
    EXPECT_EQ(made->getDisplaySetting(), row.display);
    EXPECT_EQ(made->omitFromShortList(), !row.shortListed);
    EXPECT_STREQ(made->getDescription().c_str(), row.description);
  }
}

}  // namespace characterRequirementsTest
