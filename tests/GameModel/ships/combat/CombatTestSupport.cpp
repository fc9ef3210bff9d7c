#include "CombatTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {
IG_IMPLEMENT_CLASS(qenTestPoolHandler, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenTestPoolHandler)
}  // namespace Zez::Qen
