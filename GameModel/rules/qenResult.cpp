#include "GameModel/rules/qenResult.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenResult, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenResult)

IG_IMPLEMENT_CLASS(qenResultList, GameModel, IG_CONCRETE, IG_DEPENDS(qenResult))
IG_NO_FIELDS(qenResultList)

IG_IMPLEMENT_CLASS(qenRuleParameters, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRuleParameters)

}  // namespace Zez::Qen
