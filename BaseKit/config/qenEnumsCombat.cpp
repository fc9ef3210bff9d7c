#include "BaseKit/config/qenEnumsCombat.h"

#include <cstddef>

#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen::qenEnums {

namespace {
template <size_t N>
igMetaEnum* makeCombatEnumsMetaEnum(const char* name, const char* const (&names)[N],
                                    const int32_t (&values)[N]) {
  return igMetaEnum::createMetaEnum(name, names, values, static_cast<int32_t>(N));
}
}  // namespace

igMetaEnum* getFIRING_ARCMetaEnum() {
  static const char* const names[] = {
      "NO_ARC", "PORT", "STARBOARD", "FORE", "AFT", "FIRING_ARC_MAX"};
  static const int32_t values[] = {
      NO_ARC, PORT, STARBOARD, FORE, AFT, FIRING_ARC_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("FIRING_ARC", names, values);
  return metaEnum;
}

igMetaEnum* getDECKMetaEnum() {
  static const char* const names[] = {
      "NODECK", "TOPDECK", "UPPERGUNDECK", "MIDGUNDECK", "GUNDECK", "MAX_DECKS"};
  static const int32_t values[] = {
      NODECK, TOPDECK, UPPERGUNDECK, MIDGUNDECK, GUNDECK, MAX_DECKS};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("DECK", names, values);
  return metaEnum;
}

igMetaEnum* getGUNSTYLEMetaEnum() {
  static const char* const names[] = {
      "NO_GUNSTYLE", "CANNON", "SWIVEL", "GUNSTYLE_MAX"};
  static const int32_t values[] = {
      NO_GUNSTYLE, CANNON, SWIVEL, GUNSTYLE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("GUNSTYLE", names, values);
  return metaEnum;
}

igMetaEnum* getSAIL_TYPEMetaEnum() {
  static const char* const names[] = {
      "UNKNOWN_SAIL", "NO_SAIL", "BATTLE_SAIL_SLOW", "BATTLE_SAIL", "FULL_SAIL", "LAST_SAIL"};
  static const int32_t values[] = {
      UNKNOWN_SAIL, NO_SAIL, BATTLE_SAIL_SLOW, BATTLE_SAIL, FULL_SAIL, LAST_SAIL};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SAIL_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getAIM_TARGETMetaEnum() {
  static const char* const names[] = {
      "AIMLESS", "AIM_HULL", "AIM_CREW", "AIM_SAILS", "AIM_MAX"};
  static const int32_t values[] = {
      AIMLESS, AIM_HULL, AIM_CREW, AIM_SAILS, AIM_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AIM_TARGET", names, values);
  return metaEnum;
}

igMetaEnum* getLocationTypeMetaEnum() {
  static const char* const names[] = {
      "NONE", "BATTERY", "SAIL", "PUMPS", "CUTTERSLOT", "BARGESLOT", "LONGBOATSLOT", "QUARTERS",
      "FLAGS", "STRUCTURE", "HULL", "MAST", "YARD", "RIGGING", "RUDDER", "MISC", "CREW", "LANTERN",
      "WATERLINELOC", "GENERAL", "LAST_LOCATION"};
  static const int32_t values[] = {
      NONE, BATTERY, SAIL, PUMPS, CUTTERSLOT, BARGESLOT, LONGBOATSLOT, QUARTERS, FLAGS, STRUCTURE,
      HULL, MAST, YARD, RIGGING, RUDDER, MISC, CREW, LANTERN, WATERLINELOC, GENERAL, LAST_LOCATION};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("LocationType", names, values);
  return metaEnum;
}

igMetaEnum* getRigTypeMetaEnum() {
  static const char* const names[] = {
      "SQUARE", "FOREANDAFT", "STATIC"};
  static const int32_t values[] = {
      SQUARE, FOREANDAFT, STATIC};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("RigType", names, values);
  return metaEnum;
}

igMetaEnum* getShadowRoleMetaEnum() {
  static const char* const names[] = {
      "CASTER", "RECEIVER", "NOSHADOW"};
  static const int32_t values[] = {
      CASTER, RECEIVER, NOSHADOW};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("ShadowRole", names, values);
  return metaEnum;
}

igMetaEnum* getDamageAreaMetaEnum() {
  static const char* const names[] = {
      "DAMAGE_AREA_UNKNOWN", "DAMAGE_AREA_HULL_PORT", "DAMAGE_AREA_HULL_STARBOARD",
      "DAMAGE_AREA_HULL_BOW", "DAMAGE_AREA_HULL_STERN", "DAMAGE_AREA_STRUCTURE",
      "DAMAGE_AREA_MAST_BOWSPRIT", "DAMAGE_AREA_MAST_FOREMAST", "DAMAGE_AREA_MAST_MAINMAST",
      "DAMAGE_AREA_MAST_MIZZENMAST", "DAMAGE_AREA_BATTERIES", "DAMAGE_AREA_BATTERY_1",
      "DAMAGE_AREA_BATTERY_2", "DAMAGE_AREA_BATTERY_3", "DAMAGE_AREA_BATTERY_4",
      "DAMAGE_AREA_BATTERY_5", "DAMAGE_AREA_BATTERY_6", "DAMAGE_AREA_BATTERY_7",
      "DAMAGE_AREA_BATTERY_8", "DAMAGE_AREA_BATTERY_9", "DAMAGE_AREA_BATTERY_10",
      "DAMAGE_AREA_BATTERY_11", "DAMAGE_AREA_CREW", "DAMAGE_AREA_AVATAR_LIFE",
      "DAMAGE_AREA_ALL_MASTS", "DAMAGE_AREA_ALL_ARMOR", "DAMAGE_AREA_ALL_HULL",
      "DAMAGE_AREA_ALL_BATTERIES", "DAMAGE_AREA_MAX", "DAMAGE_AREA_UNKNOWN_MAST"};
  static const int32_t values[] = {
      DAMAGE_AREA_UNKNOWN, DAMAGE_AREA_HULL_PORT, DAMAGE_AREA_HULL_STARBOARD, DAMAGE_AREA_HULL_BOW,
      DAMAGE_AREA_HULL_STERN, DAMAGE_AREA_STRUCTURE, DAMAGE_AREA_MAST_BOWSPRIT,
      DAMAGE_AREA_MAST_FOREMAST, DAMAGE_AREA_MAST_MAINMAST, DAMAGE_AREA_MAST_MIZZENMAST,
      DAMAGE_AREA_BATTERIES, DAMAGE_AREA_BATTERY_1, DAMAGE_AREA_BATTERY_2, DAMAGE_AREA_BATTERY_3,
      DAMAGE_AREA_BATTERY_4, DAMAGE_AREA_BATTERY_5, DAMAGE_AREA_BATTERY_6, DAMAGE_AREA_BATTERY_7,
      DAMAGE_AREA_BATTERY_8, DAMAGE_AREA_BATTERY_9, DAMAGE_AREA_BATTERY_10, DAMAGE_AREA_BATTERY_11,
      DAMAGE_AREA_CREW, DAMAGE_AREA_AVATAR_LIFE, DAMAGE_AREA_ALL_MASTS, DAMAGE_AREA_ALL_ARMOR,
      DAMAGE_AREA_ALL_HULL, DAMAGE_AREA_ALL_BATTERIES, DAMAGE_AREA_MAX, DAMAGE_AREA_UNKNOWN_MAST};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("DamageArea", names, values);
  return metaEnum;
}

igMetaEnum* getDamageAreaLimitsMetaEnum() {
  static const char* const names[] = {
      "DAMAGE_AREA_HULL_BEGIN", "DAMAGE_AREA_HULL_MAX", "DAMAGE_AREA_MAST_BEGIN",
      "DAMAGE_AREA_MAST_END", "DAMAGE_AREA_COMBATANT_BEGIN", "DAMAGE_AREA_COMBATANT_END",
      "BASE_INTEGRITIES_MAX", "DAMAGE_AREA_BATTERY_0", "DAMAGE_AREA_BATTERY_MAX",
      "DAMAGE_AREA_AVATAR_BEGIN", "DAMAGE_AREA_AVATAR_END"};
  static const int32_t values[] = {
      DAMAGE_AREA_HULL_BEGIN, DAMAGE_AREA_HULL_MAX, DAMAGE_AREA_MAST_BEGIN, DAMAGE_AREA_MAST_END,
      DAMAGE_AREA_COMBATANT_BEGIN, DAMAGE_AREA_COMBATANT_END, BASE_INTEGRITIES_MAX,
      DAMAGE_AREA_BATTERY_0, DAMAGE_AREA_BATTERY_MAX, DAMAGE_AREA_AVATAR_BEGIN,
      DAMAGE_AREA_AVATAR_END};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("DamageAreaLimits", names, values);
  return metaEnum;
}

igMetaEnum* getRepairAreaMetaEnum() {
  static const char* const names[] = {
      "REPAIR_AREA_NONE", "REPAIR_AREA_HULL", "REPAIR_AREA_SAILS", "REPAIR_AREA_BATTERIES",
      "REPAIR_AREA_MAX"};
  static const int32_t values[] = {
      REPAIR_AREA_NONE, REPAIR_AREA_HULL, REPAIR_AREA_SAILS, REPAIR_AREA_BATTERIES, REPAIR_AREA_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("RepairArea", names, values);
  return metaEnum;
}

igMetaEnum* getRepairModeMetaEnum() {
  static const char* const names[] = {
      "REPAIR_NONE", "REPAIR_OUT_OF_COMBAT", "REPAIR_REST", "REPAIR_MAX"};
  static const int32_t values[] = {
      REPAIR_NONE, REPAIR_OUT_OF_COMBAT, REPAIR_REST, REPAIR_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("RepairMode", names, values);
  return metaEnum;
}

igMetaEnum* getSailModeMetaEnum() {
  static const char* const names[] = {
      "SAIL_FORWARD", "SAIL_BACKWARD", "ROW_FORWARD", "ROW_LEFT", "ROW_BACK", "ROW_RIGHT", "ROW_CW",
      "ROW_CCW"};
  static const int32_t values[] = {
      SAIL_FORWARD, SAIL_BACKWARD, ROW_FORWARD, ROW_LEFT, ROW_BACK, ROW_RIGHT, ROW_CW, ROW_CCW};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SailMode", names, values);
  return metaEnum;
}

igMetaEnum* getHeightClassMetaEnum() {
  static const char* const names[] = {
      "HeightNone", "HeightLower", "HeightTop", "HeightTopGallant", "HeightClassCount"};
  static const int32_t values[] = {
      HeightNone, HeightLower, HeightTop, HeightTopGallant, HeightClassCount};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("HeightClass", names, values);
  return metaEnum;
}

igMetaEnum* getWINDSPEEDSMetaEnum() {
  static const char* const names[] = {
      "ZERO", "LOWBEST", "BEST", "HIGHBEST", "STORM", "HURRICANE", "LAST_WINDSPEED"};
  static const int32_t values[] = {
      ZERO, LOWBEST, BEST, HIGHBEST, STORM, HURRICANE, LAST_WINDSPEED};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("WINDSPEEDS", names, values);
  return metaEnum;
}

igMetaEnum* getTURN_RATESMetaEnum() {
  static const char* const names[] = {
      "STOPPED", "SLOW", "FAST", "LAST_TURN_RATE"};
  static const int32_t values[] = {
      STOPPED, SLOW, FAST, LAST_TURN_RATE};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("TURN_RATES", names, values);
  return metaEnum;
}

igMetaEnum* getSAILPOINTSMetaEnum() {
  static const char* const names[] = {
      "UPWIND", "LUFFING", "CLOSE_HAUL", "BEAM_REACH", "BROAD_REACH", "RUNNING", "LAST_POINT"};
  static const int32_t values[] = {
      UPWIND, LUFFING, CLOSE_HAUL, BEAM_REACH, BROAD_REACH, RUNNING, LAST_POINT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SAILPOINTS", names, values);
  return metaEnum;
}

igMetaEnum* getCANNON_STATEMetaEnum() {
  static const char* const names[] = {
      "CANNON_UNKNOWN", "CANNON_RELOAD_SINGLE", "CANNON_RELOAD_ALL", "CANNON_AIM", "CANNON_READY"};
  static const int32_t values[] = {
      CANNON_UNKNOWN, CANNON_RELOAD_SINGLE, CANNON_RELOAD_ALL, CANNON_AIM, CANNON_READY};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("CANNON_STATE", names, values);
  return metaEnum;
}

igMetaEnum* getSHIP_COLORMetaEnum() {
  static const char* const names[] = {
      "PRIMARY", "TRIM", "NATURAL_WOOD", "INTERIOR_HULL", "UNDERHULL", "SHIP_COLOR_MAX"};
  static const int32_t values[] = {
      PRIMARY, TRIM, NATURAL_WOOD, INTERIOR_HULL, UNDERHULL, SHIP_COLOR_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SHIP_COLOR", names, values);
  return metaEnum;
}

igMetaEnum* getSAIL_COLORMetaEnum() {
  static const char* const names[] = {
      "SAIL_BASE", "SAIL_PATTERN", "SAIL_COLOR_MAX"};
  static const int32_t values[] = {
      SAIL_BASE, SAIL_PATTERN, SAIL_COLOR_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SAIL_COLOR", names, values);
  return metaEnum;
}

igMetaEnum* getSAIL_PATTERN_MAPPINGMetaEnum() {
  static const char* const names[] = {
      "SQUARESAILS_ONLY", "SCALE_ON_TRISAILS", "STRETCH_TO_FIT", "SAIL_PATTERN_MAPPING_MAX"};
  static const int32_t values[] = {
      SQUARESAILS_ONLY, SCALE_ON_TRISAILS, STRETCH_TO_FIT, SAIL_PATTERN_MAPPING_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SAIL_PATTERN_MAPPING", names, values);
  return metaEnum;
}

igMetaEnum* getSAIL_PATTERN_LAYOUTMetaEnum() {
  static const char* const names[] = {
      "SAIL_CENTERED", "SAIL_TILED", "SAIL_PATTERN_LAYOUT_MAX"};
  static const int32_t values[] = {
      SAIL_CENTERED, SAIL_TILED, SAIL_PATTERN_LAYOUT_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SAIL_PATTERN_LAYOUT", names, values);
  return metaEnum;
}

igMetaEnum* getAIM_ERRORMetaEnum() {
  static const char* const names[] = {
      "AIM_UNKNOWN", "AIM_SUCCESS", "AIM_UNLOADED", "AIM_RUN_IN", "AIM_BLOCKED_SHIP",
      "AIM_BLOCKED_LAND", "AIM_OUT_OF_RANGE", "AIM_OUT_OF_ANGLE", "AIM_NO_TARGET",
      "AIM_SELF_TARGET", "AIM_INVALID_TARGET", "AIM_INVALID_IS_GROUP", "AIM_INVALID_SIDE",
      "AIM_INVALID_BATTERY", "AIM_UNSUITABLE_BATTERY", "AIM_TARGET_INVULNERABLE", "AIM_NO_GUNS",
      "AIM_SELF_EFFECT", "AIM_CHANCE_TOO_LOW", "AIM_IN_INVALID_COMBATANT", "AIM_TARGET_DERELICT",
      "AIM_NO_COMBATANT", "AIM_IN_SAILING_MAP", "AIM_INVALID_AIM_POINT", "AIM_NO_PVP",
      "AIM_BATTLE_LOCKED", "AIM_NO_CREW_DAMAGE", "AIM_ERROR_MAX"};
  static const int32_t values[] = {
      AIM_UNKNOWN, AIM_SUCCESS, AIM_UNLOADED, AIM_RUN_IN, AIM_BLOCKED_SHIP, AIM_BLOCKED_LAND,
      AIM_OUT_OF_RANGE, AIM_OUT_OF_ANGLE, AIM_NO_TARGET, AIM_SELF_TARGET, AIM_INVALID_TARGET,
      AIM_INVALID_IS_GROUP, AIM_INVALID_SIDE, AIM_INVALID_BATTERY, AIM_UNSUITABLE_BATTERY,
      AIM_TARGET_INVULNERABLE, AIM_NO_GUNS, AIM_SELF_EFFECT, AIM_CHANCE_TOO_LOW,
      AIM_IN_INVALID_COMBATANT, AIM_TARGET_DERELICT, AIM_NO_COMBATANT, AIM_IN_SAILING_MAP,
      AIM_INVALID_AIM_POINT, AIM_NO_PVP, AIM_BATTLE_LOCKED, AIM_NO_CREW_DAMAGE, AIM_ERROR_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AIM_ERROR", names, values);
  return metaEnum;
}

igMetaEnum* getARCHETYPEMetaEnum() {
  static const char* const names[] = {
      "ARCH_UNKNOWN", "ARCH_SCOUT", "ARCH_HUNTER", "ARCH_TANK", "ARCH_FORT", "ARCH_MAX"};
  static const int32_t values[] = {
      ARCH_UNKNOWN, ARCH_SCOUT, ARCH_HUNTER, ARCH_TANK, ARCH_FORT, ARCH_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("ARCHETYPE", names, values);
  return metaEnum;
}

igMetaEnum* getACTOR_TYPEMetaEnum() {
  static const char* const names[] = {
      "ACTOR_NONE", "ACTOR_SHIP", "ACTOR_FORT", "ACTOR_AVATAR", "ACTOR_SAILINGMAP",
      "ACTOR_TYPE_MAX"};
  static const int32_t values[] = {
      ACTOR_NONE, ACTOR_SHIP, ACTOR_FORT, ACTOR_AVATAR, ACTOR_SAILINGMAP, ACTOR_TYPE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("ACTOR_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getCrewPriorityMetaEnum() {
  static const char* const names[] = {
      "PRIORITY_NONE", "PRIORITY_NORMAL", "PRIORITY_HIGH", "PRIORITY_URGENT"};
  static const int32_t values[] = {
      PRIORITY_NONE, PRIORITY_NORMAL, PRIORITY_HIGH, PRIORITY_URGENT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("CrewPriority", names, values);
  return metaEnum;
}

igMetaEnum* getSharedCombatPoolTypeMetaEnum() {
  static const char* const names[] = {
      "SHARED_POOL_UNKNOWN", "FIRST_SHARED_POOL_INDEX", "SHARED_POOL_ENERGY", "SHARED_POOL_COUNT"};
  static const int32_t values[] = {
      SHARED_POOL_UNKNOWN, FIRST_SHARED_POOL_INDEX, SHARED_POOL_ENERGY, SHARED_POOL_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SharedCombatPoolType", names, values);
  return metaEnum;
}

igMetaEnum* getAvatarCombatPoolTypeMetaEnum() {
  static const char* const names[] = {
      "AVATAR_POOL_BALANCE", "FIRST_AVATAR_POOL_INDEX", "AVATAR_POOL_INITIATIVE",
      "AVATAR_POOL_ADRENALINE", "AVATAR_POOL_AIM", "AVATAR_POOL_COUNT"};
  static const int32_t values[] = {
      AVATAR_POOL_BALANCE, FIRST_AVATAR_POOL_INDEX, AVATAR_POOL_INITIATIVE, AVATAR_POOL_ADRENALINE,
      AVATAR_POOL_AIM, AVATAR_POOL_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AvatarCombatPoolType", names, values);
  return metaEnum;
}

igMetaEnum* getCombatantCombatPoolTypeMetaEnum() {
  static const char* const names[] = {
      "FIRST_COMBATANT_POOL_INDEX", "COMBATANT_POOL_CREW", "COMBATANT_POOL_COUNT"};
  static const int32_t values[] = {
      FIRST_COMBATANT_POOL_INDEX, COMBATANT_POOL_CREW, COMBATANT_POOL_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("CombatantCombatPoolType", names, values);
  return metaEnum;
}

igMetaEnum* getPoolCountsMetaEnum() {
  static const char* const names[] = {
      "AVATAR_ONLY_POOL_COUNT", "COMBATANT_ONLY_POOL_COUNT"};
  static const int32_t values[] = {
      AVATAR_ONLY_POOL_COUNT, COMBATANT_ONLY_POOL_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("PoolCounts", names, values);
  return metaEnum;
}

igMetaEnum* getManeuverResultMetaEnum() {
  static const char* const names[] = {
      "MANEUVER_RESULT_UNKNOWN", "MANEUVER_RESULT_DEATH", "MANEUVER_RESULT_SUCCESS",
      "MANEUVER_RESULT_DODGE", "MANEUVER_RESULT_BLOCK", "MANEUVER_RESULT_PARRY",
      "MANEUVER_RESULT_FAILURE", "MANEUVER_RESULT_COUNT"};
  static const int32_t values[] = {
      MANEUVER_RESULT_UNKNOWN, MANEUVER_RESULT_DEATH, MANEUVER_RESULT_SUCCESS,
      MANEUVER_RESULT_DODGE, MANEUVER_RESULT_BLOCK, MANEUVER_RESULT_PARRY, MANEUVER_RESULT_FAILURE,
      MANEUVER_RESULT_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("ManeuverResult", names, values);
  return metaEnum;
}

igMetaEnum* getDAMAGE_TYPEMetaEnum() {
  static const char* const names[] = {
      "DAMAGE_TYPE_UNKNOWN", "DAMAGE_COMBAT", "DAMAGE_FIRE", "DAMAGE_LEAK", "DAMAGE_DISEASE",
      "DAMAGE_ACID", "DAMAGE_STORM", "DAMAGE_GOD", "DAMAGE_SYSTEM", "DAMAGE_MAX"};
  static const int32_t values[] = {
      DAMAGE_TYPE_UNKNOWN, DAMAGE_COMBAT, DAMAGE_FIRE, DAMAGE_LEAK, DAMAGE_DISEASE, DAMAGE_ACID,
      DAMAGE_STORM, DAMAGE_GOD, DAMAGE_SYSTEM, DAMAGE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("DAMAGE_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getAC_DAMAGE_TYPEMetaEnum() {
  static const char* const names[] = {
      "AC_DAMAGE_TYPE_UNKNOWN", "AC_DAMAGE_TYPE_LIFE", "AC_DAMAGE_TYPE_BALANCE",
      "AC_DAMAGE_TYPE_INITIATIVE", "AC_DAMAGE_TYPE_COUNT"};
  static const int32_t values[] = {
      AC_DAMAGE_TYPE_UNKNOWN, AC_DAMAGE_TYPE_LIFE, AC_DAMAGE_TYPE_BALANCE,
      AC_DAMAGE_TYPE_INITIATIVE, AC_DAMAGE_TYPE_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AC_DAMAGE_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getDEFEAT_TYPEMetaEnum() {
  static const char* const names[] = {
      "DEFEAT_CAPTURED", "DEFEAT_DESTROYED", "DEFEAT_SURRENDERED", "DEFEAT_FLED", "DEFEAT_TYPE_MAX"};
  static const int32_t values[] = {
      DEFEAT_CAPTURED, DEFEAT_DESTROYED, DEFEAT_SURRENDERED, DEFEAT_FLED, DEFEAT_TYPE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("DEFEAT_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getSKILL_DURATIONMetaEnum() {
  static const char* const names[] = {
      "DURATION_NONE", "DURATION_TIMED", "DURATION_EVENT", "DURATION_CANCEL", "DURATION_TOGGLE",
      "DURATION_INSTANT", "DURATION_MAX"};
  static const int32_t values[] = {
      DURATION_NONE, DURATION_TIMED, DURATION_EVENT, DURATION_CANCEL, DURATION_TOGGLE,
      DURATION_INSTANT, DURATION_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SKILL_DURATION", names, values);
  return metaEnum;
}

igMetaEnum* getSKILL_TARGETMetaEnum() {
  static const char* const names[] = {
      "TARGET_SELF", "TARGET_GROUP_MEMBER", "TARGET_ALL_GROUP", "TARGET_ALLY", "TARGET_ALL_ALLY",
      "TARGET_ENEMY", "TARGET_ALL_ENEMY", "TARGET_DERELICT", "TARGET_EVERYONE", "TARGET_MAX"};
  static const int32_t values[] = {
      TARGET_SELF, TARGET_GROUP_MEMBER, TARGET_ALL_GROUP, TARGET_ALLY, TARGET_ALL_ALLY,
      TARGET_ENEMY, TARGET_ALL_ENEMY, TARGET_DERELICT, TARGET_EVERYONE, TARGET_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SKILL_TARGET", names, values);
  return metaEnum;
}

igMetaEnum* getAREA_OF_EFFECTMetaEnum() {
  static const char* const names[] = {
      "AREA_TARGET", "AREA_SELF", "AREA_MAX"};
  static const int32_t values[] = {
      AREA_TARGET, AREA_SELF, AREA_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AREA_OF_EFFECT", names, values);
  return metaEnum;
}

igMetaEnum* getCOMBAT_STATUSMetaEnum() {
  static const char* const names[] = {
      "COMBAT_STATUS_UNKNOWN", "OUT_OF_COMBAT", "IN_COMBAT", "IN_CLOSE_COMBAT"};
  static const int32_t values[] = {
      COMBAT_STATUS_UNKNOWN, OUT_OF_COMBAT, IN_COMBAT, IN_CLOSE_COMBAT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("COMBAT_STATUS", names, values);
  return metaEnum;
}

igMetaEnum* getSurrenderReplyMetaEnum() {
  static const char* const names[] = {
      "SURRENDER_REPLY_UNKNOWN", "SURRENDER_REPLY_REJECT", "SURRENDER_REPLY_ACCEPT",
      "SURRENDER_REPLY_IGNORE"};
  static const int32_t values[] = {
      SURRENDER_REPLY_UNKNOWN, SURRENDER_REPLY_REJECT, SURRENDER_REPLY_ACCEPT,
      SURRENDER_REPLY_IGNORE};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SurrenderReply", names, values);
  return metaEnum;
}

igMetaEnum* getSurrenderOfferMetaEnum() {
  static const char* const names[] = {
      "SURRENDER_OFFER_UNKNOWN", "SURRENDER_OFFER_25_PERCENT", "SURRENDER_OFFER_50_PERCENT",
      "SURRENDER_OFFER_ALL"};
  static const int32_t values[] = {
      SURRENDER_OFFER_UNKNOWN, SURRENDER_OFFER_25_PERCENT, SURRENDER_OFFER_50_PERCENT,
      SURRENDER_OFFER_ALL};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("SurrenderOffer", names, values);
  return metaEnum;
}

igMetaEnum* getRespecTypeMetaEnum() {
  static const char* const names[] = {
      "RT_Swashbuckling", "RT_Career", "RT_All"};
  static const int32_t values[] = {
      RT_Swashbuckling, RT_Career, RT_All};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("RespecType", names, values);
  return metaEnum;
}

igMetaEnum* getAvatarMotionTypeMetaEnum() {
  static const char* const names[] = {
      "AVATAR_MOTION_UNKNOWN", "AVATAR_MOTION_STOPPED", "AVATAR_MOTION_FORWARD_WALK",
      "AVATAR_MOTION_FORWARD_RUN", "AVATAR_MOTION_BACKWARD_WALK", "AVATAR_MOTION_BACKWARD_RUN",
      "AVATAR_MOTION_STRAFE_SLOW", "AVATAR_MOTION_STRAFE_FAST"};
  static const int32_t values[] = {
      AVATAR_MOTION_UNKNOWN, AVATAR_MOTION_STOPPED, AVATAR_MOTION_FORWARD_WALK,
      AVATAR_MOTION_FORWARD_RUN, AVATAR_MOTION_BACKWARD_WALK, AVATAR_MOTION_BACKWARD_RUN,
      AVATAR_MOTION_STRAFE_SLOW, AVATAR_MOTION_STRAFE_FAST};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AvatarMotionType", names, values);
  return metaEnum;
}

igMetaEnum* getAVATAR_SLOTMetaEnum() {
  static const char* const names[] = {
      "HEAD", "FACIAL_HAIR", "JEWELRY", "HAIR", "HAT", "EYE", "COAT", "NECK", "BAG", "WAIST",
      "PANTS", "FOOTWEAR", "HANDS", "WEAPON", "HAT_ACCENT", "HEAD_ACCENT", "SHIRT", "VEST",
      "BUCKLE", "SLOT_MAX"};
  static const int32_t values[] = {
      HEAD, FACIAL_HAIR, JEWELRY, HAIR, HAT, EYE, COAT, NECK, BAG, WAIST, PANTS, FOOTWEAR, HANDS,
      WEAPON, HAT_ACCENT, HEAD_ACCENT, SHIRT, VEST, BUCKLE, SLOT_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AVATAR_SLOT", names, values);
  return metaEnum;
}

igMetaEnum* getGENDERMetaEnum() {
  static const char* const names[] = {
      "GENDER_UNKNOWN", "MALE", "FEMALE", "GENDER_MAX", "GENDER_NEUTER", "GENDER_BOTH"};
  static const int32_t values[] = {
      GENDER_UNKNOWN, MALE, FEMALE, GENDER_MAX, GENDER_NEUTER, GENDER_BOTH};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("GENDER", names, values);
  return metaEnum;
}

igMetaEnum* getHONORMetaEnum() {
  static const char* const names[] = {
      "HONOR_UNKNOWN", "HONOR_EXTRA_LOW", "HONOR_LOW", "HONOR_NORMAL", "HONOR_HIGH",
      "HONOR_EXTRA_HIGH"};
  static const int32_t values[] = {
      HONOR_UNKNOWN, HONOR_EXTRA_LOW, HONOR_LOW, HONOR_NORMAL, HONOR_HIGH, HONOR_EXTRA_HIGH};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("HONOR", names, values);
  return metaEnum;
}

igMetaEnum* getCHARACTER_TYPEMetaEnum() {
  static const char* const names[] = {
      "CT_UNKNOWN", "CT_HUMAN", "CT_SUBHUMAN", "CT_ANIMAL", "CT_MONSTER", "CT_UNDEAD", "CT_OBJECT",
      "CT_PLANT", "CT_TEXT"};
  static const int32_t values[] = {
      CT_UNKNOWN, CT_HUMAN, CT_SUBHUMAN, CT_ANIMAL, CT_MONSTER, CT_UNDEAD, CT_OBJECT, CT_PLANT,
      CT_TEXT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("CHARACTER_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getCHARACTER_MINDMetaEnum() {
  static const char* const names[] = {
      "MIND_UNKNOWN", "MIND_NORMAL", "MIND_FEEBLE", "MIND_CONFUSED", "MIND_EDUCATED", "MIND_LORDLY"};
  static const int32_t values[] = {
      MIND_UNKNOWN, MIND_NORMAL, MIND_FEEBLE, MIND_CONFUSED, MIND_EDUCATED, MIND_LORDLY};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("CHARACTER_MIND", names, values);
  return metaEnum;
}

igMetaEnum* getAVATAR_APPEARANCE_STATEMetaEnum() {
  static const char* const names[] = {
      "APPEARANCE_STATE_NORMAL", "APPEARANCE_STATE_ANIM_LOCKED"};
  static const int32_t values[] = {
      APPEARANCE_STATE_NORMAL, APPEARANCE_STATE_ANIM_LOCKED};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AVATAR_APPEARANCE_STATE", names, values);
  return metaEnum;
}

igMetaEnum* getAVATAR_WEAPON_TYPEMetaEnum() {
  static const char* const names[] = {
      "WEAPON_TYPE_ANY", "WEAPON_TYPE_NONE", "WEAPON_TYPE_SWORD", "WEAPON_TYPE_PISTOL",
      "WEAPON_TYPE_FIST", "WEAPON_TYPE_COUNT"};
  static const int32_t values[] = {
      WEAPON_TYPE_ANY, WEAPON_TYPE_NONE, WEAPON_TYPE_SWORD, WEAPON_TYPE_PISTOL, WEAPON_TYPE_FIST,
      WEAPON_TYPE_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AVATAR_WEAPON_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getAVATAR_WEAPON_SUB_TYPEMetaEnum() {
  static const char* const names[] = {
      "WEAPON_SUB_TYPE_ANY", "WEAPON_SUB_TYPE_RAPIER", "WEAPON_SUB_TYPE_CUTLASS",
      "WEAPON_SUB_TYPE_SMALL_SWORD", "WEAPON_SUB_TYPE_COUNT"};
  static const int32_t values[] = {
      WEAPON_SUB_TYPE_ANY, WEAPON_SUB_TYPE_RAPIER, WEAPON_SUB_TYPE_CUTLASS,
      WEAPON_SUB_TYPE_SMALL_SWORD, WEAPON_SUB_TYPE_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AVATAR_WEAPON_SUB_TYPE", names, values);
  return metaEnum;
}

igMetaEnum* getMovementSpeedMetaEnum() {
  static const char* const names[] = {
      "SPEED_UNKNOWN", "SPEED_STOPPED", "SPEED_SLOW", "SPEED_MEDIUM", "SPEED_FAST", "SPEED_COUNT"};
  static const int32_t values[] = {
      SPEED_UNKNOWN, SPEED_STOPPED, SPEED_SLOW, SPEED_MEDIUM, SPEED_FAST, SPEED_COUNT};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("MovementSpeed", names, values);
  return metaEnum;
}

igMetaEnum* getAIStateTypeMetaEnum() {
  static const char* const names[] = {
      "AI_STATE_UNKNOWN", "AI_STATE_IDLE", "AI_STATE_AVOIDING", "AI_STATE_ATTACKING",
      "AI_STATE_BOARDING", "AI_STATE_ESCORTING", "AI_STATE_ESCORTING_WAITING", "AI_STATE_MOVING",
      "AI_STATE_PATROLLING", "AI_STATE_WORKING", "AI_STATE_MAX"};
  static const int32_t values[] = {
      AI_STATE_UNKNOWN, AI_STATE_IDLE, AI_STATE_AVOIDING, AI_STATE_ATTACKING, AI_STATE_BOARDING,
      AI_STATE_ESCORTING, AI_STATE_ESCORTING_WAITING, AI_STATE_MOVING, AI_STATE_PATROLLING,
      AI_STATE_WORKING, AI_STATE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AIStateType", names, values);
  return metaEnum;
}

igMetaEnum* getAILevelRangeMetaEnum() {
  static const char* const names[] = {
      "AI_LEVEL_RANGE_0", "AI_LEVEL_RANGE_10", "AI_LEVEL_RANGE_20", "AI_LEVEL_RANGE_30",
      "AI_LEVEL_RANGE_40", "AI_LEVEL_RANGE_50", "AI_LEVEL_RANGE_MAX"};
  static const int32_t values[] = {
      AI_LEVEL_RANGE_0, AI_LEVEL_RANGE_10, AI_LEVEL_RANGE_20, AI_LEVEL_RANGE_30, AI_LEVEL_RANGE_40,
      AI_LEVEL_RANGE_50, AI_LEVEL_RANGE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AILevelRange", names, values);
  return metaEnum;
}

igMetaEnum* getAPFTypeMetaEnum() {
  static const char* const names[] = {
      "APF_FRIENDLY", "APF_NEUTRAL", "APF_HOSTILE", "APF_FIRING_TARGET_OFFENSE",
      "APF_FIRING_TARGET_DEFENSE", "APF_BOARDING_TARGET", "APF_ESCORT_TARGET", "APF_GOAL_POS",
      "APF_GOAL_ROT", "APF_LAND", "APF_TARGET_OBSTRUCTION", "APF_ANCHOR", "APF_TYPE_MAX"};
  static const int32_t values[] = {
      APF_FRIENDLY, APF_NEUTRAL, APF_HOSTILE, APF_FIRING_TARGET_OFFENSE, APF_FIRING_TARGET_DEFENSE,
      APF_BOARDING_TARGET, APF_ESCORT_TARGET, APF_GOAL_POS, APF_GOAL_ROT, APF_LAND,
      APF_TARGET_OBSTRUCTION, APF_ANCHOR, APF_TYPE_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("APFType", names, values);
  return metaEnum;
}

igMetaEnum* getAGENT_CATEGORIESMetaEnum() {
  static const char* const names[] = {
      "AGENT_CATEGORY_UNKNOWN", "AGENT_CATEGORY_ALLY", "AGENT_CATEGORY_ENEMY",
      "AGENT_CATEGORY_NEUTRAL", "AGENT_CATEGORY_ALL", "AGENT_CATEGORY_MAX"};
  static const int32_t values[] = {
      AGENT_CATEGORY_UNKNOWN, AGENT_CATEGORY_ALLY, AGENT_CATEGORY_ENEMY, AGENT_CATEGORY_NEUTRAL,
      AGENT_CATEGORY_ALL, AGENT_CATEGORY_MAX};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AGENT_CATEGORIES", names, values);
  return metaEnum;
}

igMetaEnum* getAI_STATUSMetaEnum() {
  static const char* const names[] = {
      "AI_STATUS_NONE", "AI_STATUS_PASSIVE", "AI_STATUS_HOSTILE"};
  static const int32_t values[] = {
      AI_STATUS_NONE, AI_STATUS_PASSIVE, AI_STATUS_HOSTILE};
  static igMetaEnum* const metaEnum = makeCombatEnumsMetaEnum("AI_STATUS", names, values);
  return metaEnum;
}

}  // namespace Zez::Qen::qenEnums
