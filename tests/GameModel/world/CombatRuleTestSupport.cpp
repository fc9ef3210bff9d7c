#include "CombatRuleTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestCombatRuleShip, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestCombatRuleShip)

}  // namespace Zez::Qen
