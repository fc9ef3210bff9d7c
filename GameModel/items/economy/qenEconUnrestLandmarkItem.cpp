#include "GameModel/items/economy/qenEconUnrestLandmarkItem.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconUnrestLandmarkItem, GameModel, IG_CONCRETE)
void qenEconUnrestLandmarkItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(count).def(0);
  IG_F(cargoTypeKey).def("");
}

}  // namespace Zez::Qen
