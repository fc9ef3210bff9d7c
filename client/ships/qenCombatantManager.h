#pragma once
// The client's ships and combatants.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenCombatantManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenCombatantManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
