#include "GameModel/items/auction/qenAuctionPickup.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionPickup, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenAuctionPickup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoType);
  IG_F(count).def(0);
  IG_F(creationDate).def(int64_t{0});
  IG_F(location).def("");
}

IG_IMPLEMENT_CLASS(qenAuctionPickupList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionPickup),
                   IG_DEPENDS(qenAuctionPickup))
IG_NO_FIELDS(qenAuctionPickupList)

}  // namespace Zez::Qen
