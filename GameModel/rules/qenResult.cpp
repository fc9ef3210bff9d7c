#include "GameModel/rules/qenResult.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenResult, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenResult)

IG_IMPLEMENT_CLASS(qenResultList, GameModel, IG_CONCRETE, IG_DEPENDS(qenResult))
IG_NO_FIELDS(qenResultList)

namespace resultList {

bool matches(const qenResult* result, RESULT_TYPE type) {
  return result != nullptr && (type == RES_UNKNOWN || result->getResultType() == type);
}

}  // namespace resultList

Error qenResultList::validate(const qenRuleParameters* parameters, RESULT_TYPE type) const {
  for (int i = 0; i < getCount(); ++i) {
    qenResult* result = get(i);
    if (!resultList::matches(result, type)) continue;
    const Error invalid = result->validate(parameters);
    if (invalid != ErrorCode::None) return invalid;
  }
  return ErrorCode::None;
}

Error qenResultList::apply(qenRuleParameters* parameters, RESULT_TYPE type) {
  const Error invalid = validate(parameters, type);
  if (invalid != ErrorCode::None) return invalid;
  for (int i = 0; i < getCount(); ++i) {
    // Held while it runs: a result may change the list that holds it.
    igSmartPointer<qenResult> result(get(i));
    if (resultList::matches(result.get(), type)) result->apply(parameters);
  }
  return ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenRuleParameters, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRuleParameters)

}  // namespace Zez::Qen
