#include "GameModel/items/loot/qenClaimableItemDesc.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenClaimableItemDesc, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenClaimableItemDesc)

}  // namespace Zez::Qen
