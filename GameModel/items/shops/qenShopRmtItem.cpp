#include "GameModel/items/shops/qenShopRmtItem.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShopRmtItem, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenShopRmtItem)

IG_IMPLEMENT_CLASS(qenRmtShopCategory, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRmtShopCategory)

IG_IMPLEMENT_CLASS(qenRmtShopTransactionDescriptor, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRmtShopTransactionDescriptor)

}  // namespace Zez::Qen
