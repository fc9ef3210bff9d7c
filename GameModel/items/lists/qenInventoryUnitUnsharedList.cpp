#include "GameModel/items/lists/qenInventoryUnitUnsharedList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInventoryUnitUnsharedList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInventoryUnit),
                   IG_DEPENDS(qenInventoryUnit))
IG_NO_FIELDS(qenInventoryUnitUnsharedList)

}  // namespace Zez::Qen
