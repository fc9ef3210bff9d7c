#include "GameModel/items/shops/qenPriceEntry.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPriceEntry, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenPriceEntry)

IG_IMPLEMENT_CLASS(qenShopTab, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenShopTab)

}  // namespace Zez::Qen
