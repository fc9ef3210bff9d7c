#pragma once
// The shared record of naval combat tuning and its two group-strength-ratio tables. Servers read
// it from an ini section, its "Arrays" section and two CSV tables; clients receive it packed and
// install it as the running instance, which later rules read through g_pCombatConfig.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igDataList.h"

class CPackedData;

namespace Zez {
inline namespace Core {
class igRegistry;
}
namespace Qen {

// Group strength keys (held in descending order) and the greatest strength ratio allowed from
// each key up to the next larger one.
class qenGroupStrengthRatioBucketList : public igObject {
  IG_DECLARE_CLASS(qenGroupStrengthRatioBucketList, igObject)

 public:
  IG_FIELD(igSmartPointer<igIntList>, bucketKeys);
  IG_FIELD(igSmartPointer<igFloatList>, bucketValues);

  igIntList* getBucketKeys() const { return _bucketKeys.get(); }
  igFloatList* getBucketValues() const { return _bucketValues.get(); }

  // A table of the pairs, keys sorted descending; null (logged) for a missing list or lists of
  // different lengths.
  static igSmartPointer<qenGroupStrengthRatioBucketList> create(const igIntList* keys, const igFloatList* values);
  // The ratio of the largest key not above `groupStrength`; 1.0 (logged) when there is none.
  float getGroupStrengthRatio(int groupStrength) const;
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);

  // Reads "int,float" lines into the two lists (appended in file order); false when the file
  // cannot be opened or a line is not exactly such a pair.
  static bool readTableFile(const char* path, igIntList* keys, igFloatList* values);
  // The same over lines already read (blank and comment lines removed); false for a missing list.
  static bool parseTableLines(const igStringRefList* lines, igIntList* keys, igFloatList* values);
};

// Appends the "int,float" pair of each line to the lists that are given (either may be null);
// false at the first line that is not exactly such a pair, with the lines before it kept.
bool parseGroupStrengthRatioLines(const igStringRefList* lines, igIntList* keys, igFloatList* values);

class qenCombatConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenCombatConfig, qenConfiguration)

 public:
  static constexpr int kAimErrorCount = qenEnums::AIM_ERROR_MAX;

  IG_FIELD(float, inCombatSearchRadiusM);
  IG_FIELD(float, inCombatSearchRadius2);  // derived, never read from the ini nor packed
  IG_FIELD(float, cannonDelayMult);
  IG_FIELD(float, reloadMult);
  IG_FIELD(float, killClaimTimeout);
  IG_FIELD(float, volleyDurationMult);
  IG_FIELD(float, maxAttackDistanceM);
  IG_FIELD(float, maxPvEGroupAttackDistanceM);
  IG_FIELD(float, maxPvPGroupAttackDistanceM);
  IG_FIELD(int64_t, battleMarkerJoinableDuration);
  IG_FIELD(float, battleMarkerDistressTime);
  IG_FIELD(float, battleMarkerVisibilityM);
  IG_FIELD(uint16_t, battleMarkerMaxNations);
  IG_FIELD(int32_t, battleMarkerMaxPerNation);
  IG_FIELD(int32_t, battleMarkerMaxWhenOutnumbered);
  IG_FIELD(int32_t, unbalancedAdHoc_MinDefenderCount);
  IG_FIELD(int32_t, unbalancedAdHoc_MaxAttackerCount);
  IG_FIELD(int32_t, minAttackerAdvantageForDefenderToBeConsideredOutnumbered);
  IG_FIELD(int32_t, maxBlockedSightLines);
  IG_FIELD(int32_t, aimTimeBonus);
  IG_FIELD(int32_t, baseDefenseSails);
  IG_FIELD(int32_t, baseDefenseCrew);
  IG_FIELD(int32_t, baseDefenseBow);
  IG_FIELD(int32_t, baseDefenseStern);
  IG_FIELD(int32_t, baseDefenseSide);
  IG_FIELD(int32_t, mod_Sails_Battle);
  IG_FIELD(int32_t, mod_Sails_Furled);
  IG_FIELD(int32_t, mod_Size_05m);
  IG_FIELD(int32_t, mod_Size_10m);
  IG_FIELD(int32_t, mod_Size_15m);
  IG_FIELD(int32_t, mod_Size_20m);
  IG_FIELD(int32_t, mod_Size_25m);
  IG_FIELD(int32_t, mod_Size_30m);
  IG_FIELD(int32_t, mod_Size_35m);
  IG_FIELD(int32_t, mod_Size_40m);
  IG_FIELD(int32_t, mod_Size_45m);
  IG_FIELD(int32_t, mod_Size_50m);
  IG_FIELD(int32_t, mod_Size_55m);
  IG_FIELD(int32_t, mod_Size_60m);
  IG_FIELD(int32_t, mod_Size_Huge);
  IG_FIELD(int32_t, mod_Visibility_Dawn);
  IG_FIELD(int32_t, mod_Visibility_Day);
  IG_FIELD(int32_t, mod_Visibility_Dusk);
  IG_FIELD(int32_t, mod_Visibility_Night);
  IG_FIELD(int32_t, mod_AttackerMovement);
  IG_FIELD(int32_t, mod_DefenderMovement);
  IG_FIELD(float, zeroDefenderMovementModDistanceM);
  IG_FIELD(float, maxDefenderMovementModDistanceM);
  IG_FIELD(int32_t, maxAttackerMovementMod);
  IG_FIELD(int32_t, maxDefenderMovementMod);
  IG_FIELD(float, minArmorDamage);
  IG_FIELD(float, minCrewDamageMult);
  IG_FIELD(float, minMastDamageMult);
  IG_FIELD(float, minMastDamage);
  IG_FIELD(float, bow_ChancetoHit_MainMast);
  IG_FIELD(float, bow_ChancetoHit_ForeMast);
  IG_FIELD(float, bow_ChancetoHit_MizzenMast);
  IG_FIELD(float, stern_ChancetoHit_MainMast);
  IG_FIELD(float, stern_ChancetoHit_ForeMast);
  IG_FIELD(float, stern_ChancetoHit_MizzenMast);
  IG_FIELD(float, side_ChancetoHit_MainMast);
  IG_FIELD(float, side_ChancetoHit_ForeMast);
  IG_FIELD(float, side_ChancetoHit_MizzenMast);
  IG_FIELD(int32_t, grappling_RequiredChance);
  IG_FIELD(int32_t, grappling_AlwaysSucceedChance);
  IG_FIELD(int32_t, grappling_RequiredChancePVP);
  IG_FIELD(int32_t, grappling_AlwaysSucceedChancePVP);
  IG_FIELD(float, grappling_Defender_MinSpeed);
  IG_FIELD(float, grappling_Defender_MaxSpeed);
  IG_FIELD(float, grappling_Defender_MinSpeed_Mod);
  IG_FIELD(float, grappling_Defender_MaxSpeed_Mod);
  IG_FIELD(float, grappling_Attacker_RelativeSpeedMult);
  IG_FIELD(float, grappling_Attacker_MinMassRatio);
  IG_FIELD(float, grappling_Attacker_MaxMassRatio);
  IG_FIELD(float, grappling_Attacker_MinMassRatio_Mod);
  IG_FIELD(float, grappling_Attacker_MaxMassRatio_Mod);
  IG_FIELD(float, boarding_CrewInjuredPercent_Lower);
  IG_FIELD(float, boarding_CrewInjuredPercent_Upper);
  IG_FIELD(int32_t, boarding_MinCrewInjured_Lower);
  IG_FIELD(int32_t, boarding_MinCrewInjured_Upper);
  IG_FIELD(float, boarding_BaseWithdrawChance);
  IG_FIELD(float, boarding_WithdrawChancePerCrew);
  IG_FIELD(float, boarding_GapM);
  IG_FIELD(float, boarding_ApproachTime);
  IG_FIELD(float, boarding_MinRangeM);
  IG_FIELD(float, energyRecoveryRate);
  IG_FIELD(float, energyRecoveryRateMult);
  IG_FIELD(float, maxEnergy);
  IG_FIELD_ARRAY(int32_t, aimErrorPriority, kAimErrorCount);
  IG_FIELD(float, adHocInvisibilityMaxDistM);
  IG_FIELD(int64_t, battleStartTimerDuration);
  IG_FIELD(float, groupStrengthRangeM);
  IG_FIELD(igSmartPointer<qenGroupStrengthRatioBucketList>, openSeaEngageGSRBucketList);
  IG_FIELD(igSmartPointer<qenGroupStrengthRatioBucketList>, adhocReinforcementGSRBucketList);
  IG_FIELD(float, aiGroupStrengthMult);

  IG_GETSET(inCombatSearchRadiusM, InCombatSearchRadiusM)
  IG_GETSET(inCombatSearchRadius2, InCombatSearchRadius2)
  IG_GETSET(cannonDelayMult, CannonDelayMult)
  IG_GETSET(reloadMult, ReloadMult)
  IG_GET(killClaimTimeout, KillClaimTimeout)
  IG_GET(volleyDurationMult, VolleyDurationMult)
  IG_GET(maxAttackDistanceM, MaxAttackDistanceM)
  IG_GET(maxPvEGroupAttackDistanceM, MaxPvEGroupAttackDistanceM)
  IG_GET(maxPvPGroupAttackDistanceM, MaxPvPGroupAttackDistanceM)
  IG_GET(battleMarkerJoinableDuration, BattleMarkerJoinableDuration)
  IG_GET(battleMarkerDistressTime, BattleMarkerDistressTime)
  IG_GET(battleMarkerVisibilityM, BattleMarkerVisibilityM)
  IG_GET(battleMarkerMaxNations, BattleMarkerMaxNations)
  IG_GET(battleMarkerMaxPerNation, BattleMarkerMaxPerNation)
  IG_GET(battleMarkerMaxWhenOutnumbered, BattleMarkerMaxWhenOutnumbered)
  IG_GET(unbalancedAdHoc_MinDefenderCount, UnbalancedAdHoc_MinDefenderCount)
  IG_GET(unbalancedAdHoc_MaxAttackerCount, UnbalancedAdHoc_MaxAttackerCount)
  IG_GET(minAttackerAdvantageForDefenderToBeConsideredOutnumbered,
         MinAttackerAdvantageForDefenderToBeConsideredOutnumbered)
  IG_GET(maxBlockedSightLines, MaxBlockedSightLines)
  IG_GET(aimTimeBonus, AimTimeBonus)
  IG_GETSET(baseDefenseSide, BaseDefenseSide)
  IG_GETSET(baseDefenseBow, BaseDefenseBow)
  IG_GETSET(baseDefenseStern, BaseDefenseStern)
  IG_GETSET(baseDefenseSails, BaseDefenseSails)
  IG_GETSET(baseDefenseCrew, BaseDefenseCrew)
  IG_GETSET(mod_Sails_Furled, Mod_Sails_Furled)
  IG_GETSET(mod_Sails_Battle, Mod_Sails_Battle)
  IG_GETSET(mod_Size_05m, Mod_Size_05m)
  IG_GETSET(mod_Size_10m, Mod_Size_10m)
  IG_GETSET(mod_Size_60m, Mod_Size_60m)
  IG_GETSET(mod_Size_Huge, Mod_Size_Huge)
  IG_GETSET(mod_Visibility_Dawn, Mod_Visibility_Dawn)
  IG_GETSET(mod_Visibility_Day, Mod_Visibility_Day)
  IG_GETSET(mod_Visibility_Dusk, Mod_Visibility_Dusk)
  IG_GETSET(mod_Visibility_Night, Mod_Visibility_Night)
  IG_GETSET(mod_AttackerMovement, Mod_AttackerMovement)
  IG_GETSET(mod_DefenderMovement, Mod_DefenderMovement)
  IG_GETSET(zeroDefenderMovementModDistanceM, ZeroDefenderMovementModDistanceM)
  IG_GETSET(maxDefenderMovementModDistanceM, MaxDefenderMovementModDistanceM)
  IG_GET(maxAttackerMovementMod, MaxAttackerMovementMod)
  IG_GET(maxDefenderMovementMod, MaxDefenderMovementMod)
  IG_GET(minArmorDamage, MinArmorDamage)
  IG_GET(minCrewDamageMult, MinCrewDamageMult)
  IG_GET(minMastDamageMult, MinMastDamageMult)
  IG_GET(minMastDamage, MinMastDamage)
  IG_GET(bow_ChancetoHit_MainMast, Bow_ChancetoHit_MainMast)
  IG_GET(bow_ChancetoHit_ForeMast, Bow_ChancetoHit_ForeMast)
  IG_GET(bow_ChancetoHit_MizzenMast, Bow_ChancetoHit_MizzenMast)
  IG_GET(stern_ChancetoHit_MainMast, Stern_ChancetoHit_MainMast)
  IG_GET(stern_ChancetoHit_ForeMast, Stern_ChancetoHit_ForeMast)
  IG_GET(stern_ChancetoHit_MizzenMast, Stern_ChancetoHit_MizzenMast)
  IG_GET(side_ChancetoHit_MainMast, Side_ChancetoHit_MainMast)
  IG_GET(side_ChancetoHit_ForeMast, Side_ChancetoHit_ForeMast)
  IG_GET(side_ChancetoHit_MizzenMast, Side_ChancetoHit_MizzenMast)
  IG_GETSET(grappling_RequiredChance, Grappling_RequiredChance)
  IG_GETSET(grappling_AlwaysSucceedChance, Grappling_AlwaysSucceedChance)
  IG_GETSET(grappling_RequiredChancePVP, Grappling_RequiredChancePVP)
  IG_GETSET(grappling_AlwaysSucceedChancePVP, Grappling_AlwaysSucceedChancePVP)
  IG_GET(grappling_Defender_MinSpeed, Grappling_Defender_MinSpeed)
  IG_GET(grappling_Defender_MaxSpeed, Grappling_Defender_MaxSpeed)
  IG_GET(grappling_Defender_MinSpeed_Mod, Grappling_Defender_MinSpeed_Mod)
  IG_GET(grappling_Defender_MaxSpeed_Mod, Grappling_Defender_MaxSpeed_Mod)
  IG_GET(grappling_Attacker_RelativeSpeedMult, Grappling_Attacker_RelativeSpeedMult)
  IG_GET(grappling_Attacker_MinMassRatio, Grappling_Attacker_MinMassRatio)
  IG_GET(grappling_Attacker_MaxMassRatio, Grappling_Attacker_MaxMassRatio)
  IG_GET(grappling_Attacker_MinMassRatio_Mod, Grappling_Attacker_MinMassRatio_Mod)
  IG_GET(grappling_Attacker_MaxMassRatio_Mod, Grappling_Attacker_MaxMassRatio_Mod)
  IG_GET(boarding_CrewInjuredPercent_Lower, Boarding_CrewInjuredPercent_Lower)
  IG_GET(boarding_CrewInjuredPercent_Upper, Boarding_CrewInjuredPercent_Upper)
  IG_GET(boarding_MinCrewInjured_Lower, Boarding_MinCrewInjured_Lower)
  IG_GET(boarding_MinCrewInjured_Upper, Boarding_MinCrewInjured_Upper)
  IG_GET(boarding_BaseWithdrawChance, Boarding_BaseWithdrawChance)
  IG_GET(boarding_WithdrawChancePerCrew, Boarding_WithdrawChancePerCrew)
  IG_GET(boarding_GapM, Boarding_GapM)
  IG_GET(boarding_ApproachTime, Boarding_ApproachTime)
  IG_GET(boarding_MinRangeM, Boarding_MinRangeM)
  IG_GETSET(energyRecoveryRate, EnergyRecoveryRate)
  IG_GETSET(energyRecoveryRateMult, EnergyRecoveryRateMult)
  IG_GETSET(maxEnergy, MaxEnergy)
  IG_GET(adHocInvisibilityMaxDistM, AdHocInvisibilityMaxDistM)
  IG_GETSET(battleStartTimerDuration, BattleStartTimerDuration)
  IG_GET(groupStrengthRangeM, GroupStrengthRangeM)
  IG_GETSET(aiGroupStrengthMult, AiGroupStrengthMult)
  qenGroupStrengthRatioBucketList* getOpenSeaEngageGSRBucketList() const { return _openSeaEngageGSRBucketList.get(); }
  qenGroupStrengthRatioBucketList* getAdhocReinforcementGSRBucketList() const {
    return _adhocReinforcementGSRBucketList.get();
  }
  const int32_t* getAimErrorPriority() const { return _aimErrorPriority; }

  // The running configuration, or null.
  static qenCombatConfig* getInstance();

  // Reads the section, its "Arrays" section and both GSR tables; false (logged) at the first
  // failure, with what was read so far kept.
  bool initFromRegistry(igRegistry* registry, const char* section);

  // 0 for success, else the Error twin 300 + error.
  static int getAimErrorCode(qenEnums::AIM_ERROR error);
  // For sails: furled and battle sails have their modifiers; every other combination 0.
  int getTargetAttackMod(qenEnums::AIM_TARGET aim, qenEnums::SAIL_TYPE sailState) const;
  int getVisibilityMod(qenEnums::TIMEOFDAY time) const;
  // The base defence of the area; an area without one logs and gives 0. Every call logs the value.
  int getDefenseValue(qenEnums::DamageArea area) const;
  // The modifier of the smallest size band (5 m steps, bounds inclusive) that holds the size in
  // metres, read from the running configuration; above 60 m the huge modifier.
  static int getSizeMod(float sizeM);
  // The defender-movement modifier, growing linearly between the two distances (world units).
  float getDefenderRelativeMovementMod(float distance) const;
  float getOpenSeaEngageMaxGSR(int groupStrength) const;
  float getAdhocReinforcementMaxGSR(int groupStrength) const;

  // The generic configuration packing, then the open-sea and the ad hoc table.
  void pack(CPackedData* data) const;
  void unpack(CPackedData* data);
};

// The running configuration: none until one is installed.
extern igSmartPointer<qenCombatConfig> g_pCombatConfig;

// The defence values of the five defended parts, in the order the area look-up names them.
struct qenDefenseByArea {
  int32_t side, bow, stern, sails, crew;
};
// The value of the area's part; an area without one logs the invalid target on "Combat_Totals"
// and gives 0. The caller logs the value it answers.
int32_t qenDefenseForArea(const qenDefenseByArea& values, qenEnums::DamageArea area);

}  // namespace Qen
}  // namespace Zez
