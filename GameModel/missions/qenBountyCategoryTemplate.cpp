#include "GameModel/missions/qenBountyCategoryTemplate.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBountyCategoryTemplate, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenBountyCategoryTemplate)

IG_IMPLEMENT_CLASS(qenBountyCategoryTemplateList, GameModel, IG_CONCRETE | IG_ELEMENT(qenBountyCategoryTemplate))
IG_NO_FIELDS(qenBountyCategoryTemplateList)

}  // namespace Zez::Qen
