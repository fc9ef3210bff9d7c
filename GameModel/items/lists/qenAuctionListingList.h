#pragma once
// The lists of auction listings: a character's replicated listings and buy orders, and the rows
// the servers' database layer hands over to merge into them.
#include "GameModel/items/auction/qenAuctionCharListing.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAuctionCharListingList : public qenSharedObjectList<qenAuctionCharListing> {
  IG_DECLARE_CLASS(qenAuctionCharListingList, qenSharedObjectList<qenAuctionCharListing>)
};

class qenAuctionDBListingList : public igTObjectList<qenAuctionDBListing> {
  IG_DECLARE_CLASS(qenAuctionDBListingList, igTObjectList<qenAuctionDBListing>)
};

}  // namespace Zez::Qen
