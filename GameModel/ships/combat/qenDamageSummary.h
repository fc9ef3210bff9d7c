#pragma once
// The damage summary whose energy values pool 0 of a controlled object reads, and the avatar's
// damage summary. The constants and the combat configuration come along for their readers.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"

namespace Zez::Qen {

// The integrity of an object's damageable locations; here only the energy values its owner's
// pool 0 reads.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenDamageSummary : public qenTimestampedSharedObject {
  IG_DECLARE_CLASS(qenDamageSummary, qenTimestampedSharedObject)

 public:
  IG_FIELD(float, maxEnergy);
  IG_FIELD(float, energyRecoveryRateMult);

  IG_GETSET(maxEnergy, MaxEnergy)
  IG_GETSET(energyRecoveryRateMult, EnergyRecoveryRateMult)

  virtual float getIntegrity(qenEnums::DamageArea, int) const { return 0.0f; }
  virtual float getMaxIntegrity(qenEnums::DamageArea, int) const { return 0.0f; }
};

class qenDynamicAvatarCombatConstants;

// An avatar's damage: its life, whose maximum comes from its combat constants.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarDamageSummary : public qenDamageSummary {
  IG_DECLARE_CLASS(qenAvatarDamageSummary, qenDamageSummary)

 public:
  IG_FIELD(float, life);
  IG_FIELD(float, maxLife);

  IG_GET(life, Life)
  IG_GET(maxLife, MaxLife)
  // Not held: the avatar owns its constants and outlives its summary's use of them.
  void setCombatConstants(qenDynamicAvatarCombatConstants* constants) { m_combatConstants = constants; }
  qenDynamicAvatarCombatConstants* getCombatConstants() const { return m_combatConstants; }

  // Full life at the constants' maximum; none keeps the values.
  void initialize(const qenDynamicAvatarCombatConstants* constants);
  // Avatars have one damageable location; the count is kept for the ship's form of the call.
  void updateIntegrityCount(int) {}
  // Only DAMAGE_AREA_AVATAR_LIFE is held; the value is kept between 0 and the maximum.
  void setIntegrity(qenEnums::DamageArea area, int index, float value);
  float getIntegrity(qenEnums::DamageArea area, int index) const override;
  float getMaxIntegrity(qenEnums::DamageArea area, int index) const override;

 private:
  qenDynamicAvatarCombatConstants* m_combatConstants = nullptr;
};

}  // namespace Zez::Qen
