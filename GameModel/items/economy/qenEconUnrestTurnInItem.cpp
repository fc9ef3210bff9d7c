#include "GameModel/items/economy/qenEconUnrestTurnInItem.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconUnrestTurnInItem, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEconUnrestTurnInItem)

}  // namespace Zez::Qen
