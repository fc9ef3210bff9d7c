#include "GameModel/items/loot/qenGameFeatureDesc.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUserBenefitDesc, GameModel, IG_ABSTRACT)
void qenUserBenefitDesc::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(-1);
  IG_F(defaultCount).def(-1);
  IG_F(commentKey).def("");
}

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

}  // namespace Zez::Qen
