#pragma once
// The auction house's records of one listing: the row the servers' database layer reads and the
// replicated listing through which a character sees its own sell listings and buy orders.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// One listing row as the database layer reads it.
class qenAuctionDBListing : public igObject {
  IG_DECLARE_CLASS(qenAuctionDBListing, igObject)

 public:
  IG_FIELD(int32_t, id);  // becomes the local id of the replicated listing
  IG_FIELD(int32_t, charID);
  IG_FIELD(int32_t, location);  // local id of the port
  IG_FIELD(int64_t, typeID);    // shared-object id of the item type
  IG_FIELD(igSmartPointer<qenInventoryType>, type);
  IG_FIELD(int32_t, count);
  IG_FIELD(int32_t, price);           // unit price in gold
  IG_FIELD(int64_t, expirationDate);  // seconds since the epoch
  IG_FIELD(bool, buyOrder);

  IG_GETSET(id, Id)
  IG_GETSET(charID, CharID)
  IG_GETSET(location, Location)
  IG_GETSET(typeID, TypeID)
  IG_GETSET(type, Type)
  IG_GETSET(count, Count)
  IG_GETSET(price, Price)
  IG_GETSET(expirationDate, ExpirationDate)
  IG_GETSET(buyOrder, BuyOrder)
};

// A character's own listing; its local id is the listing's database id.
class qenAuctionCharListing : public qenSharedObject {
  IG_DECLARE_CLASS(qenAuctionCharListing, qenSharedObject)

 public:
  IG_FIELD(int32_t, charID);
  IG_FIELD(int32_t, location);  // local id of the port
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(int32_t, count);  // units still offered, or still wanted
  IG_FIELD(int32_t, price);  // unit price in gold
  IG_FIELD(int64_t, expirationDate);
  IG_FIELD(bool, buyOrder);

  IG_GET(charID, CharID)
  IG_GET(location, Location)
  IG_GET(cargoType, CargoType)
  IG_GET(count, Count)
  IG_GET(price, Price)
  IG_GET(expirationDate, ExpirationDate)
  IG_GET(buyOrder, BuyOrder)

  // Before registration: stores the fields and finds the type by its id (null when unknown);
  // marks nothing.
  void init(int32_t charID, int32_t location, int64_t typeID, int32_t count, int32_t price, int64_t expirationDate,
            bool buyOrder);
  // Mark the listing dirty only when the value changes.
  void setCount(int32_t count);
  void setExpirationDate(int64_t expirationDate);

  void fillFieldList(qenSharedMeta* classData) override;
};

// A buy order: an offer to buy on a listing's terms.
class qenAuctionCharBuyOrder : public qenAuctionCharListing {
  IG_DECLARE_CLASS(qenAuctionCharBuyOrder, qenAuctionCharListing)
};

}  // namespace Zez::Qen
