#pragma once
// Combat records a controlled object carries: the summary of its combat pools and the constants
// it fights with, both replicated with it; the damage summary whose energy values pool 0 reads.
// The process's combat configuration is in ships/combat.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenEnumsCombat.h"
#include "GameModel/frame/qenTimestampedSharedObject.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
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

// A ship's own combat values. Here: what the attack, hit and grapple chances read; the other
// values and their reading from the ship type come with the constants' own subsystem.
class qenDynamicCombatConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenDynamicCombatConstants, qenSharedObject)

 public:
  IG_FIELD(int32_t, grapplingAttackMod);
  IG_FIELD(int32_t, grapplingDefenseMod);
  IG_FIELD(int32_t, attackMod);
  IG_FIELD(int32_t, defenseModSails);
  IG_FIELD(int32_t, defenseModCrew);
  IG_FIELD(int32_t, defenseModBow);
  IG_FIELD(int32_t, defenseModStern);
  IG_FIELD(int32_t, defenseModSide);
  IG_FIELD_ARRAY(float, accuracyAimMods, 3);
  IG_FIELD(float, accuracyShortRangeMod);
  IG_FIELD(float, accuracyMidRangeMod);
  IG_FIELD(float, accuracyLongRangeMod);

  IG_GETSET(grapplingAttackMod, GrapplingAttackMod)
  IG_GETSET(grapplingDefenseMod, GrapplingDefenseMod)
  IG_GETSET(attackMod, AttackMod)
  IG_GETSET(defenseModSails, DefenseModSails)
  IG_GETSET(defenseModCrew, DefenseModCrew)
  IG_GETSET(defenseModBow, DefenseModBow)
  IG_GETSET(defenseModStern, DefenseModStern)
  IG_GETSET(defenseModSide, DefenseModSide)
  IG_GETSET(accuracyShortRangeMod, AccuracyShortRangeMod)
  IG_GETSET(accuracyMidRangeMod, AccuracyMidRangeMod)
  IG_GETSET(accuracyLongRangeMod, AccuracyLongRangeMod)
  void setAccuracyAimMod(int aim, float value) {
    if (aim >= 0 && aim < 3) _accuracyAimMods[aim] = value;
  }

  // The addend of the aim (0 to 2); any other aim logs and gives 0.
  float getAccuracyAimMod(qenEnums::AIM_TARGET aim) const;
  // The defence modifier of the area; an area without one logs and gives 0.
  int getDefenseMod(qenEnums::DamageArea area) const;
};

class qenMyCombatantConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenMyCombatantConstants, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenDynamicCombatConstants>, combatConsts);
  IG_GETSET(combatConsts, CombatConsts)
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
