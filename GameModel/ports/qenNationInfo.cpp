#include "GameModel/ports/qenNationInfo.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNationInfo, GameModel, IG_CONCRETE)
void qenNationInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(defaultNation).def(qenEnums::ENGLAND);
  IG_F(underPopulatedNations).def(false);
}

}  // namespace Zez::Qen
