#include "GameModel/items/items/qenCargoMessages.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMsgCreateCargoDialog, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryUnit))
void qenMsgCreateCargoDialog::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dialog);
  IG_F(unit);
}

void qenMsgCreateCargoDialog::sendMessage(const char* dialog, const qenInventoryUnit* unit) {
  igSmartPointer<qenMsgCreateCargoDialog> message = _instantiateRef();
  message->_dialog = dialog;
  message->_unit = const_cast<qenInventoryUnit*>(unit);
  qenSendMessage(igSmartPointer<qenMessage>(message.get()));
}

IG_IMPLEMENT_CLASS(qenMsgCargoClientEvent, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenMsgCargoClientEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(player);
  IG_F(count).def(0);
  IG_F(cargoType);
  IG_F(containerKey).def("");
  IG_F(event).def("");
}

}  // namespace Zez::Qen
