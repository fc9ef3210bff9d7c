#pragma once
// What a shop window shows: one offered item type with its prices, and the tabs the entries are
// grouped under.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenPriceEntry : public qenSharedObject {
  IG_DECLARE_CLASS(qenPriceEntry, qenSharedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenShopTab : public qenSharedObject {
  IG_DECLARE_CLASS(qenShopTab, qenSharedObject)
};

}  // namespace Zez::Qen
