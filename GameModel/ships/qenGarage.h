#pragma once
// Where a character's ships wait: the garage (ships kept in ports) and the drydock, each a list
// of ships; and the tracker of a character's cooldowns.
#include "GameModel/ships/qenCombatant.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenContainer;
class qenInventoryType;
class qenInventoryUnit;

class qenCombatantList : public qenSharedObjectList<qenCombatant> {
  IG_DECLARE_CLASS(qenCombatantList, qenSharedObjectList<qenCombatant>)
};

class qenGarage : public qenSharedObject {
  IG_DECLARE_CLASS(qenGarage, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatantList>, combatantList);
  IG_GET(combatantList, CombatantList)

  int getCombatantCount() const { return _combatantList ? _combatantList->getCount() : 0; }
  // Null outside 0 .. count-1.
  qenCombatant* peekCombatant(int index) const { return _combatantList ? _combatantList->get(index) : nullptr; }
  // An item of the type held by a ship parked here, with its hold in `where`; the garage's
  // location rules come with the ships' subsystem, so nothing is found yet.
  qenInventoryUnit* findLocalItem(const qenInventoryType* type, qenContainer** where) const;
};

class qenDrydock : public qenSharedObject {
  IG_DECLARE_CLASS(qenDrydock, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenCombatantList>, combatantList);
  IG_GET(combatantList, CombatantList)
};

class qenCooldownTracker : public qenSharedObject {
  IG_DECLARE_CLASS(qenCooldownTracker, qenSharedObject)
};

}  // namespace Zez::Qen
