#include "GameModel/rules/qenResult.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenResult, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenResult)

IG_IMPLEMENT_CLASS(qenResultList, GameModel, IG_CONCRETE, IG_DEPENDS(qenResult))
IG_NO_FIELDS(qenResultList)

IG_IMPLEMENT_CLASS(qenRuleParameters, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRuleParameters)

IG_IMPLEMENT_CLASS(qenRequirement, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenRequirement)

IG_IMPLEMENT_CLASS(qenRequirementList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRequirement))
IG_NO_FIELDS(qenRequirementList)

Error qenRequirement::validateAndTest(const qenRuleParameters* parameters) const {
  const Error valid = validate(parameters);
  return valid != Error::None ? valid : test(parameters);
}

Error qenRequirementList::test(const qenRuleParameters* parameters, REQUIREMENT_TYPE type) const {
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenRequirement* requirement = get(i);
    if (requirement == nullptr) continue;
    if (type != REQ_UNKNOWN && requirement->getRequirementType() != type) continue;
    const Error result = requirement->validateAndTest(parameters);
    if (result != Error::None) return result;
  }
  return Error::None;
}

}  // namespace Zez::Qen
