#include "GameModel/items/lists/qenShopRmtItemList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShopRmtItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenShopRmtItem), IG_DEPENDS(qenShopRmtItem))
IG_NO_FIELDS(qenShopRmtItemList)

IG_IMPLEMENT_CLASS(qenRmtShopCategoryList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRmtShopCategory),
                   IG_DEPENDS(qenRmtShopCategory))
IG_NO_FIELDS(qenRmtShopCategoryList)

IG_IMPLEMENT_CLASS(qenRmtShopTransactionDescriptorList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenRmtShopTransactionDescriptor),
                   IG_DEPENDS(qenRmtShopTransactionDescriptor))
IG_NO_FIELDS(qenRmtShopTransactionDescriptorList)

}  // namespace Zez::Qen
