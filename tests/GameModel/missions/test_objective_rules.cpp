// Objective requirements and results: their side, fixed answers and descriptions over a table,
// the numeric checks' compare values (through single precision from a registry), text keys,
// prefixing, template lookup, and their packed form in rule lists.
#include <string>
#include <vector>

#include "GameModel/character/qenZoneProperty.h"
#include "GameModel/missions/qenEOEvent.h"
#include "GameModel/missions/qenEORequirements.h"
#include "GameModel/missions/qenEOResults.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/transport/PackedData.h"
#include "ObjectiveTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// A context that answers one registry of one type.
class qenTestEORuleParameters : public qenRuleParameters {
  IG_DECLARE_CLASS(qenTestEORuleParameters, qenRuleParameters)
 public:
  qenEnums::PROPREG_TYPE type = qenEnums::PR_PLAYER;
  igSmartPointer<qenPropertyRegistry> registry;
  qenPropertyRegistry* getRegistry(qenEnums::PROPREG_TYPE asked) const override {
    return asked == type ? registry.get() : nullptr;
  }
};
IG_IMPLEMENT_CLASS(qenTestEORuleParameters, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEORuleParameters)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace objectiveRulesTest {

std::string text(const igStringRef& ref) { return ref.c_str() ? ref.c_str() : ""; }

igSmartPointer<igObject> create(const char* className) {
  igMetaObject* meta = igMetaObject::findByName(className);
  return meta ? igSmartPointer<igObject>::adopt(meta->createInstance()) : nullptr;
}

TEST_F(ObjectiveTest, ObjectiveRequirementsAreZoneSideAndPassOrCompareZero) {
  struct Row {
    const char* className;
    const char* description;  // with template "Raid", constants 3, variable "kills"
    Error verdict;            // numeric ones compare with ==
  };
  const Row rows[] = {
      {"qenReqCheckEOState", "Check that objective Raid has state 2.", ErrorCode::None},
      {"qenReqCheckEOOwnership", "Check that objective Raid is owned by 1.", ErrorCode::None},
      {"qenReqCheckEOProgressByConstant", "Check that objective Raid has progress 3.", ErrorCode::Generic},
      {"qenReqCheckEORemainingByConstant", "Check that objective Raid has 3 remaining.", ErrorCode::Generic},
      {"qenReqCheckEOProgressByVariable", "Check that objective Raid has progress kills.", ErrorCode::None},
      {"qenReqCheckEORemainingByVariable", "Check that objective Raid has kills remaining.", ErrorCode::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    igSmartPointer<igObject> object = create(row.className);
    auto* requirement = qenRequirement::dynamicCast(object.get());
    ASSERT_NE(requirement, nullptr);
    EXPECT_EQ(requirement->getRequirementType(), REQ_ZONE);
    igMetaObject* meta = requirement->getMeta();
    meta->getMetaField("_templateName")->fromText(requirement, "Raid");
    if (igMetaField* state = meta->getMetaField("_state")) state->fromText(requirement, "Complete");
    meta->getMetaField("_list")->fromText(requirement, "OwnSide");
    if (igMetaField* constant = meta->getMetaField("_constant")) constant->fromText(requirement, "3");
    if (igMetaField* variable = meta->getMetaField("_variable")) variable->fromText(requirement, "kills");
    if (auto* numeric = qenNumericRequirement::dynamicCast(requirement)) numeric->setOperation(OP_EQUALS);
    EXPECT_EQ(text(requirement->getDescription()), row.description);
    EXPECT_EQ(requirement->validate(nullptr), ErrorCode::None);
    EXPECT_EQ(requirement->validateAndTest(nullptr), row.verdict);
    requirement->setNegated(true);
    EXPECT_EQ(requirement->validateAndTest(nullptr),
              row.verdict == ErrorCode::None ? ErrorCode::Generic : ErrorCode::None);
    EXPECT_EQ(text(requirement->getDescription()), std::string("NOT ") + row.description);
  }
}

TEST_F(ObjectiveTest, NumericChecksCompareZeroWithTheirConstant) {
  struct Row {
    OPERATION operation;
    int32_t constant;
    Error verdict;
  };
  const Row rows[] = {
      {OP_GREATEREQUALS, 1, ErrorCode::Generic}, {OP_GREATEREQUALS, 0, ErrorCode::None},
      {OP_EQUALS, 0, ErrorCode::None},           {OP_LESS, 1, ErrorCode::None},
      {OP_GREATER, -1, ErrorCode::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.constant);
    igSmartPointer<qenReqCheckEOProgressByConstant> check = qenReqCheckEOProgressByConstant::_instantiateRef();
    check->setOperation(row.operation);
    check->setConstant(row.constant);
    EXPECT_EQ(check->test(nullptr), row.verdict);
  }
}

TEST_F(ObjectiveTest, ByVariableChecksReadTheRegistryThroughSinglePrecision) {
  igSmartPointer<qenReqCheckEORemainingByVariable> check = qenReqCheckEORemainingByVariable::_instantiateRef();
  check->setVariable("kills");
  EXPECT_EQ(check->getRegistryType(), qenEnums::PR_PLAYER);
  EXPECT_EQ(check->getCompareConstant(nullptr), 0.0);  // what the hash asks

  igSmartPointer<qenTestEORuleParameters> context = qenTestEORuleParameters::_instantiateRef();
  EXPECT_EQ(check->getCompareConstant(context.get()), 0.0);  // no registry at all
  context->registry = qenPropertyRegistry::_instantiateRef();
  EXPECT_EQ(check->getCompareConstant(context.get()), 0.0);  // no such entry
  context->registry->setEntry("kills", 16777217);            // 2^24 + 1: a float has no such value
  EXPECT_EQ(check->getCompareConstant(context.get()), 16777216.0);
  context->type = qenEnums::PR_CHARACTER;
  EXPECT_EQ(check->getCompareConstant(context.get()), 0.0);  // a registry of another type only
  check->setRegistryType(qenEnums::PR_CHARACTER);
  EXPECT_EQ(check->getCompareConstant(context.get()), 16777216.0);

  check->setOperation(OP_LESS);
  EXPECT_EQ(check->test(context.get()), ErrorCode::None);
  context->registry->setEntry("kills", 0);
  EXPECT_EQ(check->test(context.get()), ErrorCode::Generic);
}

TEST_F(ObjectiveTest, ObjectiveRequirementKeysFollowTheEnginesRule) {
  igSmartPointer<qenReqCheckEOState> state = qenReqCheckEOState::_instantiateRef();
  EXPECT_EQ(text(state->getTextKey()), "requirements^qenReqCheckEOState");
  state->setNegated(true);
  EXPECT_EQ(text(state->getTextKey()), "requirements^qenReqCheckEOState_NOT");
  state->setDisplayKey("mission^raid_state");
  EXPECT_EQ(text(state->getTextKey()), "mission^raid_state");

  igSmartPointer<qenReqCheckEOProgressByConstant> progress = qenReqCheckEOProgressByConstant::_instantiateRef();
  progress->setOperation(OP_LESS);
  progress->setNegated(true);
  EXPECT_EQ(text(progress->getTextKey()), "requirements^qenReqCheckEOProgressByConstant_GE");
}

TEST_F(ObjectiveTest, ObjectiveResultsValidateApplyGenericAndDescribeThemselves) {
  struct Row {
    const char* className;
    const char* description;  // template "Raid", seconds 30, constant 2, variable "kills", defaults else
  };
  const Row rows[] = {
      {"qenResultAddEO", "Add a Raid objective to the given list."},
      {"qenResultRemoveEO", "Remove a Raid objective from the given list."},
      {"qenResultSetEOState", "Set the Raid objective's state"},
      {"qenResultSetEOTimer", "Set the Raid objective's timer to 30"},
      {"qenResultSetEOHidden", "Hide the Raid objective"},
      {"qenResultSetEOProgressByConstant", "Alter the target objective's progress by 2."},
      {"qenResultSetEOProgressByVariable", "Alter the target objective's progress by kills."},
      {"qenResultIncrementEOProgressByConstant",
       "Increment the objective's progress 2 times, triggering increment results."},
      {"qenResultIncrementEOProgressByVariable",
       "Increment the objective's progress kills times, triggering increment results."},
      {"qenResultIncrementEOTargetByConstant", "Increment the target objective's target by 2."},
      {"qenResultIncrementEOTargetByVariable", "Increment the target objective's target by kills."},
  };
  igSmartPointer<qenTestEOTemplate> eoTemplate = makeTemplate("Raid");
  igSmartPointer<qenEO> objective = makeTracked(eoTemplate.get());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.className);
    igSmartPointer<igObject> object = create(row.className);
    auto* result = qenResult::dynamicCast(object.get());
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getMeta()->isOfType(qenEOResultBase::getClassMetaSafe()));
    EXPECT_EQ(result->getResultType(), RES_ZONE);
    igMetaObject* meta = result->getMeta();
    meta->getMetaField("_templateName")->fromText(result, "Raid");
    if (igMetaField* seconds = meta->getMetaField("_numSeconds")) seconds->fromText(result, "30");
    if (igMetaField* constant = meta->getMetaField("_constant")) constant->fromText(result, "2");
    if (igMetaField* variable = meta->getMetaField("_variable")) variable->fromText(result, "kills");
    EXPECT_EQ(text(result->getDescription()), row.description);
    igSmartPointer<qenRuleParameters> context = qenRuleParameters::_instantiateRef();
    EXPECT_EQ(result->validate(context.get()), ErrorCode::None);
    EXPECT_EQ(result->apply(context.get()), ErrorCode::Generic);
  }
  EXPECT_EQ(objective->getState(), qenEO::Inactive);
  EXPECT_EQ(objective->getProgress(), 0);
  EXPECT_EQ(objective->getTarget(), 1);

  igSmartPointer<qenResultSetEOHidden> show = qenResultSetEOHidden::_instantiateRef();
  show->setHidden(false);
  show->setTemplateName("Raid");
  EXPECT_EQ(text(show->getDescription()), "Show the Raid objective");
}

TEST_F(ObjectiveTest, ObjectiveRulesPrefixBothNamesOnlyForASetPrefix) {
  igSmartPointer<qenReqCheckEOOwnership> plain = qenReqCheckEOOwnership::_instantiateRef();
  igSmartPointer<qenReqCheckEORemainingByConstant> numeric = qenReqCheckEORemainingByConstant::_instantiateRef();
  igSmartPointer<qenResultSetEOTimer> result = qenResultSetEOTimer::_instantiateRef();
  plain->setTemplateName("T");
  numeric->setTemplateName("T");
  result->setTemplateName("T");
  for (const char* unset : {"", static_cast<const char*>(nullptr)}) {
    plain->prefixNames(unset);
    numeric->prefixNames(unset);
    result->prefixNames(unset);
  }
  const std::vector<std::pair<std::string, std::string>> expected = {{"PT", "P"}, {"PPT", "PP"}};
  for (const auto& [templateName, sideName] : expected) {
    plain->prefixNames("P");
    numeric->prefixNames("P");
    result->prefixNames("P");
    EXPECT_EQ(plain->getTemplateName(), templateName);
    EXPECT_EQ(plain->getSideName(), sideName);
    EXPECT_EQ(numeric->getTemplateName(), templateName);
    EXPECT_EQ(numeric->getSideName(), sideName);
    EXPECT_EQ(result->getTemplateName(), templateName);
    EXPECT_EQ(result->getSideName(), sideName);
  }
}

TEST_F(ObjectiveTest, ObjectiveRulesFindTheirTemplateByName) {
  igSmartPointer<qenEOKillTemplate> kill = qenEOKillTemplate::_instantiateRef();
  kill->setName("Raid");
  ASSERT_EQ(kill->addToDatabase(-1), ErrorCode::None);
  igSmartPointer<qenReqCheckEOState> state = qenReqCheckEOState::_instantiateRef();
  igSmartPointer<qenReqCheckEOProgressByConstant> progress = qenReqCheckEOProgressByConstant::_instantiateRef();
  igSmartPointer<qenResultAddEO> add = qenResultAddEO::_instantiateRef();
  state->setTemplateName("Raid");
  progress->setTemplateName("Raid");
  add->setTemplateName("Raid");
  EXPECT_EQ(state->getTemplate().get(), kill.get());
  EXPECT_EQ(progress->getTemplate().get(), kill.get());
  EXPECT_EQ(add->getTemplate().get(), kill.get());
  add->setTemplateName("Siege");
  EXPECT_FALSE(add->getTemplate());
}

TEST_F(ObjectiveTest, ObjectiveRulesTravelInRuleListsWithEveryField) {
  igSmartPointer<qenRequirementList> requirements = qenRequirementList::_instantiateRef();
  igSmartPointer<qenReqCheckEOProgressByVariable> check = qenReqCheckEOProgressByVariable::_instantiateRef();
  check->setTemplateName("Raid");
  check->setList(qenEO::Side);
  check->setSideName("Red");
  check->setVariable("kills");
  check->setRegistryType(qenEnums::PR_SIDE);
  check->setOperation(OP_LESSEQUALS);
  requirements->append(check.get());
  igSmartPointer<qenResultList> results = qenResultList::_instantiateRef();
  igSmartPointer<qenResultAddEO> add = qenResultAddEO::_instantiateRef();
  add->setTemplateName("Raid");
  add->setList(qenEO::OwnSide);
  add->setState(qenEO::Active);
  results->append(add.get());

  CPackedData packet;
  requirements->pack(&packet);
  results->pack(&packet);
  std::vector<char> storage(packet.data(), packet.data() + packet.size());
  CPackedData received(storage.data(), static_cast<int>(storage.size()));
  igSmartPointer<qenRequirementList> requirementsBack = qenRequirementList::_instantiateRef();
  requirementsBack->unpack(&received);
  igSmartPointer<qenResultList> resultsBack = qenResultList::_instantiateRef();
  resultsBack->unpack(&received);
  ASSERT_FALSE(received.getReadErrorFlag());

  ASSERT_EQ(requirementsBack->getCount(), 1);
  auto* checkBack = qenReqCheckEOProgressByVariable::dynamicCast(requirementsBack->get(0));
  ASSERT_NE(checkBack, nullptr);
  EXPECT_STREQ(checkBack->getTemplateName(), "Raid");
  EXPECT_EQ(checkBack->getList(), qenEO::Side);
  EXPECT_STREQ(checkBack->getSideName(), "Red");
  EXPECT_STREQ(checkBack->getVariable(), "kills");
  EXPECT_EQ(checkBack->getRegistryType(), qenEnums::PR_SIDE);
  EXPECT_EQ(checkBack->getOperation(), OP_LESSEQUALS);
  ASSERT_EQ(resultsBack->getCount(), 1);
  auto* addBack = qenResultAddEO::dynamicCast(resultsBack->get(0));
  ASSERT_NE(addBack, nullptr);
  EXPECT_STREQ(addBack->getTemplateName(), "Raid");
  EXPECT_EQ(addBack->getList(), qenEO::OwnSide);
  EXPECT_EQ(addBack->getState(), qenEO::Active);
}

}  // namespace objectiveRulesTest
