#include "GameModel/ships/combat/qenCombatConfig.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igSmartPointer<qenCombatConfig> g_pCombatConfig;

IG_IMPLEMENT_CLASS(qenCombatConfig, GameModel, IG_CONCRETE)
void qenCombatConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(inCombatSearchRadius2).def(0.0f);
  IG_F(baseDefenseSails);
  IG_F(baseDefenseCrew);
  IG_F(baseDefenseBow);
  IG_F(baseDefenseStern);
  IG_F(baseDefenseSide);
  IG_F(mod_Sails_Battle);
  IG_F(mod_Sails_Furled);
  IG_F(grappling_RequiredChance).def(0);
  IG_F(grappling_AlwaysSucceedChance).def(75);
  IG_F(grappling_RequiredChancePVP).def(0);
  IG_F(grappling_AlwaysSucceedChancePVP).def(100);
  IG_F(energyRecoveryRate).def(0.1f);
  IG_F(maxEnergy).def(100.0f);
}

int qenCombatConfig::getTargetAttackMod(qenEnums::AIM_TARGET aim, qenEnums::SAIL_TYPE sailState) const {
  if (aim != qenEnums::AIM_SAILS) return 0;
  if (sailState == qenEnums::NO_SAIL) return _mod_Sails_Furled;
  if (sailState == qenEnums::BATTLE_SAIL) return _mod_Sails_Battle;
  return 0;
}

int32_t qenDefenseForArea(const qenDefenseByArea& values, qenEnums::DamageArea area) {
  switch (area) {
    case qenEnums::DAMAGE_AREA_HULL_PORT:
    case qenEnums::DAMAGE_AREA_HULL_STARBOARD:
      return values.side;
    case qenEnums::DAMAGE_AREA_HULL_BOW:
      return values.bow;
    case qenEnums::DAMAGE_AREA_HULL_STERN:
      return values.stern;
    case qenEnums::DAMAGE_AREA_MAST_BOWSPRIT:
    case qenEnums::DAMAGE_AREA_MAST_FOREMAST:
    case qenEnums::DAMAGE_AREA_MAST_MAINMAST:
    case qenEnums::DAMAGE_AREA_MAST_MIZZENMAST:
    case qenEnums::DAMAGE_AREA_UNKNOWN_MAST:
      return values.sails;
    case qenEnums::DAMAGE_AREA_CREW:
      return values.crew;
    default: {
      const char* name = qenEnums::getDamageAreaMetaEnum()->getEnumName(area);
      NETBASE_LOG(LogSevError, Log::Combat_Totals, "Trying to get a defense value for an invalid target - %s.",
                  name ? name : "");
      return 0;
    }
  }
}

int qenCombatConfig::getDefenseValue(qenEnums::DamageArea area) const {
  const int value = qenDefenseForArea(
      {_baseDefenseSide, _baseDefenseBow, _baseDefenseStern, _baseDefenseSails, _baseDefenseCrew}, area);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "Defense Value: %d", value);
  return value;
}

}  // namespace Zez::Qen
