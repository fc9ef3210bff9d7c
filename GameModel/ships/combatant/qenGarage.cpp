#include "GameModel/ships/combatant/qenGarage.h"

#include <cinttypes>
#include <cstring>
#include <utility>
#include <vector>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/ports/qenLandmark.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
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

void qenGarage::fillFieldList(qenSharedMeta* classData) {
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  if (qenSharedMetaField* valet = classData->getField(k_valetCombatant)) valet->setPermitMissing(true);
}

void qenGarage::init(qenCharacter* owner) {
  if (qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance())
    if (qenEncounterInfo* info = rooms->getInfo()) _currentLocation = info->getLandmarkName();
  for (int i = 0; i < getCombatantCount(); ++i) {
    qenCombatant* ship = _combatantList->get(i);
    if (ship == nullptr) continue;
    resetHoldPermissions(ship, owner);
    if (qenContainer* hold = ship->getInventory()) hold->makeClean(false);
  }
}

void qenGarage::resetHoldPermissions(qenCombatant* ship, const qenCharacter* owner) const {
  qenContainer* hold = ship ? ship->getInventory() : nullptr;
  if (hold == nullptr || owner == nullptr) return;
  igSmartPointer<qenContainerPermissions> rights =
      qenContainerPermissions::create(owner->getLocalId(), owner->getPid() != -1);
  const qenEncounter* encounter = qenEncounter::getInstance();
  const bool inReach = encounter != nullptr &&
                       qenEnums::determineZoneType(encounter->getName()) == qenEnums::ZONE_PERSISTENT &&
                       ship->matchesGarageLocation(_currentLocation.c_str());
  if (!inReach) {
    rights->setAdd(false);
    rights->setRemove(false);
    rights->setUse(false);
  }
  hold->setContainerPermissions(rights.get());
}

int qenGarage::findClosestCombatant(const igVec3f&) const { return getCombatantCount() > 0 ? 0 : -1; }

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
  resetHoldPermissions(ship, owner);
  if (qenContainer* hold = ship->getInventory()) hold->makeClean(false);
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
  removeSlot(index);
  markDirty();
  return ship;
}

void qenGarage::removeSlot(int index) {
  _combatantList->remove(index, false);
  // Slots are list positions: the skirmish choice stays with its ship, or goes with it.
  if (_skirmishOverrideSlot == index)
    _skirmishOverrideSlot = -1;
  else if (_skirmishOverrideSlot > index)
    --_skirmishOverrideSlot;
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

bool qenGarage::parkCombatant(const char* deedName, qenCharacter* owner, const char* location) {
  if (garage::isEmpty(deedName) || owner == nullptr) return false;
  igSmartPointer<qenCombatant> ship = qenCombatantDeed::createCombatantFromDeedType(
      deedName, owner->getLocalId(), owner->postIncrementNextContainerID(), owner->getPid() == -1, nullptr);
  return ship && parkCombatant(ship.get(), owner, location, false);
}

bool qenGarage::scuttleCombatant(qenCombatant* ship, qenCharacter* owner) {
  const int slot = findCombatant(ship);
  if (slot == -1) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "%s tried to scuttle a %s that is not in the garage.",
                garage::ownerName(owner).c_str(), ship ? garage::orEmpty(ship->getConstantsName()) : "");
    return false;
  }
  if (const qenContainer* hold = ship->getInventory(); hold && !hold->isDisposable()) {
    NETBASE_LOG(LogSevWarning, Log::Garage,
                "%s tried to scuttle a combatant that did not have an empty inventory.  The client should not allow "
                "this.",
                garage::ownerName(owner).c_str());
    return false;
  }
  NETBASE_LOG(LogSevInfo, Log::Garage, "Scuttling %s's %s in slot %d", garage::ownerName(owner).c_str(),
              garage::orEmpty(ship->getConstantsName()), slot);
  igSmartPointer<qenCombatant> keep = ship;
  if (owner != nullptr) ship->scuttle(*owner);
  removeSlot(slot);
  markDirty();
  return true;
}

void qenGarage::removeAllCombatants() {
  for (int i = getCombatantCount() - 1; i >= 0; --i) removeSlot(i);
  _combatantList->markDirty();
  markDirty();
  makeClean(false);
}

void qenGarage::revertPendingChanges() {
  for (int i = 0; i < getCombatantCount(); ++i)
    if (qenContainer* hold = _combatantList->get(i) ? _combatantList->get(i)->getInventory() : nullptr)
      hold->revertChanges();
  markDirty();
  makeClean(false);
}

void qenGarage::setSkirmishOverrideSlot(int slot, qenCharacter* owner) {
  if (slot == _skirmishOverrideSlot) return;
  // A slot the garage does not have would name whatever ship later fills it.
  if (slot < -1 || slot >= getCombatantCount()) {
    NETBASE_LOG(LogSevWarning, Log::Garage,
                "%s - Refusing skirmish override slot %d in a garage that has only %d combatants.",
                garage::ownerName(owner).c_str(), slot, getCombatantCount());
    return;
  }
  if (owner != nullptr) {
    const auto describe = [this](int which, const char*& name, const char*& deed) {
      name = deed = "none";
      if (which == -1) return;
      if (const qenCombatant* ship = peekCombatant(which)) {
        name = garage::orEmpty(ship->getCombatantName());
        deed = garage::orEmpty(ship->getDeedName());
      }
    };
    const char *oldName, *oldDeed, *newName, *newDeed;
    describe(_skirmishOverrideSlot, oldName, oldDeed);
    describe(slot, newName, newDeed);
    NETBASE_LOG(LogSevInfo, Log::Garage, "%s - Setting skirmish override slot from %d - %s (%s) to %d - %s (%s)",
                garage::ownerName(owner).c_str(), _skirmishOverrideSlot, oldName, oldDeed, slot, newName, newDeed);
  }
  _skirmishOverrideSlot = slot;
  markDirty();
}

IG_IMPLEMENT_CLASS(qenDrydock, GameModel, IG_CONCRETE, IG_DEPENDS(qenCombatantList))
void qenDrydock::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(ships).construct();
  IG_F(location);
}

namespace drydock {
void flogShip(const char* event, const qenCharacter& owner, const qenCombatant& ship) {
  if (g_pObjectManager == nullptr) return;
  const qenCombatantDeed* deed = ship.getDeed();
  qenFlogger::flogf(event, owner.getLocalId(), "%" PRId64, deed ? deed->getId() : int64_t{-1});
}

uint32_t configuredSlots() { return g_pShipConfig ? g_pShipConfig->getMaxDrydockSlots() : 0; }
}  // namespace drydock

int qenDrydock::findShip(const qenCombatant& ship) const {
  for (int i = 0; i < _ships->getCount(); ++i)
    if (_ships->get(i) == &ship) return i;
  return -1;
}

const char* qenDrydock::getLocation(const qenCharacter& owner) {
  if (_location.isEmpty() && g_pObjectManager != nullptr) {
    const qenSharedMeta* classData = getClassSharedMeta(qenLandmarkTemplate::getClassMetaSafe());
    const char* found = "";
    for (const igSmartPointer<qenSharedObject>& object : classData
                                                             ? g_pObjectManager->collectClass(classData->getDbId())
                                                             : std::vector<igSmartPointer<qenSharedObject>>{}) {
      const qenLandmarkTemplate* port = qenLandmarkTemplate::dynamicCast(object.get());
      if (port && port->hasQualifier("Capital") && port->getDefaultOwner() == owner.getNation()) {
        found = garage::orEmpty(port->getName());
        break;
      }
    }
    _location = found;
  }
  if (_location.isEmpty()) {
    const char* nation = qenEnums::getNationMetaEnum()->getEnumName(owner.getNation());
    NETBASE_LOG(LogSevAssert, Log::Garage, "qenDrydock::getLocation() failed to find capital for nation %s.",
                garage::orEmpty(nation));
  }
  return garage::orEmpty(_location.c_str());
}

Error qenDrydock::canStoreShip(const qenCombatant& ship, const qenCharacter& owner, unsigned int maxShips) {
  if (static_cast<unsigned int>(_ships->getCount()) >= maxShips) return ErrorCode::DrydockFull;
  if (owner.getCombatant() == &ship) return ErrorCode::DrydockCurrentShip;
  if (const qenContainer* hold = ship.getInventory(); hold && !hold->isDisposable())
    return ErrorCode::DrydockInventoryNotEmpty;
  const char* capital = getLocation(owner);
  const char* parkedAt = garage::orEmpty(ship.getGarageLocation());
  // Without a known capital no parked ship can be shown to lie there.
  if (*parkedAt != '\0' && std::strcmp(capital, parkedAt) != 0) return ErrorCode::DrydockShipNotPresent;
  return ErrorCode::None;
}

Error qenDrydock::canStoreShip(const qenCombatant& ship, const qenCharacter& owner) {
  return canStoreShip(ship, owner, drydock::configuredSlots());
}

Error qenDrydock::storeShip(igSmartPointer<qenCombatant> ship, const qenCharacter& owner, unsigned int maxShips) {
  if (!ship) return ErrorCode::InvalidArguments;
  const Error error = canStoreShip(*ship, owner, maxShips);
  if (error != ErrorCode::None) {
    NETBASE_LOG(LogSevError, Log::Garage,
                "qenDryDock::storeShip() failed to store ship '%s' for character '%s' due to error: %s (%s).",
                garage::orEmpty(ship->getName()), garage::ownerName(&owner).c_str(), Error_ValueToName(error),
                Error_ValueToDescription(error));
    return error;
  }
  if (qenContainer* hold = ship->getInventory()) {
    igSmartPointer<qenContainerPermissions> rights =
        qenContainerPermissions::create(owner.getLocalId(), owner.getPid() != -1);
    rights->setRemove(false);
    rights->setAdd(false);
    rights->setUse(false);
    hold->setContainerPermissions(rights.get());
  }
  ship->setParent(nullptr);
  _ships->append(ship.get(), false);
  _ships->markDirty();
  drydock::flogShip("drydock_store", owner, *ship);
  return ErrorCode::None;
}

Error qenDrydock::storeShip(igSmartPointer<qenCombatant> ship, const qenCharacter& owner) {
  return storeShip(std::move(ship), owner, drydock::configuredSlots());
}

Error qenDrydock::canWithdrawShip(const qenCombatant& ship, const qenCharacter&) const {
  return findShip(ship) == -1 ? ErrorCode::ItemNotOwned : ErrorCode::None;
}

Error qenDrydock::withdrawShip(qenCombatant& ship, const qenCharacter& owner) {
  const Error error = canWithdrawShip(ship, owner);
  if (error != ErrorCode::None) return error;
  igSmartPointer<qenCombatant> keep = &ship;
  _ships->remove(findShip(ship), false);
  _ships->markDirty();
  drydock::flogShip("drydock_withdraw", owner, ship);
  return ErrorCode::None;
}

bool qenDrydock::scuttleShip(qenCombatant& ship, qenCharacter& owner) {
  igSmartPointer<qenCombatant> keep = &ship;
  const Error error = withdrawShip(ship, owner);
  if (error != ErrorCode::None) {
    NETBASE_LOG(LogSevWarning, Log::Garage, "qenDrydock::scuttleShip() failed for %s with error %s (%s).",
                garage::ownerName(&owner).c_str(), Error_ValueToName(error), Error_ValueToDescription(error));
    return false;
  }
  NETBASE_LOG(LogSevInfo, Log::Garage, "Scuttling %s's %s from the drydock", garage::ownerName(&owner).c_str(),
              garage::orEmpty(ship.getConstantsName()));
  ship.scuttle(owner);
  return true;
}

}  // namespace Zez::Qen
