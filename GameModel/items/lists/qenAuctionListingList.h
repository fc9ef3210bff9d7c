#pragma once
// The lists of auction listings: a character's replicated listings and buy orders, and the rows
// the servers' database layer hands over to merge into them.
#include <cstdint>

#include "GameModel/items/auction/qenAuctionCharListing.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenAuctionDBListingList : public igTObjectList<qenAuctionDBListing> {
  IG_DECLARE_CLASS(qenAuctionDBListingList, igTObjectList<qenAuctionDBListing>)
};

// In ascending order of local id after a merge.
class qenAuctionCharListingList : public qenSharedObjectList<qenAuctionCharListing> {
  IG_DECLARE_CLASS(qenAuctionCharListingList, qenSharedObjectList<qenAuctionCharListing>)

 public:
  // Brings the list to one entry per row, in id order, with the fewest changes: an entry whose
  // id is still among the rows keeps its object and has only its count and expiry refreshed.
  // The rows are sorted in place.
  void updateListings(qenAuctionDBListingList* rows);
  // The index of the first entry with that local id; -1 for none.
  int findListingIndex(int32_t id) const;

 protected:
  // Creates, registers and inserts the replicated listing of one row.
  void addCharListing(qenAuctionDBListing* row, int32_t index);
};

}  // namespace Zez::Qen
