#include "GameModel/ships/qenCombatPoolSummary.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatPoolSummary, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCombatPoolSummary)


}  // namespace Zez::Qen
