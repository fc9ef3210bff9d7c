#include "GameModel/ships/weapons/qenCannonType.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/frame/GameModelCalls.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/ships/weapons/qenBatterySelection.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

// --- shot types ------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenCannonShotType, GameModel, IG_CONCRETE)

void qenCannonShotType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_keyTable", k_keyTable).def("outfitting");
  f.redeclare("_useNameKey", k_useNameKey).def("ammo_equip_action");
  f.redeclare("_UIFilter", k_UIFilter).def("filter_outfitting");
  IG_F(shotTypeId).def(int8_t{-1});
  IG_F(gunStyle).def(qenEnums::CANNON);
  IG_F(aimTarget).def(qenEnums::AIM_HULL);
  IG_F(miniIcon).def("");
  IG_F(animateCount).def(1);
  IG_F(hullDamageType).def("Round");
  IG_F(sparDamageType).def("Round");
  IG_F(sailDamageType).def("Round");
  IG_F(missDamageType).def("Round");
  IG_F(minArmorMult).def(1.0f);
  IG_F(maxArmorMult).def(1.0f);
  IG_F(minStructureMult).def(1.0f);
  IG_F(maxStructureMult).def(1.0f);
  IG_F(minMastMult).def(1.0f);
  IG_F(maxMastMult).def(1.0f);
  IG_F(minCrewMult).def(1.0f);
  IG_F(maxCrewMult).def(1.0f);
  IG_F(projectileSpeed).def(30000.0f);
  IG_F(lobMultiplier).def(5.0f);
  IG_F(particleName).def("CannonTrail");
  IG_F(particleImpactName).def("");
  IG_F(reloadTimeMult).def(1.0f);
  IG_F(minRangeMult).def(1.0f);
  IG_F(midRangeMult).def(1.0f);
  IG_F(maxRangeMult).def(1.0f);
  IG_F(minRangeAttackMod).def(0);
  IG_F(midRangeAttackMod).def(0);
  IG_F(maxRangeAttackMod).def(0);
  IG_F(AIPower).def(0);
}

qenCannonShotType* qenCannonShotType::findTypeById(int32_t localId) {
  if (g_pObjectManager == nullptr) return nullptr;
  const qenSharedMeta* classData = getClassSharedMeta(getClassTypeSafe());
  if (classData == nullptr) return nullptr;
  igSmartPointer<qenSharedObject> found = g_pObjectManager->find(makeId(classData->getDbId(), localId));
  return dynamicCast(found.get());
}

qenCannonShotType* qenCannonShotType::findTypeByName(const char* name) {
  return findTypeById(qenNamedStatic::getLocalIdFromName(name));
}

int qenCannonShotType::use(const qenInventoryUnit* unit, qenRuleParameters* parameters) {
  const Error error = canUse(unit, parameters);
  if (error != ErrorCode::None) return static_cast<int>(error);
  const int32_t mask = static_cast<int32_t>(parameters->getBatterySelection()->getSelectedBatteries());
  const char shot = static_cast<char>(_shotTypeId);
  if (SetBatteryAmmoSO != nullptr) {
    SetBatteryAmmoSO(nullptr, mask, shot);
  } else {
    SetBatteryAmmo{}(mask, shot);  // the same message, before the call registry is built
  }
  return static_cast<int>(ErrorCode::None);
}

Error qenCannonShotType::checkAmmoLoading(const qenRuleParameters* parameters, bool& alreadyLoaded) const {
  alreadyLoaded = true;
  const qenCombatantView* view = parameters ? parameters->getControlledCombatantView() : nullptr;
  if (view == nullptr) return ErrorCode::NoCombatant;
  Error result = ErrorCode::AmmoInvalidBattery;
  for (int32_t i = 0; i < view->getBatteryCount(); ++i) {
    if (!parameters->getBatterySelected(i)) continue;
    const qenBattery* battery = view->getBattery(i);
    const qenBatteryPosition* position = battery ? battery->getPosition() : nullptr;
    if (position == nullptr || position->getGunstyle() != _gunStyle) continue;
    result = ErrorCode::None;
    if (battery->getAmmoType() != this) alreadyLoaded = false;
  }
  return result;
}

Error qenCannonShotType::checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit,
                                  qenStringKeyDescList* descriptions, igBoolList* met) {
  Error result = qenInventoryType::checkUse(parameters, unit, descriptions, met);
  bool alreadyLoaded = true;
  if (parameters == nullptr || parameters->getReqContext() == NORMAL_CONTEXT) {
    const Error loading = checkAmmoLoading(parameters, alreadyLoaded);
    if (loading != ErrorCode::None) {
      if (result == ErrorCode::None) result = loading;
      if (descriptions != nullptr) {
        const std::string key = std::string("requirements^checkammo_") + Error_ValueToName(loading);
        igSmartPointer<qenStringKeyDesc> text = qenStringKeyDesc::create(key.c_str(), true, false);
        descriptions->append(text.get());
      }
      if (met != nullptr) met->append(0);
    }
  }
  if (result != ErrorCode::None) return result;
  return alreadyLoaded ? ErrorCode::Active : ErrorCode::None;
}

IG_IMPLEMENT_CLASS(qenCannonShotTypeList, GameModel, IG_CONCRETE, IG_DEPENDS(qenCannonShotType))
IG_NO_FIELDS(qenCannonShotTypeList)

// --- cannon types ---------------------------------------------------------------------------------

igMetaEnum* qenCannonType::getCategoryMetaEnum() {
  static const int32_t values[] = {Swivel, Short, Standard, Long};
  static igMetaEnum* const metaEnum =
      qenEnums::createMetaEnumFromList("Category", "Swivel, Short, Standard, Long", values, 4);
  return metaEnum;
}

igMetaEnum* qenCannonType::getPenetrationTypeMetaEnum() {
  static const int32_t values[] = {Structure, Armor, Sails, Crew, PenetrationType_COUNT};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "PenetrationType", "Structure, Armor, Sails, Crew, PenetrationType_COUNT", values, 5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenCannonType, GameModel, IG_CONCRETE, IG_DEPENDS(qenCannonShotType, igStringRefList))

void qenCannonType::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(shotWeight).def(0.0f);
  IG_F(shotWeightKg).def(0.0f);
  IG_F(maxYaw).def(0.0f);
  IG_F(category).def(Standard);
  IG_F(recoilLength).def(200.0f);
  IG_F(graphicsFilename).def("");
  IG_F(muzzleFilename).def("");
  IG_F(singleGunReload).def(10.0f);
  IG_F(lastGunReload).def(10.0f);
  IG_F(aimTime).def(10.0f);
  IG_F(fireSound).def("CannonMedium");
  IG_F(fireVolume).def(1.0f);
  IG_F(hullPenetrateSize).def("Medium");
  IG_F(hullPenetrateVolume).def(1.0f);
  IG_F(sparHitSize).def("Medium");
  IG_F(sparHitVolume).def(1.0f);
  IG_F(missSize).def("Small");
  IG_F(missVolume).def(1.0f);
  IG_F(damage).def(0.0f);
  IG_F(muzzleBlastScale).def(1.0f);
  IG_F(smokeEffect).def("SmokeMedium");
  IG_F(magicShotType).def("");
  IG_F(magicShot);
  IG_F(minRangeM).def(0);
  IG_F(midRangeM).def(250);
  IG_F(maxRangeM).def(500);
  IG_F(minRangeAttackMod).def(0);
  IG_F(midRangeAttackMod).def(0);
  IG_F(maxRangeAttackMod).def(0);
  IG_F(trackingAttackMod).def(0);
  IG_F(penetrationType).construct();
  IG_F(penetrationFlags).def(0u);
  IG_F(targetResistFloor).def(0.0f);
  IG_F(targetResistCeiling).def(1.0f);
  IG_F(minRangeResistPenetration).def(0.0f);
  IG_F(midRangeResistPenetration).def(0.0f);
  IG_F(maxRangeResistPenetration).def(0.0f);
}

qenEnums::GUNSTYLE qenCannonType::getGunStyle() const {
  return _category == Swivel ? qenEnums::SWIVEL : qenEnums::CANNON;
}

bool qenCannonType::penetratesType(PenetrationType type) const {
  return type >= 0 && type < PenetrationType_COUNT && ((_penetrationFlags >> type) & 1u) != 0;
}

bool qenCannonType::init(igRegistry* registry, int section) {
  readObjectFromRegistry(this, registry, section, false, true);
  _shotWeightKg = _shotWeight / kPoundsPerKilogram;

  const char* text = nullptr;
  registry->getValue(section, "penetrationType", text, "");
  qenString names(text ? text : "");
  names.trimSpace();
  names.tokenize(',', _penetrationType);
  _penetrationFlags = 0;
  igMetaEnum* penetrations = getPenetrationTypeMetaEnum();
  for (int32_t i = 0; i < _penetrationType->getCount(); ++i) {
    // Blanks around a comma are not part of the name.
    qenString name(_penetrationType->get(i));
    name.trimSpace();
    _penetrationType->set(i, name.get());
    int32_t matched = -1;
    for (int32_t t = 0; t < PenetrationType_COUNT && matched < 0; ++t)
      if (qenString::isEqualNoCase(name.get(), penetrations->getEnumName(t))) matched = t;
    if (matched < 0) {
      NETBASE_LOG(LogSevAssert, Log::Cannons, "Unknown cannon penetration type: %s", name.get());
      return false;
    }
    _penetrationFlags |= 1u << matched;
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenCannonTypeList, GameModel, IG_CONCRETE | IG_ELEMENT(qenCannonType))
IG_NO_FIELDS(qenCannonTypeList)

// --- the manager and the nugget -------------------------------------------------------------------

igSmartPointer<qenCannonTypeManager> qenCannonTypeManager::s_manager;

IG_IMPLEMENT_CLASS(qenCannonTypeManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenCannonTypeList))

void qenCannonTypeManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(types).construct().transient();
}

bool qenCannonTypeManager::init(igRegistry*) {
  s_manager = qenCannonTypeManager::_instantiateRef();
  return true;
}

void qenCannonTypeManager::cleanup() { s_manager = nullptr; }

qenCannonType* qenCannonTypeManager::getType(int32_t index) const {
  if (index < 0 || index >= getCount()) {
    NETBASE_LOG(LogSevAssert, Log::Cannons, "Cannon type index %d outside the %d types", static_cast<int>(index),
                static_cast<int>(getCount()));
    return nullptr;
  }
  return _types->get(index);
}

qenCannonType* qenCannonTypeManager::findTypeByName(const char* name) const {
  if (name == nullptr || !_types) return nullptr;
  for (int32_t i = 0; i < _types->getCount(); ++i) {
    qenCannonType* type = _types->get(i);
    if (type && qenString::isEqualNoCase(type->getName(), name)) return type;
  }
  return nullptr;
}

void qenCannonTypeManager::initShot() {
  // Shot types are shared objects; before the object manager exists there are none to find.
  if (g_pObjectManager == nullptr || !_types) return;
  for (int32_t i = 0; i < _types->getCount(); ++i)
    if (qenCannonType* type = _types->get(i))
      type->setMagicShot(qenCannonShotType::findTypeByName(type->getMagicShotType()));
}

IG_IMPLEMENT_CLASS(qenCannonNugget, GameModel, IG_CONCRETE, IG_DEPENDS(qenCannonTypeList))

void qenCannonNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(types).construct();
}

bool qenCannonNugget::buildNuggetFromXML(igRegistry*) {
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  if (!registry->load(GetRemoteFullPath(kFileName).c_str())) {
    NETBASE_LOG(LogSevFatal, Log::Combat, "Unable to load %s", kFileName);
    return false;
  }
  return initCannons(registry);
}

bool qenCannonNugget::initCannons(igRegistry* registry) {
  if (registry == nullptr || registry->getSectionCount() == 0) {
    NETBASE_LOG(LogSevError, Log::Cannons, "No cannon types found in file: %s", kFileName);
    return false;
  }
  for (int s = 0; s < registry->getSectionCount(); ++s) {
    igSmartPointer<qenCannonType> type = qenCannonType::_instantiateRef();
    type->setName(registry->getSectionName(s));
    if (type->init(registry, s)) {
      _types->append(type.get());
    } else {
      NETBASE_LOG(LogSevError, Log::Cannons, "Unable to read cannon type %s", registry->getSectionName(s));
    }
  }
  NETBASE_LOG(LogSevInfo, Log::Cannons, "Read %d cannon types", static_cast<int>(_types->getCount()));
  return true;
}

bool qenCannonNugget::initFromNugget(igRegistry* registry) {
  qenCannonTypeManager::init(registry);
  qenCannonTypeManager* manager = qenCannonTypeManager::getInstance();
  for (int32_t i = 0; i < _types->getCount(); ++i) manager->getTypes()->append(_types->get(i));
  manager->initShot();
  return true;
}

void qenCannonNugget::cleanup() { qenCannonTypeManager::cleanup(); }

}  // namespace Zez::Qen
