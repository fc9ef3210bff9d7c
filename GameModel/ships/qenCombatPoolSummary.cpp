#include "GameModel/ships/qenCombatPoolSummary.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatPoolSummary, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCombatPoolSummary)

IG_IMPLEMENT_CLASS(qenMyCombatantConstants, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenMyCombatantConstants)

}  // namespace Zez::Qen
