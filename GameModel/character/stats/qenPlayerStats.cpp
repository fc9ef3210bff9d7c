// Placeholder: replaced by the statistics' own implementation.
#include "GameModel/character/stats/qenPlayerStats.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPlayerStats, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenPlayerStats)

}  // namespace Zez::Qen
