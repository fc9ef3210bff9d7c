#include "client/avatars/qenAvatarInstance.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarInstance, Client, IG_CONCRETE)
IG_NO_FIELDS(qenAvatarInstance)

}  // namespace Zez::Qen
