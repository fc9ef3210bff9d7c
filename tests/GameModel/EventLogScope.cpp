#include "tests/GameModel/EventLogScope.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestEventOutput, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestEventOutput)

}  // namespace Zez::Qen
