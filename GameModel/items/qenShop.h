#pragma once
// Shops as interaction services: the shop base that the service list validates, the real-money
// store built from its item descriptions and discounts, and the discount data.
#include "GameModel/items/shops/qenExchangeItem.h"
#include "GameModel/missions/qenInteractService.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenNamedStaticList;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenShop : public qenInteractService {
  IG_DECLARE_CLASS(qenShop, qenInteractService)

 public:
  // Shops add their own options with their owner's menus; none yet.
  void compileServiceInteract(qenRuleParameters*, qenInteractMenu*) override {}
  // Whether the shop's data resolves once every static object is loaded; true until shops carry data.
  virtual bool callPostObjectsInit() { return true; }
};

// The discount data of the real-money store.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDiscountList : public igTObjectList<qenDiscount> {
  IG_DECLARE_CLASS(qenDiscountList, igTObjectList<qenDiscount>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRmtStore : public qenShop {
  IG_DECLARE_CLASS(qenRmtStore, qenShop)

 public:
  // Takes the store's items from their descriptions and its discounts; false without either.
  virtual bool initializeFromRmtDescriptors(qenNamedStaticList* descriptors, qenDiscountList* discounts);
};

}  // namespace Zez::Qen
