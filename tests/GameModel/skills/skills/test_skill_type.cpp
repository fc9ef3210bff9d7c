// Skill types: load-time preparation, the use check over toggles, passives, timers and contexts,
// the use request on the wire, recharge progress, the packet with its handler, and the unit's
// reset timer across a database round trip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/rules/qenRuleParametersCache.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/skills/qenSkillContainer.h"
#include "GameModel/skills/qenSkillType.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "NetBase/rpc/Rpc.h"
#include "NetBase/transport/PackedData.h"
#include "platform/engine/core/igClassBuilder.h"
#include "GameModel/rules/qenActorRequirements.h"
#include "GameModel/rules/qenCombatRequirements.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/skills/qenSkillGenCargoType.h"
#include "GameModel/skills/skills/qenSkillHandler.h"
#include "tests/GameModel/character/CharacterTestSupport.h"
#include "tests/GameModel/rules/RuleTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"
#include "tests/GameModel/items/ItemTestSupport.h"

namespace Zez::Qen {

// Answers the error it is given.
class qenTestSkillRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenTestSkillRequirement, qenRequirement)

 public:
  IG_FIELD(int32_t, answer);
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_ZONE; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  Error testInternal(const qenRuleParameters*) override { return static_cast<Error>(_answer); }
  igStringRef getDescriptionInternal() override { return igStringRef("answers as told"); }
};
IG_IMPLEMENT_CLASS(qenTestSkillRequirement, GameModelTests, IG_CONCRETE)
void qenTestSkillRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(answer).def(0);
}

// Counts the hooks the skill type calls.
class qenTestSkillHandler : public qenSkillHandler {
  IG_DECLARE_CLASS(qenTestSkillHandler, qenSkillHandler)

 public:
  IG_FIELD(int32_t, marker);
  void init(qenSkillType*) override { ++inits; }
  Error endUse(qenSkillUnit*, qenRuleParameters*) override { return static_cast<Error>(endAnswer); }
  void onDeactivate(qenSkillUnit*, qenRuleParameters*) override { ++deactivations; }
  int inits = 0;
  int deactivations = 0;
  int endAnswer = 0;
};
IG_IMPLEMENT_CLASS(qenTestSkillHandler, GameModelTests, IG_CONCRETE)
void qenTestSkillHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(marker).def(0);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace skillTypeTest {

std::vector<std::vector<char>>& sentCalls() {
  static std::vector<std::vector<char>> sent;
  return sent;
}
void captureSent(CConnection*, CPackedData& data) { sentCalls().emplace_back(data.data(), data.data() + data.size()); }

igSmartPointer<qenRequirement> answering(Error answer) {
  igSmartPointer<qenTestSkillRequirement> requirement = qenTestSkillRequirement::_instantiateRef();
  requirement->_answer = static_cast<int32_t>(answer);
  return requirement;
}

class SkillTypeTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    addClass(400, qenSkillUnit::getClassMetaSafe());
    character = makeCharacter();
    character->createContainerPermissions();  // the skills are the character's to use
    parameters = character->buildRuleParam();
  }
  void TearDown() override {
    parameters = nullptr;
    character = nullptr;
    CharacterTest::TearDown();
  }
  igSmartPointer<qenSkillType> skill(const char* name, qenEnums::SKILL_DURATION duration) {
    igSmartPointer<qenSkillType> type = qenSkillType::_instantiateRef();
    type->setName(name);
    type->_duration = duration;
    return type;
  }
  qenSkillUnit* learn(qenSkillType* type) {
    character->addSkill(type);
    return dynamic_cast<qenSkillUnit*>(character->getSkills()->getItem(character->getSkills()->getItemCount() - 1));
  }

  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> parameters;
};

TEST_F(SkillTypeTest, ASkillTypeChangesTheItemDefaultsItInherits) {
  igSmartPointer<qenSkillType> type = qenSkillType::_instantiateRef();
  EXPECT_EQ(type->_category, qenEnums::SKILL);
  EXPECT_EQ(type->_priceGold, 0);
  EXPECT_EQ(type->_priceFaction, 0);
  EXPECT_EQ(type->_priceShipSkill, 1);
  EXPECT_EQ(type->_maxPerStack, 1);
  EXPECT_FALSE(type->_tradable);
  EXPECT_FALSE(type->_consumedOnUse);
  EXPECT_STREQ(type->_keyTable.c_str(), "skills");
  EXPECT_EQ(type->getDuration(), qenEnums::DURATION_TIMED);
  EXPECT_EQ(type->getPulseTime(), -1.0f);
  EXPECT_TRUE(type->getFlogOnUse());
  EXPECT_NE(type->getSelfEffects(), nullptr);
  EXPECT_NE(type->getBeginSelfResultList(), nullptr);
  EXPECT_EQ(type->getMaintenanceRequirements(), nullptr);
}

TEST_F(SkillTypeTest, PreAddDerivesTextsClampsTheAreaAndReportsInconsistentData) {
  struct Case {
    const char* name;
    qenEnums::SKILL_TARGET target;
    float areaRadius;
    const char* icon;
    float expectedRadius;
    const char* expectedIcon;
    const char* message;
  };
  const Case cases[] = {
      {"Broadside", qenEnums::TARGET_ALL_ENEMY, 0.0f, "", 5000.0f, "icon_signal_B",
       "Skill Broadside is an AOE skill, but doesn't have an area radius value set.  Using max range instead"},
      {"Cannonade", qenEnums::TARGET_ALL_ALLY, 6000.0f, "icon_signal_p", 5000.0f, "icon_signal_C",
       "Skill Cannonade is an AOE skill, but has an area radius (6000.000000) that is greater than the max allowed "
       "range of 5000.000000"},
      {"Rally", qenEnums::TARGET_ALL_GROUP, 300.0f, "icon_flag", 300.0f, "icon_flag", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenSkillType> type = skill(c.name, qenEnums::DURATION_TIMED);
    type->_target = c.target;
    type->_areaRadius = c.areaRadius;
    type->_icon = c.icon;
    type->preAddToDatabase();
    EXPECT_EQ(type->getAreaRadius(), c.expectedRadius);
    EXPECT_STREQ(type->_icon.c_str(), c.expectedIcon);
    EXPECT_STREQ(type->_description.c_str(), (std::string(c.name) + "_desc").c_str());
    EXPECT_STREQ(type->getToolTip(), (std::string(c.name) + "tooltip").c_str());
    EXPECT_STREQ(type->_UIFilter.c_str(), "filter_general");
    if (c.message != nullptr) EXPECT_TRUE(loggedAt(c.message, LogSevFatal));
  }

  igSmartPointer<qenSkillType> passive = skill("Aura", qenEnums::DURATION_NONE);
  passive->_energyCost = 5.0f;
  passive->_cooldownTime = "Short";
  passive->_resetTime = "NoSuchTime";
  passive->preAddToDatabase();
  EXPECT_TRUE(loggedAt("Skill Aura is a passive skill, but has an energy cost", LogSevFatal));
  EXPECT_TRUE(loggedAt("Skill Aura is a passive skill, but has a cooldown time", LogSevFatal));
  EXPECT_TRUE(loggedAt("Skill Aura appears to have invalid reset time, NoSuchTime", LogSevFatal));
  EXPECT_EQ(passive->getResetTimeSec(), 0.0f);

  igSmartPointer<qenSkillType> toggle = skill("Guard", qenEnums::DURATION_TOGGLE);
  toggle->_target = qenEnums::TARGET_ALLY;
  toggle->preAddToDatabase();
  EXPECT_TRUE(
      loggedAt("Skill Guard is a toggle skill, but has target enemy or target ally.  Toggle skills must be "
               "target self or area skills",
               LogSevFatal));
}

TEST_F(SkillTypeTest, PostLoadScalesTheRangeAndGivesAPlainHandlerWhenNoneWasRead) {
  igSmartPointer<qenSkillType> type = skill("Snipe", qenEnums::DURATION_INSTANT);
  type->_target = qenEnums::TARGET_ENEMY;
  type->_range = 12.0f;
  EXPECT_TRUE(type->postObjectsInit());
  EXPECT_EQ(type->getRange(), 1200.0f);
  ASSERT_NE(type->getHandler(), nullptr);
  EXPECT_TRUE(loggedAt("Skill Snipe has no handler; using a plain one", LogSevError));

  igSmartPointer<qenTestSkillHandler> handler = qenTestSkillHandler::_instantiateRef();
  igSmartPointer<qenSkillType> handled = skill("Handled", qenEnums::DURATION_TIMED);
  handled->setHandler(handler.get());
  handled->postObjectsInit();
  EXPECT_EQ(handler->inits, 1);
}

TEST_F(SkillTypeTest, PostLoadAppendsTheHandlersAndTheGeneratedRequirementsInOrder) {
  auto names = [](const qenRequirementList* list) {
    std::vector<std::string> out;
    for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i) {
      const qenRequirement* requirement = list->get(i);
      out.push_back(std::string(requirement->getMeta()->getName()) + (requirement->getNegated() ? "!" : ""));
    }
    return out;
  };
  igSmartPointer<qenSkillType> type = skill("Lunge", qenEnums::DURATION_INSTANT);
  type->_target = qenEnums::TARGET_ENEMY;
  type->_range = 12.0f;
  type->_energyCost = 5.0f;
  igSmartPointer<qenSkillPointsEntry> entry = qenSkillPointsEntry::_instantiateRef();
  entry->setArchetype(qenEnums::ARCH_HUNTER);
  entry->setPoints(3);
  type->getPrerequisitePointsSpent()->append(entry.get());
  igSmartPointer<qenManeuverSkillHandler> handler = qenManeuverSkillHandler::_instantiateRef();
  type->setHandler(handler.get());
  ASSERT_TRUE(type->postObjectsInit());

  using Names = std::vector<std::string>;
  EXPECT_EQ(names(type->getActivationRequirements()), (Names{"qenReqAlive", "qenReqBlockType!", "qenReqLineOfSight",
                                                             "qenReqEnergy", "qenReqTargetType", "qenReqAlive"}))
      << "every item type ends its activation list with an alive requirement";
  EXPECT_EQ(names(type->getTargetRequirements()), (Names{"qenReqAlive", "qenReqBlockType!"}));
  EXPECT_EQ(names(type->getMaintenanceRequirements()), (Names{"qenReqTargetRange"}));
  EXPECT_EQ(names(type->_purchaseRequirements.get()), (Names{"qenReqSkillPointsSpent"}));

  const auto* range = static_cast<const qenReqTargetRange*>(type->getMaintenanceRequirements()->get(0));
  EXPECT_EQ(range->getRange(), 1200.0f) << "the scaled range";
  const auto* energy = static_cast<const qenReqEnergy*>(type->getActivationRequirements()->get(3));
  EXPECT_EQ(energy->getEnergy(), 5.0f);
  const auto* targetType = static_cast<const qenReqTargetType*>(type->getActivationRequirements()->get(4));
  EXPECT_EQ(targetType->getTargetType(), qenEnums::TARGET_ENEMY);
  const auto* block = static_cast<const qenReqBlockType*>(type->getActivationRequirements()->get(1));
  EXPECT_STREQ(block->getBlockType(), "Attack");
}

TEST_F(SkillTypeTest, CheckUseOverTogglesPassivesTimersContextsAndMetLists) {
  setClock(100000);  // global time 100 s
  struct Case {
    const char* name;
    qenEnums::SKILL_DURATION duration;
    bool active;
    double resetAhead;  // seconds the unit's reset time lies ahead
    REQ_CONTEXT context;
    Error activation;
    Error purchase;
    bool withMet;
    bool withCharacter;
    Error expected;
    std::vector<std::string> descriptions;
  };
  const Error ok = ErrorCode::None;
  const Case cases[] = {
      {"ready timed skill", qenEnums::DURATION_TIMED, false, 0, NORMAL_CONTEXT, ok, ok, false, true, ok, {}},
      {"toggle on, no met list: at once, even without character",
       qenEnums::DURATION_TOGGLE,
       true,
       0,
       NORMAL_CONTEXT,
       ErrorCode::NotEnoughEnergy,
       ok,
       false,
       false,
       ErrorCode::Active,
       {}},
      {"toggle on with a met list: the full check first",
       qenEnums::DURATION_TOGGLE,
       true,
       0,
       NORMAL_CONTEXT,
       ErrorCode::NotEnoughEnergy,
       ok,
       true,
       true,
       ErrorCode::NotEnoughEnergy,
       {"requirements^qenTestSkillRequirement", "requirements^reset_timer"}},
      {"toggle on with a met list, all met: Active at the end",
       qenEnums::DURATION_TOGGLE,
       true,
       0,
       NORMAL_CONTEXT,
       ok,
       ok,
       true,
       true,
       ErrorCode::Active,
       {"requirements^qenTestSkillRequirement", "requirements^reset_timer"}},
      {"timed skill on: Active when nothing else fails",
       qenEnums::DURATION_TIMED,
       true,
       0,
       NORMAL_CONTEXT,
       ok,
       ok,
       false,
       true,
       ErrorCode::Active,
       {}},
      {"no character",
       qenEnums::DURATION_TIMED,
       false,
       0,
       NORMAL_CONTEXT,
       ok,
       ok,
       false,
       false,
       ErrorCode::NoCharacter,
       {}},
      {"passive",
       qenEnums::DURATION_NONE,
       false,
       0,
       NORMAL_CONTEXT,
       ok,
       ok,
       true,
       true,
       ErrorCode::PassiveCantBeUsed,
       {"requirements^qenTestSkillRequirement", "requirements^reset_timer", "requirements^passive_skill"}},
      {"reset timer running",
       qenEnums::DURATION_TIMED,
       false,
       10,
       NORMAL_CONTEXT,
       ok,
       ok,
       false,
       true,
       ErrorCode::ResetTimeNotOver,
       {"requirements^reset_timer"}},
      {"reset timer over, shown with a met list",
       qenEnums::DURATION_TIMED,
       false,
       -1,
       NORMAL_CONTEXT,
       ok,
       ok,
       true,
       true,
       ok,
       {"requirements^qenTestSkillRequirement", "requirements^reset_timer"}},
      {"activation fails",
       qenEnums::DURATION_TIMED,
       false,
       0,
       NORMAL_CONTEXT,
       ErrorCode::NotEnoughEnergy,
       ok,
       false,
       true,
       ErrorCode::NotEnoughEnergy,
       {"requirements^qenTestSkillRequirement"}},
      {"shop: only the purchase rules",
       qenEnums::DURATION_TIMED,
       false,
       0,
       SHOP_CONTEXT,
       ErrorCode::NotEnoughEnergy,
       ErrorCode::WrongCareer,
       false,
       true,
       ErrorCode::WrongCareer,
       {"requirements^qenTestSkillRequirement"}},
      {"help page: purchase rules pass",
       qenEnums::DURATION_TIMED,
       false,
       0,
       HELPDOC_CONTEXT,
       ErrorCode::NotEnoughEnergy,
       ok,
       false,
       true,
       ok,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    igSmartPointer<qenSkillType> type = skill("Checked", c.duration);
    type->_resetTimeSec = 30.0f;
    type->appendActivationRequirement(answering(c.activation).get());
    igSmartPointer<qenRequirement> purchase = answering(c.purchase);
    purchase->setDisplaySetting(REQ_PURCHASE);  // tested in the shop, not only shown
    type->appendPurchaseRequirement(purchase.get());
    qenSkillUnit* unit = learn(type.get());
    unit->setActive(c.active);
    unit->setResetTime(100.0 + c.resetAhead);
    igSmartPointer<qenRuleParameters> used = c.withCharacter ? parameters : qenRuleParametersCache::createContext();
    used->setReqContext(c.context);
    igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
    igSmartPointer<igBoolList> met = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
    EXPECT_EQ(type->checkUse(used.get(), unit, texts.get(), c.withMet ? met.get() : nullptr), c.expected);
    ASSERT_EQ(texts->getCount(), static_cast<int>(c.descriptions.size()));
    for (size_t i = 0; i < c.descriptions.size(); ++i)
      EXPECT_STREQ(texts->get(static_cast<int>(i))->getFormat(), c.descriptions[i].c_str());
    parameters->setReqContext(NORMAL_CONTEXT);
    character->getSkills()->removeItem(CSkillContainerFlogHelper(), unit);
  }
  igSmartPointer<qenSkillType> type = skill("Checked", qenEnums::DURATION_TIMED);
  igSmartPointer<qenInventoryUnit> plain = qenInventoryUnit::_instantiateRef();
  EXPECT_EQ(type->checkUse(parameters.get(), plain.get(), nullptr, nullptr), ErrorCode::Generic);
}

TEST_F(SkillTypeTest, UseSendsTheRequestEvenForASkillThatIsOnAndNothingOnAFailure) {
  sentCalls().clear();
  CRpcMgr::Cleanup();
  CRpcMgr::GetInstance();
  CRpcMgr::RegisterSendMessage(&captureSent);
  igSmartPointer<qenSkillType> toggle = skill("Lantern", qenEnums::DURATION_TOGGLE);
  qenSkillUnit* unit = learn(toggle.get());
  unit->setLocalId(7);
  unit->setActive(true);
  parameters->getUsableBatteries()->setSelectedBatteries(0x6);
  EXPECT_EQ(toggle->use(unit, parameters.get()), 0);
  ASSERT_EQ(sentCalls().size(), 1u);
  const std::vector<char>& sent = sentCalls()[0];
  // Kind 0, header 1, then the call's id.
  ASSERT_GE(sent.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(sent[2]), 0xE9);
  EXPECT_EQ(static_cast<unsigned char>(sent[5]), 0x4D);

  igSmartPointer<qenSkillType> passive = skill("Aura", qenEnums::DURATION_NONE);
  EXPECT_EQ(passive->use(learn(passive.get()), parameters.get()), static_cast<int>(ErrorCode::PassiveCantBeUsed));
  EXPECT_EQ(sentCalls().size(), 1u);
  CRpcMgr::RegisterSendMessage(nullptr);
  CRpcMgr::Cleanup();
  sentCalls().clear();
}

TEST_F(SkillTypeTest, AGeneratorIsRefusedOnceEveryStackIsOwnedAndOtherwiseSendsItsUse) {
  igSmartPointer<qenSkillGenCargoType> generator = qenSkillGenCargoType::_instantiateRef();
  generator->setName("Tome");
  EXPECT_STREQ(generator->_keyTable.c_str(), "outfitting");
  EXPECT_STREQ(generator->getUseNameKey(), "use_generate_recipe_list");
  EXPECT_STREQ(generator->getUIFilter(), "filter_outfitting");
  EXPECT_EQ(generator->getUseType(), qenInventoryType::InventoryUse);
  std::vector<igSmartPointer<qenSkillType>> taught;
  for (const char* name : {"Parry", "Riposte"}) {
    taught.push_back(skill(name, qenEnums::DURATION_INSTANT));
    igSmartPointer<qenEconInventoryStack> stack = qenEconInventoryStack::_instantiateRef();
    stack->setAmount(1);
    stack->setCargoType(taught.back().get());
    generator->getStackList()->append(stack.get(), true);
  }
  igSmartPointer<qenStringKeyDescList> texts = qenStringKeyDescList::_instantiateRef();
  igSmartPointer<igBoolList> met = igSmartPointer<igBoolList>::adopt(igBoolList::_instantiate());
  EXPECT_EQ(generator->checkUse(parameters.get(), nullptr, texts.get(), met.get()), ErrorCode::None);
  learn(taught[0].get());
  EXPECT_EQ(generator->checkUse(parameters.get(), nullptr, texts.get(), met.get()), ErrorCode::None)
      << "one stack is still missing";
  EXPECT_EQ(texts->getCount(), 0);
  learn(taught[1].get());
  EXPECT_EQ(generator->checkUse(parameters.get(), nullptr, texts.get(), met.get()), ErrorCode::AlreadyOwned_Skill);
  ASSERT_EQ(texts->getCount(), 1);
  EXPECT_STREQ(texts->get(0)->getFormat(), "requirements^use_already_own_all_generator");
  ASSERT_EQ(met->getCount(), 1);
  EXPECT_FALSE(met->get(0));

  sentCalls().clear();
  CRpcMgr::Cleanup();
  CRpcMgr::GetInstance();
  CRpcMgr::RegisterSendMessage(&captureSent);
  igSmartPointer<qenContainer> bag = itemTest::usableContainer(parameters.get());
  igSmartPointer<qenInventoryUnit> unit = generator->createUnit(1, 0);
  unit->setLocalId(9);
  bag->addItem(CContainerFlogHelper("test"), unit.get(), 1);
  EXPECT_EQ(generator->use(unit.get(), parameters.get()), static_cast<int>(ErrorCode::AlreadyOwned_Skill));
  EXPECT_TRUE(sentCalls().empty());
  generator->getStackList()->get(1)->setAmount(2);  // two of the second are needed now
  EXPECT_EQ(generator->use(unit.get(), parameters.get()), 0);
  ASSERT_EQ(sentCalls().size(), 1u);
  const std::vector<char>& sent = sentCalls()[0];
  ASSERT_GE(sent.size(), 6u);
  EXPECT_EQ(static_cast<unsigned char>(sent[2]), 0x47) << "UseSkillGenerator's id, low byte first";
  EXPECT_EQ(static_cast<unsigned char>(sent[5]), 0x64);
  CRpcMgr::RegisterSendMessage(nullptr);
  CRpcMgr::Cleanup();
  sentCalls().clear();
}

TEST_F(SkillTypeTest, ProgressFollowsTheResetTimer) {
  setClock(100000);
  igSmartPointer<qenSkillType> type = skill("Timer", qenEnums::DURATION_TIMED);
  type->_resetTimeSec = 30.0f;
  qenSkillUnit* unit = learn(type.get());
  unit->setResetTime(110.0);
  EXPECT_NEAR(type->getUseProgress(unit, parameters.get()), 1.0f - 10.0f / 30.0f, 1e-5);
  unit->setResetTime(90.0);
  EXPECT_EQ(type->getUseProgress(unit, parameters.get()), 1.0f);
  igSmartPointer<qenInventoryUnit> plain = qenInventoryUnit::_instantiateRef();
  EXPECT_EQ(type->getUseProgress(plain.get(), parameters.get()), 1.0f);
  EXPECT_TRUE(loggedAt("qenSkillType::getUseProgress() called with an non-qenSkillUnit", LogSevFatal));
}

TEST_F(SkillTypeTest, ExecutionStopsWhenTheHandlerRefusesAndEmptiesTheTargets) {
  igSmartPointer<qenTestSkillHandler> handler = qenTestSkillHandler::_instantiateRef();
  handler->endAnswer = static_cast<int>(ErrorCode::Generic);
  igSmartPointer<qenSkillType> type = skill("Refused", qenEnums::DURATION_TIMED);
  type->setHandler(handler.get());
  igSmartPointer<qenSkillUnit> unit = qenSkillUnit::_instantiateRef();
  unit->setCargoType(type.get());
  igSmartPointer<qenSkillTarget> record = qenSkillTarget::_instantiateRef();
  unit->getTargetList()->append(record.get());
  type->executeSkill(unit.get(), parameters.get());  // no user: emptied
  EXPECT_EQ(unit->getTargetList()->getCount(), 0);
}

TEST_F(SkillTypeTest, SelfStepsFollowTheParametersAndQualifierNamesPickTheResults) {
  qenGameEffectManager::init();
  igSmartPointer<qenBlockingEffectTemplate> haste = qenBlockingEffectTemplate::_instantiateRef();
  haste->setEffectType("Haste");
  haste->setMasterEffect(false);
  qenGameEffectManager::getInstance()->getEffectTemplates()->append(haste.get());
  igSmartPointer<qenSkillType> type = skill("Rally", qenEnums::DURATION_INSTANT);
  type->addSelfEffect("Haste");
  auto result = [](qenResultList* list, const char* qualifier) {
    igSmartPointer<qenTestRuleResult> made = qenTestRuleResult::_instantiateRef();
    made->_qualifier = qualifier;
    list->append(made.get());
    return made;
  };
  igSmartPointer<qenTestRuleResult> plain = result(type->getBeginSelfResultList(), "");
  igSmartPointer<qenTestRuleResult> critical = result(type->getBeginSelfResultList(), "Crit");
  igSmartPointer<qenTestRuleResult> aiOnly = result(type->_aiBeginSelfResultList.get(), "");
  igSmartPointer<qenTestRuleResult> ending = result(type->getEndSelfResultList(), "");
  igSmartPointer<qenTestControlledObject> user = qenTestControlledObject::_instantiateRef();
  parameters->setControlledObj(user.get());
  igSmartPointer<qenSkillUnit> unit = qenSkillUnit::_instantiateRef();
  unit->setCargoType(type.get());

  type->initiateSkill(unit.get(), parameters.get());
  EXPECT_EQ(plain->applied, 1);
  EXPECT_EQ(critical->applied, 0) << "its qualifier was not named";
  EXPECT_EQ(aiOnly->applied, 0) << "the user is not the AI";
  parameters->getResultQualifierNameList()->append(igStringRef("Crit"));
  parameters->setIsAI(true);
  type->initiateSkill(unit.get(), parameters.get());
  EXPECT_EQ(plain->applied, 2);
  EXPECT_EQ(critical->applied, 1);
  EXPECT_EQ(aiOnly->applied, 1);

  parameters->setApplySkillSelfResults(false);
  parameters->setApplySkillSelfEffects(false);
  type->initiateSkill(unit.get(), parameters.get());
  type->executeSkill(unit.get(), parameters.get());
  EXPECT_EQ(plain->applied, 2);
  EXPECT_EQ(ending->applied, 0);
  EXPECT_EQ(unit->getSelfEffects()->getCount(), 0) << "self effects are off";
  parameters->setApplySkillSelfResults(true);
  parameters->setApplySkillSelfEffects(true);
  type->executeSkill(unit.get(), parameters.get());
  EXPECT_EQ(ending->applied, 1);
  EXPECT_EQ(unit->getSelfEffects()->getCount(), 1);

  // A target's results are compiled against that target's own qualifiers.
  igSmartPointer<qenTestRuleResult> onTarget = result(type->getBeginTargetResultList(), "Crit");
  igSmartPointer<qenSkillUnit> aimed = qenSkillUnit::_instantiateRef();
  aimed->setCargoType(type.get());
  for (const char* qualifier : {"Crit", "Miss"}) {
    igSmartPointer<qenSkillTarget> record = qenSkillTarget::_instantiateRef();
    igSmartPointer<qenTestControlledObject> hit = qenTestControlledObject::_instantiateRef();
    record->setTarget(hit.get());
    record->getQualifiers()->append(igStringRef(qualifier));
    aimed->getTargetList()->append(record.get());
  }
  parameters->getResultQualifierNameList()->removeAll();
  type->initiateSkill(aimed.get(), parameters.get());
  EXPECT_EQ(onTarget->applied, 1) << "only the target marked Crit";
  parameters->setControlledObj(nullptr);
  qenGameEffectManager::cleanup();
}

TEST_F(SkillTypeTest, TargetsOfASingleTargetSkillWithoutTargetAndOfAnAreaWithoutCentre) {
  igSmartPointer<qenSkillType> single = skill("Shot", qenEnums::DURATION_INSTANT);
  single->_target = qenEnums::TARGET_ENEMY;
  igSmartPointer<qenSkillUnit> unit = qenSkillUnit::_instantiateRef();
  unit->setCargoType(single.get());
  unit->updateTargets(parameters.get(), false);
  ASSERT_EQ(unit->getTargetList()->getCount(), 1) << "one record, with a null target";
  EXPECT_EQ(unit->getTargetList()->get(0)->getTarget(), nullptr);
  EXPECT_TRUE(unit->getTargetList()->get(0)->getApplySkillTargetEffects());

  igSmartPointer<qenSkillType> area = skill("Volley", qenEnums::DURATION_INSTANT);
  area->_target = qenEnums::TARGET_ALL_ENEMY;
  unit->setCargoType(area.get());
  unit->updateTargets(parameters.get(), false);
  EXPECT_EQ(unit->getTargetList()->getCount(), 0);
  single->_target = qenEnums::TARGET_SELF;
  unit->setCargoType(single.get());
  unit->updateTargets(parameters.get(), false);
  EXPECT_EQ(unit->getTargetList()->getCount(), 0) << "self without a controlled object";
}

TEST_F(SkillTypeTest, ThePacketCarriesTheEffectListsAndTheHandlerAndRefusesNonHandlerClasses) {
  igSmartPointer<qenSkillType> type = skill("Packed", qenEnums::DURATION_TIMED);
  type->addSelfEffect("Haste");
  type->getTargetEffects()->append(igStringRef("Slow"));
  igSmartPointer<qenNormalSkillHandler> handler = qenNormalSkillHandler::_instantiateRef();
  handler->_attackValue = 3.5f;
  type->setHandler(handler.get());
  CPackedData packet;
  type->preBuildPacket(&packet, qenEnums::PACKET_CREATE, nullptr);

  igSmartPointer<qenSkillType> read = skill("Read", qenEnums::DURATION_TIMED);
  CPackedData reader(packet.data(), static_cast<int>(packet.size()));
  EXPECT_TRUE(read->preParsePacket(&reader, qenEnums::PACKET_CREATE));
  ASSERT_EQ(read->getSelfEffects()->getCount(), 1);
  EXPECT_STREQ(read->getSelfEffects()->get(0), "Haste");
  EXPECT_STREQ(read->getTargetEffects()->get(0), "Slow");
  auto* readHandler = dynamic_cast<qenNormalSkillHandler*>(read->getHandler());
  ASSERT_NE(readHandler, nullptr);
  EXPECT_EQ(readHandler->getAttackValue(), 3.5f);

  // A packet naming a class that is not a handler keeps the old handler and fails.
  igSmartPointer<qenSkillType> none = skill("None", qenEnums::DURATION_TIMED);
  CPackedData forged;
  none->preBuildPacket(&forged, qenEnums::PACKET_CREATE, nullptr);
  std::string bytes(forged.data(), forged.size());
  CPackedData tail;
  tail.PutString("qenSkillType");
  bytes.replace(bytes.size() - 3, 3, std::string(tail.data(), tail.size()));
  CPackedData bad(bytes.data(), static_cast<int>(bytes.size()));
  EXPECT_FALSE(read->preParsePacket(&bad, qenEnums::PACKET_CREATE));
  EXPECT_EQ(read->getHandler(), readHandler);
  EXPECT_TRUE(loggedAt("Skill Read names handler class qenSkillType, which is not a skill handler", LogSevError));

  // Without a handler the packet ends with an empty name and the reader keeps its own.
  CPackedData empty;
  none->preBuildPacket(&empty, qenEnums::PACKET_CREATE, nullptr);
  CPackedData emptyReader(empty.data(), static_cast<int>(empty.size()));
  EXPECT_TRUE(read->preParsePacket(&emptyReader, qenEnums::PACKET_CREATE));
  EXPECT_EQ(read->getHandler(), readHandler);
}

TEST_F(SkillTypeTest, AUnitKeepsTheTimeLeftAcrossTheDatabaseAndMarksOnlyRealChanges) {
  setClock(1000000);  // 1000 s
  igSmartPointer<qenSkillType> type = skill("Timer", qenEnums::DURATION_TIMED);
  igSmartPointer<qenSkillUnit> unit = qenSkillUnit::_instantiateRef();
  unit->setCargoType(type.get());
  unit->setResetTime(1012.0);
  CPackedData packet;
  unit->preBuildPacket(&packet, qenEnums::PACKET_DATABASE, nullptr);
  EXPECT_FLOAT_EQ(unit->getResetTimePersistent(), 12.0f);
  setClock(5000000);
  unit->postReadFromDatabase();
  EXPECT_DOUBLE_EQ(unit->getResetTimeShared(), 5012.0);

  unit->makeClean(true);
  unit->setResetTime(5012.0 + 1e-7);
  EXPECT_FALSE(unit->getFlag(SO_UpdateDirty));
  unit->setResetTime(5012.0 + 1e-6);
  EXPECT_TRUE(unit->getFlag(SO_UpdateDirty));
}

TEST_F(SkillTypeTest, TheContainerResetsPulsesAndTurnsOffThroughTheHandlers) {
  igSmartPointer<qenTestSkillHandler> handler = qenTestSkillHandler::_instantiateRef();
  igSmartPointer<qenSkillType> toggle = skill("Toggle", qenEnums::DURATION_TOGGLE);
  toggle->setHandler(handler.get());
  toggle->_cooldownCategoryHash = 0;
  qenSkillUnit* unit = learn(toggle.get());
  unit->setActive(true);
  unit->setResetTime(50.0);
  auto* skills = dynamic_cast<qenSkillContainer*>(character->getSkills());
  ASSERT_NE(skills, nullptr);
  skills->turnOffToggles(0, parameters.get());
  EXPECT_EQ(handler->deactivations, 0) << "no category hash: nothing, even for a toggle without category";
  toggle->_cooldownCategoryHash = 77;
  skills->turnOffToggles(78, parameters.get());
  EXPECT_EQ(handler->deactivations, 0);
  skills->turnOffToggles(77, parameters.get());
  EXPECT_EQ(handler->deactivations, 1);
  skills->turnOffActiveSkills(parameters.get());
  EXPECT_EQ(handler->deactivations, 2);
  skills->resetAllSkills();
  EXPECT_EQ(unit->getResetTimeShared(), 0.0);
  EXPECT_EQ(unit->canDrag(nullptr), ErrorCode::None);
  toggle->_duration = qenEnums::DURATION_NONE;
  EXPECT_EQ(unit->canDrag(nullptr), ErrorCode::InvalidOperation);
}

TEST_F(SkillTypeTest, TheSampleSkillsLoadWithTheirHandlersAndPrepareAsOnAServer) {
  for (int i = 0; i < 3; ++i) addClass(410 + i, qenSkillType::getClassMetaSafe());
  igSmartPointer<qenNamedStaticList> skills =
      qenNamedStaticList::readAllFromDirectory(VEXIL_SOURCE_DIR "/data/data/shared/skills", "xml", false);
  ASSERT_NE(skills, nullptr);
  ASSERT_EQ(skills->getCount(), 3);
  auto* broadside = qenSkillType::dynamicCast(skills->get(0));
  auto* rally = qenSkillType::dynamicCast(skills->get(1));
  auto* seaLegs = qenSkillType::dynamicCast(skills->get(2));
  ASSERT_TRUE(broadside && rally && seaLegs);
  auto* attack = dynamic_cast<qenAttackSkillHandler*>(broadside->getHandler());
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->getGunStyle(), qenEnums::CANNON);
  EXPECT_EQ(rally->getDuration(), qenEnums::DURATION_TOGGLE);
  EXPECT_EQ(rally->getAreaOfEffect(), qenEnums::AREA_SELF);
  EXPECT_TRUE(seaLegs->isPassive());
  EXPECT_TRUE(seaLegs->isFreeSkill(character.get()));
  for (int i = 0; i < skills->getCount(); ++i) {
    auto* type = qenSkillType::dynamicCast(skills->get(i));
    type->preAddToDatabase();
    EXPECT_TRUE(type->postObjectsInit());
  }
  EXPECT_EQ(broadside->getRange(), 1200.0f);
  EXPECT_STREQ(broadside->_icon.c_str(), "icon_signal_B");
  EXPECT_EQ(rally->getAreaRadius(), 30.0f);

  // A client drops every result list and compiled-results name.
  broadside->setBeginSelfCompiledResults1("Hit");
  broadside->removeResults();
  EXPECT_STREQ(broadside->_beginSelfCompiledResults1.c_str(), "");
  EXPECT_EQ(broadside->getBeginSelfResultList()->getCount(), 0);
}

}  // namespace skillTypeTest
