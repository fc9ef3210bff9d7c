#include "client/ships/qenCombatantManager.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCombatantManager, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenCombatantManager)

}  // namespace Zez::Qen
