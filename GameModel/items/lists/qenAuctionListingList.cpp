#include "GameModel/items/lists/qenAuctionListingList.h"

#include <algorithm>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionDBListingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionDBListing),
                   IG_DEPENDS(qenAuctionDBListing))
IG_NO_FIELDS(qenAuctionDBListingList)

IG_IMPLEMENT_CLASS(qenAuctionCharListingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionCharListing),
                   IG_DEPENDS(qenAuctionCharListing, qenAuctionCharBuyOrder))
IG_NO_FIELDS(qenAuctionCharListingList)

namespace auctionCharListingList {

// Rows by id, signed; a missing row sorts first and is skipped by the merge.
void sortRows(qenAuctionDBListingList* rows) {
  if (rows->getCount() < 2) return;
  std::vector<igSmartPointer<qenAuctionDBListing>> sorted;
  sorted.reserve(static_cast<size_t>(rows->getCount()));
  for (int i = 0; i < rows->getCount(); ++i) sorted.emplace_back(rows->get(i));
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
    if (!a || !b) return !a && b;
    return a->getId() < b->getId();
  });
  for (int i = 0; i < rows->getCount(); ++i) rows->set(i, sorted[static_cast<size_t>(i)].get());
}

int32_t idOf(const qenAuctionCharListing* entry) { return entry ? entry->getLocalId() : INT32_MIN; }

}  // namespace auctionCharListingList

void qenAuctionCharListingList::updateListings(qenAuctionDBListingList* rows) {
  using namespace auctionCharListingList;
  if (rows == nullptr) return;
  sortRows(rows);
  int i = 0;
  int r = 0;
  for (; r < rows->getCount() && i < getCount(); ++r) {
    qenAuctionDBListing* row = rows->get(r);
    if (row == nullptr) continue;
    while (i < getCount() && idOf(get(i)) < row->getId()) remove(i, false);
    qenAuctionCharListing* entry = i < getCount() ? get(i) : nullptr;
    if (entry != nullptr && entry->getLocalId() == row->getId()) {
      entry->setCount(row->getCount());
      entry->setExpirationDate(row->getExpirationDate());
    } else {
      addCharListing(row, i);
    }
    ++i;
  }
  if (i < getCount()) {
    while (getCount() > i) removeLast(false);
  } else {
    for (; r < rows->getCount(); ++r)
      if (qenAuctionDBListing* row = rows->get(r)) addCharListing(row, getCount());
  }
}

int qenAuctionCharListingList::findListingIndex(int32_t id) const {
  for (int i = 0; i < getCount(); ++i) {
    const qenAuctionCharListing* entry = get(i);
    if (entry != nullptr && entry->getLocalId() == id) return i;
  }
  return -1;
}

void qenAuctionCharListingList::addCharListing(qenAuctionDBListing* row, int32_t index) {
  igSmartPointer<qenAuctionCharListing> listing;
  if (row->getBuyOrder()) {
    listing = igSmartPointer<qenAuctionCharBuyOrder>(qenAuctionCharBuyOrder::_instantiateRef());
  } else {
    listing = qenAuctionCharListing::_instantiateRef();
  }
  listing->init(row->getCharID(), row->getLocation(), row->getTypeID(), row->getCount(), row->getPrice(),
                row->getExpirationDate(), row->getBuyOrder());
  listing->addToDatabase(row->getId());
  insert(index, listing.get(), false);
}

}  // namespace Zez::Qen
