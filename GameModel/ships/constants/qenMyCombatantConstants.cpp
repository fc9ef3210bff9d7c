#include "GameModel/ships/constants/qenMyCombatantConstants.h"

#include <cmath>
#include <cstring>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/combatant/qenCombatantDeed.h"
#include "GameModel/ships/combatant/qenCombatant.h"
#include "GameModel/skills/modifiers/qenModifierParams.h"
#include "ModelBase/config/qenEconomyConfig.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

namespace myCombatantConstants {

// The entry, or `fallback` (with the message when there is one) for an index outside the array;
// the index is taken as unsigned so negative values are outside too.
template <size_t N>
float checked(const float (&values)[N], int32_t index, float fallback, const char* message) {
  if (static_cast<uint32_t>(index) < N) return values[index];
  if (message != nullptr) NETBASE_LOG(LogSevAssert, Log::Combat_Totals, "%s", message);
  return fallback;
}

}  // namespace myCombatantConstants

// --- combat block --------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDynamicCombatConstants, GameModel, IG_CONCRETE)

void qenDynamicCombatConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(cargoCapacity).def(200.0f);
  IG_F(maxCrew);
  IG_F(draftEmptyCm);
  IG_F(draftFullCm);
  IG_F(navZoneMaxAttackDistMult).def(1.0f);
  IG_F(navZoneMaxAttackDistMod);
  IG_F(killAILootGainedMult).def(1.0f);
  IG_F(killAILootGainedMod);
  IG_F(surrenderedGoodsMult).def(1.0f);
  IG_F(grapplingAttackMod);
  IG_F(grapplingDefenseMod);
  IG_F(boarderSpawnLevel);
  IG_F(boardingWaves);
  IG_F(repairTime);
  IG_F(maxIntegrity);
  IG_F(damageReduction);
  IG_F(minAbsorbPercent);
  IG_F(mastDamageReduction).def(0.0f);
  IG_F(damageAimMults);
  IG_F(damageNationMults);
  IG_F(nationReceiveDamageMults);
  IG_F(damageArchetypeMults);
  IG_F(archetypeReceiveDamageMults);
  IG_F(areaReceiveDamageMult);
  IG_F(typeReceiveDamageMult);
  IG_F(attackMod);
  IG_F(defenseModSails);
  IG_F(defenseModCrew);
  IG_F(defenseModBow);
  IG_F(defenseModStern);
  IG_F(defenseModSide);
  IG_F(gunneryEfficiency).def(1.0f);
  IG_F(repairEfficiency).def(1.0f);
  IG_F(crewRecoveryMult).def(1.0f);
  IG_F(nationAggroMults);
  IG_F(aggroRangeMult).def(1.0f);
  IG_F(aggroRangeMod).def(0.0f);
  IG_F(aggroHateMult).def(1.0f);
  IG_F(aggroHateMod).def(0.0f);
  IG_F(damageLongRangeMult).def(1.0f);
  IG_F(damageShortRangeMult).def(1.0f);
  IG_F(accuracyAimMods);
  IG_F(accuracyShortRangeMod).def(0.0f);
  IG_F(accuracyMidRangeMod).def(0.0f);
  IG_F(accuracyLongRangeMod).def(0.0f);
  IG_F(reloadMult).def(1.0f);
  IG_F(boardingRangeMult).def(1.0f);
  IG_F(capturedShipLives).def(1);
  IG_F(cannonMaxRangeMult).def(1.0f);
  IG_F(cannonMaxRangeMod);
  IG_F(trackingAttackMod);
  IG_F(shipInsuranceMultiplier).def(1.0f);
  IG_F(shipMissionXpMult).def(1.0f);
  IG_F(dummyLastVariable).def(false).transient();
}

float qenDynamicCombatConstants::getRepairTime(qenEnums::RepairMode mode) const {
  return myCombatantConstants::checked(_repairTime, mode, 0.0f,
                                       "Invalid repair mode in qenDynamicCombatConstants::getRepairTime()");
}

float qenDynamicCombatConstants::getMaxIntegrity(qenEnums::DamageArea area) const {
  return myCombatantConstants::checked(_maxIntegrity, area, 0.0f,
                                       "Invalid damage area in qenDynamicCombatConstants::getMaxIntegrity()");
}

float qenDynamicCombatConstants::getDamageReduction(qenEnums::DamageArea area) const {
  return myCombatantConstants::checked(_damageReduction, area, 0.0f,
                                       "Invalid damage area in qenDynamicCombatConstants::getDamageReduction()");
}

float qenDynamicCombatConstants::getMinAbsorbPercent(qenEnums::DamageArea area) const {
  return myCombatantConstants::checked(_minAbsorbPercent, area, 0.0f,
                                       "Invalid damage area in qenDynamicCombatConstants::getMinAbsorbPercent()");
}

float qenDynamicCombatConstants::getMaxHullIntegrity() const {
  float sum = 0.0f;
  for (int i = 0; i <= 4; ++i) sum += _maxIntegrity[i];
  return sum;
}

float qenDynamicCombatConstants::getMaxSailIntegrity() const {
  float sum = 0.0f;
  for (int i = 5; i <= 8; ++i) sum += _maxIntegrity[i];
  return sum;
}

float qenDynamicCombatConstants::getDamageAimMult(qenEnums::AIM_TARGET target) const {
  return myCombatantConstants::checked(_damageAimMults, target, 1.0f,
                                       "Invalid taraget type in qenDynamicCombatConstants::getDamageAimMult())");
}

float qenDynamicCombatConstants::getAccuracyAimMod(qenEnums::AIM_TARGET target) const {
  return myCombatantConstants::checked(_accuracyAimMods, target, 0.0f,
                                       "Invalid target type in qenDynamicCombatConstants::getAccuracyAimMult())");
}

float qenDynamicCombatConstants::getAreaReceiveDamageMult(qenEnums::DamageArea area) const {
  return myCombatantConstants::checked(_areaReceiveDamageMult, area, 0.0f,
                                       "Invalid damage type in qenDynamicCombatConstants::getAreaReceiveDamageMult())");
}

float qenDynamicCombatConstants::getTypeReceiveDamageMult(qenEnums::DAMAGE_TYPE type) const {
  return myCombatantConstants::checked(_typeReceiveDamageMult, type, 0.0f,
                                       "Invalid damage type in qenDynamicCombatConstants::getTypeReceiveDamageMult())");
}

float qenDynamicCombatConstants::getDamageArchetypeMult(qenEnums::ARCHETYPE archetype) const {
  return myCombatantConstants::checked(
      _damageArchetypeMults, archetype, 1.0f,
      "Invalid archetype type in qenDynamicCombatConstants::getDamageArchetypeMult())");
}

float qenDynamicCombatConstants::getArchetypeReceiveDamageMult(qenEnums::ARCHETYPE archetype) const {
  return myCombatantConstants::checked(
      _archetypeReceiveDamageMults, archetype, 1.0f,
      "Invalid archetype type in qenDynamicCombatConstants::getArchetypeReceiveDamageMult())");
}

float qenDynamicCombatConstants::getDamageNationMult(qenEnums::Nation nation) const {
  return myCombatantConstants::checked(_damageNationMults, nation, 1.0f, nullptr);
}

float qenDynamicCombatConstants::getNationReceiveDamageMult(qenEnums::Nation nation) const {
  return myCombatantConstants::checked(_nationReceiveDamageMults, nation, 1.0f, nullptr);
}

float qenDynamicCombatConstants::getNationAggroMult(qenEnums::Nation nation) const {
  return myCombatantConstants::checked(_nationAggroMults, nation, 1.0f, nullptr);
}

int32_t qenDynamicCombatConstants::getDefenseMod(qenEnums::DamageArea area) const {
  const int32_t value =
      qenDefenseForArea({_defenseModSide, _defenseModBow, _defenseModStern, _defenseModSails, _defenseModCrew}, area);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "Defense Mod: %d", value);
  return value;
}

void qenDynamicCombatConstants::reset(const qenDynamicCombatConstants* other) {
  if (other == nullptr || other == this) return;
  const char* from = reinterpret_cast<const char*>(&other->_cargoCapacity);
  const char* to = reinterpret_cast<const char*>(&other->_dummyLastVariable);
  std::memcpy(&_cargoCapacity, from, static_cast<size_t>(to - from));
}

bool qenDynamicCombatConstants::initFromRegistry(igRegistry* registry, const char* sectionName) {
  for (float* values : {_damageNationMults, _nationReceiveDamageMults, _nationAggroMults}) {
    for (int i = 0; i < 12; ++i) values[i] = 1.0f;
  }
  for (float& v : _damageArchetypeMults) v = 1.0f;
  for (float& v : _archetypeReceiveDamageMults) v = 1.0f;
  for (float& v : _areaReceiveDamageMult) v = 1.0f;
  for (float& v : _typeReceiveDamageMult) v = 1.0f;
  for (float& v : _damageAimMults) v = 1.0f;
  for (float& v : _accuracyAimMods) v = 0.0f;

  const int section = registry != nullptr ? registry->findSection(sectionName) : -1;
  if (section < 0) {
    NETBASE_LOG(LogSevFatal, Log::Generic, "qenDynamicCombatConstants::initFromRegistry failed to init %s",
                sectionName ? sectionName : "");
    return false;
  }
  readObjectFromRegistry(this, registry, section, false, true);
  const int arrays = registry->findSection((std::string(sectionName) + "Arrays").c_str());
  if (arrays < 0) {
    NETBASE_LOG(LogSevError, Log::ShipInitialization, "Ship init failed to find the dynamic arrays section");
    return false;
  }
  const struct {
    igMetaField* field;
    igMetaEnum* by;
    const char* failure;
  } arraysRead[] = {
      {k_repairTime, qenEnums::getRepairModeMetaEnum(), "couldn't init dynamic ship constants because of repair time"},
      {k_maxIntegrity, qenEnums::getDamageAreaMetaEnum(),
       "couldn't init dynamic ship constants because of _maxIntegrity"},
      {k_damageReduction, qenEnums::getDamageAreaMetaEnum(),
       "couldn't init dynamic ship constants because of _damageReduction"},
      {k_minAbsorbPercent, qenEnums::getDamageAreaMetaEnum(),
       "couldn't init dynamic ship constants because of _minAbsorbPercenty"},
  };
  for (const auto& array : arraysRead) {
    if (!readEnumNumberArrayFromRegistry(this, array.field, array.by, registry, arrays, true, 0.0f)) {
      NETBASE_LOG(LogSevError, Log::Generic, "%s", array.failure);
      return false;
    }
  }
  return true;
}

// --- a ship's own constants ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMyCombatantConstants, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenDynamicMotionConstants, qenDynamicCombatConstants, qenShipTypeConstants))

void qenMyCombatantConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(myZoneConsts).construct();
  IG_F(mySailingMapConsts).construct();
  IG_F(combatConsts).construct();
  IG_F(motionConsts);
  IG_F(shipConstants);
  IG_F(name);
  IG_F(deedName).def("");
  IG_F(isSailingMap);
  IG_F(modifiedShipConstants);
}

void qenMyCombatantConstants::fillFieldList(qenSharedMeta* classData) {
  classData->removeField(k_motionConsts);
  qenSharedObject::fillFieldList(classData);
}

void qenMyCombatantConstants::setIsSailingMap(bool isSailingMap) {
  _isSailingMap = isSailingMap;
  qenDynamicMotionConstants* inUse = isSailingMap ? _mySailingMapConsts.get() : _myZoneConsts.get();
  if (inUse == _motionConsts.get()) return;
  _motionConsts = inUse;
  markDirty();
}

void qenMyCombatantConstants::initFields(qenShipTypeConstants* shipType, const char* deedName, bool isSailingMap) {
  _name = shipType ? shipType->getName() : "";
  _deedName = deedName;
  _shipConstants = shipType;
  setIsSailingMap(isSailingMap);
  if (shipType == nullptr) return;
  _myZoneConsts->reset(shipType->getDynamicMotionConstants());
  _myZoneConsts->markDirty();
  _mySailingMapConsts->reset(shipType->getDynamicSailingMapMotionConstants());
  _mySailingMapConsts->markDirty();
  // Left unmarked: a replica sees new combat values only with a later change of the block.
  _combatConsts->reset(shipType->getDynamicCombatConstants());
}

void qenMyCombatantConstants::initModifiedShipConstants(qenShipTypeConstants* shipType, const char* deedName,
                                                        const char* modifierString, bool isSailingMap,
                                                        bool reinitialize) {
  _modifiedShipConstants = nullptr;
  if (modifierString == nullptr || *modifierString == '\0') return;
  igSmartPointer<qenMyCombatantConstants> scratch = _instantiateRef();
  scratch->initFields(shipType, deedName, isSailingMap);
  qenModifierParams::applyModifiersToConstants(scratch.get(), modifierString, "Deed");
  igSmartPointer<qenShipTypeConstants> modified = qenShipTypeConstants::_instantiateRef();
  modified->setName(scratch->getName());
  modified->resetDynamicConstants(scratch.get());
  modified->setStaticConstants(shipType ? shipType->getStaticConstants() : nullptr);
  _modifiedShipConstants = modified;
  if (reinitialize) initFields(_modifiedShipConstants.get(), deedName, isSailingMap);
}

void qenMyCombatantConstants::init(qenShipTypeConstants* shipType, const char* deedName, const char* modifierString,
                                   bool isSailingMap) {
  initFields(shipType, deedName, isSailingMap);
  initModifiedShipConstants(shipType, deedName, modifierString, isSailingMap, true);
  markDirty();
}

void qenMyCombatantConstants::init(qenShipTypeConstants* shipType, const qenCombatantDeed* deed, bool isSailingMap) {
  if (deed == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::ShipInitialization, "Failed to init combatant constants because the deed is NULL");
    return;
  }
  init(shipType, deed->getName(), deed->getModifierString(), isSailingMap);
}

void qenMyCombatantConstants::initModifiedShipConstants(qenShipTypeConstants* shipType, const qenCombatantDeed* deed,
                                                        bool isSailingMap) {
  if (deed == nullptr) {
    _modifiedShipConstants = nullptr;
    return;
  }
  initModifiedShipConstants(shipType, deed->getName(), deed->getModifierString(), isSailingMap, false);
}

void qenMyCombatantConstants::setShipAttackMod(int32_t value) {
  _combatConsts->setAttackMod(value);
  _combatConsts->markDirty();
  _combatConsts->makeClean(false);
}

qenShipTypeConstants* qenMyCombatantConstants::getSharedConstants() const {
  return _modifiedShipConstants ? _modifiedShipConstants.get() : _shipConstants.get();
}

qenStaticCombatantConstants* qenMyCombatantConstants::getStaticConstants() const {
  return _shipConstants ? _shipConstants->getStaticConstants() : nullptr;
}

const char* qenMyCombatantConstants::getShipTypeFriendlyName() const {
  return _shipConstants ? _shipConstants->getShipTypeFriendlyName() : "";
}

float qenMyCombatantConstants::getDetectionRange() const { return _motionConsts->getDetectionRange(); }
float qenMyCombatantConstants::getDetectingRangeMult() const { return _motionConsts->getDetectingRangeMult(); }
float qenMyCombatantConstants::getDetectingRangeMod() const { return _motionConsts->getDetectingRangeMod(); }
float qenMyCombatantConstants::getInteractRangeMod() const { return _motionConsts->getInteractRangeMod(); }
float qenMyCombatantConstants::getDecelFactor() const { return _motionConsts->getDecelerationMult(); }
float qenMyCombatantConstants::getMinDeceleration() const { return _motionConsts->getMinDeceleration(); }
float qenMyCombatantConstants::getAngularDecelerationFactor() const { return _motionConsts->getAngularDecelMult(); }
float qenMyCombatantConstants::getMinAngularDeceleration() const { return _motionConsts->getMinAngularDecleration(); }
float qenMyCombatantConstants::getCloseHauledDirection() const { return _motionConsts->getCloseHauledDirection(); }
float qenMyCombatantConstants::getWindDirection(qenEnums::SAILPOINTS point) const {
  return _motionConsts->getWindDirection(point);
}
float qenMyCombatantConstants::getMaxWindForHeel() const { return _motionConsts->getMaxWindForHeel(); }
float qenMyCombatantConstants::getMaxVelocityEver() const { return _motionConsts->getMaxVelocityEver(); }
float qenMyCombatantConstants::getSpeedForWindAngle(float windCosine) const {
  return _motionConsts->getSpeedForWindAngle(windCosine);
}
float qenMyCombatantConstants::getMaxSpeedForWindAngle() const { return _motionConsts->getMaxSpeedForWindAngle(); }
float qenMyCombatantConstants::getMaxAngularVelocity() const { return _motionConsts->getMaxAngularVelocity(); }
float qenMyCombatantConstants::getMaxAngularVelocity(float speed) const {
  return _motionConsts->getMaxAngularVelocity(speed);
}
float qenMyCombatantConstants::getAngularDragCoeff() const { return _motionConsts->getAngularDragCoeff(); }
float qenMyCombatantConstants::getForwardDragCoeff() const { return _motionConsts->getForwardDragCoeff(); }
float qenMyCombatantConstants::getMaxVelocityForWind(float wind, float multiplier, float rudder, float value) const {
  return _motionConsts->getMaxVelocityForWind(wind, multiplier, rudder, value, _combatConsts->getDraftFullCm());
}
float qenMyCombatantConstants::getSidewaysDragCoeff() const {
  return getForwardDragCoeff() * getStaticConstants()->getSidewaysDragMult();
}
float qenMyCombatantConstants::getBackwardsDragCoeff() const {
  return getForwardDragCoeff() * getStaticConstants()->getBackwardDragMult();
}

int32_t qenMyCombatantConstants::getMaxCannonCount(int32_t batteryIndex) const {
  return _shipConstants ? _shipConstants->getMaxCannonCount(batteryIndex) : 0;
}

float qenMyCombatantConstants::getMaxIntegrity(qenEnums::RepairArea area) const {
  switch (area) {
    case qenEnums::REPAIR_AREA_HULL:
      return getMaxHullIntegrity();
    case qenEnums::REPAIR_AREA_SAILS:
      return getMaxSailIntegrity();
    case qenEnums::REPAIR_AREA_BATTERIES: {
      float sum = 0.0f;
      const int32_t count = getStaticConstants() ? getStaticConstants()->getBatteryCount() : 0;
      for (int32_t i = 0; i < count; ++i) sum += static_cast<float>(getMaxCannonCount(i));
      return sum;
    }
    default:
      return 0.0f;
  }
}

uint64_t qenMyCombatantConstants::insuranceValue() const {
  const qenEconomyConfig* economy = qenEconomyConfig::getInstance();
  if (economy == nullptr) return 0;
  const qenStaticCombatantConstants* statics = getStaticConstants();
  const float cost = statics ? static_cast<float>(statics->getMinProductionCost()) : 0.0f;
  const float product = economy->getGlobalShipInsuranceMult() * cost;
  const float value = std::floor(_combatConsts->getShipInsuranceMultiplier() * product + 0.5f);
  // A negative multiplier has no value to insure (and would not convert).
  return value > 0.0f ? static_cast<uint64_t>(value) : 0;
}

void qenMyCombatantConstants::postCreate() {
  setIsSailingMap(_isSailingMap);
  qenShipTypeConstants* shipType = qenCombatant::getConstantsByName(getName());
  _shipConstants = shipType;
  initModifiedShipConstants(shipType, qenCombatantDeed::findCombatantDeed(_deedName), _isSailingMap);
  qenSharedObject::postCreate();
}

void qenMyCombatantConstants::postUpdate() {
  setIsSailingMap(_isSailingMap);
  qenSharedObject::postUpdate();
}

}  // namespace Zez::Qen
