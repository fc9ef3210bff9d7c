// The chance of a broadside hitting and of a grapple taking hold, computed alike by server and
// client from the character, the current encounter, the battery and both ships. Every
// contribution is logged so that a designer can follow one shot.
#include <cmath>

#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/ships/combat/qenCombatConfig.h"
#include "GameModel/ships/config/qenShipConfiguration.h"
#include "GameModel/ships/combat/qenCombatPoolSummary.h"
#include "GameModel/ships/combat/qenDamageSummary.h"
#include "GameModel/ships/views/qenCombatantView.h"
#include "GameModel/ships/views/qenFortView.h"
#include "GameModel/ships/views/qenOSShipView.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/NetUtil.h"

namespace Zez::Qen {

namespace combatChances {

const char* nameOf(const qenZoneObject* object) { return object ? object->getDisplayName() : ""; }

const char* enumName(igMetaEnum* meta, int value) {
  const char* name = meta ? meta->getEnumName(value) : nullptr;
  return name ? name : "";
}

// The ship's own combat values; none without constants.
const qenDynamicCombatConstants* combatConstantsOf(const qenCombatantView* view) {
  const qenMyCombatantConstants* constants = view ? view->getMyCombatantConstants() : nullptr;
  return constants ? constants->getCombatConsts() : nullptr;
}

// Without a combat configuration every bound and defence value is the neutral 0.
int defenseValue(qenEnums::DamageArea area) { return g_pCombatConfig ? g_pCombatConfig->getDefenseValue(area) : 0; }

int clampPercent(int chance) {
  if (chance <= 0) return 0;
  if (chance > 100) return 100;
  return chance;
}

// The part of the grapple chance two players keep for the angle between their headings:
// parallel and opposite keep all, right angles 0.217. A heading of zero length has no angle and
// counts as parallel.
float headingFactor(const igVec2f& a, const igVec2f& b) {
  const float lengths = a.length() * b.length();
  float theta = 0.0f;
  if (lengths > 0.0f) {
    float c = a.dot(b) / lengths;
    if (c > 1.0f) c = 1.0f;
    if (c < -1.0f) c = -1.0f;
    theta = std::acos(c) * 57.29578f;
    if (theta > 90.0f) theta = 180.0f - theta;
  }
  return 1.0f - (theta * theta * 0.00008f + theta * 0.0015f);
}

}  // namespace combatChances

int qenCharacter::getCharacterAttackMod(qenEnums::AIM_TARGET aim) const {
  switch (aim) {
    case qenEnums::AIM_HULL:
      return _baseAttackMod + _hullAttackMod;
    case qenEnums::AIM_CREW:
      return _baseAttackMod + _crewAttackMod;
    case qenEnums::AIM_SAILS:
      return _baseAttackMod + _sailAttackMod;
    default:
      return _baseAttackMod;
  }
}

int qenCharacter::calculateAttackMod(const qenCombatantView* attacker, const qenCombatantView* target, int batteryIndex,
                                     qenEnums::DamageArea* area, qenEnums::FIRING_ARC* arc, float* range) const {
  using namespace combatChances;
  const qenBattery* battery = attacker ? attacker->getBattery(batteryIndex) : nullptr;
  if (battery == nullptr || target == nullptr) return 0;

  const qenCannonShotType* shot = battery->getAmmoType();
  const qenEnums::AIM_TARGET aim = shot ? shot->_aimTarget : qenEnums::AIMLESS;
  const qenEnums::FIRING_ARC firingArc = attacker->getTargetArc(target);
  const float distance = attacker->getDistance2d(target);
  if (arc) *arc = firingArc;
  if (area) *area = qenShipConfiguration::getDamageArea(aim, firingArc);
  if (range) *range = distance;

  const char* batteryName = battery->getName();
  NETBASE_LOG(
      LogSevInfo, Log::Combat_Totals,
      "Getting the attack mod for %s against %s, using battery %s(%d), firing at %s (%s) at a range of %.2f meters.",
      nameOf(attacker), nameOf(target), batteryName ? batteryName : "", batteryIndex,
      enumName(qenEnums::getAIM_TARGETMetaEnum(), aim), enumName(qenEnums::getFIRING_ARCMetaEnum(), firingArc),
      static_cast<double>(distance / 100.0f));

  int total = getCharacterAttackMod(aim);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Character Mod)", total);

  if (const qenEncounter* encounter = qenEncounter::getInstance()) {
    const int encounterMod = encounter->getConfig() ? encounter->getConfig()->getEncounterAttackMod() : 0;
    total += encounterMod;
    NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Encounter Mod)", encounterMod);
    const int visibilityMod = encounter->getVisibilityAttackMod();
    total += visibilityMod;
    NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Visibility Mod)", visibilityMod);
  } else {
    NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "??? (Encounter Mod)");
    NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "??? (Visibility Mod)");
  }

  const qenDynamicCombatConstants* own = combatConstantsOf(attacker);
  const int rangeMod = battery->getRangeAttackMod(distance, own ? static_cast<int>(own->getAccuracyShortRangeMod()) : 0,
                                                  own ? static_cast<int>(own->getAccuracyMidRangeMod()) : 0,
                                                  own ? static_cast<int>(own->getAccuracyLongRangeMod()) : 0);
  total += rangeMod;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Range Mod)", rangeMod);

  const int aimMod = battery->getAimAttackMod();
  total += aimMod;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Aim Mod)", aimMod);

  const int shipAimMod = own ? static_cast<int>(own->getAccuracyAimMod(aim)) : 0;
  total += shipAimMod;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Ship Aim Type Mod)", shipAimMod);

  const int shipMod = own ? own->getAttackMod() : 0;
  total += shipMod;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Attacking Ship Mod)", shipMod);

  const int sizeMod = target->getSizeAttackMod();
  total += sizeMod;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Target Size Mod)", sizeMod);

  const int sailMod = g_pCombatConfig ? g_pCombatConfig->getTargetAttackMod(aim, target->getSailConstant()) : 0;
  total += sailMod;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Sail State Mod)", sailMod);

  // Movement can only lower the total.
  const int attackerMovement = attacker->getSourceMovementAttackMod();
  const int targetMovement = attacker->getTargetMovementAttackMod(target, batteryIndex, distance);
  const int trackingMovement = battery->getTrackingAttackMod();
  const int movement = attackerMovement + targetMovement + trackingMovement;
  const int movementAdded = movement <= 0 ? movement : 0;
  total += movementAdded;
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "%d (Total Movement Mod)", movementAdded);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "-- %d (Attacker Movement Mod)", attackerMovement);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "-- %d (Target Movement Mod)", targetMovement);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "-- %d (Tracking Movement Mod)", trackingMovement);
  NETBASE_LOG(LogSevInfo, Log::Combat_Totals, "Total Attack Mod: %d", total);
  return total;
}

int qenCharacter::getHitChance(const qenCombatantView* attacker, const qenCombatantView* target,
                               int batteryIndex) const {
  // A ship cannot hit with a battery it does not have.
  if (attacker == nullptr || target == nullptr || attacker->getBattery(batteryIndex) == nullptr) return 0;
  qenEnums::DamageArea area = qenEnums::DAMAGE_AREA_UNKNOWN;
  qenEnums::FIRING_ARC arc = qenEnums::NO_ARC;
  float range = 0.0f;
  const int attack = calculateAttackMod(attacker, target, batteryIndex, &area, &arc, &range);
  const qenDynamicCombatConstants* defender = combatChances::combatConstantsOf(target);
  const int chance = attack + 100 - combatChances::defenseValue(area) - (defender ? defender->getDefenseMod(area) : 0);
  return combatChances::clampPercent(chance);
}

int qenCharacter::calculateOffensiveGrapplingMod(const qenCombatantView* attacker,
                                                 const qenCombatantView* target) const {
  using namespace combatChances;
  NETBASE_LOG(LogSevInfo, Log::Grappling, "Getting the offensive grappling mod for %s against %s.", nameOf(attacker),
              nameOf(target));
  if (attacker == nullptr) return 0;
  const qenDynamicCombatConstants* own = combatConstantsOf(attacker);
  const int shipMod = own ? own->getGrapplingAttackMod() : 0;
  NETBASE_LOG(LogSevInfo, Log::Grappling, "%d (Offensive Ship Mod)", shipMod);
  const int speedMod = attacker->getRelativeMovementGrapplingMod(target);
  NETBASE_LOG(LogSevInfo, Log::Grappling, "%d (Relative Speed Mod)", speedMod);
  const int massMod = attacker->getMassRatioGrapplingMod(target);
  NETBASE_LOG(LogSevInfo, Log::Grappling, "%d (Relative Mass Mod)", massMod);
  return shipMod + speedMod + massMod;
}

int qenCharacter::calculateDefensiveGrapplingMod(const qenCombatantView* attacker,
                                                 const qenCombatantView* target) const {
  using namespace combatChances;
  NETBASE_LOG(LogSevInfo, Log::Grappling, "Getting the defensive grappling mod for %s against %s.", nameOf(target),
              nameOf(attacker));
  if (target == nullptr) return 0;
  const qenDynamicCombatConstants* own = combatConstantsOf(target);
  const int shipMod = own ? own->getGrapplingDefenseMod() : 0;
  NETBASE_LOG(LogSevInfo, Log::Grappling, "%d (Defensive Ship Mod)", shipMod);
  const int movementMod = target->getDefenderMovementGrapplingMod();
  NETBASE_LOG(LogSevInfo, Log::Grappling, "%d (Defensive Movement Mod)", movementMod);
  return shipMod + movementMod;
}

int qenCharacter::getGrappleChance(const qenCombatantView* attacker, const qenCombatantView* target) const {
  if (attacker == nullptr || target == nullptr) return 0;
  const int offence = calculateOffensiveGrapplingMod(attacker, target);
  const int defence = calculateDefensiveGrapplingMod(attacker, target);
  int chance = combatChances::clampPercent(offence + 100 - defence);

  int required = 0;
  int alwaysSucceeds = 100;
  if (attacker->isPlayer() && target->isPlayer()) {
    if (qenShipView::dynamicCast(target)) {
      const float factor = combatChances::headingFactor(attacker->getDirection2d(), target->getDirection2d());
      chance = static_cast<int>(roundf(factor * static_cast<float>(chance)));
    }
    if (g_pCombatConfig) {
      required = g_pCombatConfig->getGrappling_RequiredChancePVP();
      alwaysSucceeds = g_pCombatConfig->getGrappling_AlwaysSucceedChancePVP();
    }
  } else if (g_pCombatConfig) {
    required = g_pCombatConfig->getGrappling_RequiredChance();
    alwaysSucceeds = g_pCombatConfig->getGrappling_AlwaysSucceedChance();
  }
  if (chance < required) return 0;
  if (chance > alwaysSucceeds) return 100;
  return chance;
}

}  // namespace Zez::Qen
