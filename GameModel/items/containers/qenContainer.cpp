#include "GameModel/items/containers/qenContainer.h"

#include <cstring>

#include <algorithm>
#include <climits>
#include <string>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/qenSharedContainer.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenContainer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenContainer)

Error qenContainer::canAddItem(qenInventoryUnit*, bool) { return ErrorCode::None; }
Error qenContainer::canMove(const qenRuleParameters*, const qenContainer*) { return ErrorCode::None; }
int qenContainer::canAddHowMany(const qenInventoryType*) const { return INT_MAX; }
Error qenContainer::canAddAllItems(const qenContainer*, bool) const { return ErrorCode::None; }
qenSharedObject* qenContainer::findOwner() const { return findTopLevelDatabaseObject(this); }

int32_t qenContainer::getOwnerID() const { return _permissions ? _permissions->getCharacterLocalID() : -1; }

Error qenContainer::checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const {
  if (!_permissions) return ErrorCode::ContainerNotOwned;
  return _permissions->checkOperation(parameters, operation);
}

Error qenContainer::canDestroy(const qenRuleParameters* parameters, bool) const {
  return checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM);
}

bool qenContainer::isTypeAllowed(const qenInventoryType* type) const {
  return _containerDescription && _containerDescription->typeIsAllowed(type);
}

bool qenContainer::canCombineAllStacks(const qenInventoryType* type) const {
  if (type == nullptr || type->_maxPerStack <= 1) return false;
  int stackable = 0;
  for (const auto& unit : _items) {
    if (unit && unit->getCargoType() == type && !unit->isEquipped() && !unit->isEquippedOrTemporary() &&
        !unit->getTrading() && unit->getAmount() < type->_maxPerStack && !unit->getLocked() && !unit->getBound()) {
      ++stackable;
    }
  }
  return stackable >= 2;
}

qenInventoryUnit* qenContainer::getItem(int index) const {
  if (index < 0 || index >= getItemCount()) return nullptr;
  return _items[static_cast<size_t>(index)].get();
}

bool qenContainer::addItem(const CContainerFlogHelper&, qenInventoryUnit* unit, int32_t count) {
  if (unit == nullptr) return false;
  if (std::find(_items.begin(), _items.end(), unit) != _items.end()) return false;
  unit->setCount(count);
  unit->setParent(this);
  _items.emplace_back(unit);
  markDirty();
  return true;
}

bool qenContainer::removeItem(const CContainerFlogHelper&, qenInventoryUnit* unit) {
  auto it = std::find(_items.begin(), _items.end(), unit);
  if (it == _items.end()) return false;
  (*it)->setParent(nullptr);
  _items.erase(it);
  markDirty();
  return true;
}

bool qenContainer::removeItem(const CContainerFlogHelper& context, qenInventoryUnit* unit, int32_t count) {
  if (unit == nullptr || count <= 0 || std::find(_items.begin(), _items.end(), unit) == _items.end()) return false;
  if (unit->getCount() < count) return false;
  if (unit->getCount() == count) return removeItem(context, unit);
  unit->setCount(unit->getCount() - count);
  markDirty();
  return true;
}

bool qenContainer::moveAllItems(const CContainerFlogHelper& context, qenContainer* destination) {
  if (destination == nullptr || destination == this) return _items.empty();
  bool allMoved = true;
  for (int i = getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = _items[static_cast<size_t>(i)];
    const int32_t count = unit->getCount();
    if (destination->canAddItem(unit.get(), true) != ErrorCode::None) {
      allMoved = false;
      continue;
    }
    removeItem(context, unit.get());
    if (!destination->addItem(context, unit.get(), count)) {
      addItem(context, unit.get(), count);
      allMoved = false;
    }
  }
  return allMoved;
}

qenInventoryUnit* qenContainer::findByType(const qenInventoryType* type) const {
  if (type == nullptr) return nullptr;
  for (const auto& unit : _items)
    if (unit && unit->getCargoType() == type) return unit.get();
  return nullptr;
}

qenInventoryUnit* qenContainer::getEquippedByCategory(const char* category) const {
  if (category == nullptr || *category == '\0') return nullptr;
  for (const igSmartPointer<qenInventoryUnit>& unit : _items) {
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type != nullptr && unit->isEquipped() && std::strcmp(type->getEquipCategory(), category) == 0) {
      return unit.get();
    }
  }
  return nullptr;
}

igSmartPointer<qenInventoryUnitList> qenContainer::getItems(const qenInventoryType* type) const {
  igSmartPointer<qenInventoryUnitList> units = qenInventoryUnitList::_instantiateRef();
  for (const auto& unit : _items)
    if (unit && type && unit->getCargoType() == type) units->appendInternal(unit.get());  // the units stay here
  return units;
}

bool qenContainer::canAddStacks(int count) const {
  const int limit = _containerDescription ? _containerDescription->getMaxCount() : -1;
  return limit == -1 || getItemCount() + count <= limit;
}

bool qenContainer::canAddWeight(int weight) const {
  return _maxWeight == -1 || static_cast<double>(_maxWeight) >= static_cast<double>(weight) + getTotalWeight(false);
}

float qenContainer::getTotalWeight(bool) const {
  float total = 0.0f;
  for (const auto& unit : _items)
    if (unit && unit->getCargoType())
      total += static_cast<float>(unit->getCount()) * unit->getCargoType()->_weightPerUnit;
  return total;
}

int qenContainer::containsItemCount(const qenInventoryType* type, int) const {
  int total = 0;
  for (const auto& unit : _items)
    if (unit && type && unit->getCargoType() == type) total += unit->getCount();
  return total;
}

int qenContainer::removeItemCount(const CContainerFlogHelper& context, const qenInventoryType* type, int count,
                                  bool includeEquippedAndBound) {
  int removed = 0;
  for (size_t i = 0; i < _items.size() && removed < count && type;) {
    igSmartPointer<qenInventoryUnit> unit = _items[i];
    if (!unit || unit->getCargoType() != type || (unit->isEquipped() && !includeEquippedAndBound)) {
      ++i;
      continue;
    }
    const int32_t take = std::min(unit->getCount(), count - removed);
    const bool whole = take == unit->getCount();
    if (take <= 0 || !removeItem(context, unit.get(), take)) {
      ++i;
      continue;
    }
    removed += take;
    if (!whole) ++i;
  }
  return removed;
}

void qenContainer::collectModifiers(qenModifierList*) const {}

qenInventoryUnit* qenContainer::findByTypeName(const char* name) const {
  if (name == nullptr) return nullptr;
  for (const auto& unit : _items) {
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    const char* typeName = type ? type->getName() : nullptr;
    if (typeName != nullptr && qplat::_stricmp(typeName, name) == 0) return unit.get();
  }
  return nullptr;
}

bool qenContainer::isDisposable() const {
  for (const auto& unit : _items) {
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type == nullptr || !unit->isEquipped() || !type->getPermanent()) return false;
  }
  return true;
}

Error qenContainer::unequip(qenInventoryUnit* unit) {
  if (unit == nullptr || unit->findContainer() != this) return ErrorCode::ContainerNotOwned;
  unit->setEquipSlot(-1);
  return ErrorCode::None;
}

qenInventoryUnit* qenContainer::findItemAtLocation(int slot) const {
  for (const auto& unit : _items)
    if (unit && unit->getEquipSlot() == slot) return unit.get();
  return nullptr;
}

qenInventoryUnit* qenContainer::findFirstEquippedItem(qenEnums::EQUIP_LOCATION location) const {
  const int slot = _containerDescription ? _containerDescription->findFirstLocation(location) : -1;
  return slot == -1 ? nullptr : findItemAtLocation(slot);
}

int qenContainer::findBestSlot(const qenInventoryUnit* unit) const {
  const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
  if (type == nullptr || type->getEquipLocation() == qenEnums::LOC_UNKNOWN || !_containerDescription) return -1;
  if (unit->isEquipped()) return unit->getEquipSlot();
  int displaceable = -1;
  for (int slot = 0; slot < _containerDescription->getLocationCount(); ++slot) {
    if (!_containerDescription->canEquip(slot, type->getEquipLocation())) continue;
    const qenInventoryUnit* occupant = findItemAtLocation(slot);
    if (occupant == nullptr) {
      if (canEquip(unit, slot) == ErrorCode::None) return slot;
    } else if (displaceable == -1 && !(occupant->getCargoType() && occupant->getCargoType()->getPermanent())) {
      displaceable = slot;
    }
  }
  return displaceable != -1 && canEquip(unit, displaceable) == ErrorCode::None ? displaceable : -1;
}

Error qenContainer::canEquip(const qenInventoryUnit* unit, int slot) const {
  if (unit == nullptr) return ErrorCode::InvalidItem;
  const qenInventoryType* type = unit->getCargoType();
  if (type == nullptr) return ErrorCode::InventoryType;
  if (slot == -1) slot = findBestSlot(unit);
  if (type->getEquipLocation() == qenEnums::LOC_UNKNOWN) return ErrorCode::InvalidItem;
  if (!_containerDescription || !_containerDescription->canEquip(slot, type->getEquipLocation()))
    return ErrorCode::InvalidLocation;
  const qenInventoryUnit* occupant = findItemAtLocation(slot);
  if (occupant != nullptr && occupant->getCargoType() && occupant->getCargoType()->getPermanent())
    return ErrorCode::SlotBlocked;
  if (std::find(_items.begin(), _items.end(), unit) == _items.end()) return ErrorCode::InvalidItem;
  return ErrorCode::None;
}

Error qenContainer::equip(qenInventoryUnit* unit, int slot) {
  const Error result = canEquip(unit, slot);
  if (result != ErrorCode::None) {
    const char* name = unit && unit->getCargoType() ? unit->getCargoType()->getNameKey() : nullptr;
    NETBASE_LOG(LogSevError, Log::Outfitting, "trying to equip invalid unit %s in container %d",
                unit == nullptr ? "NULL" : (name ? name : ""), getLocalId());
    return result;
  }
  if (slot == -1) slot = findBestSlot(unit);
  if (qenInventoryUnit* occupant = findItemAtLocation(slot); occupant != nullptr && occupant != unit)
    occupant->setEquipSlot(-1);
  unit->setEquipSlot(slot);
  eventAllListeners(EventKind::EquipChange);
  return ErrorCode::None;
}

bool qenContainer::autoEquipItem(qenInventoryUnit* unit, qenRuleParameters* parameters) {
  if (!_containerDescription || unit == nullptr) return false;
  const int slot = findBestSlot(unit);
  if (slot == -1 || findItemAtLocation(slot) != nullptr) return false;
  if (parameters != nullptr && unit->getCargoType() != nullptr) {
    const REQ_CONTEXT previous = parameters->getReqContext();
    parameters->setReqContext(AUTO_EQUIP_CONTEXT);
    const Error usable = unit->getCargoType()->canUse(unit, parameters);
    parameters->setReqContext(previous);
    if (usable != ErrorCode::None) return false;
  }
  return equip(unit, slot) == ErrorCode::None;
}

bool qenContainer::autoEquip(qenRuleParameters* parameters) {
  bool any = false;
  // Over a copy: equipping raises events whose listeners may change the container.
  const std::vector<igSmartPointer<qenInventoryUnit>> units = _items;
  for (const auto& unit : units) any = autoEquipItem(unit.get(), parameters) || any;
  return any;
}

void qenContainer::setContainerDescription(qenContainerDescription* description) {
  _containerDescription = description;
}

const char* qenContainer::getDisplayNameKey() const {
  const char* name = _containerDescription ? _containerDescription->getName() : nullptr;
  return name ? name : "";
}

void qenContainer::userRelease() {
  for (auto& unit : _items)
    if (unit && unit->getParent() == this) unit->setParent(nullptr);
  _items.clear();
  _permissions = nullptr;
  _containerDescription = nullptr;
  qenSharedObject::userRelease();
}

IG_IMPLEMENT_CLASS(qenContainerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenContainer))
IG_NO_FIELDS(qenContainerList)

}  // namespace Zez::Qen
