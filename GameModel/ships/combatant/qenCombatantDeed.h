#pragma once
// The item that stands for one kind of ship: the catalogue type it names, the lives a new ship
// gets, the modifier text it adds to the ship's constants and whether durability may be moved to
// the ship. The parsed modifiers and the capture-deed flag come with the deed's own subsystem.
#include <cstdint>

#include "GameModel/items/qenContainer.h"
#include "GameModel/ships/combatant/qenCombatant.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCombatantDeed : public qenInventoryType {
  IG_DECLARE_CLASS(qenCombatantDeed, qenInventoryType)

 public:
  IG_FIELD(igStringRef, combatantType);
  IG_FIELD(int32_t, maxLives);
  IG_FIELD(igStringRef, modifierString);
  IG_FIELD(bool, allowDurabilityTransfer);

  IG_GETSET(combatantType, CombatantType)
  IG_GETSET(maxLives, MaxLives)
  IG_GETSET(modifierString, ModifierString)
  IG_GETSET(allowDurabilityTransfer, AllowDurabilityTransfer)

  // The ship type's combat level when the type is known and has one, else the deed's own level.
  int getCombatLevel() const;

  // The loaded deed of that name, or null.
  static qenCombatantDeed* findCombatantDeed(const char* name);
  // A new ship of the deed's type with the deed's lives, its hold given to the owner.
  igSmartPointer<qenCombatant> createNewCombatant(const char* shipName, int ownerLocalId, unsigned containerId,
                                                  bool isAI, const qenShipCustomizationNP* customization);
  // The same for the deed named `deedName`; none (logged) when there is no such deed.
  static igSmartPointer<qenCombatant> createCombatantFromDeedType(const char* deedName, int ownerLocalId,
                                                                  unsigned containerId, bool isAI,
                                                                  const qenShipCustomizationNP* customization);
};

}  // namespace Zez::Qen
