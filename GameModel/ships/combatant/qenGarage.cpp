#include "GameModel/ships/combatant/qenGarage.h"

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace garage {
igStringRef ownerName(const qenCharacter* owner) { return owner ? owner->getDisplayName() : igStringRef(""); }
bool isEmpty(const char* s) { return s == nullptr || *s == '\0'; }
const char* orEmpty(const char* text) { return text ? text : ""; }
}  // namespace garage

IG_IMPLEMENT_CLASS(qenCombatantList, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatant))
IG_NO_FIELDS(qenCombatantList)

IG_IMPLEMENT_CLASS(qenGarage, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatantList, qenCombatant))
void qenGarage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantList).construct();
  IG_F(valetCombatant);
  IG_F(skirmishOverrideSlot).def(-1);
  IG_F(slotCount).def(3);
  IG_F(currentLocation);
}

void qenGarage::init(qenCharacter*) {
  if (qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance())
    if (qenEncounterInfo* info = rooms->getInfo()) _currentLocation = info->getLandmarkName();
}

qenCombatant* qenGarage::peekCombatant(int index) const {
  if (index < 0 || index >= getCombatantCount()) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "Tried to peek at slot %d in a garage that has only %d combatants.", index,
                getCombatantCount());
    return nullptr;
  }
  return _combatantList->get(index);
}

int qenGarage::findCombatant(const qenCombatant* ship) const {
  if (ship == nullptr) return -1;
  for (int i = 0; i < getCombatantCount(); ++i)
    if (_combatantList->get(i) == ship) return i;
  return -1;
}

bool qenGarage::matchesGarageLocation(int index) const {
  if (index < 0 || index >= getCombatantCount()) {
    NETBASE_LOG(LogSevAssert, Log::Garage,
                "Tried to match combatant %d's location in a garage that has only %d combatants.", index,
                getCombatantCount());
    return false;
  }
  const qenCombatant* ship = _combatantList->get(index);
  return ship && ship->matchesGarageLocation(_currentLocation.c_str());
}

int qenGarage::findLocalCombatant() const {
  for (int i = 0; i < getCombatantCount(); ++i)
    if (const qenCombatant* ship = _combatantList->get(i);
        ship && ship->matchesGarageLocation(_currentLocation.c_str()))
      return i;
  return -1;
}

bool qenGarage::isSkirmishCombatant(const qenCombatant* ship) const {
  if (ship == nullptr || _skirmishOverrideSlot < 0 || _skirmishOverrideSlot >= getCombatantCount()) return false;
  return _combatantList->get(_skirmishOverrideSlot) == ship;
}

qenInventoryUnit* qenGarage::findLocalItem(const qenInventoryType* type, qenContainer** where) const {
  if (where) *where = nullptr;
  for (int i = 0; i < getCombatantCount(); ++i) {
    const qenCombatant* ship = _combatantList->get(i);
    if (ship == nullptr || !ship->matchesGarageLocation(_currentLocation.c_str())) continue;
    qenContainer* hold = ship->getInventory();
    if (qenInventoryUnit* unit = hold ? hold->findByType(type) : nullptr) {
      if (where) *where = hold;
      return unit;
    }
  }
  return nullptr;
}

bool qenGarage::parkCombatant(qenCombatant* ship, qenCharacter* owner, const char* location, bool ignoreFull) {
  if (owner == nullptr || ship == nullptr) return false;
  if (isFull() && !ignoreFull) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "Can't park %s's %s in %s because garage is full",
                garage::ownerName(owner).c_str(), ship->getName(), location ? location : "");
    return false;
  }
  NETBASE_LOG(LogSevInfo, Log::Garage, "Parking %s's %s in slot %d in %s", garage::ownerName(owner).c_str(),
              garage::orEmpty(ship->getConstantsName()), getCombatantCount(), location ? location : "");
  ship->setGarageLocation(location, owner);
  ship->setParent(nullptr);
  _combatantList->append(ship, false);
  _combatantList->markDirty();
  markDirty();
  return true;
}

bool qenGarage::parkCombatant(qenCombatant* ship, qenCharacter* owner) {
  if (ship == nullptr) return false;
  if (ship->_garageLocation.isEmpty()) {
    NETBASE_LOG(LogSevAssert, Log::Garage,
                "Called the wrong parkCombatant function to park %s's %s.  Need to know where to park it.",
                garage::ownerName(owner).c_str(), garage::orEmpty(ship->getConstantsName()));
    return false;
  }
  const igStringRef location = ship->_garageLocation;
  return parkCombatant(ship, owner, location.c_str(), false);
}

igSmartPointer<qenCombatant> qenGarage::reserveCombatant(int index, qenCharacter* owner, const char* location) {
  if (index < 0 || index >= getCombatantCount()) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "Tried to remove combatant %d in a garage that has only %d combatants.",
                index, getCombatantCount());
    return nullptr;
  }
  const char* place = garage::isEmpty(location) ? _currentLocation.c_str() : location;
  igSmartPointer<qenCombatant> ship = _combatantList->get(index);
  if (!ship || !ship->matchesGarageLocation(place)) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "Unable to remove %s's %s(%s) from location %d in %s.",
                garage::ownerName(owner).c_str(), ship ? garage::orEmpty(ship->getConstantsName()) : "",
                ship ? garage::orEmpty(ship->getGarageLocation()) : "", index, _currentLocation.c_str());
    return nullptr;
  }
  NETBASE_LOG(LogSevInfo, Log::Garage, "Removing %s's %s from slot %d in %s", garage::ownerName(owner).c_str(),
              garage::orEmpty(ship->getConstantsName()), index, place);
  _combatantList->remove(index, false);
  markDirty();
  return ship;
}

igSmartPointer<qenCombatant> qenGarage::removeCombatant(int index, qenCharacter* owner, const char* location) {
  igSmartPointer<qenCombatant> ship = reserveCombatant(index, owner, location);
  if (ship) ship->setGarageLocation("", owner);
  return ship;
}

igSmartPointer<qenCombatant> qenGarage::replaceCombatant(int index, qenCombatant* newShip, qenCharacter* owner,
                                                         const char* newLocation, const char* oldLocation,
                                                         bool ignoreFull) {
  if (index < 0 || index >= getCombatantCount()) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "Tried to replace combatant %d in a garage that has only %d combatants.",
                index, getCombatantCount());
    return nullptr;
  }
  const bool sameLocation = qplat::_stricmp(newLocation ? newLocation : "", oldLocation ? oldLocation : "") == 0;
  igSmartPointer<qenCombatant> oldShip =
      sameLocation ? removeCombatant(index, owner, oldLocation) : reserveCombatant(index, owner, oldLocation);
  if (!oldShip) return nullptr;
  parkCombatant(newShip, owner, newLocation, ignoreFull);
  if (owner) {
    igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
    desc->addStringKey("SHIPNAME_1", newShip ? newShip->getShipTypeName() : "");
    desc->addStringKey("SHIPNAME_2", oldShip->getShipTypeName());
    ShowClientNotification{igSmartPointer<qenSharedObject>(owner)}("NotifyShipParked", desc.get(), nullptr);
  }
  return oldShip;
}

IG_IMPLEMENT_CLASS(qenDrydock, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatantList))
void qenDrydock::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantList).construct();
}

}  // namespace Zez::Qen
