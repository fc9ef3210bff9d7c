#include "RuleTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestRuleRequirement, GameModelTests, IG_CONCRETE)
void qenTestRuleRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
}

IG_IMPLEMENT_CLASS(qenTestNumericRequirement, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestNumericRequirement)

IG_IMPLEMENT_CLASS(qenTestRuleSubstitute, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRuleSubstitute)

IG_IMPLEMENT_CLASS(qenTestRuleShip, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRuleShip)

IG_IMPLEMENT_CLASS(qenTestRuleResult, GameModelTests, IG_CONCRETE)
void qenTestRuleResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
}

igSmartPointer<qenTestRuleRequirement> makeTestRequirement(Error verdict, REQUIREMENT_TYPE type, int32_t amount) {
  igSmartPointer<qenTestRuleRequirement> made = qenTestRuleRequirement::_instantiateRef();
  made->verdict = verdict;
  made->type = type;
  made->_amount = amount;
  return made;
}

}  // namespace Zez::Qen
