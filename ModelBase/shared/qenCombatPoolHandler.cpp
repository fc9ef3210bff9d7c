#include "ModelBase/shared/qenCombatPoolHandler.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatPoolHandler, ModelBase, IG_ABSTRACT)
IG_NO_FIELDS(qenCombatPoolHandler)

IG_IMPLEMENT_CLASS(qenPositionedObject, ModelBase, IG_ABSTRACT)
IG_NO_FIELDS(qenPositionedObject)

}  // namespace Zez::Qen
