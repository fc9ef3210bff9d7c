#include "GameModel/items/loot/qenLootBox.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootBox, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenLootBox)

}  // namespace Zez::Qen
