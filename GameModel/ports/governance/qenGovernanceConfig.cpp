#include "GameModel/ports/governance/qenGovernanceConfig.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInfluenceConfig, GameModel, IG_CONCRETE)
void qenInfluenceConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(minLevelForInfluenceFromPledge).def(20);
  IG_F(influenceXpMult).def(10.0f);
  IG_F(minLevelForInfluenceFromXp).def(10);
  IG_F(pledgeCooldownHours).def(168);
}

IG_IMPLEMENT_CLASS(qenGovernanceConfig, GameModel, IG_CONCRETE, IG_DEPENDS(qenInfluenceConfig))
void qenGovernanceConfig::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(influenceConfig).construct();
}

qenGovernanceConfig* qenGovernanceConfig::s_instance = nullptr;

}  // namespace Zez::Qen
