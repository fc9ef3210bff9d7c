#include "GameModel/items/lists/qenEconUnrestItemList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconUnrestTurnInItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconUnrestTurnInItem),
                   IG_DEPENDS(qenEconUnrestTurnInItem))
IG_NO_FIELDS(qenEconUnrestTurnInItemList)

IG_IMPLEMENT_CLASS(qenEconUnrestLandmarkItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconUnrestLandmarkItem),
                   IG_DEPENDS(qenEconUnrestLandmarkItem))
IG_NO_FIELDS(qenEconUnrestLandmarkItemList)

}  // namespace Zez::Qen
