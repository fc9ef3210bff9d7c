#pragma once
// The shared record of naval combat tuning. Here: the in-combat search radius, the defence
// values, the sail-state attack modifiers, the grappling bounds and the energy pool values that
// controlled objects and the chances read, in the record's order; the rest of the record, its
// reading and its packed form come with the combat configuration's own subsystem.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnumsCombat.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCombatConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenCombatConfig, qenConfiguration)

 public:
  IG_FIELD(float, inCombatSearchRadius2);
  IG_FIELD(int32_t, baseDefenseSails);
  IG_FIELD(int32_t, baseDefenseCrew);
  IG_FIELD(int32_t, baseDefenseBow);
  IG_FIELD(int32_t, baseDefenseStern);
  IG_FIELD(int32_t, baseDefenseSide);
  IG_FIELD(int32_t, mod_Sails_Battle);
  IG_FIELD(int32_t, mod_Sails_Furled);
  IG_FIELD(int32_t, grappling_RequiredChance);
  IG_FIELD(int32_t, grappling_AlwaysSucceedChance);
  IG_FIELD(int32_t, grappling_RequiredChancePVP);
  IG_FIELD(int32_t, grappling_AlwaysSucceedChancePVP);
  IG_FIELD(float, energyRecoveryRate);
  IG_FIELD(float, maxEnergy);

  IG_GETSET(inCombatSearchRadius2, InCombatSearchRadius2)
  IG_GETSET(energyRecoveryRate, EnergyRecoveryRate)
  IG_GETSET(maxEnergy, MaxEnergy)
  IG_GETSET(baseDefenseSide, BaseDefenseSide)
  IG_GETSET(baseDefenseBow, BaseDefenseBow)
  IG_GETSET(baseDefenseStern, BaseDefenseStern)
  IG_GETSET(baseDefenseSails, BaseDefenseSails)
  IG_GETSET(baseDefenseCrew, BaseDefenseCrew)
  IG_GETSET(mod_Sails_Furled, Mod_Sails_Furled)
  IG_GETSET(mod_Sails_Battle, Mod_Sails_Battle)
  IG_GETSET(grappling_RequiredChance, Grappling_RequiredChance)
  IG_GETSET(grappling_AlwaysSucceedChance, Grappling_AlwaysSucceedChance)
  IG_GETSET(grappling_RequiredChancePVP, Grappling_RequiredChancePVP)
  IG_GETSET(grappling_AlwaysSucceedChancePVP, Grappling_AlwaysSucceedChancePVP)

  // For sails: furled and battle sails have their modifiers; every other combination 0.
  int getTargetAttackMod(qenEnums::AIM_TARGET aim, qenEnums::SAIL_TYPE sailState) const;
  // The base defence of the area; an area without one logs and gives 0.
  int getDefenseValue(qenEnums::DamageArea area) const;
};

// None until a configuration is installed.
extern igSmartPointer<qenCombatConfig> g_pCombatConfig;

// The defence values of the five defended parts, in the order the area look-up names them.
struct qenDefenseByArea {
  int32_t side, bow, stern, sails, crew;
};
// The value of the area's part; an area without one logs the invalid target on "Combat_Totals"
// and gives 0. The caller logs the value it answers.
int32_t qenDefenseForArea(const qenDefenseByArea& values, qenEnums::DamageArea area);

}  // namespace Zez::Qen
