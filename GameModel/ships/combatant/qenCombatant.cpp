#include "GameModel/ships/combatant/qenCombatant.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/logging/qenFlogger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/items/loot/qenLootPackage.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace combatant {
bool sameIgnoringCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a && *b; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  }
  return *a == *b;
}

std::string upper(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

igSmartPointer<qenShipTypeConstantsList>& catalogue() {
  static igSmartPointer<qenShipTypeConstantsList> list;
  return list;
}

bool isEmpty(const char* s) { return s == nullptr || *s == '\0'; }
}  // namespace combatant

IG_IMPLEMENT_CLASS(qenCombatant, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenShipTypeConstantsList, qenMyCombatantConstants, qenContainer, qenShipCustomization,
                              qenInventoryTypeList, qenSharedUCharList, qenCombatantDeed, qenCannonShotType))
void qenCombatant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatantName);
  IG_F(myCombatantConstants).construct();
  IG_F(constantsName);
  IG_F(inventory).construct();
  IG_F(containerID).def(-1);
  IG_F(captain);
  IG_F(captainId).def(int64_t{-1});
  IG_F(incorporeal).def(false);
  IG_F(collisionID).def(0);
  IG_F(collisionVertex).def(0);
  IG_F(dbPos).def(igVec2f{0.0F, 0.0F});
  IG_F(dbDirection).def(igVec2f{0.0F, 1.0F});
  IG_F(shipCustomization).construct();
  IG_F(garageLocation);
  IG_F(deedName);
  IG_F(lives).def(1);
  IG_F(surrenderItemList).construct();
  IG_F(surrenderItemPercent).def(0.0F);
  IG_F(destroyItemList).construct();
  IG_F(loadedShotTypeIDs).construct();
  IG_F(deed);
  IG_F(startupAmmoType);
  IG_F(isFallbackShip).def(false);
  IG_F(state).def(FLOATING);
}

void qenCombatant::fillFieldList(qenSharedMeta* classData) {
  getClassTypeSafe();
  qenSharedObject::fillFieldList(classData);
  // Run-time state and caches: neither sent nor stored.
  for (const igMetaField* local :
       {static_cast<const igMetaField*>(k_captain), static_cast<const igMetaField*>(k_myCombatantConstants),
        static_cast<const igMetaField*>(k_collisionID), static_cast<const igMetaField*>(k_collisionVertex),
        static_cast<const igMetaField*>(k_incorporeal), static_cast<const igMetaField*>(k_surrenderItemList),
        static_cast<const igMetaField*>(k_surrenderItemPercent), static_cast<const igMetaField*>(k_destroyItemList),
        static_cast<const igMetaField*>(k_state)})
    classData->removeField(local);
  // Kept for the server's records only.
  for (const igMetaField* serverOnly :
       {static_cast<const igMetaField*>(k_dbPos), static_cast<const igMetaField*>(k_dbDirection),
        static_cast<const igMetaField*>(k_loadedShotTypeIDs), static_cast<const igMetaField*>(k_startupAmmoType),
        static_cast<const igMetaField*>(k_isFallbackShip), static_cast<const igMetaField*>(k_containerID)}) {
    classData->setFieldLevel(serverOnly, false, true);
    if (qenSharedMetaField* field = classData->getField(serverOnly)) field->setSendInPackets(false);
  }
  // The deed is a named item type: sent by id, found again from its name after loading.
  classData->setFieldAsChild(k_deed, false);
  if (qenSharedMetaField* deed = classData->getField(k_deed)) deed->setStoreInDb(false);
  classData->setFieldAsChild(k_startupAmmoType, false);
  if (qenSharedMetaField* ammo = classData->getField(k_startupAmmoType)) ammo->setPermitMissing(true);
}

void qenCombatant::setDeed(qenCombatantDeed* deed) { _deed = deed; }

void qenCombatant::setGarageLocation(const char* location, qenCharacter* owner) {
  const char* next = location ? location : "";
  if (qplat::_stricmp(_garageLocation.c_str() ? _garageLocation.c_str() : "", next) == 0) return;
  if (owner != nullptr) {
    const igStringRef ownerName = owner->getDisplayName();
    const char* shipName = combatant::isEmpty(_combatantName.c_str()) ? "Unnamed" : _combatantName.c_str();
    const char* from = combatant::isEmpty(_garageLocation.c_str()) ? "undocked" : _garageLocation.c_str();
    NETBASE_LOG(LogSevInfo, Log::Garage, "%s - Changing garage location for %s (%s) from %s to %s",
                ownerName.c_str() ? ownerName.c_str() : "", shipName, _deedName.c_str() ? _deedName.c_str() : "", from,
                *next ? next : "undocked");
  }
  _garageLocation = next;
  markDirty();
}

float qenCombatant::getHullWeight() const {
  const qenStaticCombatantConstants* constants =
      _myCombatantConstants ? _myCombatantConstants->getStaticConstants() : nullptr;
  return constants ? constants->getHullWeight() : 0.0F;
}

void qenCombatant::init(const char* constantsName) {
  _constantsName = constantsName ? constantsName : "";
  fixConstantsPointer(true);
  const qenStaticCombatantConstants* constants =
      _myCombatantConstants ? _myCombatantConstants->getStaticConstants() : nullptr;
  for (int i = 0; constants && i < constants->getBatteryCount(); ++i) {
    const qenBatteryPosition* position = constants->getBattery(i);
    const qenCannonType* cannon = position ? position->getCannonType() : nullptr;
    const qenCannonShotType* shot = cannon ? cannon->getMagicShot() : nullptr;
    _loadedShotTypeIDs->append(static_cast<uint8_t>(shot ? shot->getShotTypeId() : 0));
  }
}

void qenCombatant::setLoadedShotType(int battery, qenCannonShotType* shot) {
  if (battery < 0 || battery >= _loadedShotTypeIDs->getCount() || shot == nullptr) return;
  _loadedShotTypeIDs->set(battery, static_cast<uint8_t>(shot->getShotTypeId()));
}

qenInventoryUnit* qenCombatant::addOutfitting(qenInventoryUnit* unit, bool) {
  if (unit == nullptr || !_inventory || _inventory->canAddItem(unit, true) != ErrorCode::None) return nullptr;
  // A refused add leaves the hold as it was and the caller without the unit.
  if (!_inventory->addItem(CContainerFlogHelper("new_ship"), unit, unit->getCount())) return nullptr;
  _inventory->makeClean(true);
  return unit;
}

void qenCombatant::fixConstantsPointer(bool full) {
  qenShipTypeConstants* type = _constantsName.isEmpty() ? nullptr : getConstantsByName(_constantsName.c_str());
  if (type == nullptr) {
    _myCombatantConstants = nullptr;
  } else if (full) {
    if (!_myCombatantConstants) _myCombatantConstants = qenMyCombatantConstants::_instantiateRef();
    _myCombatantConstants->init(type, _deed.get(), false);
  } else if (_myCombatantConstants) {
    _myCombatantConstants->setShipConstants(type);
  }
  if (!_myCombatantConstants) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Ship constants set to NULL for %s",
                _constantsName.isEmpty() ? "NULL" : _constantsName.c_str());
    return;
  }
  if (full && _myCombatantConstants->getLocalId() == -1) _myCombatantConstants->addToDatabase(-1);
}

void qenCombatant::fixCaptainPointer() {
  _captain = _captainId == -1 ? nullptr : qenCharacter::findCharacter(_captainId).get();
}

void qenCombatant::fixInventory() {
  const qenStaticCombatantConstants* constants =
      _myCombatantConstants ? _myCombatantConstants->getStaticConstants() : nullptr;
  if (_inventory && constants) {
    igSmartPointer<qenSharedObject> found = qenNamedStatic::findByName(qenContainerDescription::getClassMetaSafe(),
                                                                       constants->getContainerDescriptionString());
    qenContainerDescription* description = qenContainerDescription::dynamicCast(found.get());
    if (description != nullptr && description != _inventory->getContainerDescription()) {
      _inventory->setContainerDescription(description);
      _inventory->markDirty();
    }
  }
  fixInventoryCapacity();
}

void qenCombatant::fixInventoryCapacity() {
  const qenDynamicCombatConstants* combat = _myCombatantConstants ? _myCombatantConstants->getCombatConsts() : nullptr;
  if (!_inventory || combat == nullptr) return;
  int32_t capacity = static_cast<int32_t>(combat->getCargoCapacity() + 0.5F);
  if (_inventory->hasPendingChanges()) capacity = std::min(capacity, _inventory->getMaxWeight());
  if (capacity == _inventory->getMaxWeight()) return;
  _inventory->setMaxWeight(capacity);
  _inventory->markDirty();
}

void qenCombatant::reloadShipConstants(bool broadcast) {
  const qenShipTypeConstants* shared = _myCombatantConstants ? _myCombatantConstants->getSharedConstants() : nullptr;
  const std::string path = shared ? GetRemoteFullPath(shared->getFullPathName().c_str()) : std::string();
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  if (shared == nullptr || !registry->load(path.c_str())) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Failed loading file \"%s\".", path.c_str());
    return;
  }
  if (qenShipTypeConstants* entry = getConstantsByName(_constantsName.c_str())) entry->initFromRegistry(registry.get());
  if (broadcast) ReloadShipConstants{}(this);
}

bool qenCombatant::reloadConstants() {
  qenShipTypeConstantsList* list = combatant::catalogue().get();
  return list != nullptr && list->initialize();
}

void qenCombatant::postCreate() {
  fixConstantsPointer(false);
  fixCaptainPointer();
}

void qenCombatant::preAddToDatabase() {
  qenSharedObject::preAddToDatabase();
  fixCaptainPointer();
  fixInventory();
}

void qenCombatant::postReadFromDatabase() {
  _deed = qenCombatantDeed::findCombatantDeed(_deedName.c_str());
  fixConstantsPointer(true);
  fixInventory();
  qenSharedObject::postReadFromDatabase();
}

void qenCombatant::destroyEquippedPermanentOutfitting(qenContextObj* context, const char* reason) {
  if (!_inventory) return;
  const CContainerFlogHelper audit(reason);
  for (int i = _inventory->getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = _inventory->getItem(i);
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type == nullptr || !unit->isEquipped() || !type->getPermanent()) continue;
    if (context) {
      igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
      desc->addFormattedString("AMOUNT", "%d", unit->getCount());
      desc->addStringLiteral("SHIPNAME", _combatantName.c_str() ? _combatantName.c_str() : "");
      desc->addStringKey("CARGOTYPE", type->getNameKey());
      desc->addFormattedStringKey("SHIPTYPE", "shipnames^%s", _constantsName.c_str() ? _constantsName.c_str() : "");
      ShowClientNotification{context}("Permanent_Outfitting_Destroyed", desc.get(), nullptr);
    }
    _inventory->unequip(unit.get());
    _inventory->removeItem(audit, unit.get(), 1);
  }
}

void qenCombatant::adjustLives(int delta) {
  // Negative lives would turn into a huge insurance payment once multiplied unsigned.
  const int64_t lives = int64_t{_lives} + delta;
  _lives = static_cast<int32_t>(std::clamp<int64_t>(lives, 0, INT32_MAX));
  markDirty();
}

qenCharacter* qenCombatant::getCaptain() const {
  if (_captainId == -1) return nullptr;
  return qenCharacter::findCharacter(_captainId).get();
}

void qenCombatant::setCaptain(qenCharacter* captain) {
  _captain = captain;
  if (captain) {
    _captainId = captain->getId();
    if (_inventory) {
      igSmartPointer<qenContainerPermissions> rights =
          qenContainerPermissions::create(captain->getLocalId(), captain->getPid() != -1);
      _inventory->setContainerPermissions(rights.get());
    }
  } else {
    _captainId = -1;
    if (qenContainerPermissions* rights = _inventory ? _inventory->getContainerPermissions() : nullptr) {
      rights->setRemove(false);
      rights->setAdd(false);
    }
  }
  markDirty();
  makeClean(false);
}

void qenCombatant::collectModifiers(qenModifierList* list) const {
  if (_inventory) _inventory->collectModifiers(list);
}

namespace combatant {
// Sorted by identity so that all entries of one type stand together.
void insertSorted(qenInventoryTypeList& list, qenInventoryType* type, int count) {
  for (int i = 0; i < count; ++i) {
    int low = 0;
    int high = list.getCount();
    while (low < high) {
      const int mid = (low + high) / 2;
      if (std::less<const void*>{}(type, list.get(mid)))
        high = mid;
      else
        low = mid + 1;
    }
    list.insert(low, type);
  }
}

bool contains(const qenInventoryTypeList& list, const qenInventoryType* type) {
  for (int i = 0; i < list.getCount(); ++i)
    if (list.get(i) == type) return true;
  return false;
}

// Keeps a share of `fraction` of the leftovers: removes roundf((1 - f) * size) of them at random.
void drawLeftovers(std::vector<qenInventoryType*>& leftovers, float fraction, qenInventoryTypeList& into) {
  const float keepOut = 1.0F - fraction;
  const float share = std::roundf(keepOut * static_cast<float>(leftovers.size()));
  // A fraction that is not a number keeps nothing back for the victor.
  const int remove = std::isnan(share)
                         ? static_cast<int>(leftovers.size())
                         : static_cast<int>(std::clamp(share, 0.0F, static_cast<float>(leftovers.size())));
  for (int i = 0; i < remove && !leftovers.empty(); ++i)
    leftovers.erase(leftovers.begin() + irand(0, static_cast<int>(leftovers.size()) - 1));
  for (qenInventoryType* type : leftovers) insertSorted(into, type, 1);
}

// Calls `run` for each run of equal consecutive entries with its type and length.
template <typename Run>
void forEachRun(const qenInventoryTypeList& list, Run run) {
  for (int i = 0; i < list.getCount();) {
    qenInventoryType* type = list.get(i);
    int end = i;
    while (end < list.getCount() && list.get(end) == type) ++end;
    run(type, end - i);
    i = end;
  }
}
}  // namespace combatant

float qenCombatant::calcSurrenderItemList(float fraction) {
  _surrenderItemPercent = fraction;
  _surrenderItemList->removeAll();
  _destroyItemList->removeAll();
  std::vector<qenInventoryType*> tradableLeftovers;
  std::vector<qenInventoryType*> untradableLeftovers;
  for (int i = (_inventory ? _inventory->getItemCount() : 0) - 1; i >= 0; --i) {
    const qenInventoryUnit* unit = _inventory->getItem(i);
    qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type == nullptr || type->_secured) continue;
    const bool tradable = type->getTradable();
    if (tradable && combatant::contains(*_surrenderItemList, type)) continue;
    const int held = _inventory->containsItemCount(type, 0);
    const float product = static_cast<float>(held) * fraction;
    // Truncated toward zero; a product that is not a number gives nothing whole.
    // Never more than the hold has, whatever the fraction.
    const int share = product >= 1.0F ? std::min(static_cast<int>(std::min(product, 2.0e9F)), held) : 0;
    if (share >= 1) {
      combatant::insertSorted(tradable ? *_surrenderItemList : *_destroyItemList, type, share);
    } else if (held > 0) {
      std::vector<qenInventoryType*>& leftovers = tradable ? tradableLeftovers : untradableLeftovers;
      leftovers.insert(leftovers.end(), static_cast<size_t>(held), type);
    }
  }
  combatant::drawLeftovers(tradableLeftovers, fraction, *_surrenderItemList);
  combatant::drawLeftovers(untradableLeftovers, fraction, *_destroyItemList);
  return getSurrenderItemListWeight();
}

float qenCombatant::getSurrenderItemListWeight() const {
  float weight = 0.0F;
  for (int i = 0; i < _surrenderItemList->getCount(); ++i) weight += _surrenderItemList->get(i)->_weightPerUnit;
  return weight;
}

void qenCombatant::surrenderCargo(qenLootPackage* package, float fraction, const char* reason) {
  // Any difference recomputes, a NaN on either side included.
  if (_surrenderItemList->getCount() == 0 || !(_surrenderItemPercent == fraction)) calcSurrenderItemList(fraction);
  if (_inventory) {
    const CContainerFlogHelper audit(reason);
    // Only what really left the hold goes to the victor.
    combatant::forEachRun(*_surrenderItemList, [&](qenInventoryType* type, int length) {
      const int removed = _inventory->removeItemCount(audit, type, length, false);
      if (removed > 0 && package) package->addStack(type, removed, false);
    });
    combatant::forEachRun(*_destroyItemList, [&](qenInventoryType* type, int length) {
      _inventory->removeItemCount(audit, type, length, false);
    });
  }
  _surrenderItemPercent = 0.0F;
  _surrenderItemList->removeAll();
  _destroyItemList->removeAll();
  if (_inventory) _inventory->makeClean(true);
}

void qenCombatant::scuttle(qenCharacter& owner) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->addStringKey("SHIPNAME", getShipTypeName());
  notifyCharacter("NotifyShipScuttled", desc.get(), &owner);
  flogScuttle(owner);
  const uint64_t lives = static_cast<uint64_t>(std::max(_lives, 0));
  payInsurance(owner, lives * shipInsuranceValue() + outfittingInsuranceValue(&owner), true, true);
}

uint64_t qenCombatant::shipInsuranceValue() const {
  return _myCombatantConstants ? _myCombatantConstants->insuranceValue() : 0;
}

uint64_t qenCombatant::outfittingInsuranceValue(const qenCharacter* owner) const {
  uint64_t total = 0;
  for (int i = 0; i < (_inventory ? _inventory->getItemCount() : 0); ++i) {
    const qenInventoryUnit* unit = _inventory->getItem(i);
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type == nullptr || !unit->isEquipped() || !type->getPermanent()) continue;
    if (const auto* mod = qenModType::dynamicCast(type)) total += mod->insuranceValue(owner);
  }
  return total;
}

void qenCombatant::payInsurance(qenCharacter& owner, uint64_t amount, bool scuttled, bool notify) {
  owner.addFunds(static_cast<int64_t>(amount), qenEnums::GOLD, "insurance");
  if (!notify || amount == 0) return;
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  // Wider than "%d" so that large payments print whole; the same text below 2^31.
  desc->addFormattedString("AMOUNT", "%" PRIu64, amount);
  notifyCharacter(scuttled ? "InsurancePaidScuttled" : "InsurancePaidSunk", desc.get(), &owner);
}

void qenCombatant::notifyCharacter(const std::string& key, qenStringKeyDesc* desc, qenCharacter* character) {
  ShowClientNotification{igSmartPointer<qenSharedObject>(character)}(key.c_str(), desc, nullptr);
}

void qenCombatant::flogScuttle(const qenCharacter& owner) {
  const int64_t deedId = _deed ? _deed->getId() : -1;
  qenFlogger::flogf("ship_scuttled", owner.getLocalId(), "%" PRId64, deedId);
}

bool qenCombatant::matchesGarageLocation(const char* location) const {
  if (_garageLocation.isEmpty()) return true;
  return location != nullptr && qplat::_stricmp(_garageLocation.c_str(), location) == 0;
}

const char* qenCombatant::getShipTypeName() const {
  const char* name = _myCombatantConstants ? _myCombatantConstants->getShipTypeFriendlyName() : nullptr;
  return name ? name : "";
}

bool qenCombatant::transferSecuredCargo(qenCombatant* target, qenContextObj* context, const char* reason) {
  if (target == nullptr || !_inventory) return target != nullptr;
  qenContainer* destination = target->getInventory();
  const CContainerFlogHelper audit(reason);
  bool allMoved = true;
  for (int i = _inventory->getItemCount() - 1; i >= 0; --i) {
    igSmartPointer<qenInventoryUnit> unit = _inventory->getItem(i);
    const qenInventoryType* type = unit ? unit->getCargoType() : nullptr;
    if (type == nullptr || !type->_secured) continue;
    const int32_t amount = unit->getCount();
    bool moved = destination != nullptr && _inventory->removeItem(audit, unit.get());
    if (moved && !destination->addItem(audit, unit.get(), amount)) {
      _inventory->addItem(audit, unit.get(), amount);  // back where it was
      moved = false;
    }
    if (!moved) {
      NETBASE_LOG(LogSevError, Log::Combat, "Failed to move %d secured %s's to new ship", amount,
                  type->getName() ? type->getName() : "");
      allMoved = false;
      continue;
    }
    if (context) {
      igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
      desc->addFormattedString("AMOUNT", "%d", amount);
      desc->addStringLiteral("SHIPNAME", target->_combatantName.c_str() ? target->_combatantName.c_str() : "");
      desc->addStringKey("CARGOTYPE", type->getNameKey());
      desc->addFormattedStringKey("SHIPTYPE", "shipnames^%s", target->_constantsName.c_str());
      ShowClientNotification{context}("Secured_Cargo_Moved", desc.get(), nullptr);
    }
  }
  return allMoved;
}

int32_t qenCombatant::getConstantsCount() {
  const auto& list = combatant::catalogue();
  return list ? list->getCount() : 0;
}

qenShipTypeConstants* qenCombatant::getConstantsByIndex(int32_t index) {
  const auto& list = combatant::catalogue();
  if (!list || index < 0 || index >= list->getCount()) return nullptr;
  return list->get(index);
}

qenShipTypeConstants* qenCombatant::getConstantsByName(const char* name) {
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = getConstantsByIndex(i);
    if (combatant::sameIgnoringCase(entry->getName(), name)) return entry;
  }
  return nullptr;
}

int32_t qenCombatant::getShipTypeFromName(const char* friendlyName) {
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    if (combatant::sameIgnoringCase(getConstantsByIndex(i)->getShipTypeFriendlyName(), friendlyName)) return i;
  }
  return -1;
}

int32_t qenCombatant::getShipTypeFromFileName(const char* path) {
  const std::string haystack = combatant::upper(path);
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = getConstantsByIndex(i);
    // An empty name occurs in every path; it names no model, so it matches none.
    for (const char* name : {entry->getGraphicsFileName(), entry->getLowResGraphicsFileName()}) {
      const std::string needle = combatant::upper(name);
      if (!needle.empty() && haystack.find(needle) != std::string::npos) return i;
    }
  }
  return -1;
}

void qenCombatant::setConstantsList(qenShipTypeConstantsList* list) { combatant::catalogue() = list; }

IG_IMPLEMENT_CLASS(qenCombatantListUnshared, GameModel, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenCombatant))
IG_NO_FIELDS(qenCombatantListUnshared)

void qenCombatant::cleanupShipData() {
  auto& list = combatant::catalogue();
  if (list) list->removeAll();
  list = nullptr;
  g_pShipColorList = nullptr;
}

}  // namespace Zez::Qen
