#include "client/shell/qenClientMessages.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMsgWindowResetFailed, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenMsgWindowResetFailed)

}  // namespace Zez::Qen
