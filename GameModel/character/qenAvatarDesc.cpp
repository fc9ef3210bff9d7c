#include "GameModel/character/qenAvatarDesc.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarDesc, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAvatarDesc)

}  // namespace Zez::Qen
