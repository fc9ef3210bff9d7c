#pragma once
// The values that searching the auction houses and looking at one item's market carry in the
// auction calls: the matching item types, the offers found and one item's price history. None
// is a replicated object.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igDataList.h"

class CPackedData;

namespace Zez::Qen {

// The offer of one type at one port.
class qenAuctionBrowseItem : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenAuctionBrowseItem, qenCustomPackObject)

 public:
  IG_FIELD(int32_t, location);  // local id of the port
  IG_FIELD(int64_t, typeID);    // shared-object id of the item type
  // Units on offer (or wanted); negative, or at least the configuration's infinite count, for an
  // unlimited supply.
  IG_FIELD(int32_t, count);
  IG_FIELD(int32_t, price);  // unit price in gold
  IG_FIELD(bool, buyOrder);

  IG_GETSET(location, Location)
  IG_GETSET(typeID, TypeID)
  IG_GETSET(count, Count)
  IG_GETSET(price, Price)
  IG_GETSET(buyOrder, BuyOrder)
};

// A browse answer: sell rows only or buy-order rows only, in the order the server wrote them.
class qenAuctionBrowseList : public qenTCustomPackObjectList<qenAuctionBrowseItem> {
  IG_DECLARE_CLASS(qenAuctionBrowseList, qenTCustomPackObjectList<qenAuctionBrowseItem>)
};

// Shared-object ids of the item types a search matched.
class qenAuctionItemTypeList : public igLongList {
  IG_DECLARE_CLASS(qenAuctionItemTypeList, igLongList)

 public:
  // A 16-bit count and one block of the ids; at most 65535 ids, else nothing is written (logged).
  void pack(CPackedData* data) const;
  // Replaces the contents.
  void unpack(CPackedData* data);
};

// One item type's prices at one port and its latest transactions.
class qenAuctionItemDetails : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenAuctionItemDetails, qenCustomPackObject)

 public:
  static constexpr int32_t kMaxTransactions = 10;

  IG_FIELD(int64_t, typeID);
  IG_FIELD(int32_t, location);
  IG_FIELD(int32_t, portAveragePrice);
  IG_FIELD(int32_t, regionAveragePrice);
  IG_FIELD(int32_t, worldAveragePrice);
  IG_FIELD(int32_t, transactionCount);  // 0 to kMaxTransactions
  IG_FIELD_ARRAY(int64_t, dateArray, kMaxTransactions);
  IG_FIELD_ARRAY(int32_t, amountArray, kMaxTransactions);
  IG_FIELD_ARRAY(int32_t, unitPriceArray, kMaxTransactions);

  IG_GETSET(typeID, TypeID)
  IG_GETSET(location, Location)
  IG_GETSET(portAveragePrice, PortAveragePrice)
  IG_GETSET(regionAveragePrice, RegionAveragePrice)
  IG_GETSET(worldAveragePrice, WorldAveragePrice)
  IG_GET(transactionCount, TransactionCount)
  int32_t getMaxTransactionCount() const { return kMaxTransactions; }

  // Stores nothing (logged) once the record is full.
  void appendTransaction(int64_t date, int32_t amount, int32_t unitPrice);
  // Leaves the outputs untouched (logged) for an index at or past the count.
  void getTransaction(int32_t index, int64_t* date, int32_t* amount, int32_t* unitPrice) const;
};

}  // namespace Zez::Qen
