#include "GameModel/missions/qenMissionCharacter.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionCharacter, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenMissionCharacter)

}  // namespace Zez::Qen
