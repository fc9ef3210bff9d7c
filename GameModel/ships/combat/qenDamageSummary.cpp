#include "GameModel/ships/combat/qenDamageSummary.h"

#include <algorithm>

#include "GameModel/character/avatar/qenMotionConstants.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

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

}  // namespace Zez::Qen
