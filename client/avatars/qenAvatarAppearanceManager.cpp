#include "client/avatars/qenAvatarAppearanceManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarAppearanceManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenAvatarAppearanceManager)

}  // namespace Zez::Qen
