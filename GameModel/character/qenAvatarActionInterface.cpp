#include "GameModel/character/qenAvatarActionInterface.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarActionInterface, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenAvatarActionInterface)

}  // namespace Zez::Qen
