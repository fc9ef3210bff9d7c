// The character's ships: the one it sails, the ones waiting in its garage, the encounter ship it
// may be handed, the lives check when it enters a port and refilling a ship's lives from a deed.
// All of it runs on the server that owns the character; the client asks the two queries.
#include <cinttypes>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "NetBase/logger/Logger.h"

namespace Zez::Qen {

namespace characterShips {

const char* orEmpty(const char* text) { return text ? text : ""; }

const char* constantsNameOr(const qenCombatant* ship, const char* absent) {
  return ship ? orEmpty(ship->getConstantsName()) : absent;
}
const char* typeNameOf(const qenCombatant* ship) { return ship ? ship->getShipTypeName() : ""; }

// Whether this process runs a skirmish: the room manager's encounter is a skirmish zone.
bool inSkirmish() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  return info && qenEnums::determineZoneType(info->getEncounterName()) == qenEnums::ZONE_SKIRMISH;
}

// The two ship types, as string keys, under the names the client's notification texts use.
igSmartPointer<qenStringKeyDesc> shipTypes(const char* oldName, const char* newName) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->addStringKey("SHIPTYPE_OLD", oldName);
  desc->addStringKey("SHIPTYPE_NEW", newName);
  return desc;
}

}  // namespace characterShips

void qenCharacter::assignCombatant(igSmartPointer<qenCombatant> ship) {
  using namespace characterShips;
  if (ship.get() == _combatant.get()) return;
  if (isPlayer())
    NETBASE_LOG(LogSevInfo, Log::PlayerCombatant, "Setting %s's character's combatant from a %s to a %s.",
                getDisplayName().c_str(), constantsNameOr(_combatant.get(), "NOTHING"),
                constantsNameOr(ship.get(), "NOTHING"));
  if (_combatant) {
    _combatant->destroyAllListeners(nullptr);
    // A ship parked on the way out already belongs to the garage's list.
    if (_combatant->getParent() == this) _combatant->setParent(nullptr);
  }
  _combatant = ship;
  if (_combatant) {
    _combatant->setParent(this);
    _combatant->createAllListeners(nullptr);
  }
  markDirty();
}

igSmartPointer<qenCombatant> qenCharacter::switchCombatant(int index, const char* text1, const char* text2) {
  if (!_garage || index < 0 || index >= _garage->getCombatantCount() || _garage->peekCombatant(index) == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Garage, "Tried to switch to a combatant that doesn't exist in your garage.");
    return nullptr;
  }
  if (_combatant) {
    igSmartPointer<qenCombatant> oldShip = _combatant;
    assignCombatant(nullptr);
    igSmartPointer<qenCombatant> newShip = _garage->replaceCombatant(index, oldShip.get(), this, text1, text2, true);
    if (newShip) {
      _garage->makeClean(false);
      return newShip;
    }
    NETBASE_LOG(LogSevError, Log::Garage,
                "%s tried to replace a combatant in the garage, but failed.  Keeping old combatant.",
                getDisplayName().c_str());
    return oldShip;
  }
  igSmartPointer<qenCombatant> ship = _garage->removeCombatant(index, this, text2);
  if (!ship)
    NETBASE_LOG(LogSevError, Log::Garage, "%s tried to remove a combatant from the garage, but failed.",
                getDisplayName().c_str());
  return ship;
}

bool qenCharacter::hasEncounterCombatant() const { return _garage && _garage->getValetCombatant(); }

void qenCharacter::setEncounterCombatant(igSmartPointer<qenCombatant> encounterShip) {
  using namespace characterShips;
  if (!_garage) return;
  _garage->setValetCombatant(_combatant);
  _garage->markDirty();
  _garage->makeClean(false);
  NETBASE_LOG(LogSevInfo, Log::Encounter, "%s given %s encounter combatant.  Their %s is placed in storage.",
              getDisplayName().c_str(), typeNameOf(encounterShip.get()), typeNameOf(_combatant.get()));
  if (!inSkirmish()) {
    igSmartPointer<qenStringKeyDesc> desc = shipTypes(typeNameOf(_combatant.get()), typeNameOf(encounterShip.get()));
    ShowClientNotification{igSmartPointer<qenSharedObject>(this)}("NotifyEncounterShipCreated", desc.get(), nullptr);
  }
}

void qenCharacter::removeEncounterCombatant() {
  using namespace characterShips;
  if (!_garage || !_garage->getValetCombatant()) return;
  igSmartPointer<qenCombatant> stored = _garage->getValetCombatant();
  igSmartPointer<qenStringKeyDesc> desc = shipTypes(typeNameOf(_combatant.get()), typeNameOf(stored.get()));
  ShowClientNotification{igSmartPointer<qenSharedObject>(this)}("NotifyEncounterShipLost", desc.get(), nullptr);
  NETBASE_LOG(LogSevInfo, Log::Encounter, "Removing %s's %s encounter combatant.  Their %s is removed from storage.",
              getDisplayName().c_str(), typeNameOf(_combatant.get()), typeNameOf(stored.get()));
  assignCombatant(stored);
  _garage->setValetCombatant(nullptr);
  _garage->markDirty();
  _garage->makeClean(false);
}

bool qenCharacter::isValidCombatant(const char* shipType) const {
  if (shipType == nullptr) {
    NETBASE_LOG(LogSevError, Log::Grappling, "isValidCombatant passed a null string for %s.", getDisplayName().c_str());
    return true;
  }
  const qenAdvancementManager* advancement = qenAdvancementManager::sm_instance.get();
  if (advancement && _dbNation <= qenEnums::PLAYER_NATION_LAST && _captainInfo && _captainInfo->getCareer() >= 0)
    return advancement->isValidCombatant(shipType, _dbNation, _captainInfo->getCareer());
  return true;
}

const char* qenCharacter::getFreeShip() const {
  const qenAdvancementManager* advancement = qenAdvancementManager::sm_instance.get();
  return advancement ? advancement->getStartingShip(_career, _level) : nullptr;
}

bool qenCharacter::checkCombatantLives(const char* port, qenContextObj* context) {
  using namespace characterShips;
  const char* place = port ? port : "";
  const igStringRef name = getDisplayName();
  const bool isNPC = _pid == -1;

  if (!_combatant) {
    NETBASE_LOG(LogSevError, Log::PlayerCombatant, "%s is somehow zoning in without a combatant.", name.c_str());
  } else if (!_combatant->matchesGarageLocation(place) &&
             !(_garage && _garage->isSkirmishCombatant(_combatant.get()))) {
    NETBASE_LOG(LogSevWarning, Log::PlayerCombatant,
                "%s has tried to take control of their %s in %s, instead of %s.  We are parking it for them.",
                name.c_str(), orEmpty(_combatant->getConstantsName()), place, orEmpty(_combatant->getGarageLocation()));
    if (_garage && _garage->parkCombatant(_combatant.get(), this)) {
      assignCombatant(nullptr);
    } else {
      NETBASE_LOG(LogSevError, Log::PlayerCombatant,
                  "%s was unable to park her out-of-place %s in %s.  She is taking control of it in %s.", name.c_str(),
                  orEmpty(_combatant->getConstantsName()), orEmpty(_combatant->getGarageLocation()), place);
    }
  }

  if (_combatant) {
    if (_combatant->getLives() > 0) {
      if (_capturedDeed.isEmpty()) return false;
      igSmartPointer<qenShipCustomizationNP> customization = qenShipCustomizationNP::_instantiateRef();
      customization->copyFrom(_combatant->getShipCustomization());
      igSmartPointer<qenCombatant> captured = qenCombatantDeed::createCombatantFromDeedType(
          _capturedDeed.c_str(), _id, postIncrementNextContainerID(), isNPC, customization.get());
      _capturedDeed = "";
      // A capture that cannot be made leaves the healthy ship as it is.
      if (!captured) return false;
      qenContainer* hold = _combatant->getInventory();
      if (hold && !hold->moveAllItems(CContainerFlogHelper("capture"), captured->getInventory()))
        NETBASE_LOG(LogSevAssert, Log::PlayerCombatant,
                    "Failed to move all items from the old captured ship to the new captured ship!");
      assignCombatant(captured);
      return true;
    }
    _capturedDeed = "";
    NETBASE_LOG(LogSevInfo, Log::PlayerCombatant, "%s's %s(%s) has run out of lives and is being removed.",
                name.c_str(), orEmpty(_combatant->getCombatantName()), _combatant->getShipTypeName());
    if (isPlayer()) {
      const qenCombatantDeed* deed = _combatant->getDeed();
      qenFlogger::flogf("ship_final_destruction", _id, "%" PRId64, deed ? deed->getId() : int64_t{0});
    }
  }

  igSmartPointer<qenCombatant> newShip;
  const char* key = nullptr;
  if (const int index = _garage ? _garage->findLocalCombatant() : -1; index != -1) {
    newShip = _garage->removeCombatant(index, this, place);
    key = "Garage_Ship_Taken";
    if (!newShip)
      NETBASE_LOG(LogSevError, Log::PlayerCombatant,
                  "%s is unable to retried a combatant from the garage in checkCombatantLives.  We'll try for a free "
                  "combatant.",
                  name.c_str());
  }
  if (!newShip) {
    const char* freeShip = getFreeShip();
    newShip =
        qenCombatantDeed::createCombatantFromDeedType(freeShip, _id, postIncrementNextContainerID(), isNPC, nullptr);
    if (!newShip) {
      NETBASE_LOG(LogSevError, Log::PlayerCombatant, "%s is unable to create free ship %s in checkCombatantLives.",
                  name.c_str(), freeShip ? freeShip : "");
      if (_combatant) {
        _combatant->setLives(1);
        _combatant->markDirty();
        return false;
      }
    } else {
      newShip->setIsFallbackShip(true);
      key = "Free_Ship_Taken";
    }
  }

  if (_combatant && newShip) {
    if (_combatant->transferSecuredCargo(newShip.get(), context, "defeated")) {
      if (context) {
        igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
        desc->addFormattedStringKey("SHIPTYPE1", "shipnames^%s", orEmpty(_combatant->getConstantsName()));
        desc->addFormattedStringKey("SHIPTYPE2", "shipnames^%s", orEmpty(newShip->getConstantsName()));
        desc->addStringLiteral("PORTNAME", place);
        ShowClientNotification{context}(key, desc.get(), nullptr);
      }
    } else {
      _combatant->setLives(1);
      _combatant->markDirty();
      if (_garage) _garage->parkCombatant(_combatant.get(), this, place, false);
    }
  }

  if (!newShip)
    NETBASE_LOG(LogSevError, Log::PlayerCombatant,
                "%s is leaving checkCombatantLives without a combatant.  This is horrible.", name.c_str());
  assignCombatant(newShip);
  return true;
}

Error qenCharacter::canRefillCombatantLife(qenCombatant* ship) const {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  if (info == nullptr || !info->getIsTown()) return ErrorCode::NoLandmark;
  const int index = _garage && ship ? _garage->findCombatant(ship) : -1;
  if (index != -1 && !_garage->matchesGarageLocation(index)) return ErrorCode::ShipDoesNotMatchLocation;
  if (ship == nullptr || (index == -1 && ship != _combatant.get())) return ErrorCode::Generic;
  const qenCombatantDeed* deed = ship->getDeed();
  if (deed == nullptr || !deed->getAllowDurabilityTransfer()) return ErrorCode::NoDurabilityTransfer;
  if (findLocalItem(deed, nullptr) == nullptr) return ErrorCode::MissingDeed;
  return ErrorCode::None;
}

int qenCharacter::refillCombatantLife(qenCombatant* ship) {
  if (canRefillCombatantLife(ship) != ErrorCode::None) return 0;
  qenCombatantDeed* deed = ship->getDeed();
  qenContainer* where = nullptr;
  qenInventoryUnit* unit = findLocalItem(deed, &where);
  if (unit == nullptr || where == nullptr || !where->removeItem(CContainerFlogHelper("use"), unit, 1)) return 0;
  const int lives = deed->getMaxLives();
  ship->adjustLives(lives);
  return lives;
}

}  // namespace Zez::Qen
