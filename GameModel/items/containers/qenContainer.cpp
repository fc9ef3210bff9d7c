#include "GameModel/items/containers/qenContainer.h"

#include <cinttypes>
#include <climits>
#include <cstring>

#include <algorithm>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounterInfo.h"
#include "GameModel/frame/qenSharedContainer.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "BaseKit/config/qenStringID.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace container {

// Seven days: a crawl that looks back no further than this takes every container.
constexpr int64_t kCrawlWindowSeconds = 604800;

// Whether a unit's type is the type asked for: the same record, or one with the same id.
bool sameType(const qenInventoryType* held, const qenInventoryType* asked) {
  if (held == nullptr || asked == nullptr) return false;
  return held == asked || (asked->getLocalId() != -1 && held->getId() == asked->getId());
}

// Housekeeping (splits, merges, load repairs) is never audited.
const CContainerFlogHelper& internalContext() {
  static const CInternalContainerFlogHelper context;
  return context;
}

int compareByAmount(const void* a, const void* b, void*) {
  const auto* first = *static_cast<qenInventoryUnit* const*>(a);
  const auto* second = *static_cast<qenInventoryUnit* const*>(b);
  const int32_t left = first ? first->getAmount() : 0;
  const int32_t right = second ? second->getAmount() : 0;
  return left < right ? -1 : (left > right ? 1 : 0);
}

const char* typeKey(const qenInventoryType* type) {
  const char* key = type != nullptr ? type->getObjectKey() : nullptr;
  return key != nullptr ? key : "";
}

// Destroying is refused while the controlled object fights in a PvP encounter it may not leave.
bool canDestroyDuringCombat(const qenRuleParameters* parameters) {
  qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms != nullptr ? rooms->getInfo() : nullptr;
  if (info == nullptr || !info->getPvP()) return true;
  const qenControlledZoneObject* controlled = parameters != nullptr ? parameters->getControlledObj() : nullptr;
  if (controlled == nullptr || !controlled->isInCombat()) return true;
  igStringRef reason;
  return rooms->canLeaveEncounter(parameters, reason);
}

}  // namespace container

IG_IMPLEMENT_CLASS(qenContainer, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenInventoryUnitList, qenContainerDescription, qenContainerPermissions))
void qenContainer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(items).construct();
  IG_F(maxWeight).def(0);
  IG_F(containerDescription);
  IG_F(containerPermissions);
  IG_F(parentId).def(-1);
  IG_F(changeTime).def(-1);
}

void qenContainer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenInventoryUnit::fillFieldList(classData);
  // The description is shared static data; the permissions are stored as their own object, and
  // the weight limit comes from the description again after every load.
  if (classData->getField(k_containerDescription) != nullptr) classData->setFieldAsChild(k_containerDescription, false);
  if (qenSharedMetaField* type = classData->getField(k_cargoType)) type->setPermitMissing(true);
  if (qenSharedMetaField* permissions = classData->getField(k_containerPermissions)) {
    permissions->setPermitMissing(true);
    classData->setFieldLevel(k_containerPermissions, true, false);
  }
  if (classData->getField(k_maxWeight) != nullptr) classData->setFieldLevel(k_maxWeight, true, false);
  if (qenSharedMetaField* changed = classData->getField(k_changeTime)) changed->setSendInPackets(false);
}

void qenContainer::userInstantiate(bool full) {
  qenInventoryUnit::userInstantiate(full);
  if (!_items) _items = qenInventoryUnitList::_instantiateRef();
  _items->setParent(this);
}

// --- queries ----------------------------------------------------------------------------------

qenInventoryUnit* qenContainer::getItem(int index) const {
  if (index < 0 || index >= getItemCount()) return nullptr;
  return unitAt(index);
}

int qenContainer::getTotalItemCount() const {
  int total = 0;
  for (int i = 0; i < getItemCount(); ++i)
    if (const qenInventoryUnit* unit = unitAt(i)) total += unit->getAmount();
  return total;
}

int qenContainer::getTotalWeight(bool excludeTrading) const {
  int total = 0;
  for (int i = 0; i < getItemCount(); ++i) {
    const qenInventoryUnit* unit = unitAt(i);
    if (unit == nullptr || (excludeTrading && unit->getTrading())) continue;
    total += unit->getTotalWeight();
  }
  return total;
}

bool qenContainer::containsItem(const qenInventoryUnit* unit) const {
  return unit != nullptr && _items && _items->find(unit) >= 0;
}

int qenContainer::containsItemCount(int64_t typeId, bool includeEquippedAndBound) const {
  int total = 0;
  for (int i = 0; i < getItemCount(); ++i) {
    const qenInventoryUnit* unit = unitAt(i);
    const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
    if (type == nullptr || type->getId() != typeId || unit->getLocked() || unit->getTrading()) continue;
    if (!includeEquippedAndBound && (unit->isEquipped() || unit->getBound())) continue;
    total += unit->getAmount();
  }
  return total;
}

int qenContainer::containsItemCount(const qenInventoryType* type, bool includeEquippedAndBound) const {
  int total = 0;
  for (int i = 0; i < getItemCount() && type != nullptr; ++i) {
    const qenInventoryUnit* unit = unitAt(i);
    if (unit == nullptr || !container::sameType(unit->getCargoType(), type)) continue;
    if (unit->getLocked() || unit->getTrading()) continue;
    if (!includeEquippedAndBound && (unit->isEquipped() || unit->getBound())) continue;
    total += unit->getAmount();
  }
  return total;
}

igSmartPointer<qenInventoryUnitUnsharedList> qenContainer::getItems(const qenInventoryType* type) const {
  igSmartPointer<qenInventoryUnitUnsharedList> units = qenInventoryUnitUnsharedList::_instantiateRef();
  for (int i = 0; i < getItemCount() && type != nullptr; ++i) {
    qenInventoryUnit* unit = unitAt(i);
    if (unit != nullptr && unit->getCargoType() == type) units->append(unit);
  }
  return units;
}

qenInventoryUnit* qenContainer::findByType(const qenInventoryType* type) const {
  for (int i = 0; i < getItemCount() && type != nullptr; ++i) {
    qenInventoryUnit* unit = unitAt(i);
    if (unit != nullptr && unit->getCargoType() == type && !unit->getTrading()) return unit;
  }
  return nullptr;
}

igSmartPointer<qenInventoryUnitUnsharedList> qenContainer::findAllByType(const qenInventoryType& type) const {
  igSmartPointer<qenInventoryUnitUnsharedList> units = qenInventoryUnitUnsharedList::_instantiateRef();
  for (int i = 0; i < getItemCount(); ++i) {
    qenInventoryUnit* unit = unitAt(i);
    if (unit != nullptr && unit->getCargoType() == &type && !unit->getTrading())
      units->sortedAdd(unit, container::compareByAmount);
  }
  return units;
}

qenInventoryUnit* qenContainer::findByTypeName(const char* name) const {
  if (name == nullptr) return nullptr;
  const int localId = qenNamedStatic::getLocalIdFromName(name);
  for (int i = 0; i < getItemCount(); ++i) {
    qenInventoryUnit* unit = unitAt(i);
    const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
    if (type == nullptr || unit->getTrading()) continue;
    // A type not yet entered in the object manager has no local id: its name decides.
    if (type->getLocalId() == -1 ? isSameFoldedName(type->getName(), name) : type->getLocalId() == localId) return unit;
    if (const qenContainer* inner = qenContainer::dynamicCast(unit)) {
      if (qenInventoryUnit* found = inner->findByTypeName(name)) return found;
    }
  }
  return nullptr;
}

qenInventoryUnit* qenContainer::findByReplacedName(const char* name) const {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < getItemCount(); ++i) {
    qenInventoryUnit* unit = unitAt(i);
    const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
    const char* replacedBy = type != nullptr ? type->_replacedBy.c_str() : nullptr;
    if (replacedBy != nullptr && *replacedBy != '\0' && qplat::_stricmp(replacedBy, name) == 0) return unit;
  }
  return nullptr;
}

qenInventoryUnit* qenContainer::findBestByTypeName(const char* name) const {
  qenInventoryUnit* best = findByTypeName(name);
  // Follow the replacements; a chain that returns to a type already met ends the walk.
  for (int steps = 0; best != nullptr && steps < 64; ++steps) {
    const qenInventoryType* type = best->getCargoType();
    const char* next = type != nullptr ? type->_replacedBy.c_str() : nullptr;
    if (next == nullptr || *next == '\0') break;
    qenInventoryUnit* newer = findByTypeName(next);
    if (newer == nullptr || newer == best) break;
    best = newer;
  }
  return best;
}

int32_t qenContainer::getOwnerID() const {
  return _containerPermissions ? _containerPermissions->getCharacterLocalID() : -1;
}

qenSharedObject* qenContainer::findOwner() const { return findTopLevelDatabaseObject(this); }

qenCharacter* qenContainer::findOwningCharacter() const { return qenCharacter::dynamicCast(findOwner()); }

const char* qenContainer::getDescriptionName() const {
  const char* name = _containerDescription ? _containerDescription->getName() : nullptr;
  return name != nullptr ? name : "";
}

bool qenContainer::isTypeAllowed(const qenInventoryType* type) const {
  return _containerDescription && _containerDescription->typeIsAllowed(type);
}

// --- checks -----------------------------------------------------------------------------------

Error qenContainer::checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const {
  if (!_containerPermissions) return ErrorCode::ContainerNotOwned;
  return _containerPermissions->checkOperation(parameters, operation);
}

Error qenContainer::canMove(const qenRuleParameters* parameters, const qenContainer* destination) const {
  Error result = checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM);
  if (result != ErrorCode::None) return result;
  if (destination == nullptr) return ErrorCode::InvalidOperation;
  result = destination->checkOperation(parameters, qenEnums::CONTOP_ADDITEM);
  if (result != ErrorCode::None) return result;
  const qenContainerDescription* here = _containerDescription.get();
  const qenContainerDescription* there = destination->getContainerDescription();
  if (here == nullptr || there == nullptr) return ErrorCode::InvalidOperation;
  return here->hasCommonAllowedType(there) ? ErrorCode::None : ErrorCode::InventoryType;
}

Error qenContainer::canDestroy(const qenRuleParameters* parameters, bool ignorePvP) const {
  const Error result = checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM);
  if (result != ErrorCode::None || ignorePvP) return result;
  return container::canDestroyDuringCombat(parameters) ? ErrorCode::None : ErrorCode::NoDestroyinPvP;
}

bool qenContainer::canStackOnto(const qenInventoryUnit* unit, const qenInventoryType* type) {
  if (unit == nullptr || type == nullptr || unit->getCargoType() != type) return false;
  if (unit->isEquipped() || unit->isEquippedOrTemporary() || unit->getTrading()) return false;
  if (unit->getAmount() >= type->_maxPerStack || unit->getLocked()) return false;
  if (unit->getBound()) {
    if (!type->getBindOnUse())
      NETBASE_LOG(LogSevAssert, Log::Inventory, "How did unit of type %s get bound?", type->getName());
    return false;
  }
  return true;
}

Error qenContainer::canAddItem(qenInventoryUnit* unit, bool combine) {
  if (unit == nullptr) return ErrorCode::UnknownType;
  if (unit->isEquipped()) return ErrorCode::AlreadyEquipped;
  if (unit->isEquippedOrTemporary() || unit->getCachedEquipSlot() >= 0) return ErrorCode::EquippedItemNoMove;
  return canAddStackInternal(unit, combine);
}

Error qenContainer::canAddStackInternal(const qenInventoryUnit* unit, bool combine) const {
  const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr;
  if (type == nullptr) return ErrorCode::UnknownType;
  // A bound unit never tops up another stack.
  if (unit->getBound()) combine = false;
  return canAddStackInternal(type, unit->getAmount(), unit->getTotalWeight(), combine);
}

Error qenContainer::canAddStackInternal(const qenInventoryType* type, int amount, int weight, bool combine) const {
  if (type == nullptr) return ErrorCode::UnknownType;
  const int perStack = std::max(1, type->_maxPerStack);
  int remaining = amount;
  if (combine) {
    for (int i = 0; i < getItemCount() && remaining > 0; ++i) {
      const qenInventoryUnit* unit = unitAt(i);
      if (canStackOnto(unit, type)) remaining -= type->_maxPerStack - unit->getAmount();
    }
  }
  const qenContainerDescription* description = _containerDescription.get();
  if (remaining > 0 && description != nullptr && description->getMaxCount() != -1) {
    const int limit = description->getMaxCount();
    // New stacks are counted from the whole amount, not from what topping up leaves.
    const int64_t newStacks = (static_cast<int64_t>(amount) + perStack - 1) / perStack;
    if (getItemCount() >= limit || getItemCount() + newStacks > limit) return ErrorCode::InsufficientSpace;
  }
  if (weight == -1) weight = type->getStackWeight(amount);
  if (weight > 0 && _maxWeight != -1 && static_cast<int64_t>(getTotalWeight(false)) + weight > _maxWeight)
    return ErrorCode::Overweight;
  if (description == nullptr) return ErrorCode::InvalidItem;
  if (!isTypeAllowed(type)) return ErrorCode::InventoryType;
  if (description->getUniqueContents()) {
    if (findByType(type) != nullptr) return ErrorCode::AlreadyOwned;
    if (amount > 1) return ErrorCode::InvalidItem;
  }
  return ErrorCode::None;
}

Error qenContainer::canAddStack(const qenRuleParameters* parameters, const qenInventoryType* type, int amount) const {
  const Error result = checkOperation(parameters, qenEnums::CONTOP_ADDITEM);
  if (result != ErrorCode::None) return result;
  return canAddStackInternal(type, amount, -1, true);
}

Error qenContainer::canPurchaseStack(qenRuleParameters* parameters, const qenInventoryType* type, int amount) const {
  if (type != nullptr) {
    const Error result = type->canPurchase(parameters);
    if (result != ErrorCode::None) return result;
  }
  return canAddStack(parameters, type, amount);
}

Error qenContainer::canAddUnit(const qenRuleParameters* parameters, const qenInventoryUnit* unit) const {
  const Error result = checkOperation(parameters, qenEnums::CONTOP_ADDITEM);
  if (result != ErrorCode::None) return result;
  return canAddStackInternal(unit, true);
}

Error qenContainer::canPurchaseUnit(qenRuleParameters* parameters, const qenInventoryUnit* unit) const {
  if (const qenInventoryType* type = unit != nullptr ? unit->getCargoType() : nullptr) {
    const Error result = type->canPurchase(parameters);
    if (result != ErrorCode::None) return result;
  }
  return canAddUnit(parameters, unit);
}

int qenContainer::canAddHowMany(const qenInventoryType* type) const {
  if (type == nullptr || !isTypeAllowed(type)) return 0;
  const bool unique = _containerDescription->getUniqueContents();
  if (unique && findByType(type) != nullptr) return 0;
  const int limit = _containerDescription->getMaxCount();
  int64_t count = limit == -1 ? INT_MAX : static_cast<int64_t>(limit - getItemCount()) * type->_maxPerStack;
  if (_maxWeight >= 0 && type->_weightPerUnit > 0.0f)
    count = std::min<int64_t>(count, type->getUnitCountForWeight(_maxWeight - getTotalWeight(false)));
  if (unique) count = std::min<int64_t>(count, 1);
  return count < 1 ? 0 : static_cast<int>(std::min<int64_t>(count, INT_MAX));
}

bool qenContainer::canAddWeight(int weight) const {
  return _maxWeight == -1 || static_cast<int64_t>(_maxWeight) >= static_cast<int64_t>(weight) + getTotalWeight(false);
}

bool qenContainer::canAddStacks(int count) const {
  const int limit = _containerDescription ? _containerDescription->getMaxCount() : -1;
  return limit == -1 || limit >= getItemCount() + count;
}

Error qenContainer::canAddAllItems(const qenContainer* destination, bool excludeTrading) const {
  if (getItemCount() == 0 || destination == nullptr) return ErrorCode::None;
  if (destination->getMaxWeight() != -1 &&
      destination->getTotalWeight(excludeTrading) + getTotalWeight(false) > destination->getMaxWeight())
    return ErrorCode::Overweight;
  auto* target = const_cast<qenContainer*>(destination);
  for (int i = 0; i < getItemCount(); ++i) {
    // The weight was judged as a whole above; a category refusal is not a reason to stop either.
    const Error result = target->canAddItem(unitAt(i), true);
    if (result != ErrorCode::None && result != ErrorCode::Overweight && result != ErrorCode::InventoryType)
      return result;
  }
  return ErrorCode::None;
}

Error qenContainer::calcAddUnitsChange(const qenInventoryUnitUnsharedList* units, int& weight, int& count) const {
  weight = getTotalWeight(false);
  count = getItemCount();
  for (int i = 0; units != nullptr && i < units->getCount(); ++i) {
    if (const qenInventoryUnit* unit = units->get(i)) weight += unit->getTotalWeight();
    ++count;
  }
  if (_maxWeight != -1 && _maxWeight < weight) return ErrorCode::Overweight;
  const int limit = _containerDescription ? _containerDescription->getMaxCount() : -1;
  if (limit != -1 && limit < count) return ErrorCode::InsufficientSpace;
  return ErrorCode::None;
}

void qenContainer::calcDestroyUnitsChange(const qenInventoryUnitUnsharedList* units, int& weight, int& count) const {
  weight = getTotalWeight(false);
  count = getItemCount();
  for (int i = 0; units != nullptr && i < units->getCount(); ++i) {
    if (const qenInventoryUnit* unit = units->get(i)) weight -= unit->getTotalWeight();
    --count;
  }
}

Error qenContainer::canMoveUnits(const qenInventoryUnitUnsharedList* units, const qenRuleParameters* parameters,
                                 qenContainer* destination) const {
  if (destination == nullptr) return ErrorCode::InvalidOperation;
  int weight = 0;
  int count = 0;
  Error result = destination->calcAddUnitsChange(units, weight, count);
  for (int i = 0; result == ErrorCode::None && units != nullptr && i < units->getCount(); ++i) {
    const qenInventoryUnit* unit = units->get(i);
    result = unit != nullptr ? unit->canMove(parameters, destination) : ErrorCode::InvalidItem;
  }
  return result;
}

Error qenContainer::canDestroyUnits(const qenInventoryUnitUnsharedList* units,
                                    const qenRuleParameters* parameters) const {
  for (int i = 0; units != nullptr && i < units->getCount(); ++i) {
    const qenInventoryUnit* unit = units->get(i);
    const Error result = unit != nullptr ? unit->canDestroy(parameters, false) : ErrorCode::InvalidItem;
    if (result != ErrorCode::None) return result;
  }
  return ErrorCode::None;
}

bool qenContainer::canCombineAllStacks(const qenInventoryType* type) const {
  if (type == nullptr || type->_maxPerStack <= 1) return false;
  int stackable = 0;
  for (int i = 0; i < getItemCount(); ++i)
    if (canStackOnto(unitAt(i), type) && ++stackable >= 2) return true;
  return false;
}

// --- changes ----------------------------------------------------------------------------------

void qenContainer::appendUnit(qenInventoryUnit* unit, bool addToDatabase) {
  if (addToDatabase) unit->addToDatabase(-1);
  // A container that is not in the object manager yet has nobody to announce the unit to.
  _items->append(unit, getLocalId() == -1);
}

bool qenContainer::addItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, bool addToDatabase, bool combine,
                           bool) {
  if (unit == nullptr || !_items) return false;
  if (unit->getLocked()) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenContainer::addItem trying to add to a locked stack.");
    return false;
  }
  const int32_t incoming = unit->getAmount();
  qenInventoryType* type = unit->getCargoType();
  const int32_t perStack = type != nullptr ? type->_maxPerStack : 1;
  int32_t amount = incoming;
  if (perStack > 1 && combine && !unit->getBound()) {
    for (int i = 0; i < getItemCount() && amount > 0; ++i) {
      qenInventoryUnit* stack = unitAt(i);
      if (stack == unit || !canStackOnto(stack, type)) continue;
      const int32_t room = perStack - stack->getAmount();
      if (room <= 0) continue;
      stack->markDirty();
      if (room >= amount) {
        stack->setAmount(stack->getAmount() + amount);
        amount = 0;
      } else {
        stack->setAmount(perStack);
        amount -= room;
      }
      unit->setAmount(amount);
      unit->markDirty();
    }
  }
  if (amount > 0) {
    markDirty();
    while (type != nullptr && perStack > 0 && amount > perStack) {
      igSmartPointer<qenInventoryUnit> full = type->createUnit(perStack, 1);
      if (!full) break;
      appendUnit(full.get(), addToDatabase);
      amount -= perStack;
      unit->setAmount(amount);
      unit->markDirty();
    }
    appendUnit(unit, addToDatabase);
  }
  flog.flog(CContainerFlogHelper::TRANSACTION_ADD, this, type != nullptr ? type->getId() : -1, incoming);
  return true;
}

bool qenContainer::addItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, int32_t count) {
  if (unit == nullptr || containsItem(unit)) return false;
  unit->setAmount(count);
  return addItem(flog, unit, false, false, false);
}

bool qenContainer::removeItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, int amount,
                              bool removeFromDatabase) {
  if (!containsItem(unit)) return false;
  if (amount < 0) {
    NETBASE_LOG(LogSevAssert, Log::Outfitting, "qenContainer::removeItem: Amount is negative (%d) for %s", amount,
                unit->getName() != nullptr ? unit->getName() : "");
    return false;
  }
  if (unit->getLocked()) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenContainer::removeItem: Inventory Unit is locked");
    return false;
  }
  igSmartPointer<qenInventoryUnit> hold = unit;
  const qenInventoryType* type = unit->getCargoType();
  // The record names what actually left: never more than the stack held.
  const int removed = std::min(amount, std::max(unit->getAmount(), 0));
  unit->setAmount(unit->getAmount() - amount);
  unit->markDirty();
  if (unit->getAmount() < 1) {
    if (unit->isEquipped()) {
      NETBASE_LOG(LogSevWarning, Log::Outfitting, "qenContainer::removeItem is automatically unequipping an item");
      unit->setEquipSlot(-1);
      eventAllListeners(EventKind::EquipChange);
    }
    _items->remove(unit, removeFromDatabase);
    markDirty();
  }
  flog.flog(CContainerFlogHelper::TRANSACTION_REMOVE, this, type != nullptr ? type->getId() : -1, removed);
  return true;
}

bool qenContainer::removeItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit) {
  return unit != nullptr && removeItem(flog, unit, unit->getAmount(), false);
}

bool qenContainer::removeItem(const CContainerFlogHelper& flog, qenInventoryUnit* unit, int32_t count) {
  if (unit == nullptr || count <= 0 || !containsItem(unit) || unit->getAmount() < count) return false;
  return removeItem(flog, unit, count, false);
}

int qenContainer::removeItemCount(const CContainerFlogHelper& flog, const qenInventoryType& type, int amount,
                                  bool includeEquippedAndBound) {
  const igSmartPointer<qenInventoryUnitUnsharedList> units = findAllByType(type);
  int remaining = amount;
  for (int i = 0; i < units->getCount() && remaining > 0; ++i) {
    qenInventoryUnit* unit = units->get(i);
    if (unit == nullptr || unit->getLocked()) continue;
    if (!includeEquippedAndBound && (unit->isEquipped() || unit->getBound())) continue;
    const int take = std::min(unit->getAmount(), remaining);
    if (take > 0 && removeItem(flog, unit, take, true)) remaining -= take;
  }
  return amount - remaining;
}

int qenContainer::removeItemCount(const CContainerFlogHelper& flog, const qenInventoryType* type, int amount,
                                  bool includeEquippedAndBound) {
  return type != nullptr ? removeItemCount(flog, *type, amount, includeEquippedAndBound) : 0;
}

void qenContainer::removeAllItems(const CContainerFlogHelper& flog) {
  for (int i = getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = unitAt(i);
    _items->remove(i, true);
    if (unit) {
      const qenInventoryType* type = unit->getCargoType();
      flog.flog(CContainerFlogHelper::TRANSACTION_REMOVE, this, type != nullptr ? type->getId() : -1,
                unit->getAmount());
    }
  }
  markDirty();
}

bool qenContainer::internalMoveFrom(const CContainerFlogHelper&, qenContainer*, qenInventoryUnit*, bool, bool, bool) {
  return true;
}

bool qenContainer::moveItem(const CContainerFlogHelper& flog, qenContainer* destination, qenInventoryUnit* unit,
                            bool database, bool combine, bool force) {
  if (destination == nullptr || !containsItem(unit)) return false;
  if (!force && destination->canAddItem(unit, combine) != ErrorCode::None) return false;
  if (unit->isEquipped()) {
    if (!force)
      NETBASE_LOG(LogSevWarning, Log::Outfitting, "qenContainer::moveItem is automatically unequipping an item");
    unit->clearEquipState();
    eventAllListeners(EventKind::EquipChange);
  }
  if (unit->getLocked()) {
    NETBASE_LOG(LogSevWarning, Log::Inventory, "qenContainer::trying to move a locked inventory unit.");
    return false;
  }
  if (destination->getDoMove()) return destination->internalMoveFrom(flog, this, unit, database, combine, force);

  igSmartPointer<qenInventoryUnit> hold = unit;
  const int index = _items->find(unit);
  const int32_t amount = unit->getAmount();
  const qenInventoryType* type = unit->getCargoType();
  _items->remove(index, database);
  markDirty();
  flog.flog(CContainerFlogHelper::TRANSACTION_REMOVE, this, type != nullptr ? type->getId() : -1, amount);
  if (destination->addItem(flog, unit, database, combine, force)) return true;
  NETBASE_LOG(LogSevAssert, Log::Outfitting, "A stack of %d %s was lost; the destination container (%s on %d) failed",
              amount, unit->getName() != nullptr ? unit->getName() : "", destination->getDescriptionName(),
              destination->getOwnerID());
  // The stack goes back where it was rather than being lost.
  if (database) unit->addToDatabase(-1);
  unit->setAmount(amount);
  _items->insert(std::min(index, getItemCount()), unit, getLocalId() == -1);
  flog.flog(CContainerFlogHelper::TRANSACTION_ADD, this, type != nullptr ? type->getId() : -1, amount);
  return false;
}

bool qenContainer::moveAllItems(const CContainerFlogHelper& flog, qenContainer* destination, bool database,
                                bool combine, bool force, bool includeEquipped) {
  bool all = true;
  for (int i = getItemCount() - 1; i >= 0; --i) {
    qenInventoryUnit* unit = unitAt(i);
    if (unit == nullptr || (unit->isEquipped() && !includeEquipped)) continue;
    all = moveItem(flog, destination, unit, database, combine, force) && all;
  }
  return all;
}

bool qenContainer::moveAllItems(const CContainerFlogHelper& flog, qenContainer* destination) {
  if (destination == nullptr || destination == this) return getItemCount() == 0;
  return moveAllItems(flog, destination, false, false, false, true);
}

Error qenContainer::moveUnits(const CContainerFlogHelper& flog, const qenInventoryUnitUnsharedList* units,
                              const qenRuleParameters* parameters, qenContainer* destination) {
  const Error result = canMoveUnits(units, parameters, destination);
  if (result != ErrorCode::None) return result;
  for (int i = 0; units != nullptr && i < units->getCount(); ++i)
    moveItem(flog, destination, units->get(i), false, true, true);
  return ErrorCode::None;
}

Error qenContainer::destroyUnits(const CContainerFlogHelper& flog, const qenInventoryUnitUnsharedList* units,
                                 const qenRuleParameters* parameters) {
  const Error result = canDestroyUnits(units, parameters);
  if (result != ErrorCode::None) return result;
  for (int i = 0; units != nullptr && i < units->getCount(); ++i) {
    igSmartPointer<qenInventoryUnit> unit = units->get(i);
    if (!unit || !containsItem(unit.get())) continue;
    _items->remove(unit.get(), true);
    const qenInventoryType* type = unit->getCargoType();
    flog.flog(CContainerFlogHelper::TRANSACTION_REMOVE, this, type != nullptr ? type->getId() : -1, unit->getAmount());
  }
  markDirty();
  return ErrorCode::None;
}

Error qenContainer::splitItem(qenInventoryUnit* unit, int keep, int split) {
  const int32_t amount = unit != nullptr ? unit->getAmount() : 0;
  if (static_cast<int64_t>(keep) + split != amount) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenContainter::split item invalid.  %d+%d != %d", keep, split, amount);
    return ErrorCode::InvalidSplitAmount;
  }
  if (!containsItem(unit)) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenContainer::splitItem was sent an item that didn't belong to it");
    return ErrorCode::InvalidItem;
  }
  qenInventoryType* type = unit->getCargoType();
  if (type == nullptr) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenContainer::splitItem was sent an item that had no type");
    return ErrorCode::InvalidItem;
  }
  if (unit->getLocked()) {
    NETBASE_LOG(LogSevError, Log::Inventory, "qenContainer::splitItem trying to split a locked stack.");
    return ErrorCode::InventoryLocked;
  }
  igSmartPointer<qenInventoryUnit> part = type->createUnit(split, 1);
  unit->setAmount(keep);
  unit->markDirty();
  if (part) addItem(container::internalContext(), part.get(), true, false, false);
  return ErrorCode::None;
}

void qenContainer::combineAllStacks(const qenInventoryType* type) {
  if (type == nullptr) return;
  int total = 0;
  for (int i = getItemCount() - 1; i >= 0; --i) {
    qenInventoryUnit* unit = unitAt(i);
    if (!canStackOnto(unit, type)) continue;
    const int amount = unit->getAmount();
    if (removeItem(container::internalContext(), unit, amount, true)) total += amount;
  }
  if (total <= 0) return;
  igSmartPointer<qenInventoryUnit> merged = const_cast<qenInventoryType*>(type)->createUnit(total, 1);
  if (merged) addItem(container::internalContext(), merged.get(), true, true, true);
}

// --- shared-object hooks ----------------------------------------------------------------------

void qenContainer::updateChangeTime() { _changeTime = GetSecondsSinceEpoch(); }

bool qenContainer::shouldBeCrawled(int64_t since) const {
  return since < 0 || since <= container::kCrawlWindowSeconds || _changeTime > since;
}

void qenContainer::postReadFromDatabase() {
  qenInventoryUnit::postReadFromDatabase();
  if (_containerDescription) setContainerDescription(_containerDescription.get());
  if (!_items) return;
  const qenCharacter* owner = findOwningCharacter();
  const int character = owner != nullptr ? owner->getLocalId() : -1;
  for (int i = getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = unitAt(i);
    if (!unit) {
      NETBASE_LOG(LogSevError, Log::Inventory, "qenContainer: Deleting NULL unit %d", i);
      _items->remove(i, false);
      continue;
    }
    qenInventoryType* type = unit->getCargoType();
    if (type == nullptr) {
      NETBASE_LOG(LogSevWarning, Log::Inventory,
                  "qenContainer: Deleting unit %d on character %d with NULL cargo type. id=0x%" PRIx64, i, character,
                  static_cast<uint64_t>(unit->getId()));
      removeItem(container::internalContext(), unit.get(), unit->getAmount(), true);
      continue;
    }
    if (type->getReplacementType() != nullptr) {
      igSmartPointer<qenInventoryUnit> replacement = type->createUnit(unit->getAmount(), 1);
      if (replacement && replacement->getCargoType() == type) {
        NETBASE_LOG(LogSevWarning, Log::Inventory,
                    "qenContainer::postReadFromDatabase: Replacing unit of inventory type '%s' with the same "
                    "inventory type.",
                    container::typeKey(type));
      } else if (replacement) {
        qenInventoryType* newer = type->getReplacementType();
        NETBASE_LOG(LogSevInfo, Log::Inventory,
                    "qenContainer::postReadFromDatabase: Replacing unit with amount %d of inventory type '%s' with "
                    "unit of inventory type '%s'.",
                    unit->getAmount(), container::typeKey(type), container::typeKey(newer));
        replacement->copyFrom(unit.get());
        replacement->setCargoType(newer);
        replacement->addToDatabase(-1);
        _items->insert(i, replacement.get(), getLocalId() == -1);
        _items->remove(i + 1, true);
        unit = replacement;
      }
    }
    if (unit->getEquipState() == qenInventoryUnit::UNKNOWN)
      unit->setEquipState(unit->isEquipped() ? qenInventoryUnit::EQUIPPED : qenInventoryUnit::INVENTORY);
  }
}

void qenContainer::setContainerDescription(qenContainerDescription* description) {
  _containerDescription = description;
  if (description != nullptr) _maxWeight = description->getMaxWeight();
}

void qenContainer::setContainerPermissions(qenContainerPermissions* permissions) {
  if (_containerPermissions) {
    _containerPermissions->destroyAllListeners(this);
    _containerPermissions->setParent(nullptr);
  }
  _containerPermissions = permissions;
  if (permissions != nullptr) {
    if (getLocalId() != -1 && permissions->getLocalId() == -1) permissions->addToDatabase(-1);
    permissions->setParent(this);
    permissions->createAllListeners(this);
  }
  markNetworkDirty();
}

void qenContainer::userRelease() {
  if (_containerPermissions && _containerPermissions->getParent() == this) _containerPermissions->setParent(nullptr);
  _containerPermissions = nullptr;
  _containerDescription = nullptr;
  qenInventoryUnit::userRelease();
}

// --- outfitting -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenContainerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenContainer))
IG_NO_FIELDS(qenContainerList)

}  // namespace Zez::Qen
