#include "GameModel/skills/modifiers/qenModType.h"

#include <cmath>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/weapons/qenCannonType.h"
#include "GameModel/skills/modifiers/qenAttributeManager.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen {

// --- modification types -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenModType, GameModel, IG_CONCRETE, IG_DEPENDS(qenModifierList, qenResultList, qenRequirementList))
void qenModType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  // Rebuilt from the text; never stored.
  IG_F(modifications).construct().transient();
  IG_F(modifierString).def("");
  IG_F(stackingCategory).def("");
  IG_F(equipLocation).def(qenEnums::LOC_UNKNOWN);
  IG_F(equipCategory).def("");
  IG_F(displayModifiers).def(true);
  IG_F(permanent).def(false);
  IG_F(minProductionCost).def(kUnsetProductionCost);
  IG_F(equipResults).construct();
  IG_F(unequipResults).construct();
  IG_F(postEquipReqs).construct();
  IG_F(postUnequipReqs).construct();
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  f.redeclare("_level", k_level).def(0);
  f.redeclare("_maxPerStack", k_maxPerStack).def(1);
}

void qenModType::preAddToDatabase() {
  qenInventoryType::preAddToDatabase();
  initialize();
}

void qenModType::initialize() {
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  if (manager == nullptr) return;
  qenStackingCategory* category = manager->findStackingCategory(getStackingCategory());
  if (category == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::Inventory, "qenModType %s contains invalid stacking category %s", getName(),
                getStackingCategory());
    return;
  }
  if (!_modifications->parseModifierString(getModifierString(), category)) {
    NETBASE_LOG(LogSevFatal, Log::Inventory, "qenModType %s was unable to parse modifier string %s", getName(),
                getModifierString());
  }
}

void qenModType::collectModifiers(qenModifierList* list) {
  if (*getModifierString() != '\0' && _modifications->getCount() == 0) initialize();
  _modifications->collect(list, 1.0f);
}

qenEnums::OutfitSize qenModType::getOutfitSize() const {
  return qenEnums::mapEquipLocationToOutfitSize(getEquipLocation());
}

qenEnums::OutfitType qenModType::getOutfitType() const {
  return qenEnums::mapEquipLocationToOutfitType(getEquipLocation());
}

uint64_t qenModType::minProductionCost() const {
  if (_minProductionCost != kUnsetProductionCost) return _minProductionCost;
  const qenEconomyConfig* economy = qenEconomyConfig::getInstanceNonConst();
  const int32_t perLevel = economy != nullptr ? economy->getOutfittingInsuranceValue() : 10;
  // The product is taken in 32 bits and widened, as stored costs expect; wrapping is defined
  // by doing it unsigned.
  const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(_level) * static_cast<uint32_t>(perLevel));
  return static_cast<uint64_t>(static_cast<int64_t>(product));
}

uint64_t qenModType::insuranceValue(const qenCharacter* character) const {
  if (!getPermanent()) return 0;
  const qenEconomyConfig* economy = qenEconomyConfig::getInstanceNonConst();
  const float globalMult = economy != nullptr ? economy->getGlobalOutfittingInsuranceMult() : 0.9f;
  const float characterMult = character != nullptr ? character->_outfittingInsuranceMult : 1.0f;
  const float value = globalMult * static_cast<float>(minProductionCost()) * characterMult;
  const float rounded = std::floor(value + 0.5f);
  // A negative multiplier would make the conversion undefined: no insurance then.
  if (!(rounded > 0.0f)) return 0;
  if (rounded >= 18446744073709551615.0f) return ~uint64_t{0};
  return static_cast<uint64_t>(rounded);
}

Error qenModType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* messages,
                           igBoolList* flags) {
  Error result = qenInventoryType::checkUse(parameters, unit, messages, flags);
  if (parameters == nullptr || parameters->getReqContext() != NORMAL_CONTEXT || unit == nullptr) return result;
  const Error change = unit->checkChangeOutfitting(parameters);
  if (change != ErrorCode::None) {
    if (result == ErrorCode::None) result = change;
    if (messages != nullptr) {
      const char* name = Error_ValueToName(change);
      const std::string key = std::string("Error_") + (name ? name : "");
      messages->append(qenStringKeyDesc::create(key.c_str(), true, false).get());
      if (flags != nullptr) flags->append(false);
    }
  }
  const char* category = getEquipCategory();
  const qenContainer* container = unit->findContainer();
  if (*category != '\0' && container != nullptr) {
    const qenInventoryUnit* equipped = container->getEquippedByCategory(category);
    if (equipped != nullptr && equipped != unit) {
      if (result == ErrorCode::None) result = ErrorCode::EquipCategory;
      if (messages != nullptr) {
        igSmartPointer<qenStringKeyDesc> line = qenStringKeyDesc::create("equip_dup_category", true, false);
        line->addFormattedStringKey("CATEGORY", "equipcat_%s", category);
        messages->append(line.get());
        if (flags != nullptr) flags->append(false);
      }
    }
  }
  return result;
}

igSmartPointer<qenStringKeyDesc> qenModType::getExtraDesc() const {
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  qenStackingCategory* category = manager != nullptr ? manager->findStackingCategory(getStackingCategory()) : nullptr;
  if (category == nullptr || !category->isOfType(qenDiminishingStackingCategory::getClassMetaSafe())) return nullptr;
  return qenStringKeyDesc::create("stackingPenalties", true, false);
}

// --- avatar items -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenAvatarModType, GameModel, IG_CONCRETE, IG_DEPENDS(qenSharedAttachments))
void qenAvatarModType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(weaponType).def(qenEnums::WEAPON_TYPE_NONE);
  IG_F(weaponSubType).def(qenEnums::WEAPON_SUB_TYPE_ANY);
  IG_F(attackModifications).construct().transient();
  IG_F(attackModifierString).def("");
  IG_F(minWeaponDamage).def(0.0f);
  IG_F(maxWeaponDamage).def(0.0f);
  IG_F(combatAttachments).construct();
  IG_F(normalAttachments).construct();
  IG_F(combatAnimationSuffix).def("");
  IG_F(readyAnimationSuffix).def("");
  IG_F(normalAnimationSuffix).def("");
  IG_F(combatAudioSuffix).def("");
  IG_F(readyAudioSuffix).def("");
  IG_F(normalAudioSuffix).def("");
  IG_F(combatParticleSuffix).def("");
  IG_F(readyParticleSuffix).def("");
  IG_F(normalParticleSuffix).def("");
  IG_F(tempSuppressThrown).def(false);
  IG_F(tempSuppressMainHand).def(false);
  IG_F(tempSuppressOffHand).def(false);
}

void qenAvatarModType::userResetFields(bool flag) {
  qenModType::userResetFields(flag);
  if (flag) {
    for (int i = 0; i < 3; ++i) _minWeaponDamage[i] = _maxWeaponDamage[i] = 0.0f;
  }
}

int qenAvatarModType::presentationOf(qenEnums::COMBAT_STATUS status) {
  switch (status) {
    case qenEnums::OUT_OF_COMBAT:
      return 0;
    case qenEnums::IN_COMBAT:
      return 1;
    case qenEnums::IN_CLOSE_COMBAT:
      return 2;
    default:
      break;
  }
  NETBASE_LOG(LogSevAssert, Log::Inventory, "Unknown combat status %d", static_cast<int>(status));
  return 0;
}

qenAttachmentInfoList* qenAvatarModType::getAttachments(qenEnums::COMBAT_STATUS status) const {
  const qenSharedAttachments* chosen =
      presentationOf(status) == 0 ? _normalAttachments.get() : _combatAttachments.get();
  return chosen != nullptr ? chosen->getAttachments() : nullptr;
}

namespace avatarModType {
const char* text(const igStringRef& s) { return s.c_str() ? s.c_str() : ""; }
}  // namespace avatarModType

const char* qenAvatarModType::getAnimationSuffix(qenEnums::COMBAT_STATUS status) const {
  const igStringRef* choices[] = {&_normalAnimationSuffix, &_readyAnimationSuffix, &_combatAnimationSuffix};
  return avatarModType::text(*choices[presentationOf(status)]);
}

const char* qenAvatarModType::getAudioSuffix(qenEnums::COMBAT_STATUS status) const {
  const igStringRef* choices[] = {&_normalAudioSuffix, &_readyAudioSuffix, &_combatAudioSuffix};
  return avatarModType::text(*choices[presentationOf(status)]);
}

const char* qenAvatarModType::getParticleSuffix(qenEnums::COMBAT_STATUS status) const {
  const igStringRef* choices[] = {&_normalParticleSuffix, &_readyParticleSuffix, &_combatParticleSuffix};
  return avatarModType::text(*choices[presentationOf(status)]);
}

igSmartPointer<qenStringKeyDesc> qenAvatarModType::getExtraDesc() const {
  if (_weaponType != qenEnums::WEAPON_TYPE_SWORD && _weaponType != qenEnums::WEAPON_TYPE_FIST) return nullptr;
  const char* typeName = qenEnums::getAVATAR_WEAPON_TYPEMetaEnum()->getEnumName(_weaponType);
  std::string key = typeName ? typeName : "";
  if (_weaponType == qenEnums::WEAPON_TYPE_SWORD) {
    if (_weaponSubType == qenEnums::WEAPON_SUB_TYPE_ANY) return nullptr;
    const char* subName = qenEnums::getAVATAR_WEAPON_SUB_TYPEMetaEnum()->getEnumName(_weaponSubType);
    key += "_";
    key += subName ? subName : "";
  }
  key += "_school";
  return qenStringKeyDesc::create(key.c_str(), true, false);
}

void qenAvatarModType::initialize() {
  qenModType::initialize();
  qenEnums::EQUIP_LOCATION location = getEquipLocation();
  if (location == qenEnums::LOC_AVATAR_TEMP) location = qenEnums::LOC_AVATAR_MAINHAND;
  for (qenSharedAttachments* attachments : {_combatAttachments.get(), _normalAttachments.get()}) {
    if (attachments != nullptr && attachments->getAttachments() != nullptr) {
      attachments->getAttachments()->setGroup(static_cast<char>(location));
    }
  }
  qenAttributeManager* manager = qenAttributeManager::getInstance();
  if (manager == nullptr) return;
  qenStackingCategory* category = manager->findStackingCategory(getStackingCategory());
  if (category == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::Inventory, "qenAvatarModType %s contains invalid stacking category %s", getName(),
                getStackingCategory());
    return;
  }
  const char* text = avatarModType::text(_attackModifierString);
  if (!_attackModifications->parseModifierString(text, category)) {
    NETBASE_LOG(LogSevFatal, Log::Inventory, "qenAvatarModType %s was unable to parse modifier string %s", getName(),
                text);
  }
}

float qenAvatarModType::getMinDamage(qenEnums::AC_DAMAGE_TYPE type) const {
  return type >= 0 && type < 3 ? _minWeaponDamage[type] : 0.0f;
}

float qenAvatarModType::getMaxDamage(qenEnums::AC_DAMAGE_TYPE type) const {
  return type >= 0 && type < 3 ? _maxWeaponDamage[type] : 0.0f;
}

bool qenAvatarModType::isSuppressed(qenEnums::EQUIP_LOCATION location) const {
  switch (location) {
    case qenEnums::LOC_AVATAR_MAINHAND:
      return _tempSuppressMainHand;
    case qenEnums::LOC_AVATAR_OFFHAND:
      return _tempSuppressOffHand;
    case qenEnums::LOC_AVATAR_THROWN:
      return _tempSuppressThrown;
    default:
      return false;
  }
}

// --- mod manager --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenModManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenCannonShotTypeList, qenNamedStaticList))
void qenModManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shotTypes).transient();
  IG_F(cargoTypes).transient();
  IG_F(containers).transient();
}

bool qenModManager::init() {
  PerfLogCounter timer("qenModManager::init()", Log::ManagerPerf, 0);
  if (!s_pInstance) s_pInstance = _instantiateRef();
  return true;
}

void qenModManager::fillFieldList(qenSharedMeta* classData) {
  classData->removeField(k_cargoTypes);
  classData->removeField(k_containers);
  qenSharedObject::fillFieldList(classData);
}

int qenModManager::getShotTypeCount() const { return _shotTypes ? _shotTypes->getCount() : 0; }

qenCannonShotType* qenModManager::getShotType(int index) const {
  if (index < 0 || index >= getShotTypeCount()) return nullptr;
  // Another class in the list is logged and answered as none: it cannot be used as a shot type.
  return _shotTypes->get(index);
}

igSmartPointer<igStringRefList> qenModManager::getCargoTypeNames(igMetaObject* type) const {
  igSmartPointer<igStringRefList> names = igStringRefList::_instantiateRef();
  for (int32_t i = 0; _cargoTypes && i < _cargoTypes->getCount(); ++i) {
    qenNamedStatic* cargo = _cargoTypes->get(i);
    if (cargo != nullptr && cargo->isOfType(type)) names->append(cargo->getName());
  }
  return names;
}

// --- mod nugget ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenModNugget, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenCannonShotTypeList, qenNamedStaticList, qenModManager, qenModType, qenAvatarModType))
void qenModNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(shotTypes).construct();
  IG_F(cargoTypes);
  IG_F(containers);
}

void qenModNugget::collectShotTypes() {
  for (int32_t i = 0; _cargoTypes && i < _cargoTypes->getCount(); ++i) {
    qenCannonShotType* shot = qenCannonShotType::dynamicCast(_cargoTypes->get(i));
    if (shot == nullptr) continue;
    shot->setShotTypeId(static_cast<int8_t>(_shotTypes->getCount()));
    _shotTypes->append(shot, false);
  }
}

bool qenModNugget::buildNuggetFromXML(igRegistry*) {
  const bool withManager = g_pObjectManager != nullptr;
  const std::string containers = GetRemoteFullPath("data\\shared\\containers\\");
  const std::string cargoTypes = GetRemoteFullPath("data\\shared\\CargoTypes\\");
  _containers = qenNamedStaticList::readAllFromDirectory(containers.c_str(), "xml", withManager);
  _cargoTypes = qenNamedStaticList::readAllFromDirectory(cargoTypes.c_str(), "itl", withManager);
  if (!_containers || !_cargoTypes) return false;
  collectShotTypes();
  return true;
}

bool qenModNugget::handToManager() {
  qenModManager::init();
  qenModManager* manager = qenModManager::getInstance();
  manager->setContainers(_containers.get());
  manager->setCargoTypes(_cargoTypes.get());
  manager->setShotTypes(_shotTypes.get());
  manager->addToDatabase(-1);
  setDoNotSendFlags();
  return true;
}

bool qenModNugget::postBuildInitFromNugget(igRegistry*) { return handToManager(); }

bool qenModNugget::initFromNugget(igRegistry*) {
  for (qenNamedStaticList* list : {_containers.get(), _cargoTypes.get()}) {
    for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i) {
      if (qenNamedStatic* object = list->get(i)) object->addToDatabase(-1);
    }
  }
  return handToManager();
}

void qenModNugget::setDoNotSendFlags() {
  for (qenNamedStaticList* list : {_cargoTypes.get(), _containers.get()}) {
    for (int32_t i = 0; list != nullptr && i < list->getCount(); ++i) {
      if (qenNamedStatic* object = list->get(i)) object->setFlag(SO_DoNotSend, true);
    }
  }
  for (int32_t i = 0; _shotTypes && i < _shotTypes->getCount(); ++i) {
    if (qenCannonShotType* shot = _shotTypes->get(i)) shot->setFlag(SO_DoNotSend, true);
  }
}

void qenModNugget::addObjectsToDatabase() {
  if (_cargoTypes) _cargoTypes->addToSharedObjectList();
  if (_containers) _containers->addToSharedObjectList();
  if (g_pObjectManager != nullptr && _shotTypes) g_pObjectManager->addToObjectList(_shotTypes.get());
}

void qenModNugget::cleanup() {
  _shotTypes = nullptr;
  _cargoTypes = nullptr;
  _containers = nullptr;
  qenModManager::cleanup();
}

}  // namespace Zez::Qen
