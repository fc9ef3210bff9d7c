#include "GameModel/rules/qenRequirement.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRequirement, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenRequirement)

Error qenRequirement::validateAndTest(const qenRuleParameters* parameters) {
  const Error invalid = validate(parameters);
  return invalid != ErrorCode::None ? invalid : test(parameters);
}

IG_IMPLEMENT_CLASS(qenRequirementList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRequirement))
IG_NO_FIELDS(qenRequirementList)

Error qenRequirementList::test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) {
  for (int32_t i = 0; i < getCount(); ++i) {
    qenRequirement* member = get(i);
    if (member == nullptr) continue;
    if (type != REQ_UNKNOWN && member->getRequirementType() != type) continue;
    const Error failed = member->validateAndTest(parameters);
    if (failed != ErrorCode::None) return failed;
  }
  return ErrorCode::None;
}

}  // namespace Zez::Qen
