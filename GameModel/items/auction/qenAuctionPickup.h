#pragma once
// Goods waiting at a port's auction house for their owner, for a storage fee that grows with
// time; a character's pickups, where filled buy orders of one type at one port share a stack.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenAuctionPickup : public qenSharedObject {
  IG_DECLARE_CLASS(qenAuctionPickup, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(int32_t, count);
  IG_FIELD(int64_t, creationDate);  // start of the storage clock, seconds since the epoch
  IG_FIELD(int32_t, location);      // local id of the port that holds the goods
  IG_FIELD(bool, buyOrder);         // brought by a filled buy order

  // Plain stores: nothing is marked dirty.
  IG_GETSET(cargoType, CargoType)
  IG_GETSET(count, Count)
  IG_GETSET(creationDate, CreationDate)
  IG_GETSET(location, Location)
  IG_GETSET(buyOrder, BuyOrder)

  // The fee for taking `count` units at `now` (0: the present time): the rounded-up fee of the
  // units for every whole storage period since the stack's creation. 0 when the configuration
  // is missing or its period is not positive (the latter logged).
  int64_t calcStorageFee(int32_t count, int64_t now) const;
  int64_t calcTotalStorageFee(int64_t now) const { return calcStorageFee(_count, now); }

  void fillFieldList(qenSharedMeta* classData) override;
};

class qenAuctionPickupList : public qenSharedObjectList<qenAuctionPickup> {
  IG_DECLARE_CLASS(qenAuctionPickupList, qenSharedObjectList<qenAuctionPickup>)

 public:
  // Adds the units to the buy-order stack of that type at that port, restarting its storage
  // clock at `date`; makes a new stack when there is none.
  void addBuyOrderPickup(qenInventoryType* type, int32_t count, int64_t date, int32_t portId);
};

}  // namespace Zez::Qen
