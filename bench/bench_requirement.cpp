#include "bench/BenchRequirement.h"

#include "GameModel/rules/qenRuleParameters.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_LIBRARY(BenchRequirements)
IG_IMPLEMENT_CLASS(qenBenchRequirement, BenchRequirements, IG_CONCRETE)
void qenBenchRequirement::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(least).def(0);
}

}  // namespace Zez::Qen
