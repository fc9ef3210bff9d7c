#pragma once
// The numbers one AI-driven combatant's potential fields are evaluated with. Here: the ideal
// ranges, friendly distances, the hostile, offensive and ally weights, the care distance, the
// chaser multipliers and whether the combatant sits in its ideal range.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAPFParameters : public igObject {
  IG_DECLARE_CLASS(qenAPFParameters, igObject)

 public:
  IG_FIELD(float, idealMinTargetRangeMult);
  IG_FIELD(float, idealMaxTargetRangeMult);
  IG_FIELD(float, maxFriendlyDistM);
  IG_FIELD(float, friendlyDistBufferM);
  IG_FIELD(float, hostileYawWeight);
  IG_FIELD(float, hostileDistanceWeight);
  IG_FIELD(float, hostileDirWeight);
  IG_FIELD(float, hostileTargetDirWeight);
  IG_FIELD(float, targetOffensiveYawWeight);
  IG_FIELD(float, targetOffensiveDistanceWeight);
  IG_FIELD(float, targetOffensiveDirWeight);
  IG_FIELD(float, allyHeadingWeight);
  IG_FIELD(float, allyDistanceWeight);
  IG_FIELD(float, maxCareDistM);
  IG_FIELD(float, bowChaserMult);
  IG_FIELD(float, sternChaserMult);
  IG_FIELD(bool, inIdealRange);
  // Escorting an avatar and keeping clear of neutral ones.
  IG_FIELD(float, idealEscortDistMult);
  IG_FIELD(float, minNeutralAvoidanceDistMult);
  IG_FIELD(float, escortGoalHeadingWeight);
  IG_FIELD(float, escortAllyHeadingWeight);
  IG_FIELD(float, escortDistanceWeight);

  IG_GETSET(idealMinTargetRangeMult, IdealMinTargetRangeMult)
  IG_GETSET(idealMaxTargetRangeMult, IdealMaxTargetRangeMult)
  IG_GETSET(maxFriendlyDistM, MaxFriendlyDistM)
  IG_GETSET(friendlyDistBufferM, FriendlyDistBufferM)
  IG_GETSET(hostileYawWeight, HostileYawWeight)
  IG_GETSET(hostileDistanceWeight, HostileDistanceWeight)
  IG_GETSET(hostileDirWeight, HostileDirWeight)
  IG_GETSET(hostileTargetDirWeight, HostileTargetDirWeight)
  IG_GETSET(targetOffensiveYawWeight, TargetOffensiveYawWeight)
  IG_GETSET(targetOffensiveDistanceWeight, TargetOffensiveDistanceWeight)
  IG_GETSET(targetOffensiveDirWeight, TargetOffensiveDirWeight)
  IG_GETSET(allyHeadingWeight, AllyHeadingWeight)
  IG_GETSET(allyDistanceWeight, AllyDistanceWeight)
  IG_GETSET(maxCareDistM, MaxCareDistM)
  IG_GETSET(bowChaserMult, BowChaserMult)
  IG_GETSET(sternChaserMult, SternChaserMult)
  IG_GETSET(inIdealRange, InIdealRange)
  IG_GETSET(idealEscortDistMult, IdealEscortDistMult)
  IG_GETSET(minNeutralAvoidanceDistMult, MinNeutralAvoidanceDistMult)
  IG_GETSET(escortGoalHeadingWeight, EscortGoalHeadingWeight)
  IG_GETSET(escortAllyHeadingWeight, EscortAllyHeadingWeight)
  IG_GETSET(escortDistanceWeight, EscortDistanceWeight)
};

}  // namespace Zez::Qen
