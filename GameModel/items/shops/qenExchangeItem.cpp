#include "GameModel/items/shops/qenExchangeItem.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDiscount, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenDiscount)

IG_IMPLEMENT_CLASS(qenExchangeItem, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenExchangeItem)

}  // namespace Zez::Qen
