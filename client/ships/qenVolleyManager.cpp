#include "client/ships/qenVolleyManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenVolleyManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVolleyManager)

}  // namespace Zez::Qen
