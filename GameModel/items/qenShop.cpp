#include "GameModel/items/qenShop.h"

#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenShop, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenShop)

IG_IMPLEMENT_CLASS(qenDiscountList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDiscount), IG_DEPENDS(qenDiscount))
IG_NO_FIELDS(qenDiscountList)

IG_IMPLEMENT_CLASS(qenRmtStore, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRmtStore)

bool qenRmtStore::initializeFromRmtDescriptors(qenNamedStaticList* descriptors, qenDiscountList* discounts) {
  return descriptors != nullptr && discounts != nullptr;
}

}  // namespace Zez::Qen
