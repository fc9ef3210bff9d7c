#pragma once
// Where a character's ships wait: the garage (ships kept in ports) and the drydock (ships laid up
// in the capital), each a list of ships; and the garage's NPC service.
#include "GameModel/ships/combatant/qenCombatant.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenCharacter;
class qenContainer;
class qenInventoryType;
class qenInventoryUnit;

// The replicated list of ships; it becomes the parent of each ship it holds.
class qenCombatantList : public qenSharedObjectList<qenCombatant> {
  IG_DECLARE_CLASS(qenCombatantList, qenSharedObjectList<qenCombatant>)
};

// A slot is a position in the ship list; `_valetCombatant` keeps the character's own ship while it
// sails an encounter's ship. A parked ship's hold can be used only in its own port while the
// character is in a persistent zone.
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
  IG_GET(skirmishOverrideSlot, SkirmishOverrideSlot)
  IG_GETSET(slotCount, SlotCount)
  IG_GETSET(currentLocation, CurrentLocation)

  void fillFieldList(qenSharedMeta* classData) override;
  // The current location becomes the landmark of the room manager's encounter; every hold's
  // rights follow it.
  void init(qenCharacter* owner);
  // 0 for any non-empty garage, -1 for an empty one; the position plays no part.
  int findClosestCombatant(const igVec3f& position) const;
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
  // Makes a deed's ship for the owner and parks it; false for no deed name or when no ship was made.
  bool parkCombatant(const char* deedName, qenCharacter* owner, const char* location);
  // Scuttles a ship of this garage whose hold holds nothing but equipped permanent outfitting;
  // refused (logged) otherwise.
  bool scuttleCombatant(qenCombatant* ship, qenCharacter* owner);
  void removeAllCombatants();
  // Drops every hold's unwritten changes.
  void revertPendingChanges();
  // -1 for none; a slot the garage does not have is refused (logged).
  void setSkirmishOverrideSlot(int slot, qenCharacter* owner = nullptr);

 private:
  // Takes the slot's ship out, leaving its garage location; an empty location means the current one.
  igSmartPointer<qenCombatant> reserveCombatant(int index, qenCharacter* owner, const char* location);
  // Takes the slot's ship off the list; the skirmish slot follows its ship or is cleared with it.
  void removeSlot(int index);
  // All rights for the owner, none away from the ship's port or outside a persistent zone.
  void resetHoldPermissions(qenCombatant* ship, const qenCharacter* owner) const;
};

// Long-term storage in the capital of the character's nation: stored ships take no garage slot
// and their holds stay locked until the garage parks them again.
class qenDrydock : public qenSharedObject {
  IG_DECLARE_CLASS(qenDrydock, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatantList>, ships);
  // The capital's name, found on first use.
  IG_FIELD(igStringRef, location);
  qenCombatantList* getShips() const { return _ships.get(); }
  const char* getLocation() const { return _location.c_str() ? _location.c_str() : ""; }
  void setLocation(const char* location) { _location = location ? location : ""; }

  // Full, the owner's current ship, a hold that is not empty, a ship parked elsewhere: in that order.
  Error canStoreShip(const qenCombatant& ship, const qenCharacter& owner, unsigned int maxShips);
  // With the ship configuration's number of drydock slots.
  Error canStoreShip(const qenCombatant& ship, const qenCharacter& owner);
  // Stores the ship with its hold locked and writes the event; the caller takes it out of the garage.
  Error storeShip(igSmartPointer<qenCombatant> ship, const qenCharacter& owner, unsigned int maxShips);
  Error storeShip(igSmartPointer<qenCombatant> ship, const qenCharacter& owner);
  // ItemNotOwned for a ship that is not stored here.
  Error canWithdrawShip(const qenCombatant& ship, const qenCharacter& owner) const;
  // Takes the ship out and writes the event; the caller parks it again.
  Error withdrawShip(qenCombatant& ship, const qenCharacter& owner);
  // Withdraws and scuttles the ship (notification and insurance); false (logged) when it is not here.
  bool scuttleShip(qenCombatant& ship, qenCharacter& owner);

 private:
  // The first capital of the owner's nation among the port templates, cached.
  const char* getLocation(const qenCharacter& owner);
  int findShip(const qenCombatant& ship) const;
};

}  // namespace Zez::Qen
