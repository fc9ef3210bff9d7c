#pragma once
// A ship a character owns: its hold and the container id the character handed out for it; the
// process's catalogue of ship types, which the combatant class publishes and answers look-ups in.
#include <cstdint>

#include "GameModel/items/qenContainer.h"
#include "GameModel/ships/qenShipTypeConstants.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCombatant : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatant, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenContainer>, inventory);
  IG_FIELD(int32_t, containerID);

  IG_GETSET(inventory, Inventory)
  IG_GETSET(containerID, ContainerID)

  // 0 while no catalogue is published.
  static int32_t getConstantsCount();
  // None for an index outside the catalogue.
  static qenShipTypeConstants* getConstantsByIndex(int32_t index);
  // Publishes the catalogue (held by reference); null withdraws it.
  static void setConstantsList(qenShipTypeConstantsList* list);
  // Clears the catalogue and withdraws it.
  static void cleanupShipData();
};
using w_qenCombatantRef = qenRpcById<qenCombatant, "qenCombatantRef">;

}  // namespace Zez::Qen
