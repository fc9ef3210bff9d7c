#pragma once
// The lists of a shop window: a character's price list, the shop's tabs (replicated and plain)
// and the offers of an exchange shop.
#include "GameModel/items/shops/qenExchangeItem.h"
#include "GameModel/items/shops/qenPriceEntry.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPriceList : public qenSharedObjectList<qenPriceEntry> {
  IG_DECLARE_CLASS(qenPriceList, qenSharedObjectList<qenPriceEntry>)
};

// A tab belongs to the shop that describes it, not to the price list showing it: the list
// never becomes its parent.
class qenShopTabList : public qenSharedObjectList<qenShopTab> {
  IG_DECLARE_CLASS(qenShopTabList, qenSharedObjectList<qenShopTab>)

 public:
  bool shouldSetParent() const override { return false; }
};

class qenShopTabSimpleList : public igTObjectList<qenShopTab> {
  IG_DECLARE_CLASS(qenShopTabSimpleList, igTObjectList<qenShopTab>)
};

class qenExchangeItemList : public qenSharedObjectList<qenExchangeItem> {
  IG_DECLARE_CLASS(qenExchangeItemList, qenSharedObjectList<qenExchangeItem>)
};

}  // namespace Zez::Qen
