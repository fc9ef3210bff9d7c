#include "GameModel/items/qenMsgCargoClientEvent.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMsgCargoClientEvent, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenMsgCargoClientEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(player);
  IG_F(count).def(0);
  IG_F(cargoType);
  IG_F(containerKey);
  IG_F(event);
}

}  // namespace Zez::Qen
