#include "GameModel/encounters/qenStationInstance.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStationInstance, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenStationInstance)

}  // namespace Zez::Qen
