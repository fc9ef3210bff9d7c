#pragma once
// Combat records a controlled object carries: the summary of its combat pools and (through the
// include) the constants it fights with, both replicated with it; the damage summary whose energy
// values pool 0 reads. The process's combat configuration is in ships/combat.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "ModelBase/shared/qenCombatPoolHandler.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// The pools of one handler. Until the pools themselves exist, each value is a plain number kept
// between 0 and the handler's maximum, without recovery over time.
class qenCombatPoolSummary : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatPoolSummary, qenSharedObject)

 public:
  // Binds `count` pools to the handler, each at the handler's start value.
  void initialize(qenCombatPoolHandler* handler, int count, bool addToDatabase);
  int getPoolCount() const { return static_cast<int>(m_values.size()); }
  // Indexes outside the pools answer 0 and change nothing.
  float getPoolValue(int index) const;
  float getPoolValuePct(int index, bool full) const;
  void setPoolValue(int index, float value);
  // The change actually applied.
  float adjustPoolValue(int index, float delta);
  void reCalibratePools();

 private:
  float maxOf(int index, bool full) const;

  qenCombatPoolHandler* m_handler = nullptr;  // borrowed: the handler owns the summary
  std::vector<float> m_values;
};

// The integrity of an object's damageable locations; here only the energy values its owner's
// pool 0 reads.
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


}  // namespace Zez::Qen
