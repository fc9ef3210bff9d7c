// Property rules: the side and validity of every registry kind, values of missing properties,
// the 32-bit wrap, single-precision constants, ages on the server clock, which results flush
// their registry, and the descriptions.
#include <ctime>
#include <string>

#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/rules/qenPropertyRules.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/util/SharedTools.h"
#include "RuleTestSupport.h"
#include "tests/GameModel/character/CharacterTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace propertyRulesTest {

class PropertyRulesTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    character = makeCharacter();
    context = qenRuleParameters::_instantiateRef();
    context->setCharacter(character.get());
  }
  void TearDown() override {
    context = nullptr;
    character = nullptr;
    CharacterTest::TearDown();
  }
  qenPropertyRegistry* own() const { return character->getProperties(); }

  template <class T>
  static igSmartPointer<T> make(qenEnums::PROPREG_TYPE kind, const char* key) {
    igSmartPointer<T> rule = T::_instantiateRef();
    rule->setRegistry(kind);
    rule->setKeyName(key);
    return rule;
  }

  igSmartPointer<qenCharacter> character;
  igSmartPointer<qenRuleParameters> context;
};

TEST_F(PropertyRulesTest, EveryKindHasItsSideAndOnlyTheCharactersFourAreReachable) {
  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  for (int value = qenEnums::PR_UNKNOWN; value <= qenEnums::PR_ZONE; ++value) {
    const auto kind = static_cast<qenEnums::PROPREG_TYPE>(value);
    SCOPED_TRACE(value);
    const bool zone = value > 3;
    const bool reachable = value >= qenEnums::PR_CHARACTER && value <= qenEnums::PR_ACCOUNT;
    const bool missionSide = value >= 0 && value <= 3;
    auto requirement = make<qenReqPropertyAge>(kind, "k");
    auto result = make<qenResAddToPropertyVar>(kind, "k");
    auto remote = make<qenResSetRemoteProperty>(kind, "k");
    EXPECT_EQ(requirement->getRequirementType(), zone ? REQ_ZONE : REQ_MISSION);
    EXPECT_EQ(result->getResultType(), zone ? RES_ZONE : RES_MISSION);
    EXPECT_EQ(remote->getResultType(), RES_ZONE);
    EXPECT_EQ(requirement->validate(context.get()), reachable ? ErrorCode::None : ErrorCode::RequirementInvalid);
    EXPECT_EQ(result->validate(empty.get()), ErrorCode::RequirementInvalid) << "no character, no registry";
    EXPECT_EQ(remote->validate(empty.get()), missionSide ? ErrorCode::None : ErrorCode::RequirementInvalid);
    EXPECT_EQ(remote->apply(context.get()), ErrorCode::Generic);
  }
  // Each reachable kind is its own registry of the character.
  const std::pair<qenEnums::PROPREG_TYPE, qenPropertyRegistry*> registries[] = {
      {qenEnums::PR_CHARACTER, character->getProperties()},
      {qenEnums::PR_HOUSING, character->getHousingProperties()},
      {qenEnums::PR_RMT, character->getRmtProperties()},
      {qenEnums::PR_ACCOUNT, character->getAccountProperties()},
  };
  int32_t value = 10;
  for (const auto& [kind, registry] : registries) {
    auto set = make<qenResSetProperty>(kind, "marker");
    set->setNewValue(++value);
    ASSERT_EQ(set->apply(context.get()), ErrorCode::None);
    EXPECT_EQ(registry->getEntryValue("marker"), value);
  }
  igSmartPointer<qenReqZoneProperty> zone = qenReqZoneProperty::_instantiateRef();
  EXPECT_EQ(zone->getRequirementType(), REQ_ZONE);
  EXPECT_EQ(zone->validate(context.get()), ErrorCode::RequirementInvalid);
  zone->setProperty("storm");
  EXPECT_EQ(zone->validate(context.get()), ErrorCode::None);
  EXPECT_EQ(zone->validateAndTest(context.get()), ErrorCode::Generic) << "never holds here";
}

TEST_F(PropertyRulesTest, ValuesWrapRoundAndDefaultAsWritten) {
  auto equalsZero = make<qenReqProperty>(qenEnums::PR_CHARACTER, "never");
  equalsZero->setOperation(OP_EQUALS);
  EXPECT_EQ(equalsZero->validateAndTest(context.get()), ErrorCode::None) << "a missing property reads 0";

  auto add = make<qenResAddToProperty>(qenEnums::PR_CHARACTER, "count");
  add->setAddValue(5);
  EXPECT_EQ(add->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(own()->getEntryValue("count"), 5) << "made with the amount, not the record's -1";

  own()->setEntry("top", 2147483647);
  auto wrap = make<qenResAddToProperty>(qenEnums::PR_CHARACTER, "top");
  wrap->setAddValue(1);
  EXPECT_EQ(wrap->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(own()->getEntryValue("top"), -2147483647 - 1);

  // The other property's value goes through single precision.
  own()->setEntry("big", 16777217);
  own()->setEntry("rounded", 16777216);
  auto var = make<qenReqPropertyVar>(qenEnums::PR_CHARACTER, "rounded");
  var->setCompareValueKeyName("big");
  var->setOperation(OP_EQUALS);
  EXPECT_EQ(var->validateAndTest(context.get()), ErrorCode::None);
  var->setKeyName("big");
  EXPECT_EQ(var->validateAndTest(context.get()), ErrorCode::Generic);
  EXPECT_EQ(var->getCompareConstant(nullptr), 0.0) << "no context: 0";

  auto addVar = make<qenResAddToPropertyVar>(qenEnums::PR_CHARACTER, "count");
  addVar->setAddValueKeyName("count");
  EXPECT_EQ(addVar->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(own()->getEntryValue("count"), 10);
  auto setVar = make<qenResSetPropertyVar>(qenEnums::PR_CHARACTER, "copy");
  setVar->setNewValueKeyName("absent");
  EXPECT_EQ(setVar->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(own()->getEntryValue("copy"), 0);
  ASSERT_NE(own()->findEntry("copy"), nullptr);

  auto remove = make<qenResRemoveProperty>(qenEnums::PR_CHARACTER, "copy");
  EXPECT_EQ(remove->apply(context.get()), ErrorCode::None);
  EXPECT_EQ(remove->apply(context.get()), ErrorCode::Generic) << "nothing left to remove";

  igSmartPointer<qenRuleParameters> empty = qenRuleParameters::_instantiateRef();
  EXPECT_EQ(add->apply(empty.get()), ErrorCode::RequirementInvalid) << "applied without its registry";
}

TEST_F(PropertyRulesTest, AgesCountOnTheServerClock) {
  const int64_t start = 2'000'000'000;
  SetSecondsSinceEpoch(start);
  own()->setEntry("visited", 1);
  SetSecondsSinceEpoch(start + 100);
  auto age = make<qenReqPropertyAge>(qenEnums::PR_CHARACTER, "visited");
  age->setNonPropertyAge(-7);
  EXPECT_NEAR(age->getNumericValue(context.get()), 100.0, 1.0);
  age->setCompareValue(50);
  age->setOperation(OP_GREATEREQUALS);
  EXPECT_EQ(age->validateAndTest(context.get()), ErrorCode::None);
  age->setKeyName("never");
  EXPECT_EQ(age->getNumericValue(context.get()), -7.0) << "an unset property has the rule's own age";
  EXPECT_EQ(age->validateAndTest(context.get()), ErrorCode::Generic);
  SetSecondsSinceEpoch(static_cast<int64_t>(std::time(nullptr)));
}

TEST_F(PropertyRulesTest, ASetFlushesTheRegistryAndAnAddWaits) {
  const struct {
    bool setFirst;
    bool pendingAfter;
  } cases[] = {{true, true}, {false, false}};
  int round = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setFirst ? "set, then add" : "add, then set");
    const std::string suffix = std::to_string(++round);
    own()->makeClean(true);
    igSmartPointer<qenTestCharacterListener> listener = qenTestCharacterListener::_instantiateRef();
    own()->addListener(listener);
    auto set = make<qenResSetProperty>(qenEnums::PR_CHARACTER, ("set" + suffix).c_str());
    auto add = make<qenResAddToProperty>(qenEnums::PR_CHARACTER, ("add" + suffix).c_str());
    igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
    list->append(c.setFirst ? static_cast<qenResult*>(set.get()) : add.get());
    list->append(c.setFirst ? static_cast<qenResult*>(add.get()) : set.get());
    ASSERT_EQ(list->apply(context.get(), RES_UNKNOWN), ErrorCode::None);
    EXPECT_EQ(listener->updates, 1) << "the set's flush, at once";
    EXPECT_EQ(own()->getFlag(SO_UpdateDirtyGuaranteed), c.pendingAfter);
    own()->removeListener(listener);
  }
}

TEST_F(PropertyRulesTest, DescriptionsNameRegistryPropertyAndTail) {
  auto req = make<qenReqProperty>(qenEnums::PR_HOUSING, "rooms");
  req->setCompareValue(3);
  req->setOperation(OP_GREATER);
  auto var = make<qenReqPropertyVar>(qenEnums::PR_CHARACTER, "a");
  var->setCompareValueKeyName("b");
  auto age = make<qenReqPropertyAge>(qenEnums::PR_RMT, "t");
  age->setCompareValue(60);
  age->setNonPropertyAge(5);
  igSmartPointer<qenReqZoneProperty> zone = qenReqZoneProperty::_instantiateRef();
  zone->setProperty("fog");
  auto set = make<qenResSetProperty>(qenEnums::PR_ACCOUNT, "x");
  set->setNewValue(-4);
  auto setVar = make<qenResSetPropertyVar>(qenEnums::PR_ZONE, "x");
  setVar->setNewValueKeyName("y");
  auto add = make<qenResAddToProperty>(qenEnums::PR_SIDE, "x");
  add->setAddValue(2);
  auto addVar = make<qenResAddToPropertyVar>(qenEnums::PR_PLAYER, "x");
  addVar->setAddValueKeyName("y");
  auto remove = make<qenResRemoveProperty>(qenEnums::PR_MISSION, "x");
  auto remoteSet = make<qenResSetRemoteProperty>(qenEnums::PR_LANDMARK, "x");
  remoteSet->setNewValue(9);
  auto remoteAdd = make<qenResAddToRemoteProperty>(qenEnums::PR_NATION, "x");
  remoteAdd->setAddValue(-1);
  const std::string tail = ". Group, Any Completion, , Pri 1";
  const std::pair<std::string, std::string> rows[] = {
      {ruleText(req->getDescription()), "Registry PR_HOUSING Property rooms > 3"},
      {ruleText(var->getDescription()), "Registry PR_CHARACTER Property a Unknown b"},
      {ruleText(age->getDescription()), "Registry PR_RMT Property t Age Unknown 60 (Non-set value 5)"},
      {ruleText(zone->getDescription()), "Zone has property fog"},
      {ruleText(set->getDescription()), "Set Registry PR_ACCOUNT Property x to -4" + tail},
      {ruleText(setVar->getDescription()), "Set Registry PR_ZONE Property x to Property y" + tail},
      {ruleText(add->getDescription()), "Adds 2 to Registry PR_SIDE Property x" + tail},
      {ruleText(addVar->getDescription()), "Adds Property y to Registry PR_PLAYER Property x" + tail},
      {ruleText(remove->getDescription()), "Remove Property x from registry PR_MISSION" + tail},
      {ruleText(remoteSet->getDescription()), "Set remote mission registry PR_LANDMARK Property x to 9" + tail},
      {ruleText(remoteAdd->getDescription()), "Adds -1 to remote mission registry PR_NATION Property x" + tail},
  };
  for (const auto& [actual, expected] : rows) EXPECT_EQ(actual, expected);
}

}  // namespace propertyRulesTest
