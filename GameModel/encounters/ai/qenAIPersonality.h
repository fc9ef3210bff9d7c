#pragma once
// A named set of behaviour values of one kind of non-player combatant: reaction ranges and hates
// per state, hate build-up, attack and boarding limits, escort style, the potential-field
// weights, aim priorities and speeds of each AI state.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/ai/qenAIConfig.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenAIPersonality : public igNamedObject {
  IG_DECLARE_CLASS(qenAIPersonality, igNamedObject)

 public:
  enum AIEscortStyle : int32_t { AI_ESCORT_FOLLOW = 0, AI_ESCORT_ENCIRCLE = 1 };
  static igMetaEnum* getAIEscortStyleMetaEnum();
  friend igMetaEnum* igMetaEnumOf(AIEscortStyle*) { return getAIEscortStyleMetaEnum(); }

  IG_FIELD(igStringRef, basePersonality);
  IG_FIELD(igStringRef, skillFileOverride);
  IG_FIELD(float, skillUseDelayMin);
  IG_FIELD(float, skillUseDelayMax);
  IG_FIELD(float, spotHateValue);
  IG_FIELD_ARRAY(float, attackHateValues, 3);
  IG_FIELD_ARRAY(float, boardHateValues, 3);
  IG_FIELD(float, timeHateValue);
  IG_FIELD(float, minimumAttackValue);
  IG_FIELD(qenEnums::FACTION_REP, maximumAttackReputation);
  IG_FIELD(int32_t, maxPositiveLevelDiff);
  IG_FIELD(int32_t, maxNegativeLevelDiff);
  IG_FIELD(qenEnums::AIStateType, baseState);
  IG_FIELD(qenEnums::AIStateType, defaultHostileState);
  IG_FIELD(float, idleReactionRangeM);
  IG_FIELD(float, movingReactionRangeM);
  IG_FIELD(float, patrolReactionRangeM);
  IG_FIELD(float, escortReactionRangeM);
  IG_FIELD(float, workingReactionRangeM);
  IG_FIELD(float, aggressionResponseRangeM);
  IG_FIELD(float, activeDisregardRangeM);
  IG_FIELD(bool, switchRoomsForEscortTarget);
  IG_FIELD(bool, switchRoomsForAttackTarget);
  IG_FIELD(float, idleReactionHate);
  IG_FIELD(float, movingReactionHate);
  IG_FIELD(float, patrolReactionHate);
  IG_FIELD(float, escortReactionHate);
  IG_FIELD(float, workingReactionHate);
  IG_FIELD(float, activeDisregardHate);
  IG_FIELD(float, attackValueHateExponent);
  IG_FIELD(float, attackValueDistExponent);
  IG_FIELD(float, openAttackSlotPercentExponent);
  IG_FIELD(float, currentTargetHatePercentBonus);
  IG_FIELD(float, reciprocalTargetHatePercentBonus);
  IG_FIELD(float, grapplingDesiredSuccess);
  IG_FIELD(float, minBoardingTargetCrewRatio);
  IG_FIELD(float, maxBoardingTargetCrewPercent);
  IG_FIELD(float, idealAvoidingDistM);
  IG_FIELD(float, idealMinTargetRangeMult);
  IG_FIELD(float, idealMaxTargetRangeMult);
  IG_FIELD(float, idealTargetRangeMultBuffer);
  IG_FIELD(float, minNeutralAvoidanceDistMult);
  IG_FIELD(float, minFriendlyAvoidanceDistMult);
  IG_FIELD(float, minHostileDistMult);
  IG_FIELD(float, idealEscortDistMult);
  IG_FIELD(float, escortWaitDistMult);
  IG_FIELD(float, minAnchorDistM);
  IG_FIELD(float, maxAnchorDistM);
  IG_FIELD(float, maxFriendlyDistM);
  IG_FIELD(float, friendlyDistBufferM);
  IG_FIELD(AIEscortStyle, escortStyle);
  IG_FIELD_ARRAY(float, aimPointMinHealthPercent, 3);
  IG_FIELD(float, hostileYawWeight);
  IG_FIELD(float, hostileDistanceWeight);
  IG_FIELD(float, hostileDirWeight);
  IG_FIELD(float, targetOffensiveYawWeight);
  IG_FIELD(float, targetOffensiveDistanceWeight);
  IG_FIELD(float, targetOffensiveDirWeight);
  IG_FIELD(float, targetDefensiveYawWeight);
  IG_FIELD(float, targetDefensiveDistanceWeight);
  IG_FIELD(float, boardingDistanceWeight);
  IG_FIELD(float, boardingHeadingWeight);
  IG_FIELD(float, boardingMatchHeadingWeight);
  IG_FIELD(float, boardingMatchSpeedWeight);
  IG_FIELD(float, escortGoalHeadingWeight);
  IG_FIELD(float, escortAllyHeadingWeight);
  IG_FIELD(float, escortDistanceWeight);
  IG_FIELD(float, allyHeadingWeight);
  IG_FIELD(float, allyDistanceWeight);
  IG_FIELD(float, movingPathDistanceWeight);
  IG_FIELD(float, movingGoalDistanceWeight);
  IG_FIELD(float, movingHeadingWeight);
  IG_FIELD(float, movingCurrentGoalWeight);
  IG_FIELD(float, movingNextGoalWeight);
  IG_FIELD(float, windCostMult);
  IG_FIELD(float, maxPursuitTime);
  IG_FIELD(float, pursuitResetTime);
  IG_FIELD(float, maxSurrenderTTDRatio);
  IG_FIELD_ARRAY(float, AI_STATE_IDLE_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_AVOIDING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_ATTACKING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_BOARDING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_ESCORTING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_ESCORTING_WAITING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_MOVING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_PATROLLING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(float, AI_STATE_WORKING_Weights, qenEnums::APF_TYPE_MAX);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_IDLE_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_AVOIDING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_ATTACKING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_BOARDING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_ESCORTING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_ESCORTING_WAITING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_MOVING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_PATROLLING_AimPriority, 3);
  IG_FIELD_ARRAY(qenEnums::AIM_TARGET, AI_STATE_WORKING_AimPriority, 3);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_IDLE_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_AVOIDING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_ATTACKING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_BOARDING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_ESCORTING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_ESCORTING_WAITING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_MOVING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_PATROLLING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_WORKING_MinMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_IDLE_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_AVOIDING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_ATTACKING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_BOARDING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_ESCORTING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_ESCORTING_WAITING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_MOVING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_PATROLLING_MaxMovementSpeed);
  IG_FIELD(qenEnums::MovementSpeed, AI_STATE_WORKING_MaxMovementSpeed);

  float getHateValue(qenAIConfig::AIHateEvent event, qenAIConfig::AIVictimType victim) const;
  // The state-indexed readers answer 0 (logged) for a state outside the nine, or an index outside
  // the state's array.
  float getAPFWeight(qenEnums::AIStateType state, qenEnums::APFType field) const;
  qenEnums::AIM_TARGET getAimPriority(qenEnums::AIStateType state, int position) const;
  float getAimPointMinHealthPercent(qenEnums::AIM_TARGET target) const;
  qenEnums::MovementSpeed getMinMovementSpeed(qenEnums::AIStateType state) const;
  qenEnums::MovementSpeed getMaxMovementSpeed(qenEnums::AIStateType state) const;
  // Only for the five reacting states; another is logged and answers 0.
  float getReactionRangeM(qenEnums::AIStateType state) const;
  float getReactionHate(qenEnums::AIStateType state) const;
  // Logs every inconsistency; true when there is none. Changes nothing.
  bool validate() const;

  IG_GET(basePersonality, BasePersonality)
  IG_GET(skillFileOverride, SkillFileOverride)
  IG_GET(skillUseDelayMin, SkillUseDelayMin)
  IG_GET(skillUseDelayMax, SkillUseDelayMax)
  IG_GET(spotHateValue, SpotHateValue)
  IG_GET(timeHateValue, TimeHateValue)
  IG_GET(minimumAttackValue, MinimumAttackValue)
  IG_GET(maximumAttackReputation, MaximumAttackReputation)
  IG_GET(maxPositiveLevelDiff, MaxPositiveLevelDiff)
  IG_GET(maxNegativeLevelDiff, MaxNegativeLevelDiff)
  IG_GET(baseState, BaseState)
  IG_GET(defaultHostileState, DefaultHostileState)
  IG_GET(aggressionResponseRangeM, AggressionResponseRangeM)
  IG_GET(activeDisregardRangeM, ActiveDisregardRangeM)
  IG_GET(switchRoomsForEscortTarget, SwitchRoomsForEscortTarget)
  IG_GET(switchRoomsForAttackTarget, SwitchRoomsForAttackTarget)
  IG_GET(activeDisregardHate, ActiveDisregardHate)
  IG_GET(attackValueHateExponent, AttackValueHateExponent)
  IG_GET(attackValueDistExponent, AttackValueDistExponent)
  IG_GET(openAttackSlotPercentExponent, OpenAttackSlotPercentExponent)
  IG_GET(currentTargetHatePercentBonus, CurrentTargetHatePercentBonus)
  IG_GET(reciprocalTargetHatePercentBonus, ReciprocalTargetHatePercentBonus)
  IG_GET(grapplingDesiredSuccess, GrapplingDesiredSuccess)
  IG_GET(minBoardingTargetCrewRatio, MinBoardingTargetCrewRatio)
  IG_GET(maxBoardingTargetCrewPercent, MaxBoardingTargetCrewPercent)
  IG_GET(idealAvoidingDistM, IdealAvoidingDistM)
  IG_GET(idealMinTargetRangeMult, IdealMinTargetRangeMult)
  IG_GET(idealMaxTargetRangeMult, IdealMaxTargetRangeMult)
  IG_GET(idealTargetRangeMultBuffer, IdealTargetRangeMultBuffer)
  IG_GET(minNeutralAvoidanceDistMult, MinNeutralAvoidanceDistMult)
  IG_GET(minFriendlyAvoidanceDistMult, MinFriendlyAvoidanceDistMult)
  IG_GET(minHostileDistMult, MinHostileDistMult)
  IG_GET(idealEscortDistMult, IdealEscortDistMult)
  IG_GET(escortWaitDistMult, EscortWaitDistMult)
  IG_GET(minAnchorDistM, MinAnchorDistM)
  IG_GET(maxAnchorDistM, MaxAnchorDistM)
  IG_GET(maxFriendlyDistM, MaxFriendlyDistM)
  IG_GET(friendlyDistBufferM, FriendlyDistBufferM)
  IG_GET(escortStyle, EscortStyle)
  IG_GET(hostileYawWeight, HostileYawWeight)
  IG_GET(hostileDistanceWeight, HostileDistanceWeight)
  IG_GET(hostileDirWeight, HostileDirWeight)
  IG_GET(targetOffensiveYawWeight, TargetOffensiveYawWeight)
  IG_GET(targetOffensiveDistanceWeight, TargetOffensiveDistanceWeight)
  IG_GET(targetOffensiveDirWeight, TargetOffensiveDirWeight)
  IG_GET(targetDefensiveYawWeight, TargetDefensiveYawWeight)
  IG_GET(targetDefensiveDistanceWeight, TargetDefensiveDistanceWeight)
  IG_GET(boardingDistanceWeight, BoardingDistanceWeight)
  IG_GET(boardingHeadingWeight, BoardingHeadingWeight)
  IG_GET(boardingMatchHeadingWeight, BoardingMatchHeadingWeight)
  IG_GET(boardingMatchSpeedWeight, BoardingMatchSpeedWeight)
  IG_GET(escortGoalHeadingWeight, EscortGoalHeadingWeight)
  IG_GET(escortAllyHeadingWeight, EscortAllyHeadingWeight)
  IG_GET(escortDistanceWeight, EscortDistanceWeight)
  IG_GET(allyHeadingWeight, AllyHeadingWeight)
  IG_GET(allyDistanceWeight, AllyDistanceWeight)
  IG_GET(movingPathDistanceWeight, MovingPathDistanceWeight)
  IG_GET(movingGoalDistanceWeight, MovingGoalDistanceWeight)
  IG_GET(movingHeadingWeight, MovingHeadingWeight)
  IG_GET(movingCurrentGoalWeight, MovingCurrentGoalWeight)
  IG_GET(movingNextGoalWeight, MovingNextGoalWeight)
  IG_GET(windCostMult, WindCostMult)
  IG_GET(maxPursuitTime, MaxPursuitTime)
  IG_GET(pursuitResetTime, PursuitResetTime)
  IG_GET(maxSurrenderTTDRatio, MaxSurrenderTTDRatio)
};

// Personalities by name, ignoring case.
class qenAIPersonalityMap : public qenTStringKeyObjectList<qenAIPersonality> {
  IG_DECLARE_CLASS(qenAIPersonalityMap, qenTStringKeyObjectList<qenAIPersonality>)
};

}  // namespace Zez::Qen
