#include "client/avatars/qenAvatarManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenAvatarManager)

}  // namespace Zez::Qen
