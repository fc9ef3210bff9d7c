#include "GameModel/items/items/qenInventoryType.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenSoftEnum.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/qenAdvancement.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "GameModel/rules/qenActorRequirements.h"
#include "GameModel/rules/qenCharacterRequirements.h"
#include "GameModel/rules/qenReqShipUse.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/rules/qenRuleParameters.h"
#include "GameModel/ships/combat/qenCooldownTracker.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/collections/qenSharedPrimitiveList.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(FREQUENCY)

IG_IMPLEMENT_CLASS(qenInventoryType, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenRequirementList, igStringRefList, qenResultList))
void qenInventoryType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(description).def("");
  IG_F(category).def(qenEnums::CARGO);
  IG_F(displayCategoryKey);
  IG_F(priceGold).def(1);
  IG_F(priceAvatarSkill).def(0);
  IG_F(priceShipSkill).def(1);
  IG_F(priceFaction).def(1);
  IG_F(tradable).def(true);
  IG_F(expireAuctionPickups).def(true);
  IG_F(bindOnUse).def(false);
  IG_F(canAuction).def(true);
  IG_F(maxPerStack).def(500);
  IG_F(autostack).def(true);
  IG_F(consumedOnUse).def(true);
  IG_F(alwaysConsume).def(false);
  IG_F(weightPerUnit).def(1.0f);
  IG_F(canDestroy).def(true);
  IG_F(secured).def(true);
  IG_F(addToToolbar).def(qenEnums::ACTOR_NONE);
  IG_F(activationRequirements);
  IG_F(purchaseRequirements);
  IG_F(icon).def("icon_signal_p");
  IG_F(replacedBy).def("");
  IG_F(keyTable);
  IG_F(useNameKey);
  IG_F(useAllNameKey);
  IG_F(UIFilter);
  IG_F(helpDoc).def(true);
  IG_F(previewDoc).def("");
  IG_F(showConfirmDialogName).def("");
  IG_F(displayBgImage).def("");
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(level).def(1);
  IG_F(effectiveLevel).def(-1);
  IG_F(prerequisiteSkills).construct();
  IG_F(cooldownTime).def("");
  IG_F(cooldownCategory).def("");
  IG_F(controlType).def(qenEnums::ACTOR_NONE);
  IG_F(procResults).construct();
  IG_F(cooldownTimeSec).def(0.0f);
  IG_F(cooldownCategoryHash).def(0u);
  IG_F(cooldownCategoryIndex).def(-1);
  IG_F(nameKey);
  IG_F(descriptionKey);
  IG_F(replaceWith).def("");
  IG_F(replacementType).transient();
  IG_F(imposter).def(false).transient();
  IG_F(frequency).def(FREQ_NORMAL);
  IG_F(transferCopyAllowed).def(true);
}

namespace inventoryType {

bool isSet(const igStringRef& text) { return text.c_str() != nullptr && *text.c_str() != '\0'; }

// A copy: the object's own answer lives in a buffer that the next call overwrites.
std::string friendlyKey(const qenSharedObject* object) {
  const char* key = object != nullptr ? object->getObjectFriendlyKey() : nullptr;
  return key != nullptr ? key : "";
}

// Single-precision 5e-7 added in double precision: the rounding the item data was tuned with.
constexpr double kWeightEpsilon = static_cast<double>(5e-7f);

// Keys are kept to the text buffers' size.
constexpr size_t kMaxKeyLength = 1023;

std::string keyOf(const char* table, const char* word) {
  std::string key = std::string(table != nullptr ? table : "") + "^" + (word != nullptr ? word : "");
  if (key.size() > kMaxKeyLength) key.resize(kMaxKeyLength);
  return key;
}

}  // namespace inventoryType

// --- requirements ----------------------------------------------------------------------------------------

void qenInventoryType::appendCareerRequirement(qenRequirement* requirement) {
  if (auto* career = qenReqCareer::dynamicCast(requirement)) career->setCareer(_career);
  appendActivationRequirement(requirement);
}

void qenInventoryType::appendPrerequisite(qenRequirement* requirement) { appendActivationRequirement(requirement); }

void qenInventoryType::appendActivationRequirement(qenRequirement* requirement) {
  if (!_activationRequirements) _activationRequirements = qenRequirementList::_instantiateRef();
  _activationRequirements->append(requirement);
}

void qenInventoryType::appendPurchaseRequirement(qenRequirement* requirement) {
  if (!_purchaseRequirements) _purchaseRequirements = qenRequirementList::_instantiateRef();
  _purchaseRequirements->append(requirement);
}

// --- units -------------------------------------------------------------------------------------------------

igSmartPointer<qenInventoryUnit> qenInventoryType::makePlainUnit(int32_t amount) {
  igSmartPointer<qenInventoryUnit> unit = qenInventoryUnit::_instantiateRef();
  unit->setCargoType(this);
  unit->setCount(amount);
  return unit;
}

igSmartPointer<qenInventoryUnit> qenInventoryType::createUnit(int32_t amount, int32_t replacementDepth) {
  if (_replacementType && replacementDepth != -1) return replaceUnit(amount, replacementDepth);
  return makePlainUnit(amount);
}

igSmartPointer<qenInventoryUnit> qenInventoryType::replaceUnit(int32_t amount, int32_t depth) {
  if (!_replacementType || depth == -1) return createUnit(amount, -1);
  if (depth <= kMaxReplacementDepth) {
    NETBASE_LOG(LogSevInfo, Log::Inventory,
                "qenInventoryType::replaceUnit: Replacing inventory type '%s' with inventory type '%s' during unit "
                "creation.",
                inventoryType::friendlyKey(this).c_str(), inventoryType::friendlyKey(_replacementType.get()).c_str());
    return _replacementType->createUnit(amount, depth + 1);
  }
  NETBASE_LOG(LogSevAssert, Log::Inventory,
              "qenInventoryType::replaceUnit: Passed maximum recursion depth (%d) when attempting to replace inventory "
              "type during unit creation. Forcing creation with inventory type '%s'.",
              kMaxReplacementDepth, inventoryType::friendlyKey(this).c_str());
  return createUnit(amount, -1);
}

int qenInventoryType::getBasePrice(qenEnums::CURRENCY_TYPE currency) const {
  switch (currency) {
    case qenEnums::GOLD:
      return _priceGold;
    case qenEnums::AVATAR_SKILL_POINTS:
      return _priceAvatarSkill;
    case qenEnums::SHIP_SKILL_POINTS:
      return _priceShipSkill;
    case qenEnums::FACTION_POINTS:
      return _priceFaction;
    default:
      NETBASE_LOG(LogSevError, Log::Inventory,
                  "qenInventoryType requested a base price for %s in units other then gold",
                  getName() ? getName() : "");
      return 0;
  }
}

// --- use -------------------------------------------------------------------------------------------------

int qenInventoryType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  return static_cast<int>(canUse(unit, parameters));
}

Error qenInventoryType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                                 qenStringKeyDescList* descriptions, igBoolList* met) {
  if (_activationRequirements) {
    const Error result = _activationRequirements->check(parameters, descriptions, met, "activation");
    if (result != ErrorCode::None) return result;
  }
  if (unit == nullptr) return ErrorCode::None;
  const qenContainer* container = unit->findContainer();
  if (container == nullptr) return ErrorCode::ContainerNotOwned;
  Error result = container->checkOperation(parameters, qenEnums::CONTOP_USEITEM);
  if (result != ErrorCode::None && descriptions != nullptr) {
    descriptions->append(qenStringKeyDesc::create("requirements^use_container_invalid", true, false).get());
    if (met != nullptr) met->append(false);
  }
  if (unit->getTrading()) {
    result = ErrorCode::TradingItem;
    const char* useName = unit->getUseName();
    if (descriptions != nullptr && useName != nullptr && *useName != '\0') {
      descriptions->append(qenStringKeyDesc::create("Error_TradingItem", true, false).get());
      if (met != nullptr) met->append(false);
    }
  }
  return result;
}

void qenInventoryType::useFailure(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const Error error = canUse(unit, parameters);
  auto* target = const_cast<qenInventoryUnit*>(unit);
  if (UseItemFailureSO != nullptr) {
    UseItemFailureSO(nullptr, target, static_cast<int32_t>(error));
  } else {
    UseItemFailure{}(target, static_cast<int32_t>(error));  // the same message, before the call registry is built
  }
}

Error qenInventoryType::testRequirements(qenRuleParameters* parameters) const {
  return _activationRequirements ? _activationRequirements->test(parameters, REQ_ZONE) : ErrorCode::None;
}

Error qenInventoryType::canPurchase(qenRuleParameters* parameters) const {
  return _purchaseRequirements ? _purchaseRequirements->test(parameters, REQ_UNKNOWN) : ErrorCode::None;
}

Error qenInventoryType::checkValidInShop(qenRuleParameters* parameters) const {
  const Error result = _category == qenEnums::INSTAUSE ? canPurchase(parameters) : testRequirements(parameters);
  if (result != ErrorCode::None) return result;
  const qenEnums::EQUIP_LOCATION location = getEquipLocation();
  if (location != qenEnums::LOC_UNKNOWN && parameters != nullptr && !parameters->canEquip(location))
    return ErrorCode::InvalidSlot;
  return ErrorCode::None;
}

Error qenInventoryType::canAddStack(qenRuleParameters* parameters, int amount) const {
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  if (character == nullptr) return ErrorCode::NoCharacter;
  const qenContainer* container = character->getContainer(this);
  if (container == nullptr) return ErrorCode::NoContainer;
  return container->canAddStack(parameters, this, amount);
}

bool qenInventoryType::canTrade(const qenInventoryUnit* unit, qenRuleParameters* parameters) const {
  const qenContainer* container = unit != nullptr ? unit->findContainer() : nullptr;
  return container != nullptr && unit->getTradable() &&
         container->checkOperation(parameters, qenEnums::CONTOP_REMOVEITEM) == ErrorCode::None;
}

Error qenInventoryType::canAuction() const {
  if (!_tradable || _category == qenEnums::INSTAUSE) return ErrorCode::NotTradable;
  if (!_canAuction) return ErrorCode::CannotAuction;
  return ErrorCode::None;
}

float qenInventoryType::getUseProgress(const qenInventoryUnit*, const qenRuleParameters* parameters) const {
  if (_cooldownCategoryIndex == -1) return 1.0f;
  const qenCharacter* character = parameters != nullptr ? parameters->getCharacter() : nullptr;
  const qenCooldownTracker* cooldowns = character != nullptr ? character->getCooldowns() : nullptr;
  if (cooldowns == nullptr || !(cooldowns->getTimeLeft(_cooldownCategoryIndex) > 0.0f)) return 1.0f;
  return cooldowns->getProgress(_cooldownCategoryIndex);
}

// --- texts -------------------------------------------------------------------------------------------------

const char* qenInventoryType::getKeyTable() const { return _keyTable.c_str() ? _keyTable.c_str() : "inventory"; }

const char* qenInventoryType::getUseAllName() const {
  return _useAllNameKey.c_str() ? _useAllNameKey.c_str() : getUseName();
}

const char* qenInventoryType::getDisplayCategoryKey() const {
  return _displayCategoryKey.c_str() ? _displayCategoryKey.c_str() : getClassName();
}

const char* qenInventoryType::getNameKey() const {
  if (_replacementType && _replacementType.get() != this) return _replacementType->getNameKey();
  if (_nameKey.c_str() == nullptr) {
    // The key is a cache filled on first use; the type is otherwise read-only.
    const_cast<qenInventoryType*>(this)->_nameKey = inventoryType::keyOf(getKeyTable(), getName()).c_str();
  }
  return _nameKey.c_str();
}

const char* qenInventoryType::getDescriptionKey() {
  if (_descriptionKey.c_str() == nullptr)
    _descriptionKey =
        inventoryType::isSet(_description) ? inventoryType::keyOf(getKeyTable(), _description.c_str()).c_str() : "";
  return _descriptionKey.c_str();
}

igSmartPointer<qenStringKeyDesc> qenInventoryType::getNameDesc() const {
  return qenStringKeyDesc::create(getNameKey(), true, false);
}

igSmartPointer<qenStringKeyDesc> qenInventoryType::getDescriptionDesc() {
  return getDescriptionDesc(static_cast<double>(_weightPerUnit), false);
}

igSmartPointer<qenStringKeyDesc> qenInventoryType::getDescriptionDesc(double weight, bool stack) {
  const char* descriptionKey = getDescriptionKey();
  if (_category != qenEnums::CARGO) return qenStringKeyDesc::create(descriptionKey, true, false);
  const std::string base = stack ? "stack_desc" : "w_shop_inv_desc";
  igSmartPointer<qenStringKeyDesc> desc;
  if (*descriptionKey != '\0') {
    desc = qenStringKeyDesc::create(base.c_str(), true, false);
    desc->addStringKey("DESC", descriptionKey);
  } else {
    desc = qenStringKeyDesc::create((base + "_weight").c_str(), true, false);
  }
  desc->addFormattedString("WEIGHT", "%.7g", weight);
  if (stack) desc->addFormattedString("ITEMWEIGHT", "%.7g", static_cast<double>(_weightPerUnit));
  return desc;
}

igSmartPointer<qenStringKeyDesc> qenInventoryType::getUseDescriptionDesc() { return nullptr; }

igSmartPointer<qenStringKeyDesc> qenInventoryType::getDisplayStatus(const qenInventoryUnit* unit) const {
  const char* key = nullptr;
  if (!_tradable) {
    key = "unit_notTradable";
  } else if (_bindOnUse) {
    key = unit != nullptr && unit->getBound() ? "unit_bound" : "unit_notBound";
  } else if (!_canAuction) {
    key = "unit_cannotAuction";
  }
  return key != nullptr ? qenStringKeyDesc::create(key, true, false) : nullptr;
}

igSmartPointer<qenStringKeyDesc> qenInventoryType::getFrequencyDesc() const {
  const char* key = nullptr;
  switch (_frequency) {
    case FREQ_NORMAL:
      return nullptr;
    case FREQ_UNCOMMON:
      key = "unit_uncommon";
      break;
    case FREQ_EXCEPTIONAL:
      key = "unit_exceptional";
      break;
    case FREQ_UNIQUE:
      key = "unit_unique";
      break;
    case FREQ_SPECIAL:
      key = "unit_special";
      break;
    default:
      NETBASE_LOG(LogSevAssert, Log::Inventory, "getFrequencyDesc: Unknown frequency value %d",
                  static_cast<int>(_frequency));
      return nullptr;
  }
  return qenStringKeyDesc::create(key, true, false);
}

// --- weights -------------------------------------------------------------------------------------------------

int qenInventoryType::getStackWeight(int amount) const {
  if (_weightPerUnit == 0.0f || amount == 0) return 0;
  const double weight =
      static_cast<double>(_weightPerUnit * static_cast<float>(amount)) + inventoryType::kWeightEpsilon;
  const int result = static_cast<int>(weight);
  return result == 0 ? 1 : result;
}

int qenInventoryType::getUnitCountForWeight(int weight) const {
  return static_cast<int>(static_cast<double>(static_cast<float>(weight) / _weightPerUnit) +
                          inventoryType::kWeightEpsilon);
}

// --- start-up ------------------------------------------------------------------------------------------------

void qenInventoryType::preAddToDatabase() {
  qenNamedStatic::preAddToDatabase();
  if (inventoryType::isSet(_cooldownTime)) {
    const qenNamedFloatList* times = qenGameEffectManager::getNamedTimes();
    _cooldownTimeSec = times != nullptr ? times->findByName(_cooldownTime.c_str()) : 0.0f;
    if (_cooldownTimeSec == 0.0f)
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s appears to have invalid cooldown time, %s",
                  getName() ? getName() : "", _cooldownTime.c_str());
  }
  if (inventoryType::isSet(_cooldownCategory)) {
    _cooldownCategoryHash = makeStringID(_cooldownCategory.c_str());
    const qenSoftEnum* categories = qenAdvancementManager::s_cooldownCategories.get();
    _cooldownCategoryIndex = categories != nullptr ? categories->getEnumValue(_cooldownCategory.c_str()) : -1;
  }
}

igSmartPointer<qenSharedObject> qenInventoryType::getReplacementObject() {
  using inventoryType::friendlyKey;
  if (!inventoryType::isSet(_replaceWith) || _imposter) return igSmartPointer<qenSharedObject>(this);
  std::string holder = friendlyKey(this);
  for (int lookups = 1;; ++lookups) {
    const std::string key = _replaceWith.c_str();
    qenInventoryType* found = qenInventoryType::dynamicCast(qenSharedObject::getObjectFromKey(key.c_str()));
    _replacementType = found;
    if (found == nullptr) {
      NETBASE_LOG(LogSevError, Log::Inventory,
                  "qenInventoryType::replaceObject: Inventory type '%s' has an invalid replacement type '%s'.",
                  holder.c_str(), key.c_str());
      return nullptr;
    }
    if (!inventoryType::isSet(found->_replaceWith)) break;
    if (lookups == kMaxReplacementDepth) {
      NETBASE_LOG(LogSevAssert, Log::Inventory,
                  "qenInventoryType::replaceObject: Passed maximum recursion depth (%d) when attempting to replace "
                  "inventory type '%s' during postObjectInit. Forcing creation with inventory type '%s'.",
                  kMaxReplacementDepth, friendlyKey(this).c_str(), key.c_str());
      break;
    }
    holder = key;
    _replaceWith = found->_replaceWith;
  }
  qenInventoryType* replacement = _replacementType.get();
  if (replacement->getMeta() != getMeta()) {
    NETBASE_LOG(LogSevError, Log::Inventory,
                "qenInventoryType::replaceObject: Replacing inventory type '%s' with inventory type '%s' which is a "
                "different class.",
                friendlyKey(this).c_str(), friendlyKey(replacement).c_str());
    return nullptr;
  }
  igSmartPointer<igObject> made = replacement->copyShallow();
  igSmartPointer<qenInventoryType> copy(qenInventoryType::dynamicCast(made.get()));
  if (!copy) {
    NETBASE_LOG(LogSevError, Log::Inventory,
                "qenInventoryType::replaceObject: Got NULL inventory type from copying replacement type '%s' when "
                "attempting to replace inventory type '%s' during postObjectInit.",
                friendlyKey(replacement).c_str(), friendlyKey(this).c_str());
    return nullptr;
  }
  copy->setLocalId(-1);
  copy->setName(getName());
  copy->_replaceWith = friendlyKey(replacement).c_str();
  copy->_replacementType = replacement;
  copy->_imposter = true;
  if (qenModManager* manager = qenModManager::getInstance();
      manager != nullptr && manager->getCargoTypes() != nullptr) {
    manager->getCargoTypes()->append(copy.get());
    manager->getCargoTypes()->removeByValue(this);
  }
  return copy;
}

bool qenInventoryType::postObjectsInit() {
  if (_imposter) return qenNamedStatic::postObjectsInit();
  if (_career != qenEnums::CAREER_UNKNOWN) {
    igSmartPointer<qenReqCareer> career = qenReqCareer::_instantiateRef();
    appendCareerRequirement(career.get());
  }
  if (_controlType != qenEnums::ACTOR_NONE) {
    igSmartPointer<qenReqControlType> control = qenReqControlType::_instantiateRef();
    control->setControlType(_controlType);
    // A ship item may also be used from a fort.
    if (_controlType == qenEnums::ACTOR_SHIP) control->setControlType2(qenEnums::ACTOR_FORT);
    if (!_activationRequirements) _activationRequirements = qenRequirementList::_instantiateRef();
    _activationRequirements->insert(0, control.get());
  }
  if (_level > 1) {
    igSmartPointer<qenReqLevel> level = qenReqLevel::_instantiateRef();
    level->setOperation(OP_GREATEREQUALS);
    level->setLevel(_level);
    appendPrerequisite(level.get());
  }
  if (_prerequisiteSkills && _prerequisiteSkills->getCount() > 0) {
    igSmartPointer<qenReqHasSkills> skills = qenReqHasSkills::_instantiateRef();
    for (int32_t i = 0; i < _prerequisiteSkills->getCount(); ++i) skills->appendSkill(_prerequisiteSkills->get(i));
    appendPrerequisite(skills.get());
  }
  igSmartPointer<qenReqAlive> alive = qenReqAlive::_instantiateRef();
  alive->setAllowDoomed(true);
  appendActivationRequirement(alive.get());
  if (inventoryType::isSet(_cooldownCategory)) {
    if (_cooldownCategoryIndex == -1) {
      NETBASE_LOG(LogSevFatal, Log::Skills, "Skill %s has an invalid cooldown category %s", getName() ? getName() : "",
                  _cooldownCategory.c_str());
      _cooldownTimeSec = 0.0f;
    } else {
      igSmartPointer<qenReqCooldown> cooldown = qenReqCooldown::_instantiateRef();
      cooldown->setCategoryIndex(_cooldownCategoryIndex);
      appendActivationRequirement(cooldown.get());
    }
  }
  if (_replacedBy.c_str() != nullptr && getName() != nullptr && qplat::_stricmp(_replacedBy.c_str(), getName()) == 0)
    NETBASE_LOG(LogSevError, Log::Skills, "%s %s replaces itself", getClassName(), getName());
  std::string filter = _UIFilter.c_str() ? _UIFilter.c_str() : "";
  std::transform(filter.begin(), filter.end(), filter.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  _UIFilter = filter.c_str();
  if (_activationRequirements) _activationRequirements->callPostObjectsInit();
  if (_purchaseRequirements) _purchaseRequirements->callPostObjectsInit();
  return qenNamedStatic::postObjectsInit();
}

void qenInventoryType::preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) {
  qenNamedStatic::preBuildPacket(data, type, listener);
  if (data != nullptr) qenPackSharedStringList(_prerequisiteSkills.get(), data);
}

bool qenInventoryType::preParsePacket(CPackedData* data, qenEnums::PacketType type) {
  const bool result = qenNamedStatic::preParsePacket(data, type);
  if (data == nullptr) return false;
  if (!_prerequisiteSkills) _prerequisiteSkills = igStringRefList::_instantiateRef();
  qenParseSharedStringList(_prerequisiteSkills.get(), data);
  return result;
}

void qenInventoryType::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenNamedStatic::fillFieldList(classData);
  // The replacement is another type of the same static data: a plain reference, never a child.
  if (classData->getField(k_replacementType) != nullptr) classData->setFieldAsChild(k_replacementType, false);
  if (classData->getField(k_imposter) != nullptr) classData->setFieldLevel(k_imposter, false, false);
}

IG_IMPLEMENT_CLASS(qenInventoryTypeList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInventoryType))
IG_NO_FIELDS(qenInventoryTypeList)

namespace inventoryType {

// Leading blanks, an optional sign and the digits up to the first other character; 0 without
// digits. Large values stop growing rather than overflow.
int32_t readAmount(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int64_t value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = std::min<int64_t>(value * 10 + (text[at] - '0'), INT32_MAX);
  }
  return static_cast<int32_t>(negative ? -value : value);
}

}  // namespace inventoryType

void qenInventoryType::parseInventory(const char* text, qenInventoryUnitList* list, const char* ownerName) {
  if (text == nullptr) return;
  const std::string all(text);
  const char* owner = ownerName ? ownerName : "";
  const bool makeUnits = g_pObjectManager != nullptr && g_pObjectManager->isServer() && list != nullptr;
  size_t start = 0;
  while (start < all.size()) {
    const size_t bar = all.find('|', start);
    const std::string entry = all.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (entry.empty()) break;
    start = bar == std::string::npos ? all.size() : bar + 1;
    const size_t comma = entry.find(',');
    int32_t amount = 1;
    if (comma == std::string::npos) {
      NETBASE_LOG(LogSevWarning, Log::ShipInitialization,
                  "couldn't find amount for outfitting %s for %s setting to one", entry.c_str(), owner);
    } else {
      amount = inventoryType::readAmount(entry.substr(comma + 1));
    }
    if (!makeUnits) continue;
    const std::string key = entry.substr(0, comma);
    qenInventoryType* type = qenInventoryType::dynamicCast(qenSharedObject::getObjectFromKey(key.c_str()));
    if (type == nullptr) {
      NETBASE_LOG(LogSevError, Log::ShipInitialization, "couldn't find outfitting %s for %s", key.c_str(), owner);
      continue;
    }
    igSmartPointer<qenInventoryUnit> unit = type->createUnit(amount, 1);
    if (unit) list->append(unit.get());
  }
}

}  // namespace Zez::Qen
