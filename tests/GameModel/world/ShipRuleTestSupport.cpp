#include "tests/GameModel/world/ShipRuleTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestRuleVessel, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRuleVessel)

IG_IMPLEMENT_CLASS(qenTestRuleActor, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRuleActor)

}  // namespace Zez::Qen
