#include "GameModel/items/lists/qenLootStackList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootStackList, GameModel, IG_CONCRETE | IG_ELEMENT(qenLootStack), IG_DEPENDS(qenLootStack))
IG_NO_FIELDS(qenLootStackList)

}  // namespace Zez::Qen
