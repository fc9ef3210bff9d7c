#include "client/avatars/qenAvatarActionProcessor.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAvatarActionProcessor, Client, IG_ABSTRACT)
IG_NO_FIELDS(qenAvatarActionProcessor)

}  // namespace Zez::Qen
