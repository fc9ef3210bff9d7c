#include "GameModel/ships/qenCombatPoolSummary.h"

#include <algorithm>
#include <cmath>

#include "NetBase/logger/Logger.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatPoolSummary, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenCombatPoolSummary)

IG_IMPLEMENT_CLASS(qenDamageSummary, GameModel, IG_ABSTRACT)
void qenDamageSummary::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(maxEnergy).def(0.0f);
  IG_F(energyRecoveryRateMult).def(1.0f);
}

IG_IMPLEMENT_CLASS(qenAvatarDamageSummary, GameModel, IG_CONCRETE)
void qenAvatarDamageSummary::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(life).def(0.0f);
  IG_F(maxLife).def(0.0f);
}

void qenAvatarDamageSummary::initialize(const qenDynamicAvatarCombatConstants* constants) {
  if (constants == nullptr) return;
  _maxLife = constants->getMaxAvatarLife();
  _life = _maxLife;
}

void qenAvatarDamageSummary::setIntegrity(qenEnums::DamageArea area, int, float value) {
  if (area != qenEnums::DAMAGE_AREA_AVATAR_LIFE) return;
  _life = std::clamp(value, 0.0f, std::max(_maxLife, 0.0f));
}

float qenAvatarDamageSummary::getIntegrity(qenEnums::DamageArea area, int) const {
  return area == qenEnums::DAMAGE_AREA_AVATAR_LIFE ? _life : 0.0f;
}

float qenAvatarDamageSummary::getMaxIntegrity(qenEnums::DamageArea area, int) const {
  return area == qenEnums::DAMAGE_AREA_AVATAR_LIFE ? _maxLife : 0.0f;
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
