#pragma once
// The auction house's records of one listing: the row the servers' database layer reads and the
// replicated listing through which a character sees its own sell listings and buy orders.
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAuctionDBListing : public igObject {
  IG_DECLARE_CLASS(qenAuctionDBListing, igObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAuctionCharListing : public qenSharedObject {
  IG_DECLARE_CLASS(qenAuctionCharListing, qenSharedObject)
};

}  // namespace Zez::Qen
