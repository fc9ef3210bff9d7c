#pragma once
// The client's ships and combatants.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

class qenCombatantManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenCombatantManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
