#include "GameModel/rules/qenFlagSet.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenFlagSet, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenFlagSet)

}  // namespace Zez::Qen
