#pragma once
// Combat records a controlled object carries: the summary of its combat pools and the constants
// it fights with, both replicated with it.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCombatPoolSummary : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatPoolSummary, qenSharedObject)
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

}  // namespace Zez::Qen
