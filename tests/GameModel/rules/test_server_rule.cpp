// The form server-decided kinds copy: the mixins' fixed answers under the real base's meta
// object, and the common tail of result descriptions.
#include "GameModel/rules/qenServerRule.h"
#include "RuleTestSupport.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

class qenTestServerRequirement
    : public qenTServerRequirement<qenRequirement, ErrorCode::RequirementInvalid, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenTestServerRequirement, qenRequirement)
 public:
  REQUIREMENT_TYPE getRequirementType() const override { return REQ_MISSION; }
  igStringRef getDescriptionInternal() override { return igStringRef("Server decides"); }
};
IG_IMPLEMENT_CLASS(qenTestServerRequirement, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestServerRequirement)

class qenTestServerResult : public qenTServerResult<qenResult, ErrorCode::None, ErrorCode::Generic> {
  IG_DECLARE_CLASS(qenTestServerResult, qenResult)
 public:
  RESULT_TYPE getResultType() const override { return RES_ZONE; }
  igStringRef getDescription() override { return describeWithTail("Awards loot"); }
};
IG_IMPLEMENT_CLASS(qenTestServerResult, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestServerResult)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace serverRuleTest {

TEST(ServerRules, MixinsAnswerFixedCodesAndAddNoMetaLevel) {
  EXPECT_EQ(qenTestServerRequirement::getClassMetaSafe()->getParent(), qenRequirement::getClassMetaSafe());
  EXPECT_EQ(qenTestServerResult::getClassMetaSafe()->getParent(), qenResult::getClassMetaSafe());
  igSmartPointer<qenTestServerRequirement> requirement = qenTestServerRequirement::_instantiateRef();
  EXPECT_EQ(requirement->validateAndTest(nullptr), ErrorCode::RequirementInvalid);
  EXPECT_EQ(requirement->testInternal(nullptr), ErrorCode::Generic);
  igSmartPointer<qenTestServerResult> result = qenTestServerResult::_instantiateRef();
  EXPECT_EQ(result->apply(nullptr), ErrorCode::Generic);
  EXPECT_EQ(result->validate(nullptr), ErrorCode::None);
}

TEST(ServerRules, ResultDescriptionsEndWithOwnerStatusQualifierAndPriority) {
  igSmartPointer<qenTestServerResult> result = qenTestServerResult::_instantiateRef();
  EXPECT_EQ(ruleText(result->getDescription()), "Awards loot. Group, Any Completion, , Pri 1");
  result->setOwnerOnly(true);
  result->setStatus(STATUS_FAILURE);
  result->setQualifier("Fast");
  result->setPriority(-2);
  EXPECT_EQ(ruleText(result->getDescription()), "Awards loot. Owner Only, Failure, Fast, Pri -2");
}

}  // namespace serverRuleTest
