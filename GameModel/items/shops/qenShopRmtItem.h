#pragma once
// The points store's records: an item the store holds, the categories of a store tab and the
// configuration of one item for sale.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenShopRmtItem : public qenSharedObject {
  IG_DECLARE_CLASS(qenShopRmtItem, qenSharedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRmtShopCategory : public qenSharedObject {
  IG_DECLARE_CLASS(qenRmtShopCategory, qenSharedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRmtShopTransactionDescriptor : public qenSharedObject {
  IG_DECLARE_CLASS(qenRmtShopTransactionDescriptor, qenSharedObject)
};

}  // namespace Zez::Qen
