// The equipment of a container: its slots are its description's locations. Choosing, checking,
// filling and emptying slots, the unsaved outfitting changes, the repair of broken slot data, and
// the locks that reserve whole stacks for an operation in progress.
#include "GameModel/items/containers/qenContainerEquipment.h"

#include <cinttypes>
#include <vector>

#include "BaseKit/logging/qenFlogger.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/containers/qenContainerDescription.h"
#include "GameModel/items/lists/qenInventoryUnitUnsharedList.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igMetaEnum.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace containerEquipment {

bool isPermanent(const qenInventoryUnit* unit) {
  const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
  return type != nullptr && type->getPermanent();
}

qenEnums::EQUIP_LOCATION locationOf(const qenInventoryUnit* unit) {
  const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
  return type != nullptr ? type->getEquipLocation() : qenEnums::LOC_UNKNOWN;
}

const char* locationName(qenEnums::EQUIP_LOCATION location) {
  const igMetaEnum* names = qenEnums::getEQUIP_LOCATIONMetaEnum();
  const char* name = names != nullptr ? names->getEnumName(location) : nullptr;
  return name != nullptr ? name : "";
}

const char* nameOrUnknown(const qenInventoryUnit* unit) {
  const char* name = unit->getName();
  return name != nullptr ? name : "Unknown";
}

int64_t typeIdOf(const qenInventoryUnit* unit) {
  const qenInventoryType* type = unit->getCargoType();
  return type != nullptr ? type->getId() : int64_t{0};
}

// Runs the unit's use check as automatic equipping sees it; without parameters there is nothing
// to check against.
Error canUseForAutoEquip(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  if (parameters == nullptr) return ErrorCode::None;
  const REQ_CONTEXT previous = parameters->getReqContext();
  parameters->setReqContext(AUTO_EQUIP_CONTEXT);
  const Error usable = unit->canUse(parameters);
  parameters->setReqContext(previous);
  return usable;
}

// What fixEquipment knows of the container while it walks.
struct Repair {
  int32_t character = -1;
  int64_t descriptionId = -1;
  int64_t parentId = -1;
  int slotCount = -1;

  void flogSlot(const char* event, const qenInventoryUnit* unit, int slot) const {
    qenFlogger::flogf(event, character, "%" PRId64 ", %" PRId64 ", %" PRId64 ", %d", descriptionId, parentId,
                      typeIdOf(unit), slot);
  }
};

// Out of its slot, saved as not equipped.
void takeOut(qenInventoryUnit* unit) {
  unit->_equipState = qenInventoryUnit::INVENTORY;
  unit->_equipSlot = -1;
  unit->markDirty();
}

}  // namespace containerEquipment

// --- finding -----------------------------------------------------------------------------------

qenInventoryUnit* qenContainer::findItemAtLocation(int slot) const {
  for (int i = 0; i < getItemCount(); ++i) {
    qenInventoryUnit* unit = getItem(i);
    if (unit != nullptr && unit->getEquipSlot() == slot) return unit;
  }
  return nullptr;
}

qenInventoryUnit* qenContainer::findFirstEquippedItem(qenEnums::EQUIP_LOCATION location) const {
  const qenContainerDescription* description = getContainerDescription();
  const int slot = description != nullptr ? description->findFirstLocation(location) : -1;
  return slot == -1 ? nullptr : findItemAtLocation(slot);
}

qenInventoryUnit* qenContainer::getEquippedByCategory(const char* category) const {
  if (category == nullptr || *category == '\0') return nullptr;
  for (int i = 0; i < getItemCount(); ++i) {
    qenInventoryUnit* unit = getItem(i);
    const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
    if (type == nullptr || !unit->isEquipped()) continue;
    const char* own = type->getEquipCategory();
    if (own != nullptr && *own != '\0' && qplat::_stricmp(own, category) == 0) return unit;
  }
  return nullptr;
}

int qenContainer::findBestSlot(const qenInventoryUnit* unit) const {
  const qenContainerDescription* description = getContainerDescription();
  const qenEnums::EQUIP_LOCATION location = containerEquipment::locationOf(unit);
  if (location == qenEnums::LOC_UNKNOWN || description == nullptr) return -1;
  if (unit->isEquipped()) return unit->getEquipSlot();
  // Free slots win over occupied ones; a permanent occupant is never displaced.
  int displaceable = -1;
  for (int slot = 0; slot < description->getLocationCount(); ++slot) {
    if (!description->canEquip(slot, location)) continue;
    const qenInventoryUnit* occupant = findItemAtLocation(slot);
    if (occupant == nullptr) {
      if (canEquip(unit, slot) == ErrorCode::None) return slot;
    } else if (displaceable == -1 && !containerEquipment::isPermanent(occupant)) {
      displaceable = slot;
    }
  }
  return displaceable != -1 && canEquip(unit, displaceable) == ErrorCode::None ? displaceable : -1;
}

// --- equipping ---------------------------------------------------------------------------------

Error qenContainer::canEquip(const qenInventoryUnit* unit, int slot) const {
  if (unit == nullptr) return ErrorCode::InvalidItem;
  if (unit->getTrading()) return ErrorCode::TradingItem;
  if (unit->getLocked()) return ErrorCode::InventoryLocked;
  const qenInventoryType* type = unit->getCargoType();
  if (type == nullptr) return ErrorCode::InventoryType;
  if (slot == -1) slot = findBestSlot(unit);
  if (type->getEquipLocation() == qenEnums::LOC_UNKNOWN) return ErrorCode::InvalidItem;
  const qenContainerDescription* description = getContainerDescription();
  if (description == nullptr || !description->canEquip(slot, type->getEquipLocation()))
    return ErrorCode::InvalidLocation;
  if (containerEquipment::isPermanent(findItemAtLocation(slot))) return ErrorCode::SlotBlocked;
  if (unit->findContainer() != this) return ErrorCode::InvalidItem;
  return ErrorCode::None;
}

Error qenContainer::equip(qenInventoryUnit* unit, int slot) {
  const Error refused = canEquip(unit, slot);
  if (refused != ErrorCode::None) {
    const char* name = unit != nullptr ? unit->getName() : "NULL";
    NETBASE_LOG(LogSevError, Log::Outfitting, "trying to equip invalid unit %s in container %d",
                name != nullptr ? name : "", getLocalId());
    return refused;
  }
  if (slot == -1) slot = findBestSlot(unit);
  if (qenInventoryUnit* occupant = findItemAtLocation(slot); occupant != nullptr && occupant != unit)
    occupant->setEquipSlot(-1);
  unit->setEquipSlot(slot);
  eventAllListeners(EventKind::EquipChange);
  return ErrorCode::None;
}

Error qenContainer::unequip(qenInventoryUnit* unit) {
  if (unit == nullptr) return ErrorCode::InvalidItem;
  if (!unit->isEquipped()) return ErrorCode::None;
  if (unit->findContainer() != this) return ErrorCode::InvalidItem;
  unit->setEquipSlot(-1);
  eventAllListeners(EventKind::EquipChange);
  return ErrorCode::None;
}

bool qenContainer::autoEquipItem(qenInventoryUnit* unit, qenRuleParameters* parameters) {
  if (getContainerDescription() == nullptr || unit == nullptr) return false;
  const int slot = findBestSlot(unit);
  if (slot == -1 || findItemAtLocation(slot) != nullptr) return false;
  if (containerEquipment::canUseForAutoEquip(unit, parameters) != ErrorCode::None) return false;
  return equip(unit, slot) == ErrorCode::None;
}

bool qenContainer::autoEquip(qenRuleParameters* parameters) {
  // Over a copy: equipping raises events whose listeners may change the container.
  std::vector<igSmartPointer<qenInventoryUnit>> units;
  for (int i = 0; i < getItemCount(); ++i) units.emplace_back(getItem(i));
  bool any = false;
  for (const auto& unit : units) any = autoEquipItem(unit.get(), parameters) || any;
  return any;
}

bool qenContainer::autoUnequipItem(qenInventoryUnit* unit, qenRuleParameters* parameters) {
  if (unit == nullptr || !unit->isEquipped()) return false;
  if (containerEquipment::canUseForAutoEquip(unit, parameters) == ErrorCode::None) return false;
  return unequip(unit) == ErrorCode::None;
}

bool qenContainer::autoUnequip(qenRuleParameters* parameters) {
  std::vector<igSmartPointer<qenInventoryUnit>> units;
  for (int i = 0; i < getItemCount(); ++i) units.emplace_back(getItem(i));
  bool any = false;
  for (const auto& unit : units) any = autoUnequipItem(unit.get(), parameters) || any;
  return any;
}

void qenContainer::collectModifiers(qenModifierList* list) const {
  for (int i = 0; i < getItemCount(); ++i) {
    const qenInventoryUnit* unit = getItem(i);
    qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
    if (type != nullptr && unit->isEquipped()) type->collectModifiers(list);
  }
}

bool qenContainer::isDisposable() const {
  for (int i = 0; i < getItemCount(); ++i) {
    const qenInventoryUnit* unit = getItem(i);
    if (unit == nullptr || !unit->isEquipped() || !containerEquipment::isPermanent(unit)) return false;
  }
  return true;
}

// --- unsaved outfitting changes ----------------------------------------------------------------

bool qenContainer::hasPendingChanges() const {
  for (int i = 0; i < getItemCount(); ++i) {
    const qenInventoryUnit* unit = getItem(i);
    if (unit == nullptr) continue;
    const qenInventoryUnit::EQUIP_STATE state = unit->getEquipState();
    if (state == qenInventoryUnit::TEMP_EQUIPPED || state == qenInventoryUnit::SAVED_EQUIPPED) return true;
  }
  return false;
}

Error qenContainer::validatePendingChanges(qenRuleParameters* parameters) const {
  for (int i = 0; i < getItemCount(); ++i) {
    const qenInventoryUnit* unit = getItem(i);
    const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
    if (type == nullptr) continue;
    qenRequirementList* requirements = nullptr;
    if (unit->getEquipState() == qenInventoryUnit::TEMP_EQUIPPED) requirements = type->getPostEquipReqs();
    if (unit->getEquipState() == qenInventoryUnit::SAVED_EQUIPPED) requirements = type->getPostUnequipReqs();
    if (requirements == nullptr) continue;
    const Error failed = requirements->test(parameters, REQ_UNKNOWN);
    if (failed != ErrorCode::None) return failed;
  }
  return ErrorCode::None;
}

void qenContainer::commitChanges() {
  // Backwards, so that a destroyed unit leaves the ones still to settle where they were.
  for (int i = getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = getItem(i);
    if (!unit) continue;
    if (!unit->isEquipped() && unit->getEquipState() == qenInventoryUnit::SAVED_EQUIPPED &&
        containerEquipment::isPermanent(unit.get())) {
      // Permanent outfitting taken out of its slot is gone once the change is saved.
      removeItem(CContainerFlogHelper("destroy"), unit.get());
    } else {
      unit->commit();
    }
  }
  const int32_t owner = getOwnerID();
  const qenContainerDescription* description = getContainerDescription();
  qenFlogger::flogf("equipment_saved", owner == -1 ? 0 : owner, "%" PRId64 ", %" PRId64,
                    description != nullptr ? description->getId() : int64_t{-1}, getParentId());
  eventAllListeners(EventKind::EquipChange);
}

void qenContainer::revertChanges() {
  for (int i = 0; i < getItemCount(); ++i) {
    if (qenInventoryUnit* unit = getItem(i)) unit->revert();
  }
  eventAllListeners(EventKind::EquipChange);
}

// --- repair ------------------------------------------------------------------------------------

int qenContainer::fixEquipment(IInventoryNotification* notification) {
  using namespace containerEquipment;
  if (notification == nullptr) return 0;
  const qenContainerDescription* description = getContainerDescription();
  const qenCharacter* owner = findOwningCharacter();
  Repair repair;
  repair.character = owner != nullptr ? owner->getLocalId() : -1;
  repair.descriptionId = description != nullptr ? description->getId() : -1;
  repair.parentId = getParentId();
  repair.slotCount = description != nullptr ? description->getLocationCount() : -1;
  std::vector<int> perSlot(repair.slotCount > 0 ? static_cast<size_t>(repair.slotCount) : 0, 0);

  int repairs = 0;
  bool unequipped = false;
  for (int i = 0; i < getItemCount(); ++i) {
    qenInventoryUnit* unit = getItem(i);
    if (unit == nullptr || unit->getEquipSlot() == -1) continue;
    const int64_t typeId = typeIdOf(unit);
    if (description != nullptr) {
      const int slot = unit->getEquipSlot();
      if (slot < 0 || slot >= repair.slotCount) {
        NETBASE_LOG(LogSevError, Log::Inventory,
                    "qenContainer: Item type %" PRId64 " equipped with invalid slot %d. Container type %" PRId64
                    " on character %d has %d total slots. Unequipped.",
                    typeId, slot, repair.descriptionId, repair.character, repair.slotCount);
        repair.flogSlot("invalid_equipment_slot_unequipped", unit, slot);
        takeOut(unit);
        ++repairs;
        unequipped = true;
        continue;
      }
      const qenEnums::EQUIP_LOCATION held = description->getLocationType(slot);
      const qenEnums::EQUIP_LOCATION wanted = locationOf(unit);
      if (held != wanted) {
        ++repairs;
        unit->_equipState = qenInventoryUnit::INVENTORY;
        unit->_equipSlot = -1;
        const int best = findBestSlot(unit);
        const char* message = nullptr;
        if (best == -1 || findItemAtLocation(best) != nullptr) {
          unequipped = true;
          repair.flogSlot("invalid_equipment_slot_unequipped", unit, slot);
          message = "Unequipped.";
        } else {
          unit->_equipState = qenInventoryUnit::EQUIPPED;
          unit->_equipSlot = best;
          notification->notify("changedSlot", unit, repair.character);
          repair.flogSlot("invalid_equipment_slot_unequipped", unit, slot);
          repair.flogSlot("invalid_equipment_slot_equipped", unit, best);
          message = "Moved to correct location.";
        }
        unit->markDirty();
        NETBASE_LOG(LogSevError, Log::Inventory,
                    "qenContainer: Item type %" PRId64
                    " (name %s) with location type %s equipped in slot with "
                    "location type %s, in container type %" PRId64 " on character %d. %s",
                    typeId, nameOrUnknown(unit), locationName(wanted), locationName(held), repair.descriptionId,
                    repair.character, message);
        if (unit->getEquipSlot() == -1) continue;
      }
    }
    const int slot = unit->getEquipSlot();
    if (!perSlot.empty() && slot >= 0 && slot < repair.slotCount) {
      const int found = ++perSlot[static_cast<size_t>(slot)];
      if (found > 1) {
        // The first unit found in a slot keeps it.
        NETBASE_LOG(LogSevError, Log::Inventory,
                    "qenContainer: Found %d items so far in container type %" PRId64
                    " on character %d in slot %d. Removing item of type %s",
                    found, repair.descriptionId, repair.character, slot, nameOrUnknown(unit));
        ++repairs;
        takeOut(unit);
        unequipped = true;
        repair.flogSlot("invalid_equipment_slot_overloaded", unit, slot);
        continue;
      }
    }
    if (unit->getEquipState() == qenInventoryUnit::INVENTORY) {
      ++repairs;
      unit->_equipState = qenInventoryUnit::EQUIPPED;
      unit->markDirty();
      NETBASE_LOG(LogSevWarning, Log::Inventory,
                  "qenContainer: Item type %" PRId64 " in INVENTORY state had equip slot %d. In container type %" PRId64
                  " on character %d. Marked EQUIPPED",
                  typeId, slot, repair.descriptionId, repair.character);
      repair.flogSlot("invalid_equipment_slot_equipped", unit, slot);
    }
  }
  if (unequipped) notification->notify("invalidSlot", nullptr, repair.character);
  if (repairs > 0) {
    qenFlogger::flogf("invalid_equipment", repair.character, "%" PRId64 ", %" PRId64, repair.descriptionId,
                      repair.parentId);
  }
  return repairs;
}

// --- locks -------------------------------------------------------------------------------------

igSmartPointer<qenInventoryUnitUnsharedList> qenContainer::lockItems(qenInventoryType* type, int count) {
  igSmartPointer<qenInventoryUnitUnsharedList> locked = qenInventoryUnitUnsharedList::_instantiateRef();
  if (count < 1) {
    NETBASE_LOG(LogSevAssert, Log::Inventory, "Attempting to lock 0 or less items.");
    // Nothing was asked for, so nothing is reserved.
    return locked;
  }
  for (int i = 0; i < getItemCount() && count >= 1; ++i) {
    qenInventoryUnit* unit = getItem(i);
    if (unit == nullptr || unit->getCargoType() != type || unit->isEquipped() || unit->getBound() ||
        unit->getTrading() || unit->getLocked()) {
      continue;
    }
    // Whole stacks: the last one may hold more than was asked for.
    unit->setLocked(true);
    locked->append(unit);
    count -= unit->getAmount();
  }
  if (count >= 1) {
    NETBASE_LOG(LogSevAssert, Log::Inventory, "Attempting to lock more items than available in container.");
  }
  const char* key = type != nullptr ? type->getNameKey() : nullptr;
  NETBASE_LOG(LogSevInfo, Log::Inventory, "Locked %d stacks of type %s in container with parent ID %" PRId64,
              locked->getCount(), key != nullptr ? key : "", getParentId());
  return locked;
}

void qenContainer::unlockItems(igSmartPointer<qenInventoryUnitUnsharedList> list) {
  const int count = list ? list->getCount() : 0;
  if (count == 0) {
    NETBASE_LOG(LogSevAssert, Log::Inventory, "Unlocked attemp failed: empty locked list.");
    return;
  }
  for (int i = 0; i < count; ++i) {
    qenInventoryUnit* unit = list->get(i);
    if (unit == nullptr) continue;
    if (unit->findContainer() != this) {
      NETBASE_LOG(LogSevAssert, Log::Inventory, "Unlocking items that are not in this container.");
    }
    if (!unit->getLocked()) {
      const char* key = unit->getNameKey();
      NETBASE_LOG(LogSevAssert, Log::Inventory, "Unlocking items that are not locked of type %s.",
                  key != nullptr ? key : "");
    }
    unit->setLocked(false);
  }
  const qenInventoryUnit* first = list->get(0);
  const char* key = first != nullptr ? first->getNameKey() : nullptr;
  NETBASE_LOG(LogSevInfo, Log::Inventory, "Unlocked %d stacks of type %s in container with parent ID %" PRId64, count,
              key != nullptr ? key : "", getParentId());
}

}  // namespace Zez::Qen
