#include "GameModel/ai/qenAPFParameters.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAPFParameters, GameModel, IG_CONCRETE)
void qenAPFParameters::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(idealMinTargetRangeMult).def(0.0f);
  IG_F(idealMaxTargetRangeMult).def(0.0f);
  IG_F(maxFriendlyDistM).def(0.0f);
  IG_F(friendlyDistBufferM).def(0.0f);
  IG_F(hostileYawWeight).def(0.0f);
  IG_F(hostileDistanceWeight).def(0.0f);
  IG_F(hostileDirWeight).def(0.0f);
  IG_F(hostileTargetDirWeight).def(0.0f).transient();
  IG_F(targetOffensiveYawWeight).def(0.0f);
  IG_F(targetOffensiveDistanceWeight).def(0.0f);
  IG_F(targetOffensiveDirWeight).def(0.0f);
  IG_F(allyHeadingWeight).def(0.5f);
  IG_F(allyDistanceWeight).def(0.5f);
  IG_F(maxCareDistM).def(0.0f).transient();
  IG_F(bowChaserMult).def(1.0f).transient();
  IG_F(sternChaserMult).def(1.0f).transient();
  IG_F(inIdealRange).def(false).transient();
  IG_F(idealEscortDistMult).def(0.0f);
  IG_F(minNeutralAvoidanceDistMult).def(0.0f);
  IG_F(escortGoalHeadingWeight).def(0.0f);
  IG_F(escortAllyHeadingWeight).def(0.0f);
  IG_F(escortDistanceWeight).def(0.0f);
}

}  // namespace Zez::Qen
