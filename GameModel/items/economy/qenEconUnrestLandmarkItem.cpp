#include "GameModel/items/economy/qenEconUnrestLandmarkItem.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconUnrestLandmarkItem, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEconUnrestLandmarkItem)

}  // namespace Zez::Qen
