#include "libOrv/shell/qenClientNetworkManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenClientNetworkManager, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenClientNetworkManager)

}  // namespace Zez::Qen
