#include "GameModel/missions/qenDeliveryCatTemplate.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDeliveryCatTemplate, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenDeliveryCatTemplate)

IG_IMPLEMENT_CLASS(qenDeliveryCatTemplateList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDeliveryCatTemplate))
IG_NO_FIELDS(qenDeliveryCatTemplateList)

}  // namespace Zez::Qen
