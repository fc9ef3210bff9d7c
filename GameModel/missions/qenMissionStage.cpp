#include "GameModel/missions/qenMissionStage.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionStage, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenMissionStage)

IG_IMPLEMENT_CLASS(qenMissionContainer, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionStage))
IG_NO_FIELDS(qenMissionContainer)

}  // namespace Zez::Qen
