#include "GameModel/ships/qenCombatPoolSummary.h"

#include <algorithm>
#include <cmath>

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace combatPoolSummary {
const char* areaName(qenEnums::DamageArea area) {
  const char* name = qenEnums::getDamageAreaMetaEnum()->getEnumName(area);
  return name ? name : "";
}
}  // namespace combatPoolSummary

IG_IMPLEMENT_CLASS(qenCombatPoolSummary, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCombatPoolSummary)

IG_IMPLEMENT_CLASS(qenDynamicCombatConstants, GameModel, IG_CONCRETE)
void qenDynamicCombatConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(grapplingAttackMod);
  IG_F(grapplingDefenseMod);
  IG_F(attackMod);
  IG_F(defenseModSails);
  IG_F(defenseModCrew);
  IG_F(defenseModBow);
  IG_F(defenseModStern);
  IG_F(defenseModSide);
  IG_F(accuracyAimMods);
  IG_F(accuracyShortRangeMod).def(0.0f);
  IG_F(accuracyMidRangeMod).def(0.0f);
  IG_F(accuracyLongRangeMod).def(0.0f);
}

float qenDynamicCombatConstants::getAccuracyAimMod(qenEnums::AIM_TARGET aim) const {
  // Compared as unsigned, so AIMLESS is out of range too.
  if (static_cast<unsigned>(aim) >= 3u) {
    NETBASE_LOG(LogSevAssert, Log::Combat_Totals,
                "Invalid target type in qenDynamicCombatConstants::getAccuracyAimMult())");
    return 0.0f;
  }
  return _accuracyAimMods[aim];
}

int qenDynamicCombatConstants::getDefenseMod(qenEnums::DamageArea area) const {
  int value = 0;
  switch (area) {
    case qenEnums::DAMAGE_AREA_HULL_PORT:
    case qenEnums::DAMAGE_AREA_HULL_STARBOARD:
      value = _defenseModSide;
      break;
    case qenEnums::DAMAGE_AREA_HULL_BOW:
      value = _defenseModBow;
      break;
    case qenEnums::DAMAGE_AREA_HULL_STERN:
      value = _defenseModStern;
      break;
    case qenEnums::DAMAGE_AREA_MAST_BOWSPRIT:
    case qenEnums::DAMAGE_AREA_MAST_FOREMAST:
    case qenEnums::DAMAGE_AREA_MAST_MAINMAST:
    case qenEnums::DAMAGE_AREA_MAST_MIZZENMAST:
    case qenEnums::DAMAGE_AREA_UNKNOWN_MAST:
      value = _defenseModSails;
      break;
    case qenEnums::DAMAGE_AREA_CREW:
      value = _defenseModCrew;
      break;
    default:
      NETBASE_LOG(LogSevError, Log::Combat_Totals, "Trying to get a defense value for an invalid target - %s.",
                  combatPoolSummary::areaName(area));
      break;
  }
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "Defense Mod: %d", value);
  return value;
}

IG_IMPLEMENT_CLASS(qenMyCombatantConstants, GameModel, IG_CONCRETE, IG_DEPENDS(qenDynamicCombatConstants))
void qenMyCombatantConstants::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(combatConsts).construct();
}

IG_IMPLEMENT_CLASS(qenDamageSummary, GameModel, IG_ABSTRACT)
void qenDamageSummary::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxEnergy).def(0.0f);
  IG_F(energyRecoveryRateMult).def(1.0f);
}

void qenCombatPoolSummary::initialize(qenCombatPoolHandler* handler, int count, bool) {
  m_handler = handler;
  m_values.assign(static_cast<size_t>(std::max(count, 0)), 0.0f);
  for (int i = 0; i < count; ++i) setPoolValue(i, handler != nullptr ? handler->getCombatPoolStartValue(i) : 0.0f);
  markDirty();
}

float qenCombatPoolSummary::maxOf(int index, bool full) const {
  return m_handler != nullptr ? m_handler->getCombatPoolMaxValue(index, full) : 0.0f;
}

float qenCombatPoolSummary::getPoolValue(int index) const {
  if (index < 0 || index >= getPoolCount()) return 0.0f;
  return std::min(m_values[static_cast<size_t>(index)], maxOf(index, false));
}

float qenCombatPoolSummary::getPoolValuePct(int index, bool full) const {
  if (index < 0 || index >= getPoolCount()) return 0.0f;
  const float maximum = maxOf(index, full);
  return std::fabs(maximum) <= 5e-7f ? 0.0f : getPoolValue(index) / maximum;
}

void qenCombatPoolSummary::setPoolValue(int index, float value) {
  if (index < 0 || index >= getPoolCount()) return;
  // A NaN clamps to 0 rather than poisoning the pool.
  const float clamped = std::min(value >= 0.0f ? value : 0.0f, maxOf(index, false));
  float& stored = m_values[static_cast<size_t>(index)];
  if (stored == clamped) return;
  stored = clamped;
  markDirty();
}

float qenCombatPoolSummary::adjustPoolValue(int index, float delta) {
  if (index < 0 || index >= getPoolCount()) return 0.0f;
  const float old = getPoolValue(index);
  setPoolValue(index, old + delta);
  return getPoolValue(index) - old;
}

void qenCombatPoolSummary::reCalibratePools() {
  for (int i = 0; i < getPoolCount(); ++i) setPoolValue(i, getPoolValue(i));
}

}  // namespace Zez::Qen
