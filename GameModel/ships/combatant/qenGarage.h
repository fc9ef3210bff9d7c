#pragma once
// Where a character's ships wait: the garage (ships kept in ports) and the drydock, each a list
// of ships; and the tracker of a character's cooldowns.
#include "GameModel/ships/combatant/qenCombatant.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenCharacter;
class qenContainer;
class qenInventoryType;
class qenInventoryUnit;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCombatantList : public qenSharedObjectList<qenCombatant> {
  IG_DECLARE_CLASS(qenCombatantList, qenSharedObjectList<qenCombatant>)
};

// A slot is a position in the ship list; `_valetCombatant` keeps the character's own ship while it
// sails an encounter's ship. Hold permissions of parked ships come with the garage's own
// subsystem.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenGarage : public qenSharedObject {
  IG_DECLARE_CLASS(qenGarage, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatantList>, combatantList);
  IG_FIELD(igSmartPointer<qenCombatant>, valetCombatant);
  IG_FIELD(int32_t, skirmishOverrideSlot);
  IG_FIELD(int32_t, slotCount);
  IG_FIELD(igStringRef, currentLocation);
  IG_GET(combatantList, CombatantList)
  IG_GETSET(valetCombatant, ValetCombatant)
  IG_GETSET(skirmishOverrideSlot, SkirmishOverrideSlot)
  IG_GETSET(slotCount, SlotCount)
  IG_GETSET(currentLocation, CurrentLocation)

  // The current location becomes the landmark of the room manager's encounter.
  void init(qenCharacter* owner);
  int getCombatantCount() const { return _combatantList ? _combatantList->getCount() : 0; }
  bool isFull() const { return getCombatantCount() >= _slotCount; }
  // Null (logged) outside 0 .. count-1.
  qenCombatant* peekCombatant(int index) const;
  // The ship's slot, or -1.
  int findCombatant(const qenCombatant* ship) const;
  // Whether the slot's ship may be used at the current location; false (logged) out of range.
  bool matchesGarageLocation(int index) const;
  // The first slot usable at the current location, or -1.
  int findLocalCombatant() const;
  bool isSkirmishCombatant(const qenCombatant* ship) const;
  // The first item of the type in the hold of a ship usable here, with that hold in `where`.
  qenInventoryUnit* findLocalItem(const qenInventoryType* type, qenContainer** where) const;
  // Parks the ship at `location`; refused (logged) without an owner or, unless `ignoreFull`, when full.
  bool parkCombatant(qenCombatant* ship, qenCharacter* owner, const char* location, bool ignoreFull);
  // Parks the ship at its own garage location; refused (logged) for a ship that has none.
  bool parkCombatant(qenCombatant* ship, qenCharacter* owner);
  // Takes the slot's ship out and clears its garage location; null (logged) when it cannot be.
  igSmartPointer<qenCombatant> removeCombatant(int index, qenCharacter* owner, const char* location);
  // Exchanges the slot's ship for `newShip` and returns the old one, or null.
  igSmartPointer<qenCombatant> replaceCombatant(int index, qenCombatant* newShip, qenCharacter* owner,
                                                const char* newLocation, const char* oldLocation, bool ignoreFull);

 private:
  // Takes the slot's ship out, leaving its garage location; an empty location means the current one.
  igSmartPointer<qenCombatant> reserveCombatant(int index, qenCharacter* owner, const char* location);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDrydock : public qenSharedObject {
  IG_DECLARE_CLASS(qenDrydock, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatantList>, combatantList);
  IG_GET(combatantList, CombatantList)
};

}  // namespace Zez::Qen
