#include "GameModel/rooms/qenRoomPlacer.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoomPlacer, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenRoomPlacer)

}  // namespace Zez::Qen
