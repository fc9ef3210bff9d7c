#pragma once
// The item that stands for one kind of ship: the catalogue type it names, the lives a new ship
// gets and the modifier text it adds to the ship's constants.
#include <cstdint>

#include "GameModel/items/qenContainer.h"

namespace Zez::Qen {

class qenCombatantDeed : public qenInventoryType {
  IG_DECLARE_CLASS(qenCombatantDeed, qenInventoryType)

 public:
  IG_FIELD(igStringRef, combatantType);
  IG_FIELD(int32_t, maxLives);
  IG_FIELD(igStringRef, modifierString);

  IG_GETSET(combatantType, CombatantType)
  IG_GETSET(maxLives, MaxLives)
  IG_GETSET(modifierString, ModifierString)

  // The loaded deed of that name, or null.
  static qenCombatantDeed* findCombatantDeed(const char* name);
};

}  // namespace Zez::Qen
