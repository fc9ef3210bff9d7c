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

qenInventoryUnit* qenContainer::findByTypeName(const char* name) const {
  if (name == nullptr) return nullptr;
  for (const auto& unit : _items) {
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    const char* typeName = type ? type->getName() : nullptr;
    if (typeName != nullptr && qplat::_stricmp(typeName, name) == 0) return unit.get();
  }
  return nullptr;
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
