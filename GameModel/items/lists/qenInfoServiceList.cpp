#include "GameModel/items/lists/qenInfoServiceList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenInfoServiceList, GameModel, IG_CONCRETE | IG_ELEMENT(qenInfoService), IG_DEPENDS(qenInfoService))
IG_NO_FIELDS(qenInfoServiceList)

}  // namespace Zez::Qen
