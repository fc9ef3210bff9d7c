#pragma once
// Discounts on sell prices and the offers of exchange shops.
#include "ModelBase/shared/qenSharedObject.h"
#include "ModelBase/statics/qenNamedStatic.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDiscount : public qenNamedStatic {
  IG_DECLARE_CLASS(qenDiscount, qenNamedStatic)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenExchangeItem : public qenSharedObject {
  IG_DECLARE_CLASS(qenExchangeItem, qenSharedObject)
};

}  // namespace Zez::Qen
