#include "GameModel/items/qenGameFeatureDesc.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUserBenefitDesc, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenUserBenefitDesc)

IG_IMPLEMENT_CLASS(qenIgnoredGameFeatureDesc, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenIgnoredGameFeatureDesc)

IG_IMPLEMENT_CLASS(qenRegionGameFeatureDesc, GameModel, IG_CONCRETE)
void qenRegionGameFeatureDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(regionString).def("");
}

IG_IMPLEMENT_CLASS(qenSpecialAccessGameFeatureDesc, GameModel, IG_CONCRETE)
void qenSpecialAccessGameFeatureDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(accessString).def("");
}

IG_IMPLEMENT_CLASS(qenClaimableItem, GameModel, IG_CONCRETE)
void qenClaimableItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(availableCount).def(-1);
}

IG_IMPLEMENT_CLASS(qenClaimableItemList, GameModel, IG_CONCRETE, IG_DEPENDS(qenClaimableItem))
IG_NO_FIELDS(qenClaimableItemList)

}  // namespace Zez::Qen
