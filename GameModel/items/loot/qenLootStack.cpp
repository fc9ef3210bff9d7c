#include "GameModel/items/loot/qenLootStack.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootClaim, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenLootClaim)

IG_IMPLEMENT_CLASS(qenLootStack, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenLootStack)

}  // namespace Zez::Qen
