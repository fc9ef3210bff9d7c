#include "ControlledTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenProbeDamageSummary, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenProbeDamageSummary)
IG_IMPLEMENT_CLASS(qenProbeControlled, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenProbeControlled)
IG_IMPLEMENT_CLASS(qenSidesRoomMgr, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenSidesRoomMgr)
IG_IMPLEMENT_CLASS(qenSightRoom, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenSightRoom)

}  // namespace Zez::Qen
