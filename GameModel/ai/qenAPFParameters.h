#pragma once
// The numbers one AI-driven combatant's potential fields are evaluated with: ideal ranges,
// avoidance and friendly distances, the weights of each field, boarding distances, care limits,
// the escort offset, chaser multipliers and the AI state. `set` copies most of them, by field
// name, from a personality and the AI configuration.
#include "BaseKit/config/qenEnumsCombat.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenAIPersonality;

class qenAPFParameters : public igObject {
  IG_DECLARE_CLASS(qenAPFParameters, igObject)

 public:
  IG_FIELD(float, idealEscortDistMult);
  IG_FIELD(float, idealMinTargetRangeMult);
  IG_FIELD(float, idealMaxTargetRangeMult);
  IG_FIELD(float, idealTargetRangeMultBuffer);
  IG_FIELD(float, minNeutralAvoidanceDistMult);
  IG_FIELD(float, maxFriendlyDistM);
  IG_FIELD(float, friendlyDistBufferM);
  IG_FIELD(float, hostileYawWeight);
  IG_FIELD(float, hostileDistanceWeight);
  IG_FIELD(float, hostileDirWeight);
  IG_FIELD(float, hostileTargetDirWeight);
  IG_FIELD(float, targetOffensiveYawWeight);
  IG_FIELD(float, targetOffensiveDistanceWeight);
  IG_FIELD(float, targetOffensiveDirWeight);
  IG_FIELD(float, targetDefensiveYawWeight);
  IG_FIELD(float, targetDefensiveDistanceWeight);
  IG_FIELD(float, targetAvoidWeight);
  IG_FIELD(float, targetAttackWeight);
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
  IG_FIELD(float, windCostMult);
  IG_FIELD(float, yawLimitAPFValue);
  IG_FIELD(float, minBoardingDistanceM);
  IG_FIELD(float, maxBoardingDistanceM);
  IG_FIELD(float, maxCareDistM);
  IG_FIELD(float, maxCareSpeedKnots);
  IG_FIELD(igVec3f, escortOffset);
  IG_FIELD(float, bowChaserMult);
  IG_FIELD(float, sternChaserMult);
  IG_FIELD(bool, inIdealRange);
  IG_FIELD(qenEnums::AIStateType, aiState);

  // One entry per field of this class, in field order: the personality's or the configuration's
  // field of the same name that `set` copies, or null.
  static igSmartPointer<igMetaFieldList> _metaFields;
  static void init();
  static void cleanup();
  // Copies the sourced fields from the personality and g_pAIConfig, then the care limits of the
  // actor type. Needs init and the AI configuration.
  void set(qenAIPersonality* personality, qenEnums::ACTOR_TYPE type);

  // allyHeadingWeight and allyDistanceWeight keep the setters the potentials were first written with.
  IG_GETSET(idealEscortDistMult, IdealEscortDistMult)
  IG_GETSET(idealMinTargetRangeMult, IdealMinTargetRangeMult)
  IG_GETSET(idealMaxTargetRangeMult, IdealMaxTargetRangeMult)
  IG_GETSET(idealTargetRangeMultBuffer, IdealTargetRangeMultBuffer)
  IG_GETSET(minNeutralAvoidanceDistMult, MinNeutralAvoidanceDistMult)
  IG_GETSET(maxFriendlyDistM, MaxFriendlyDistM)
  IG_GETSET(friendlyDistBufferM, FriendlyDistBufferM)
  IG_GETSET(hostileYawWeight, HostileYawWeight)
  IG_GETSET(hostileDistanceWeight, HostileDistanceWeight)
  IG_GETSET(hostileDirWeight, HostileDirWeight)
  IG_GETSET(hostileTargetDirWeight, HostileTargetDirWeight)
  IG_GETSET(targetOffensiveYawWeight, TargetOffensiveYawWeight)
  IG_GETSET(targetOffensiveDistanceWeight, TargetOffensiveDistanceWeight)
  IG_GETSET(targetOffensiveDirWeight, TargetOffensiveDirWeight)
  IG_GETSET(targetDefensiveYawWeight, TargetDefensiveYawWeight)
  IG_GETSET(targetDefensiveDistanceWeight, TargetDefensiveDistanceWeight)
  IG_GETSET(targetAvoidWeight, TargetAvoidWeight)
  IG_GETSET(targetAttackWeight, TargetAttackWeight)
  IG_GETSET(boardingDistanceWeight, BoardingDistanceWeight)
  IG_GETSET(boardingHeadingWeight, BoardingHeadingWeight)
  IG_GETSET(boardingMatchHeadingWeight, BoardingMatchHeadingWeight)
  IG_GETSET(boardingMatchSpeedWeight, BoardingMatchSpeedWeight)
  IG_GETSET(escortGoalHeadingWeight, EscortGoalHeadingWeight)
  IG_GETSET(escortAllyHeadingWeight, EscortAllyHeadingWeight)
  IG_GETSET(escortDistanceWeight, EscortDistanceWeight)
  IG_GETSET(allyHeadingWeight, AllyHeadingWeight)
  IG_GETSET(allyDistanceWeight, AllyDistanceWeight)
  IG_GETSET(movingPathDistanceWeight, MovingPathDistanceWeight)
  IG_GETSET(movingGoalDistanceWeight, MovingGoalDistanceWeight)
  IG_GETSET(movingHeadingWeight, MovingHeadingWeight)
  IG_GETSET(windCostMult, WindCostMult)
  IG_GET(yawLimitAPFValue, YawLimitAPFValue)
  IG_GET(minBoardingDistanceM, MinBoardingDistanceM)
  IG_GET(maxBoardingDistanceM, MaxBoardingDistanceM)
  IG_GETSET(maxCareDistM, MaxCareDistM)
  IG_GETSET(maxCareSpeedKnots, MaxCareSpeedKnots)
  const igVec3f& getEscortOffset() const { return _escortOffset; }
  void setEscortOffset(const igVec3f& offset) { _escortOffset = offset; }
  IG_GETSET(bowChaserMult, BowChaserMult)
  IG_GETSET(sternChaserMult, SternChaserMult)
  IG_GETSET(inIdealRange, InIdealRange)
  IG_GETSET(aiState, AiState)
};

}  // namespace Zez::Qen
