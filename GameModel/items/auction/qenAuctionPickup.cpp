#include "GameModel/items/auction/qenAuctionPickup.h"

#include <cmath>

#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionPickup, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenAuctionPickup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoType);
  IG_F(count).def(0);
  IG_F(creationDate).def(int64_t{0});
  IG_F(location).def(0);
  IG_F(buyOrder).def(false);
}

void qenAuctionPickup::fillFieldList(qenSharedMeta* classData) {
  qenSharedObject::fillFieldList(classData);
  // The type is a named static: it travels as a reference, never as an object of its own.
  classData->setFieldAsChild(k_cargoType, false);
}

int64_t qenAuctionPickup::calcStorageFee(int32_t count, int64_t now) const {
  const qenEconomyConfig* economy = qenEconomyConfig::getInstance();
  if (economy == nullptr) return 0;
  const int64_t period = economy->getAuctionStorageFeeTime();
  if (period <= 0) {
    NETBASE_LOG(LogSevError, Log::Auction, "calcStorageFee: storage fee period %lld is not positive",
                static_cast<long long>(period));
    return 0;
  }
  const int64_t unit =
      static_cast<int64_t>(std::ceil(static_cast<float>(count) * economy->getAuctionStorageFeePerUnit()));
  if (now == 0) now = GetSecondsSinceEpoch();
  const int64_t periods = (now - _creationDate) / period;
  return periods * unit;
}

IG_IMPLEMENT_CLASS(qenAuctionPickupList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionPickup),
                   IG_DEPENDS(qenAuctionPickup))
IG_NO_FIELDS(qenAuctionPickupList)

void qenAuctionPickupList::addBuyOrderPickup(qenInventoryType* type, int32_t count, int64_t date, int32_t portId) {
  for (int i = 0; i < getCount(); ++i) {
    qenAuctionPickup* pickup = get(i);
    if (pickup == nullptr || !pickup->getBuyOrder() || pickup->getCargoType() != type ||
        pickup->getLocation() != portId)
      continue;
    pickup->setCount(pickup->getCount() + count);
    // The whole stack's storage clock starts again.
    pickup->setCreationDate(date);
    pickup->markDirty();
    return;
  }
  igSmartPointer<qenAuctionPickup> pickup = qenAuctionPickup::_instantiateRef();
  pickup->setLocation(portId);
  pickup->setCargoType(type);
  pickup->setCount(count);
  pickup->setCreationDate(date);
  pickup->setBuyOrder(true);
  pickup->addToDatabase(-1);
  append(pickup.get(), false);
}

}  // namespace Zez::Qen
