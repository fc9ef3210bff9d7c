#pragma once
// The in-process messages of item use: a dialog item asks the client windows to open its dialog,
// and an item award tells whoever listens about the player's new items. Neither goes over the
// network.
#include <cstdint>

#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "ModelBase/calls/qenContextObj.h"

namespace Zez::Qen {

// The windows open an instance of the handler class `_dialog` for `_unit`.
class qenMsgCreateCargoDialog : public qenMessage {
  IG_DECLARE_CLASS(qenMsgCreateCargoDialog, qenMessage)

 public:
  IG_FIELD(igStringRef, dialog);
  IG_FIELD(igSmartPointer<qenInventoryUnit>, unit);

  IG_GET(dialog, Dialog)
  qenInventoryUnit* getUnit() const { return _unit.get(); }

  // Makes the message and delivers it at once.
  static void sendMessage(const char* dialog, const qenInventoryUnit* unit);
};

// Items given to a player: how many of which type, into which container, on which event.
class qenMsgCargoClientEvent : public qenMessage {
  IG_DECLARE_CLASS(qenMsgCargoClientEvent, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenContextObj>, player);  // the connection of the player told
  IG_FIELD(int32_t, count);
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(igStringRef, containerKey);  // the receiving container's display name key
  IG_FIELD(igStringRef, event);         // "ItemAwarded"

  IG_GETSET(player, Player)
  IG_GETSET(count, Count)
  IG_GETSET(cargoType, CargoType)
  IG_GETSET(containerKey, ContainerKey)
  IG_GETSET(event, Event)
};

}  // namespace Zez::Qen
