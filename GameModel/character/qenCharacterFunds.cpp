// The character's money and skill points, its containers, port storage and structure slots, and
// the housekeeping a server runs on a loaded character.
#include <cinttypes>
#include <cstdint>
#include <limits>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "NetBase/logger/Logger.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace characterFunds {

bool isEmpty(const char* s) { return s == nullptr || *s == '\0'; }

std::string decimal(int64_t value) { return std::to_string(value); }

const char* currencyName(qenEnums::CURRENCY_TYPE currency) {
  const char* name = qenEnums::getCURRENCY_TYPEMetaEnum()->getEnumName(currency);
  return name ? name : "";
}

// Whether a skill-point balance can take `delta` (signed) without leaving 32 bits.
bool fitsSkillPoints(int32_t balance, int64_t delta) {
  const int64_t result = static_cast<int64_t>(balance) + delta;
  return result >= std::numeric_limits<int32_t>::min() && result <= std::numeric_limits<int32_t>::max();
}

// The checks reserving and releasing gold share: gold only, nothing to do for 0, no negative
// amounts. `verb` is "reserve" or "release", `Verb` the same with a capital. None with `*done`
// set means there is nothing to change.
Error checkGoldReservation(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* Verb, const char* verb,
                           const char* who, bool* done) {
  *done = true;
  if (currency != qenEnums::GOLD) {
    NETBASE_LOG(LogSevError, Log::Money, "%s funds not implemented for currency types other than gold", Verb);
    return ErrorCode::InvalidOperation;
  }
  if (amount == 0) return ErrorCode::None;
  if (amount < 0) {
    NETBASE_LOG(LogSevError, Log::Money,
                "Attempting to %s negative amount %s(%s)  to character %sbecause of insufficient funds", verb,
                decimal(amount).c_str(), "GOLD", who);
    return ErrorCode::BankNegativeValue;
  }
  *done = false;
  return ErrorCode::None;
}

}  // namespace characterFunds

// --- funds ---------------------------------------------------------------------------------------

int64_t qenCharacter::getTotalWealth(qenEnums::CURRENCY_TYPE currency) const {
  switch (currency) {
    case qenEnums::SHIP_SKILL_POINTS:
      return _shipSkillPoints;
    case qenEnums::AVATAR_SKILL_POINTS:
      return _avatarSkillPoints;
    case qenEnums::GOLD:
      return _shipMoney;
    default:
      NETBASE_LOG(LogSevError, Log::Money, "Attempt to getTotalWealth for an unknown fund type");
      return 0;
  }
}

int64_t qenCharacter::getAvailableFunds(qenEnums::CURRENCY_TYPE currency) const {
  if (currency == qenEnums::GOLD) return _shipMoney - _reservedMoney;
  return getTotalWealth(currency);
}

void qenCharacter::logFundsEvent(const char* eventName, const char* reason, int64_t amount, int64_t balance) const {
  if (!isPlayer()) return;
  const std::string type = std::string(eventName) + (reason ? reason : "");
  qenFlogger::flogf(type.c_str(), _id, "%d, %" PRId64, static_cast<int32_t>(amount), balance);
}

Error qenCharacter::addFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason) {
  using namespace characterFunds;
  if (amount == 0) return ErrorCode::None;
  if (amount < 0) {
    NETBASE_LOG(LogSevError, Log::Money,
                "Attempting to add negative amount %s(%s)  to character %sbecause of insufficient funds",
                decimal(amount).c_str(), currencyName(currency), getDisplayName().c_str());
    return ErrorCode::BankNegativeValue;
  }
  const char* eventName = nullptr;
  int64_t balance = 0;
  switch (currency) {
    case qenEnums::SHIP_SKILL_POINTS:
    case qenEnums::AVATAR_SKILL_POINTS: {
      int32_t& points = currency == qenEnums::SHIP_SKILL_POINTS ? _shipSkillPoints : _avatarSkillPoints;
      // Skill points are 32-bit: an amount that would leave that range is refused, not wrapped.
      if (!fitsSkillPoints(points, amount)) {
        NETBASE_LOG(LogSevError, Log::Money, "Attempting to add %s(%s) beyond the skill point range to character %s",
                    decimal(amount).c_str(), currencyName(currency), getDisplayName().c_str());
        return ErrorCode::InvalidOperation;
      }
      points += static_cast<int32_t>(amount);
      balance = points;
      eventName = currency == qenEnums::SHIP_SKILL_POINTS ? "skillpoints_gained_" : "avatarskillpoints_gained_";
      break;
    }
    case qenEnums::GOLD:
      _shipMoney += amount;
      balance = _shipMoney;
      eventName = "money_gained_";
      break;
    default:
      NETBASE_LOG(LogSevError, Log::Money,
                  "Add funds not implemented type for currency types other then gold and skill points");
      return ErrorCode::InvalidOperation;
  }
  logFundsEvent(eventName, reason, amount, balance);
  markDirty();
  return ErrorCode::None;
}

Error qenCharacter::removeFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason) {
  using namespace characterFunds;
  if (amount == 0) return ErrorCode::None;
  if (amount < 0) {
    NETBASE_LOG(LogSevError, Log::Money,
                "Attempting to remove negative amount %s(%s)  to character %s %sbecause of insufficient funds",
                decimal(amount).c_str(), currencyName(currency), getFirstName(), getLastName());
    return ErrorCode::BankNegativeValue;
  }
  const int64_t available = getAvailableFunds(currency);
  if (amount > available) {
    NETBASE_LOG(LogSevError, Log::Money,
                "Attempting to remove %s(%s) with insufficient funds (%s) from character %s %sbecause of insufficient "
                "funds",
                decimal(amount).c_str(), currencyName(currency), decimal(available).c_str(), getFirstName(),
                getLastName());
    return ErrorCode::BankSpendingInsufficient;
  }
  const char* eventName = nullptr;
  int64_t balance = 0;
  switch (currency) {
    case qenEnums::SHIP_SKILL_POINTS:
    case qenEnums::AVATAR_SKILL_POINTS: {
      int32_t& points = currency == qenEnums::SHIP_SKILL_POINTS ? _shipSkillPoints : _avatarSkillPoints;
      // Within the available balance the amount fits 32 bits.
      points -= static_cast<int32_t>(amount);
      balance = points;
      eventName = currency == qenEnums::SHIP_SKILL_POINTS ? "skillpoints_lost_" : "avatarskillpoints_lost_";
      break;
    }
    case qenEnums::GOLD:
      _shipMoney -= amount;
      balance = _shipMoney;
      eventName = "money_lost_";
      break;
    default:
      NETBASE_LOG(LogSevError, Log::Money,
                  "remove funds not implemented type for currency types other then gold and skill points");
      return ErrorCode::InvalidOperation;
  }
  logFundsEvent(eventName, reason, amount, balance);
  markDirty();
  return ErrorCode::None;
}

Error qenCharacter::reserveFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason) {
  using namespace characterFunds;
  bool done = false;
  const Error checked = checkGoldReservation(amount, currency, "Reserve", "reserve", getDisplayName().c_str(), &done);
  if (done) return checked;
  // Only gold that is there and not yet set aside can be reserved.
  const int64_t available = getAvailableFunds(currency);
  if (amount > available) {
    NETBASE_LOG(LogSevError, Log::Money, "Attempting to reserve %s(%s) with insufficient funds (%s) for character %s",
                decimal(amount).c_str(), "GOLD", decimal(available).c_str(), getDisplayName().c_str());
    return ErrorCode::BankSpendingInsufficient;
  }
  _reservedMoney += amount;
  logFundsEvent("money_reserved_", reason, amount, _reservedMoney);
  markDirty();
  return ErrorCode::None;
}

Error qenCharacter::releaseFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason) {
  using namespace characterFunds;
  bool done = false;
  const Error checked = checkGoldReservation(amount, currency, "Release", "release", getDisplayName().c_str(), &done);
  if (done) return checked;
  // More than is reserved cannot be released.
  if (amount > _reservedMoney) {
    NETBASE_LOG(LogSevError, Log::Money,
                "Attempting to release %s(%s) with insufficient reserved funds (%s) for character %s",
                decimal(amount).c_str(), "GOLD", decimal(_reservedMoney).c_str(), getDisplayName().c_str());
    return ErrorCode::BankSpendingInsufficient;
  }
  _reservedMoney -= amount;
  logFundsEvent("money_released_", reason, amount, _reservedMoney);
  markDirty();
  return ErrorCode::None;
}

Error qenCharacter::addRewardFunds(int64_t amount, qenEnums::CURRENCY_TYPE currency, const char* reason, bool notify) {
  const Error result = addFunds(amount, currency, reason);
  if (result != ErrorCode::None || !notify || amount <= 0) return result;
  const char* key = nullptr;
  const char* argument = nullptr;
  switch (currency) {
    case qenEnums::SHIP_SKILL_POINTS:
      key = "SkillPointsGained";
      argument = "SKILLPOINTS";
      break;
    case qenEnums::AVATAR_SKILL_POINTS:
      key = "AvatarSkillPointsGained";
      argument = "SKILLPOINTS";
      break;
    case qenEnums::GOLD:
      key = "AddRewardGold";
      argument = "GOLD";
      break;
    default:
      return result;
  }
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->addFormattedString(argument, "%d", static_cast<int32_t>(amount));
  ShowClientNotification{igSmartPointer<qenSharedObject>(this)}(key, desc.get(), nullptr);
  return result;
}

// --- containers ------------------------------------------------------------------------------------

qenContainer* qenCharacter::getMainInventory() const { return _combatant ? _combatant->getInventory() : nullptr; }

qenAvatarModType* qenCharacter::getActiveWeapon(qenEnums::EQUIP_LOCATION location) const {
  const qenContainer* personal = _personalContainer.get();
  if (personal == nullptr) return nullptr;
  const qenInventoryUnit* held = personal->findFirstEquippedItem(location);
  if (const qenInventoryUnit* temporary = personal->findFirstEquippedItem(qenEnums::LOC_AVATAR_TEMP))
    held = location == qenEnums::LOC_AVATAR_MAINHAND ? temporary : nullptr;
  return held != nullptr ? qenAvatarModType::dynamicCast(held->getCargoType()) : nullptr;
}

qenContainer* qenCharacter::getContainer(qenEnums::InventoryCategory category) const {
  switch (category) {
    case qenEnums::CARGO:
      return getMainInventory();
    case qenEnums::PERSONAL:
      return _personalContainer.get();
    case qenEnums::SKILL:
      return _skills.get();
    case qenEnums::RECIPE:
      return _recipes.get();
    case qenEnums::BURDEN:
    case qenEnums::INSTAUSE:
      return nullptr;
    case qenEnums::ACCOLADE:
      return _accolades.get();
    case qenEnums::RMT:
      return _rmtInventory.get();
    default:
      NETBASE_LOG(LogSevAssert, Log::Inventory, "Unknown inventory category %d in qenCharacter::getContainer",
                  static_cast<int>(category));
      return nullptr;
  }
}

qenAccoladeType* qenCharacter::findCurrentAccolade() const {
  const qenInventoryUnit* unit = _accolades ? _accolades->findFirstEquippedItem(qenEnums::LOC_ACCOLADE) : nullptr;
  return unit ? qenAccoladeType::dynamicCast(unit->getCargoType()) : nullptr;
}

qenContainer* qenCharacter::getContainer(const qenInventoryType* type) const {
  return type ? getContainer(type->getCategory()) : nullptr;
}

qenContainer* qenCharacter::getContainer(const qenInventoryType* type, qenEnums::INV_DESTINATION destination) const {
  switch (destination) {
    case qenEnums::INV_SELF:
      return type ? getContainer(type) : getMainInventory();
    case qenEnums::INV_WAREHOUSE:
      return findPortStorage(nullptr);
    default:
      return nullptr;
  }
}

const char* qenCharacter::getContainerNameKey(const qenInventoryType* type,
                                              qenEnums::INV_DESTINATION destination) const {
  if (destination == qenEnums::INV_PICKUP) return "PickupContainer";
  const qenContainer* container = getContainer(type, destination);
  return container ? container->getDisplayNameKey() : "";
}

bool qenCharacter::canFit(qenRuleParameters*, const qenInventoryType* type, int count,
                          qenEnums::INV_DESTINATION destination) const {
  if (destination == qenEnums::INV_PICKUP) {
    const qenEconomyConfig* economy = qenEconomyConfig::getInstance();
    const int pickups = _auctionPickups ? _auctionPickups->getCount() : 0;
    return economy != nullptr && pickups < economy->getAuctionGlobalPickupLimit();
  }
  const qenContainer* container = getContainer(type, destination);
  return container != nullptr && container->canAddHowMany(type) >= count;
}

Error qenCharacter::canFit(qenRuleParameters*, const qenContainer* source, qenEnums::INV_DESTINATION destination,
                           bool flag) const {
  const qenContainer* target = getContainer(nullptr, destination);
  if (target == nullptr || source == nullptr) return ErrorCode::NoInventory;
  return source->canAddAllItems(target, flag);
}

bool qenCharacter::hasInventoryType(const qenInventoryType* type) const {
  const qenContainer* container = getContainer(type);
  return container != nullptr && container->findByType(type) != nullptr;
}

int64_t qenCharacter::ownsHowMany(const qenInventoryType* type) const {
  int64_t count = 0;
  if (const qenContainer* storage = findPortStorage(nullptr)) count += storage->containsItemCount(type, 0);
  if (const qenContainer* container = getContainer(type)) count += container->containsItemCount(type, 0);
  return count;
}

qenInventoryUnit* qenCharacter::findLocalItem(const qenInventoryType* type, qenContainer** where) const {
  if (qenContainer* container = getContainer(type)) {
    if (qenInventoryUnit* unit = container->findByType(type)) {
      if (where) *where = container;
      return unit;
    }
  }
  if (_garage) {
    if (qenInventoryUnit* unit = _garage->findLocalItem(type, where)) return unit;
  }
  if (qenContainer* storage = findPortStorage(nullptr)) {
    if (qenInventoryUnit* unit = storage->findByType(type)) {
      if (where) *where = storage;
      return unit;
    }
  }
  return nullptr;
}

igSmartPointer<qenContainerList> qenCharacter::getAllContainers() const {
  igSmartPointer<qenContainerList> list = qenContainerList::_instantiateRef();
  auto add = [&list](qenContainer* container) {
    if (container) list->append(container);
  };
  for (qenContainer* own : {_recipes.get(), _personalContainer.get(), _tempSlotContainer.get(), _hiddenContainer.get(),
                            _accolades.get(), _rmtInventory.get()})
    add(own);
  if (_garage)
    for (int i = 0; i < _garage->getCombatantCount(); ++i)
      if (qenCombatant* ship = _garage->peekCombatant(i)) add(ship->getInventory());
  if (qenContainer* current = getMainInventory(); current && list->find(current) < 0) add(current);
  if (_drydock && _drydock->getShips())
    for (int i = 0; i < _drydock->getShips()->getCount(); ++i)
      if (qenCombatant* ship = _drydock->getShips()->get(i)) add(ship->getInventory());
  if (_portPresenceList)
    for (int i = 0; i < _portPresenceList->getCount(); ++i)
      if (qenCharPortPresence* presence = _portPresenceList->get(i)) add(presence->getPortStorage());
  return list;
}

unsigned qenCharacter::postIncrementNextContainerID() {
  markDBDirty();
  return static_cast<unsigned>(_nextContainerID++);
}

void qenCharacter::collectModifiers(qenModifierList* list) {
  if (_personalContainer) _personalContainer->collectModifiers(list);
}

// --- port storage and structure slots --------------------------------------------------------------

const char* qenCharacter::currentPortName() {
  const qenRoomMgrBase* rooms = qenRoomMgrBase::getInstance();
  const qenEncounterInfo* info = rooms ? rooms->getInfo() : nullptr;
  const char* name = info ? info->getLandmarkName() : nullptr;
  return name ? name : "";
}

qenCharPortPresence* qenCharacter::findPortPresence(const char* port) const {
  if (!_portPresenceList) return nullptr;
  const char* name = characterFunds::isEmpty(port) ? currentPortName() : port;
  if (characterFunds::isEmpty(name)) return nullptr;
  for (int i = 0; i < _portPresenceList->getCount(); ++i) {
    qenCharPortPresence* presence = _portPresenceList->get(i);
    if (presence && presence->getPortName() && qplat::_stricmp(presence->getPortName(), name) == 0) return presence;
  }
  return nullptr;
}

qenContainer* qenCharacter::findPortStorage(const char* port) const {
  qenCharPortPresence* presence = findPortPresence(port);
  return presence ? presence->getPortStorage() : nullptr;
}

int qenCharacter::getStructureIndex(const qenEconStructure* structure) const {
  qenCharPortPresence* presence = findPortPresence(nullptr);
  if (presence == nullptr || !presence->getStructureList()) return -1;
  return presence->getStructureList()->find(structure);
}

int qenCharacter::getStructureCount(const char* name) const {
  int count = 0;
  if (_portPresenceList)
    for (int i = 0; i < _portPresenceList->getCount(); ++i)
      if (qenCharPortPresence* presence = _portPresenceList->get(i)) count += presence->getStructureCount(name);
  return count;
}

int qenCharacter::getSlotUsedCount() const {
  int used = 0;
  if (!_portPresenceList) return 0;
  for (int i = 0; i < _portPresenceList->getCount(); ++i) {
    qenCharPortPresence* presence = _portPresenceList->get(i);
    if (presence == nullptr || !presence->getStructureList()) continue;
    qenEconStructureList* structures = presence->getStructureList();
    for (int j = 0; j < structures->getCount(); ++j)
      if (qenEconStructure* structure = structures->get(j)) used += structure->getSlotsUsed();
  }
  return used;
}

int qenCharacter::getOpenSlotCount() const { return _maxStructureSlots - _otherCharSlots - getSlotUsedCount(); }

void qenCharacter::setStructureInfo(int max, int other) {
  _acctMaxStructureSlots = max;
  _maxStructureSlots = max;
  _otherCharSlots = other;
  markDirty();
}

// --- housekeeping -----------------------------------------------------------------------------------

void qenCharacter::createContainerPermissions() {
  for (qenContainer* container :
       {static_cast<qenContainer*>(_skills.get()), _recipes.get(), _accolades.get(), _personalContainer.get(),
        _rmtInventory.get(), _tempSlotContainer.get(), _hiddenContainer.get(), getMainInventory()}) {
    if (container == nullptr) continue;
    igSmartPointer<qenContainerPermissions> permissions = qenContainerPermissions::create(_id, isPlayer());
    // Nothing may be put into the hidden container through the permission checks.
    if (container == _hiddenContainer.get()) permissions->setAdd(false);
    container->setContainerPermissions(permissions.get());
  }
}

void qenCharacter::addHiddenInventory() {
  auto* type = qenInventoryType::dynamicCast(getObjectFromKey("@qenEconStructureDeedType:StructDeed_Warehouse"));
  if (type == nullptr || !_hiddenContainer) return;
  igSmartPointer<qenInventoryUnit> unit = type->createUnit(1, 1);
  _hiddenContainer->addItem(CHiddenContainerFlogHelper(), unit.get(), 1);
}

void qenCharacter::initSkillContainerDesc() {
  auto* description = qenContainerDescription::dynamicCast(getObjectFromKey("@qenContainerDescription:SkillContainer"));
  if (description && _skills) _skills->setContainerDescription(description);
  createContainerPermissions();
}

void qenCharacter::validateContainerIDs() {
  auto assign = [this](qenSharedObject* holder, int32_t& id) {
    if (id != -1) return;
    id = static_cast<int32_t>(postIncrementNextContainerID());
    holder->markDBDirty();
  };
  if (_combatant) assign(_combatant.get(), _combatant->_containerID);
  if (_garage)
    for (int i = 0; i < _garage->getCombatantCount(); ++i)
      if (qenCombatant* ship = _garage->peekCombatant(i)) assign(ship, ship->_containerID);
  if (_portPresenceList)
    for (int i = 0; i < _portPresenceList->getCount(); ++i) {
      qenCharPortPresence* presence = _portPresenceList->get(i);
      if (presence == nullptr) continue;
      assign(presence, presence->_containerID);
      presence->validateStructureIDs();
    }
}

void qenCharacter::validateRewards() {
  if (!_rewardBox) return;
  for (int i = 0; i < _rewardBox->getCount(); ++i) {
    qenRewardPackage* package = _rewardBox->get(i);
    if (package == nullptr) continue;
    const int anyRemoved = package->getAnyRewards() ? package->getAnyRewards()->validateItems() : 0;
    if (anyRemoved > 0)
      NETBASE_LOG(LogSevWarning, Log::Inventory, "Removed %d invalid rewards from Any-List on character %s", anyRemoved,
                  getDisplayName().c_str());
    const int allRemoved = package->getAllRewards() ? package->getAllRewards()->validateItems() : 0;
    if (allRemoved > 0)
      NETBASE_LOG(LogSevWarning, Log::Inventory, "Removed %d invalid rewards from All-List on character %s", allRemoved,
                  getDisplayName().c_str());
  }
}

void qenCharacter::validateAuctionPickups() {
  if (!_auctionPickups) return;
  for (int i = _auctionPickups->getCount() - 1; i >= 0; --i) {
    qenAuctionPickup* pickup = _auctionPickups->get(i);
    if (pickup == nullptr) {
      NETBASE_LOG(LogSevError, Log::Inventory, "qenCharacter: Deleting NULL auction pickup %d", i);
      _auctionPickups->remove(i, false);
    } else if (!pickup->getCargoType()) {
      NETBASE_LOG(LogSevError, Log::Inventory,
                  "qenCharacter: Deleting auction pickup %d with NULL cargo type. id=0x%" PRIx64, i,
                  static_cast<uint64_t>(pickup->getId()));
      _auctionPickups->remove(i, true);
    }
  }
}

}  // namespace Zez::Qen
