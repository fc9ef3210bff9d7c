#include "GameModel/items/lists/qenLootStackList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootClaimList, GameModel, IG_CONCRETE | IG_ELEMENT(qenLootClaim), IG_DEPENDS(qenLootClaim))
IG_NO_FIELDS(qenLootClaimList)

IG_IMPLEMENT_CLASS(qenLootStackList, GameModel, IG_CONCRETE | IG_ELEMENT(qenLootStack), IG_DEPENDS(qenLootStack))
IG_NO_FIELDS(qenLootStackList)

IG_IMPLEMENT_CLASS(qenLootPackageList, GameModel, IG_CONCRETE | IG_ELEMENT(qenLootPackage), IG_DEPENDS(qenLootPackage))
IG_NO_FIELDS(qenLootPackageList)

}  // namespace Zez::Qen
