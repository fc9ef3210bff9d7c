#pragma once
// Goods bought at auction and not yet picked up.
#include <cstdint>

#include "GameModel/items/items/qenInventoryType.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Goods bought at auction and not yet picked up.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAuctionPickup : public qenSharedObject {
  IG_DECLARE_CLASS(qenAuctionPickup, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(int32_t, count);
  IG_FIELD(int64_t, creationDate);
  IG_FIELD(igStringRef, location);

  IG_GETSET(cargoType, CargoType)
  IG_GETSET(count, Count)
  IG_GETSET(creationDate, CreationDate)
  IG_GETSET(location, Location)
};

class qenAuctionPickupList : public qenSharedObjectList<qenAuctionPickup> {
  IG_DECLARE_CLASS(qenAuctionPickupList, qenSharedObjectList<qenAuctionPickup>)
};

}  // namespace Zez::Qen
