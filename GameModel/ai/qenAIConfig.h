#pragma once
// The tuning values of the non-player AI, one set for the process, read from "data\ai\ai.ini".
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenAIConfig : public qenConfiguration {
  IG_DECLARE_CLASS(qenAIConfig, qenConfiguration)

 public:
  enum AIHateEvent : int32_t { AI_HATE_SPOTTED = 0, AI_HATE_ATTACKING = 1, AI_HATE_BOARDING = 2, AI_HATE_MAX = 3 };
  enum AIVictimType : int32_t {
    AI_VICTIM_TYPE_SELF = 0,
    AI_VICTIM_TYPE_VISIBLE = 1,
    AI_VICTIM_TYPE_FRIENDLY = 2,
    AI_VICTIM_TYPE_MAX = 3
  };
  static igMetaEnum* getAIHateEventMetaEnum();
  static igMetaEnum* getAIVictimTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(AIHateEvent*) { return getAIHateEventMetaEnum(); }
  friend igMetaEnum* igMetaEnumOf(AIVictimType*) { return getAIVictimTypeMetaEnum(); }

  // The verbs of the hate events, in enumeration order.
  static const char* const HATE_EVENT_STRINGS[AI_HATE_MAX];

  static constexpr int kActorTypes = qenEnums::ACTOR_TYPE_MAX;
  static constexpr int kSpeeds = qenEnums::SPEED_COUNT;
  static constexpr int kLevelRanges = qenEnums::AI_LEVEL_RANGE_MAX;

  IG_FIELD(igStringRef, handledEventNames);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, handledEvents);
  IG_FIELD_ARRAY(float, targetSelectionInterval, kActorTypes);
  IG_FIELD(float, hateUpdateInterval);
  IG_FIELD(float, movementCheckInterval);
  IG_FIELD_ARRAY(float, maxEfficiencyUpdateInterval, kActorTypes);
  IG_FIELD_ARRAY(float, maxTurningUpdateInterval, kActorTypes);
  IG_FIELD_ARRAY(float, stateUpdateInterval, kActorTypes);
  IG_FIELD_ARRAY(float, debugUpdateInterval, kActorTypes);
  IG_FIELD(float, minimumHate);
  IG_FIELD_ARRAY(int32_t, attackLimit, kActorTypes);
  IG_FIELD_ARRAY(int32_t, rudderChoices, kActorTypes);
  IG_FIELD_ARRAY(int32_t, speedChoices, kActorTypes);
  IG_FIELD_ARRAY(int32_t, maxHostileAgents, kActorTypes);
  IG_FIELD_ARRAY(float, maxRudderPercent, kActorTypes);
  IG_FIELD_ARRAY(float, maxPathErrorM, kActorTypes);
  IG_FIELD_ARRAY(float, maxWaypointHitDistM, kActorTypes);
  IG_FIELD_ARRAY(float, maxWaypointPassDistM, kActorTypes);
  IG_FIELD_ARRAY(float, maxAPFCareDistM, kActorTypes);
  IG_FIELD_ARRAY(float, maxAPFCareSpeedKnots, kActorTypes);
  IG_FIELD(float, minIslandDistMult);
  IG_FIELD(float, minIslandParallelDistMult);
  IG_FIELD(float, minBoardingDistanceM);
  IG_FIELD(float, maxBoardingDistanceM);
  IG_FIELD(float, goodEscortDistanceMult);
  IG_FIELD(float, islandWeight);
  IG_FIELD(float, parallelIslandWeight);
  IG_FIELD(qenEnums::CANNON_STATE, minCannonState);
  IG_FIELD_ARRAY(float, lookAheadDistanceM, kActorTypes);
  IG_FIELD_ARRAY(float, lookAheadTimeMax, kActorTypes);
  // Seconds by which two predicted courses with equal controls may differ and still count as one.
  IG_FIELD(float, maxCachedFuturePositionAge);
  IG_FIELD(float, minTackingDivisionLengthM);
  IG_FIELD(float, minSeekingRepathDistanceM);
  IG_FIELD(int32_t, debugHateListLimit);
  IG_FIELD(int32_t, debugEscortListLimit);
  IG_FIELD(int32_t, debugFriendListLimit);
  IG_FIELD(int32_t, potentialDiffListLimit);
  IG_FIELD_ARRAY(float, pathfindShapeRadius, kActorTypes);
  IG_FIELD_ARRAY(bool, pathfindUseSmoothing, kActorTypes);
  IG_FIELD_ARRAY(float, pathfindMinSectionLengthM, kActorTypes);
  IG_FIELD_ARRAY(float, pathfindTurnDegrees1, kActorTypes);
  IG_FIELD_ARRAY(float, pathfindTurnDegrees2, kActorTypes);
  IG_FIELD(float, maxStationRotError);
  IG_FIELD(float, automatonSearchInterval);
  IG_FIELD(float, automatonIdleLoopLength);
  IG_FIELD(int32_t, maxStuckCount);
  IG_FIELD(float, minEnergyPercent);
  IG_FIELD(float, energyRecoveryMult);
  IG_FIELD(float, attackValueMult);
  IG_FIELD(float, minAttackSlotRadiusM);
  // Melee places around an avatar: how many, how far out, how many attackers may share one.
  IG_FIELD(float, maxAttackSlotRadiusM);
  IG_FIELD(uint32_t, attackSlotCount);
  IG_FIELD(float, attackSlotOffsetRad);
  IG_FIELD(uint32_t, maxAttackSlotOccupants);
  IG_FIELD(uint32_t, idealAttackSlotOccupants);
  IG_FIELD_ARRAY(float, shipMinSpeedPercentages, kSpeeds);
  IG_FIELD_ARRAY(float, shipMaxSpeedPercentages, kSpeeds);
  IG_FIELD_ARRAY(float, avatarMinSpeedPercentages, kSpeeds);
  IG_FIELD_ARRAY(float, avatarMaxSpeedPercentages, kSpeeds);
  IG_FIELD(float, surrender25AcceptPercentage);
  IG_FIELD(float, surrender50AcceptPercentage);
  IG_FIELD_ARRAY(float, TTDMinSampleTime, kLevelRanges);
  IG_FIELD_ARRAY(float, TTDMaxSampleTime, kLevelRanges);
  IG_FIELD_ARRAY(float, minSurrenderTTD, kLevelRanges);
  IG_FIELD_ARRAY(float, maxSurrenderTTD, kLevelRanges);
  IG_FIELD_ARRAY(float, minSurrenderTargetTime, kLevelRanges);
  IG_FIELD(float, maxSurrenderTimeSinceLastDamage);
  IG_FIELD(float, surrenderDelay);
  IG_FIELD(bool, displayDebugInfo);
  IG_FIELD(float, defaultSpawnDistanceScalar);
  IG_FIELD(bool, validateAllSkills);
  IG_FIELD(bool, countSpawnsWhenCalculatingOSShipLevel);
  IG_FIELD(bool, countGroupmatesWhenCalculatingOSShipLevel);

  // Builds the singleton and reads it from the ini file; a second call replaces it.
  static void init();
  static void cleanup();
  static qenAIConfig* getInstance();

  bool isEventHandled(uint32_t stringId) const;

  // By actor type. An index outside the table is logged and answers 0.
  float getTargetSelectionInterval(qenEnums::ACTOR_TYPE type) const;
  float getMaxEfficiencyUpdateInterval(qenEnums::ACTOR_TYPE type) const;
  float getMaxTurningUpdateInterval(qenEnums::ACTOR_TYPE type) const;
  float getStateUpdateInterval(qenEnums::ACTOR_TYPE type) const;
  float getDebugUpdateInterval(qenEnums::ACTOR_TYPE type) const;
  int32_t getAttackLimit(qenEnums::ACTOR_TYPE type) const;
  int32_t getRudderChoices(qenEnums::ACTOR_TYPE type) const;
  int32_t getSpeedChoices(qenEnums::ACTOR_TYPE type) const;
  int32_t getMaxHostileAgents(qenEnums::ACTOR_TYPE type) const;
  float getMaxRudderPercent(qenEnums::ACTOR_TYPE type) const;
  float getMaxPathErrorM(qenEnums::ACTOR_TYPE type) const;
  float getMaxWaypointHitDistM(qenEnums::ACTOR_TYPE type) const;
  float getMaxWaypointPassDistM(qenEnums::ACTOR_TYPE type) const;
  float getMaxAPFCareDistM(qenEnums::ACTOR_TYPE type) const;
  float getMaxAPFCareSpeedKnots(qenEnums::ACTOR_TYPE type) const;
  float getLookAheadDistanceM(qenEnums::ACTOR_TYPE type) const;
  float getLookAheadTimeMax(qenEnums::ACTOR_TYPE type) const;
  float getPathfindShapeRadius(qenEnums::ACTOR_TYPE type) const;
  bool getPathfindUseSmoothing(qenEnums::ACTOR_TYPE type) const;
  float getPathfindMinSectionLengthM(qenEnums::ACTOR_TYPE type) const;
  float getPathfindTurnDegrees1(qenEnums::ACTOR_TYPE type) const;
  float getPathfindTurnDegrees2(qenEnums::ACTOR_TYPE type) const;

  // By speed; an index outside the table is logged and answers 0.
  float getShipMinSpeedPercentage(qenEnums::MovementSpeed speed) const;
  float getShipMaxSpeedPercentage(qenEnums::MovementSpeed speed) const;
  float getAvatarMinSpeedPercentage(qenEnums::MovementSpeed speed) const;
  float getAvatarMaxSpeedPercentage(qenEnums::MovementSpeed speed) const;

  // By level, through levelRangeForLevel.
  float getTTDMinSampleTime(int8_t level) const;
  float getTTDMaxSampleTime(int8_t level) const;
  float getMinSurrenderTTD(int8_t level) const;
  float getMaxSurrenderTTD(int8_t level) const;
  float getMinSurrenderTargetTime(int8_t level) const;

  // Choices 0 .. n-1 along a cubic onto 0 .. 1, flat around the middle choice.
  float getRudderPercent(int choice, qenEnums::ACTOR_TYPE type) const;
  static qenEnums::AILevelRange levelRangeForLevel(int8_t level);

  IG_GET(handledEventNames, HandledEventNames)
  IG_GET(hateUpdateInterval, HateUpdateInterval)
  IG_GET(movementCheckInterval, MovementCheckInterval)
  IG_GET(minimumHate, MinimumHate)
  IG_GET(minIslandDistMult, MinIslandDistMult)
  IG_GET(minIslandParallelDistMult, MinIslandParallelDistMult)
  IG_GET(minBoardingDistanceM, MinBoardingDistanceM)
  IG_GET(maxBoardingDistanceM, MaxBoardingDistanceM)
  IG_GET(goodEscortDistanceMult, GoodEscortDistanceMult)
  IG_GET(islandWeight, IslandWeight)
  IG_GET(parallelIslandWeight, ParallelIslandWeight)
  IG_GET(minCannonState, MinCannonState)
  IG_GETSET(maxCachedFuturePositionAge, MaxCachedFuturePositionAge)
  IG_GET(minTackingDivisionLengthM, MinTackingDivisionLengthM)
  IG_GET(minSeekingRepathDistanceM, MinSeekingRepathDistanceM)
  IG_GET(debugHateListLimit, DebugHateListLimit)
  IG_GET(debugEscortListLimit, DebugEscortListLimit)
  IG_GET(debugFriendListLimit, DebugFriendListLimit)
  IG_GET(potentialDiffListLimit, PotentialDiffListLimit)
  IG_GET(maxStationRotError, MaxStationRotError)
  IG_GET(automatonSearchInterval, AutomatonSearchInterval)
  IG_GET(automatonIdleLoopLength, AutomatonIdleLoopLength)
  IG_GET(maxStuckCount, MaxStuckCount)
  IG_GET(minEnergyPercent, MinEnergyPercent)
  IG_GET(energyRecoveryMult, EnergyRecoveryMult)
  IG_GET(attackValueMult, AttackValueMult)
  IG_GET(minAttackSlotRadiusM, MinAttackSlotRadiusM)
  IG_GETSET(maxAttackSlotRadiusM, MaxAttackSlotRadiusM)
  IG_GETSET(attackSlotCount, AttackSlotCount)
  IG_GET(attackSlotOffsetRad, AttackSlotOffsetRad)
  IG_GETSET(maxAttackSlotOccupants, MaxAttackSlotOccupants)
  IG_GET(idealAttackSlotOccupants, IdealAttackSlotOccupants)
  IG_GET(surrender25AcceptPercentage, Surrender25AcceptPercentage)
  IG_GET(surrender50AcceptPercentage, Surrender50AcceptPercentage)
  IG_GET(maxSurrenderTimeSinceLastDamage, MaxSurrenderTimeSinceLastDamage)
  IG_GET(surrenderDelay, SurrenderDelay)
  IG_GETSET(displayDebugInfo, DisplayDebugInfo)
  IG_GET(defaultSpawnDistanceScalar, DefaultSpawnDistanceScalar)
  IG_GET(validateAllSkills, ValidateAllSkills)
  IG_GET(countSpawnsWhenCalculatingOSShipLevel, CountSpawnsWhenCalculatingOSShipLevel)
  IG_GET(countGroupmatesWhenCalculatingOSShipLevel, CountGroupmatesWhenCalculatingOSShipLevel)
  igUnsignedIntList* getHandledEvents() const { return _handledEvents.get(); }
};

// None until the configuration is read.
extern igSmartPointer<qenAIConfig> g_pAIConfig;

}  // namespace Zez::Qen
