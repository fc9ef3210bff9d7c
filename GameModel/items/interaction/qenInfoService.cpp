#include "GameModel/items/interaction/qenInfoService.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInfoService, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenInfoService)

}  // namespace Zez::Qen
