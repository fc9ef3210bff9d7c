#include "GameModel/items/items/qenInventoryUnit.h"

#include <cinttypes>
#include <cstdint>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

igMetaEnum* getEQUIP_STATEMetaEnum() {
  using enum qenInventoryUnit::EQUIP_STATE;
  static const int32_t values[] = {UNKNOWN, INVENTORY, EQUIPPED, TEMP_EQUIPPED, SAVED_EQUIPPED};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "EQUIP_STATE", "UNKNOWN, INVENTORY, EQUIPPED, TEMP_EQUIPPED, SAVED_EQUIPPED", values, 5);
  return metaEnum;
}

namespace inventoryUnit {

const char* stateName(qenInventoryUnit::EQUIP_STATE state) {
  const char* name = getEQUIP_STATEMetaEnum()->getEnumName(state);
  return name != nullptr ? name : "?";
}

// Whether the context's controlled object is under a blocking effect of that block type.
bool isBlocked(const qenRuleParameters* parameters, const char* blockType) {
  const qenControlledZoneObject* controlled = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  return controlled != nullptr && qenBlockingEffect::isBlockingEffect(*controlled, blockType);
}

}  // namespace inventoryUnit

IG_IMPLEMENT_CLASS(qenInventoryUnit, GameModel, IG_CONCRETE, IG_DEPENDS(qenInventoryType))
void qenInventoryUnit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(amount).def(0);
  IG_F(locked).def(false).transient();
  IG_F(cargoType);
  IG_F(equipSlot).def(-1);
  IG_F(flags).def(0);
  IG_F(npFlags).def(0);
  IG_F(cachedEquipSlot).def(-1);
  IG_F(equipState).def(UNKNOWN);
}

void qenInventoryUnit::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // The type is shared static data, never the unit's child; a lock or a trade does not outlive
  // the process that made it.
  if (classData->getField(k_cargoType) != nullptr) classData->setFieldAsChild(k_cargoType, false);
  if (classData->getField(k_locked) != nullptr) classData->setFieldLevel(k_locked, true, false);
  if (classData->getField(k_npFlags) != nullptr) classData->setFieldLevel(k_npFlags, true, false);
}

void qenInventoryUnit::setBound(bool bound) {
  if (bound == getBound()) return;
  _flags = static_cast<uint8_t>(bound ? _flags | kBound : _flags & ~kBound);
  markDirty();
}

void qenInventoryUnit::setTrading(bool trading) {
  if (trading == getTrading()) return;
  _npFlags = static_cast<uint8_t>(trading ? _npFlags | kTrading : _npFlags & ~kTrading);
  markDirty();
}

// --- place ------------------------------------------------------------------------------------

qenContainer* qenInventoryUnit::findContainer() const {
  for (qenSharedObject* up = getParent(); up != nullptr; up = up->getParent()) {
    if (qenContainer* container = qenContainer::dynamicCast(up)) return container;
  }
  return nullptr;
}

int32_t qenInventoryUnit::getItemOwnerId() const {
  const qenContainer* container = findContainer();
  return container != nullptr ? container->getOwnerID() : -1;
}

bool qenInventoryUnit::ownedByPlayer() const {
  const qenContainer* container = findContainer();
  const qenContainerPermissions* permissions = container ? container->getContainerPermissions() : nullptr;
  return permissions != nullptr && permissions->getOnPlayer();
}

// --- through the type -------------------------------------------------------------------------

const char* qenInventoryUnit::getName() const { return _cargoType ? _cargoType->getName() : nullptr; }

const char* qenInventoryUnit::getNameKey() const { return _cargoType ? _cargoType->getNameKey() : nullptr; }

igSmartPointer<qenStringKeyDesc> qenInventoryUnit::getNameDesc() const {
  if (!_cargoType) return qenStringKeyDesc::_instantiateRef();
  return _cargoType->getNameDesc();
}

const char* qenInventoryUnit::getDescriptionKey() const {
  return _cargoType ? _cargoType->getDescriptionKey() : nullptr;
}

qenInventoryType::InventoryUseType qenInventoryUnit::getUseType() const {
  return _cargoType ? _cargoType->getUseType() : qenInventoryType::InventoryEquip;
}

float qenInventoryUnit::getUseProgress(const qenRuleParameters* parameters) const {
  return _cargoType ? _cargoType->getUseProgress(this, parameters) : 1.0f;
}

igSmartPointer<qenStringKeyDesc> qenInventoryUnit::getDisplayStatus() const {
  return _cargoType ? _cargoType->getDisplayStatus(this) : nullptr;
}

const char* qenInventoryUnit::getUseName() const {
  if (!_cargoType) return nullptr;
  return _amount <= 1 ? _cargoType->getUseName() : _cargoType->getUseAllName();
}

int qenInventoryUnit::use(qenRuleParameters* parameters) {
  if (!_cargoType) return static_cast<int>(ErrorCode::InventoryType);
  return _cargoType->use(this, parameters);
}

Error qenInventoryUnit::checkUse(qenRuleParameters* parameters, qenStringKeyDescList* descriptions,
                                 igBoolList* met) const {
  if (_locked) return ErrorCode::InventoryLocked;
  if (!_cargoType) return ErrorCode::InventoryType;
  return _cargoType->checkUse(parameters, this, descriptions, met);
}

bool qenInventoryUnit::canUseFromContextMenu(const qenRuleParameters* parameters) const {
  if (!_cargoType) {
    NETBASE_LOG(LogSevError, Log::Inventory,
                "qenInventoryUnit::canUseFromContextMenu was sent an item that had no type");
    return false;
  }
  return _cargoType->canUseFromContextMenu(parameters);
}

int32_t qenInventoryUnit::getWeight(int32_t amount) const {
  return _cargoType ? _cargoType->getStackWeight(amount) : 0;
}

bool qenInventoryUnit::getSecured() const { return !_cargoType || _cargoType->getSecured(); }

igSmartPointer<qenStringKeyDesc> qenInventoryUnit::getDescriptionDesc() const {
  if (!_cargoType) return nullptr;
  return _cargoType->getDescriptionDesc(static_cast<double>(getTotalWeight()), true);
}

// --- checks -----------------------------------------------------------------------------------

bool qenInventoryUnit::getTradable() const {
  if (getBound() || getTrading() || _locked || isEquippedOrTemporary()) return false;
  return _cargoType && _cargoType->getTradable();
}

bool qenInventoryUnit::canTrade(const qenRuleParameters* parameters) const {
  if (!_cargoType) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenInventoryUnit::canTrade was sent an item that had no type");
    return false;
  }
  return _cargoType->canTrade(this, const_cast<qenRuleParameters*>(parameters));
}

Error qenInventoryUnit::canAuction() const {
  if (!_cargoType) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenInventoryUnit::canAuction was sent an item that had no type");
    return ErrorCode::NotTradable;
  }
  if (!getTradable()) return ErrorCode::NotTradable;
  return _cargoType->canAuction();
}

Error qenInventoryUnit::canDestroy(const qenRuleParameters* parameters, bool ignorePvP) const {
  if (!_cargoType) {
    NETBASE_LOG(LogSevAssert, Log::Inventory, "qenInventoryUnit::canDestroy: Item has no type");
    return ErrorCode::InvalidItem;
  }
  if (isEquipped() && !_cargoType->getPermanent()) return ErrorCode::AlreadyEquipped;
  if (!_cargoType->_canDestroy) return ErrorCode::NoDestroy;
  if (getTrading()) return ErrorCode::TradingItem;
  if (_locked) return ErrorCode::InventoryLocked;
  const qenContainer* container = findContainer();
  if (container == nullptr) return ErrorCode::InvalidOperation;
  return container->canDestroy(parameters, ignorePvP);
}

Error qenInventoryUnit::canSplit(const qenRuleParameters* parameters) const {
  if (_amount < 2) return ErrorCode::CannotSplit;
  const qenContainer* container = findContainer();
  if (container == nullptr) return ErrorCode::InvalidOperation;
  if (!container->canAddStacks(1)) return ErrorCode::InsufficientSpace;
  return canMove(parameters, container);
}

Error qenInventoryUnit::canCombineAll(const qenRuleParameters* parameters) const {
  if (getTrading()) return ErrorCode::TradingItem;
  const qenContainer* container = findContainer();
  if (container == nullptr || container->checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM) != ErrorCode::None) {
    return ErrorCode::InvalidOperation;
  }
  return container->canCombineAllStacks(_cargoType.get()) ? ErrorCode::None : ErrorCode::InvalidOperation;
}

Error qenInventoryUnit::canDrag(const qenRuleParameters* parameters) const {
  const qenContainer* container = findContainer();
  if (getTrading() || container == nullptr) return ErrorCode::InvalidOperation;
  if (container->checkOperation(parameters, qenEnums::CONTOP_USEITEM) == ErrorCode::None) return ErrorCode::None;
  return container->checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM);
}

Error qenInventoryUnit::canMove(const qenRuleParameters* parameters, const qenContainer* destination) const {
  if (getTrading()) return ErrorCode::InvalidOperation;
  if (_locked) return ErrorCode::InventoryLocked;
  if (isEquippedOrTemporary()) return ErrorCode::EquippedItemNoMove;
  qenContainer* source = findContainer();
  if (source == nullptr) return ErrorCode::ContainerNotOwned;
  if (!_cargoType) return ErrorCode::InventoryType;
  if (destination == nullptr) return ErrorCode::InvalidOperation;
  if (!destination->isTypeAllowed(_cargoType.get())) return ErrorCode::InventoryType;
  const Error fits = const_cast<qenContainer*>(destination)->canAddItem(const_cast<qenInventoryUnit*>(this), true);
  if (fits != ErrorCode::None) return fits;
  return source->canMove(parameters, destination);
}

Error qenInventoryUnit::canEquip(qenRuleParameters* parameters, int32_t slot, qenContainer* container) const {
  if (container == nullptr) container = findContainer();
  if (container == nullptr) return ErrorCode::InvalidOperation;
  // One item of a stack is split off to be equipped.
  if (_amount > 1) {
    const Error split = canSplit(parameters);
    if (split != ErrorCode::None) return split;
  }
  if (inventoryUnit::isBlocked(parameters, "EquipItem")) return ErrorCode::HasBlockType;
  const Error fits = container->canEquip(this, slot);
  if (fits != ErrorCode::None) return fits;
  return canUse(parameters);
}

Error qenInventoryUnit::canUnequip(const qenRuleParameters* parameters) const {
  // A permanent item leaves only a slot that an unsaved change put it in.
  if (_cargoType && _cargoType->getPermanent() && _equipState != TEMP_EQUIPPED) return ErrorCode::PermanentItem;
  const qenContainer* container = findContainer();
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (container == nullptr || character == nullptr) return ErrorCode::InvalidOperation;
  if (character->getLocalId() != container->getOwnerID()) return ErrorCode::ItemNotOwned;
  if (inventoryUnit::isBlocked(parameters, "UnequipItem")) return ErrorCode::HasBlockType;
  return checkChangeOutfitting(parameters);
}

Error qenInventoryUnit::checkChangeOutfitting(const qenRuleParameters* parameters) const {
  const qenEnums::EQUIP_LOCATION location = _cargoType ? _cargoType->getEquipLocation() : qenEnums::LOC_UNKNOWN;
  if (location == qenEnums::LOC_UNKNOWN || location == qenEnums::LOC_AVATAR_MAINHAND ||
      location == qenEnums::LOC_AVATAR_PET) {
    return ErrorCode::None;
  }
  const qenControlledZoneObject* controlled = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (controlled == nullptr) return ErrorCode::NoControlledObject;
  if (qenEnums::isShipSlot(location)) {
    // A ship is refitted only in port, by a captain ashore.
    const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
    const qenEncounterInfo* zone = rooms != nullptr ? rooms->getInfo() : nullptr;
    const bool inTown = zone != nullptr && zone->getIsTown();
    if (!inTown || controlled->getControlType() != qenEnums::ACTOR_AVATAR ||
        inventoryUnit::isBlocked(parameters, "ChangeOutfitting")) {
      return ErrorCode::NotDocked;
    }
    return ErrorCode::None;
  }
  return controlled->isInCombat() ? ErrorCode::InCombat : ErrorCode::None;
}

// --- equip state ------------------------------------------------------------------------------

void qenInventoryUnit::setEquipSlot(int32_t slot) {
  NETBASE_LOG(LogSevDetail, Log::Inventory,
              "Trying to set equip slot for %s to %d (was %d). Cached equip slot was %d, state was %s.",
              getMeta()->getName(), slot, _equipSlot, _cachedEquipSlot, inventoryUnit::stateName(_equipState));
  const int32_t previous = _equipSlot;
  if (_equipState == EQUIPPED && _cachedEquipSlot == -1) _cachedEquipSlot = _equipSlot;
  if (slot == -1) {
    if (_equipState == EQUIPPED) {
      _equipState = SAVED_EQUIPPED;
    } else if (_equipState == TEMP_EQUIPPED) {
      _equipState = INVENTORY;
      _cachedEquipSlot = -1;
    }
  } else if (_equipState == EQUIPPED || _equipState == SAVED_EQUIPPED) {
    _equipState = EQUIPPED;
  } else {
    _equipState = TEMP_EQUIPPED;
  }
  _equipSlot = slot;
  markDirty();
  NETBASE_LOG(LogSevDetail, Log::Inventory,
              "Successfully set equip slot for %s to %d (was %d). Cached equip slot is %d, state is %s.",
              getMeta()->getName(), slot, previous, _cachedEquipSlot, inventoryUnit::stateName(_equipState));
}

void qenInventoryUnit::revert() {
  if (_equipState == TEMP_EQUIPPED) {
    if (_cachedEquipSlot >= 0) {
      _equipState = EQUIPPED;
      _equipSlot = _cachedEquipSlot;
    } else {
      _equipState = INVENTORY;
      _equipSlot = -1;
    }
    markDirty();
  } else if (_equipState == SAVED_EQUIPPED) {
    _equipState = EQUIPPED;
    _equipSlot = _cachedEquipSlot;
    markDirty();
  } else if (_equipState == EQUIPPED && _cachedEquipSlot != -1) {
    _equipSlot = _cachedEquipSlot;
    markDirty();
  }
  _cachedEquipSlot = -1;
}

void qenInventoryUnit::commit() {
  qenContainer* container = findContainer();
  if (_equipState == TEMP_EQUIPPED) {
    _equipState = EQUIPPED;
    if (container != nullptr) container->onEquip(ErrorCode::None);
    markDirty();
    writeEquipRecord("item_equipped", _equipSlot);
  } else if (_equipState == SAVED_EQUIPPED) {
    _equipState = INVENTORY;
    if (container != nullptr) container->onUnequip(ErrorCode::None);
    markDirty();
    writeEquipRecord("item_unequipped", _cachedEquipSlot);
  }
  _cachedEquipSlot = -1;
}

void qenInventoryUnit::writeEquipRecord(const char* event, int32_t slot) const {
  const qenContainer* container = findContainer();
  if (container == nullptr) {
    const char* key = getNameKey();
    NETBASE_LOG(LogSevAssert, Log::Inventory,
                "Attempting to change equipment state for inventory unit %s with no container!",
                key != nullptr ? key : "(unknown type)");
    return;
  }
  const int32_t owner = container->getOwnerID();
  const qenContainerDescription* description = container->getContainerDescription();
  qenFlogger::flogf(event, owner < 0 ? 0 : owner, "%d, %" PRId64 ", %" PRId64 ", %" PRId64, slot,
                    _cargoType ? _cargoType->getId() : int64_t{0}, description ? description->getId() : int64_t{0},
                    container->getParentId());
}

void qenInventoryUnit::clearEquipState() {
  _equipSlot = -1;
  _cachedEquipSlot = -1;
  _equipState = INVENTORY;
}

// --- copy and merge ---------------------------------------------------------------------------

igSmartPointer<qenInventoryUnit> qenInventoryUnit::makeCopy(bool addToDatabase) const {
  igSmartPointer<qenInventoryUnit> copy = qenInventoryUnit::dynamicCast(copyShallow().get());
  if (!copy) return copy;
  copy->setLocalId(-1);
  copy->setParent(nullptr);
  if (addToDatabase) copy->addToDatabase(-1);
  return copy;
}

void qenInventoryUnit::copyFrom(const qenInventoryUnit* other) {
  if (other == nullptr) return;
  _amount = other->_amount;
  _cargoType = other->_cargoType;
  _flags = other->_flags;
  _npFlags = other->_npFlags;
  _equipSlot = other->_equipSlot;
  _locked = other->_locked;
}

bool qenInventoryUnit::isEquivalent(const qenInventoryUnit* other) const {
  return other != nullptr && other->getMeta() == getMeta() && other->_cargoType == _cargoType && !isEquipped() &&
         !other->isEquipped();
}

bool qenInventoryUnit::stack(qenInventoryUnit* other, bool removeFromDatabase) {
  if (other == nullptr) return false;
  if (other->_locked) {
    NETBASE_LOG(LogSevError, Log::Commodity, "qenInventoryUnit::stack: cannot stack a locked unit");
    return false;
  }
  if (!isEquivalent(other)) {
    NETBASE_LOG(LogSevError, Log::Commodity, "qenInventoryUnit::stack: %s and %s are not equivalent",
                getMeta()->getName(), other->getMeta()->getName());
    return false;
  }
  // A sum past the int range would corrupt both stacks.
  if (static_cast<int64_t>(_amount) + other->_amount > INT32_MAX) {
    NETBASE_LOG(LogSevError, Log::Commodity, "qenInventoryUnit::stack: %d and %d items do not fit one stack", _amount,
                other->_amount);
    return false;
  }
  _amount += other->_amount;
  other->_amount = 0;
  if (removeFromDatabase) other->removeFromDatabase();
  return true;
}

IG_IMPLEMENT_CLASS(qenInventoryUnitList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInventoryUnit),
                   IG_DEPENDS(qenInventoryUnit))
IG_NO_FIELDS(qenInventoryUnitList)

}  // namespace Zez::Qen
