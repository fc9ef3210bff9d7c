#pragma once
// The replicated lists of the points store: its items, a tab's categories and a category's
// items for sale.
#include "GameModel/items/shops/qenShopRmtItem.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenShopRmtItemList : public qenSharedObjectList<qenShopRmtItem> {
  IG_DECLARE_CLASS(qenShopRmtItemList, qenSharedObjectList<qenShopRmtItem>)
};

class qenRmtShopCategoryList : public qenSharedObjectList<qenRmtShopCategory> {
  IG_DECLARE_CLASS(qenRmtShopCategoryList, qenSharedObjectList<qenRmtShopCategory>)
};

class qenRmtShopTransactionDescriptorList : public qenSharedObjectList<qenRmtShopTransactionDescriptor> {
  IG_DECLARE_CLASS(qenRmtShopTransactionDescriptorList, qenSharedObjectList<qenRmtShopTransactionDescriptor>)
};

}  // namespace Zez::Qen
