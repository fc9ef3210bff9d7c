#include "GameModel/items/lists/qenAuctionListingList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAuctionCharListingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionCharListing),
                   IG_DEPENDS(qenAuctionCharListing))
IG_NO_FIELDS(qenAuctionCharListingList)

IG_IMPLEMENT_CLASS(qenAuctionDBListingList, GameModel, IG_CONCRETE | IG_ELEMENT(qenAuctionDBListing),
                   IG_DEPENDS(qenAuctionDBListing))
IG_NO_FIELDS(qenAuctionDBListingList)

}  // namespace Zez::Qen
