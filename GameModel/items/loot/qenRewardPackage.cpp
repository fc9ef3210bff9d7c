#include "GameModel/items/loot/qenRewardPackage.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRewardPackage, GameModel, IG_CONCRETE, IG_DEPENDS(qenEconResources))
void qenRewardPackage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(anyRewards).construct();
  IG_F(allRewards).construct();
}

IG_IMPLEMENT_CLASS(qenRewardBox, GameModel, IG_CONCRETE | IG_ELEMENT(qenRewardPackage), IG_DEPENDS(qenRewardPackage))
IG_NO_FIELDS(qenRewardBox)

IG_IMPLEMENT_CLASS(qenRewardPackageList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRewardPackage))
IG_NO_FIELDS(qenRewardPackageList)

}  // namespace Zez::Qen
