#include "GameModel/ships/weapons/qenBattery.h"

#include <algorithm>
#include <cmath>

#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/skills/modifiers/qenModType.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBattery, GameModel, IG_CONCRETE,
                   IG_DEPENDS(qenBatteryPosition, qenCannonShotType, qenCombatPool, qenContainer,
                              qenMyCombatantConstants))

void qenBattery::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position).transient();
  IG_F(ammoType);
  IG_F(reloadPool).construct();
  IG_F(ammoSupply).transient();
  IG_F(damageSummary).transient();
  IG_F(combatantConstants).transient();
}

IG_IMPLEMENT_CLASS(qenBatteryList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattery))
IG_NO_FIELDS(qenBatteryList)

namespace battery {

float clampTo(float value, float low, float high) { return std::min(std::max(value, low), high); }

// 1 - remaining / length; a phase without length counts as done.
float phasePercent(const qenCannonType* type, float remaining, float length, const char* what) {
  if (type == nullptr) return 0.0f;
  if (length <= 0.0f) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "%s for %s is invalid: %f", what, type->getName(),
                static_cast<double>(length));
    return 1.0f;
  }
  return 1.0f - remaining / length;
}

}  // namespace battery

// --- set-up and identity --------------------------------------------------------------------------

void qenBattery::init(qenContainer* supply, qenCombatantDamageSummary* damageSummary,
                      qenMyCombatantConstants* constants) {
  _ammoSupply = supply;
  _damageSummary = damageSummary;
  _combatantConstants = constants;
  if (_reloadPool) _reloadPool->initialize(0, this);
}

void qenBattery::postCreate() {
  qenCombatPoolHandler::postCreate();
  if (_reloadPool) _reloadPool->setHandler(0, this);
}

void qenBattery::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenCombatPoolHandler::fillFieldList(classData);
  classData->removeField(k_ammoSupply);
  classData->removeField(k_damageSummary);
  classData->removeField(k_combatantConstants);
  // Shot types are static data every peer holds: the id travels, never the object.
  classData->setFieldAsChild(k_ammoType, false);
}

const char* qenBattery::getName() const {
  const char* name = _position ? _position->getDisplayName() : nullptr;
  return name ? name : "Unnamed Battery";
}

qenCannonType* qenBattery::getType() const {
  if (!_position) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "Tried to get type from a battery without a position.");
    return nullptr;
  }
  return _position->getCannonType();
}

int qenBattery::getMaxCannonCount() const { return _position ? _position->getMaxCannonCount() : 0; }

int qenBattery::getCannonCount() const {
  if (!_position || !_damageSummary) return 0;
  const float integrity = _damageSummary->getIntegrity(qenEnums::DAMAGE_AREA_BATTERIES, _position->getPosition());
  return static_cast<int>(std::ceil(integrity));
}

// --- reload pool ------------------------------------------------------------------------------------

float qenBattery::poolValue() const { return _reloadPool ? _reloadPool->getValue() : 0.0f; }

float qenBattery::getCombatPoolValue(int) const { return poolValue(); }

float qenBattery::getCombatPoolValuePct(int, bool full) const {
  return _reloadPool ? _reloadPool->getValuePct(full) : 0.0f;
}

void qenBattery::phases(float& single, float& last, float& aim) const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  single = type ? type->getSingleGunReload() : 0.0f;
  last = type ? type->getLastGunReload() : 0.0f;
  aim = type ? type->getAimTime() : 0.0f;
}

float qenBattery::getCombatPoolMaxValue(int, bool) const {
  float single = 0.0f, last = 0.0f, aim = 0.0f;
  phases(single, last, aim);
  return single + last + aim;
}

void qenBattery::setCombatPoolValue(int, float value) {
  if (_reloadPool) _reloadPool->setValue(value);
}

float qenBattery::adjustCombatPoolValue(int, float delta) {
  return _reloadPool ? _reloadPool->adjustValue(delta) : 0.0f;
}

void qenBattery::reCalibrateCombatPools() {
  if (_reloadPool) _reloadPool->reCalibrate();
}

void qenBattery::forceReload(float fractionDone) {
  setCombatPoolValue(0, getCombatPoolMaxValue(0, true) * (1.0f - fractionDone));
}

// --- reload state -------------------------------------------------------------------------------------

float qenBattery::getSingleReloadTimeRemaining() const {
  float single = 0.0f, last = 0.0f, aim = 0.0f;
  phases(single, last, aim);
  return battery::clampTo(poolValue() - aim - last, 0.0f, single);
}

float qenBattery::getLastReloadTimeRemaining() const {
  float single = 0.0f, last = 0.0f, aim = 0.0f;
  phases(single, last, aim);
  return battery::clampTo(poolValue() - aim, 0.0f, last);
}

float qenBattery::getAimTimeRemaining() const {
  float single = 0.0f, last = 0.0f, aim = 0.0f;
  phases(single, last, aim);
  return battery::clampTo(poolValue(), 0.0f, aim);
}

float qenBattery::getSingleGunPercent() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  return battery::phasePercent(type, getSingleReloadTimeRemaining(), type ? type->getSingleGunReload() : 0.0f,
                               "Single gun reload");
}

float qenBattery::getLastGunPercent() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  return battery::phasePercent(type, getLastReloadTimeRemaining(), type ? type->getLastGunReload() : 0.0f,
                               "last gun reload");
}

float qenBattery::getAimPercent() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  return battery::phasePercent(type, getAimTimeRemaining(), type ? type->getAimTime() : 0.0f, "aim time");
}

float qenBattery::getOverallPercent() const {
  if (_position == nullptr || _position->getCannonType() == nullptr) return 0.0f;
  const float total = getCombatPoolMaxValue(0, true);
  // A cycle without length is always complete.
  const float percent = total > 0.0f ? 1.0f - poolValue() / total : 1.0f;
  if (percent < 0.0f || percent > 1.0f) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "Invalid value %f for overall reload percent.",
                static_cast<double>(percent));
  }
  return percent;
}

qenEnums::CANNON_STATE qenBattery::getState() const {
  if (getSingleReloadTimeRemaining() > 0.0f) return qenEnums::CANNON_RELOAD_SINGLE;
  if (getLastReloadTimeRemaining() > 0.0f) return qenEnums::CANNON_RELOAD_ALL;
  if (getAimTimeRemaining() > 0.0f) return qenEnums::CANNON_AIM;
  return qenEnums::CANNON_READY;
}

int qenBattery::getReadyCount() const {
  const int cannons = getCannonCount();
  if (cannons <= 0) return 0;
  switch (getState()) {
    case qenEnums::CANNON_RELOAD_SINGLE:
      return 0;
    case qenEnums::CANNON_AIM:
      return cannons;
    default:
      return static_cast<int>(getLastGunPercent() * static_cast<float>(cannons - 1)) + 1;
  }
}

float qenBattery::getReloadMult() const {
  const qenCannonShotType* shot = getAmmoType();
  if (shot == nullptr) return 0.0f;
  if (!g_pCombatConfig) {
    NETBASE_LOG(LogSevWarning, Log::Batteries,
                "Battery trying to calculate reload multiplier with invalid combat config");
    return 1.0f;
  }
  const float ship = _combatantConstants && _combatantConstants->getCombatConsts()
                         ? _combatantConstants->getCombatConsts()->getReloadMult()
                         : 1.0f;
  return ship * shot->getReloadTimeMult() * g_pCombatConfig->getReloadMult();
}

// --- ammunition -----------------------------------------------------------------------------------------

qenCannonShotType* qenBattery::getAmmoType() const {
  if (_ammoType) return _ammoType.get();
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  return type ? type->getMagicShot() : nullptr;
}

void qenBattery::setAmmoType(qenCannonShotType* shot, bool reset) {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (shot != nullptr && ((type && shot == type->getMagicShot()) || !canLoadAmmo(shot->getShotTypeId()))) {
    shot = nullptr;
  }
  if (shot == _ammoType.get()) return;
  _ammoType = shot;
  if (reset) {
    const float maximum = getCombatPoolMaxValue(0, true);
    if (getState() == qenEnums::CANNON_RELOAD_SINGLE || maximum <= 0.0f) {
      forceReload(0.0f);
    } else {
      float single = 0.0f, last = 0.0f, aim = 0.0f;
      phases(single, last, aim);
      forceReload(single / maximum);
    }
  }
  markDirty();
  NETBASE_LOG(LogSevInfo, Log::Batteries, "qenBattery %d (position %d): Setting ammo to: %s", getLocalId(),
              _position ? static_cast<int>(_position->getPosition()) : -1,
              shot && shot->getName() ? shot->getName() : "MAGIC");
}

const qenInventoryUnit* qenBattery::findAmmo(int8_t shotTypeId) const {
  qenModManager* mods = qenModManager::getInstance();
  qenCannonShotType* shot = mods ? mods->getShotType(shotTypeId) : nullptr;
  if (shot == nullptr) return nullptr;
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (type == nullptr || shot->getGunStyle() != type->getGunStyle()) return nullptr;
  return _ammoSupply ? _ammoSupply->findByType(shot) : nullptr;
}

bool qenBattery::canLoadAmmo(int8_t shotTypeId) const { return shotTypeId == -1 || findAmmo(shotTypeId) != nullptr; }

int qenBattery::countAmmoAvailable() const {
  if (!_ammoSupply) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "qenBattery::ammoLoadAvailable(): _ammoSupply is NULL");
    return 0;
  }
  if (!_ammoType) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "qenBattery::ammoLoadAvailable(): _ammoType is NULL");
    return 0;
  }
  int total = 0;
  const igSmartPointer<qenInventoryUnitUnsharedList> units = _ammoSupply->getItems(_ammoType.get());
  for (int32_t i = 0; units && i < units->getCount(); ++i) total += units->get(i)->getCount();
  return total;
}

bool qenBattery::ammoLoadAvailable(int count) const { return !_ammoType || countAmmoAvailable() >= count; }

int qenBattery::consumeAmmo(bool& outOfAmmo, bool consume) {
  const int ready = getReadyCount();
  outOfAmmo = false;
  if (!_ammoSupply) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "No ship parent in qenBattery::consumeAmmo");
    return 0;
  }
  if (!_ammoType || !_ammoType->getConsumedOnUse() || !consume) return ready;
  const int shots = std::min(countAmmoAvailable(), ready);
  _ammoSupply->removeItemCount(CVolleyContainerFlogHelper(), _ammoType.get(), shots, false);
  if (!ammoLoadAvailable(getCannonCount())) {
    setAmmoType(nullptr, false);
    outOfAmmo = true;
  }
  return shots;
}

// --- ranges and modifiers ---------------------------------------------------------------------------------

float qenBattery::calculateMinRange() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (type == nullptr) return 0.0f;
  const qenCannonShotType* shot = getAmmoType();
  return static_cast<float>(type->getMinRangeM()) * 100.0f * (shot ? shot->getMinRangeMult() : 1.0f);
}

float qenBattery::calculateMidRange() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (type == nullptr) return 0.0f;
  const qenCannonShotType* shot = getAmmoType();
  return static_cast<float>(type->getMidRangeM()) * 100.0f * (shot ? shot->getMidRangeMult() : 1.0f);
}

float qenBattery::calculateMaxRange() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (type == nullptr) return 0.0f;
  const qenDynamicCombatConstants* ship = _combatantConstants ? _combatantConstants->getCombatConsts() : nullptr;
  const qenCannonShotType* shot = getAmmoType();
  float range =
      static_cast<float>(type->getMaxRangeM()) * 100.0f + (ship ? ship->getCannonMaxRangeMod() * 100.0f : 0.0f);
  if (shot) range *= shot->getMaxRangeMult();
  return range * (ship ? ship->getCannonMaxRangeMult() : 1.0f);
}

int qenBattery::getRangeAttackMod(float range, int shortMod, int midMod, int longMod) const {
  const qenCannonShotType* shot = getAmmoType();
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (shot == nullptr || type == nullptr) return 0;
  const float minimum = calculateMinRange();
  const float middle = calculateMidRange();
  const float maximum = calculateMaxRange();
  if (minimum > middle || middle > maximum) {
    NETBASE_LOG(LogSevAssert, Log::Batteries,
                "Mid range is out of bounds for cannon type %s.  Min: %.2f, Mid: %.2f, Max: %.2f", type->getName(),
                static_cast<double>(minimum), static_cast<double>(middle), static_cast<double>(maximum));
  }
  range = battery::clampTo(range, minimum, maximum);
  const int minMod = type->getMinRangeAttackMod() + shot->getMinRangeAttackMod() + shortMod;
  const int midModTotal = type->getMidRangeAttackMod() + shot->getMidRangeAttackMod() + midMod;
  const int maxMod = type->getMaxRangeAttackMod() + shot->getMaxRangeAttackMod() + longMod;
  if (!(maxMod <= midModTotal && midModTotal <= minMod)) {
    NETBASE_LOG(LogSevAssert, Log::Batteries, "Mid range attack mod is out of bounds!!");
  }
  // A band without width has only its near end.
  if (maximum - minimum <= 0.0f) return minMod;
  const float p = (range - minimum) / (maximum - minimum);
  if (p < 0.0f || p > 1.0f) NETBASE_LOG(LogSevAssert, Log::Batteries, "Range percent is somehow out of bounds.");
  // The mid point as a share of the maximum range, not measured from the minimum.
  const float m = middle / maximum;
  float value = 0.0f;
  if (p <= m) {
    value = m > 0.0f ? static_cast<float>(minMod) + static_cast<float>(midModTotal - minMod) * (p / m)
                     : static_cast<float>(midModTotal);
  } else {
    value = m < 1.0f
                ? static_cast<float>(midModTotal) + static_cast<float>(maxMod - midModTotal) * ((p - m) / (1.0f - m))
                : static_cast<float>(maxMod);
  }
  return static_cast<int>(std::roundf(value));
}

int qenBattery::getAimAttackMod() const {
  if (!g_pCombatConfig) return 0;
  return static_cast<int>(getAimPercent() * static_cast<float>(g_pCombatConfig->getAimTimeBonus()));
}

int qenBattery::getTrackingAttackMod() const {
  const qenDynamicCombatConstants* ship = _combatantConstants ? _combatantConstants->getCombatConsts() : nullptr;
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  return (ship ? ship->getTrackingAttackMod() : 0) + (type ? type->getTrackingAttackMod() : 0);
}

void qenBattery::getDamageRange(float& high, float& low) const {
  high = 0.0f;
  low = 0.0f;
  const qenCannonShotType* shot = getAmmoType();
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  if (shot == nullptr || type == nullptr) return;
  float maxMult = 1.0f, minMult = 1.0f;
  switch (shot->getAimTarget()) {
    case qenEnums::AIM_HULL:
      maxMult = shot->getMaxArmorMult();
      minMult = shot->getMinArmorMult();
      break;
    case qenEnums::AIM_CREW:
      maxMult = shot->getMaxCrewMult();
      minMult = shot->getMinCrewMult();
      break;
    case qenEnums::AIM_SAILS:
      maxMult = shot->getMaxMastMult();
      minMult = shot->getMinMastMult();
      break;
    default:
      break;
  }
  high = type->getDamage() * maxMult;
  low = type->getDamage() * minMult;
}

float qenBattery::getThrowWeight() const {
  const qenCannonType* type = _position ? _position->getCannonType() : nullptr;
  return type ? type->getShotWeight() * static_cast<float>(getCannonCount()) : 0.0f;
}

}  // namespace Zez::Qen
