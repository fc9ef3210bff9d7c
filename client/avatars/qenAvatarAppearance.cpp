#include "client/avatars/qenAvatarAppearance.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarAppearance, Client, IG_CONCRETE)
IG_NO_FIELDS(qenAvatarAppearance)

}  // namespace Zez::Qen
