#include "GameModel/items/lists/qenPriceList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPriceList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPriceEntry), IG_DEPENDS(qenPriceEntry))
IG_NO_FIELDS(qenPriceList)

IG_IMPLEMENT_CLASS(qenShopTabList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShopTab), IG_DEPENDS(qenShopTab))
IG_NO_FIELDS(qenShopTabList)

IG_IMPLEMENT_CLASS(qenShopTabSimpleList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShopTab), IG_DEPENDS(qenShopTab))
IG_NO_FIELDS(qenShopTabSimpleList)

IG_IMPLEMENT_CLASS(qenExchangeItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenExchangeItem),
                   IG_DEPENDS(qenExchangeItem))
IG_NO_FIELDS(qenExchangeItemList)

}  // namespace Zez::Qen
