#pragma once
// The in-process message that tells a zone player's client about items it was given.
#include <cstdint>

#include "BaseKit/frame/qenMessenger.h"
#include "GameModel/items/qenContainer.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMsgCargoClientEvent : public qenMessage {
  IG_DECLARE_CLASS(qenMsgCargoClientEvent, qenMessage)

 public:
  IG_FIELD(igSmartPointer<igObject>, player);  // the zone player told
  IG_FIELD(int32_t, count);
  IG_FIELD(igSmartPointer<qenInventoryType>, cargoType);
  IG_FIELD(igStringRef, containerKey);  // the receiving container's display name key
  IG_FIELD(igStringRef, event);         // "ItemAwarded" and the like

  IG_GETSET(player, Player)
  IG_GETSET(count, Count)
  IG_GETSET(cargoType, CargoType)
  IG_GETSET(containerKey, ContainerKey)
  IG_GETSET(event, Event)
};

}  // namespace Zez::Qen
