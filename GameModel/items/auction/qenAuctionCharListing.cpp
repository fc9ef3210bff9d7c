#include "GameModel/items/auction/qenAuctionCharListing.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionDBListing, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAuctionDBListing)

IG_IMPLEMENT_CLASS(qenAuctionCharListing, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAuctionCharListing)

}  // namespace Zez::Qen
