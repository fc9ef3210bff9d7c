#pragma once
// Combat records a controlled object carries: the summary of its combat pools, and (through the
// include) the constants it fights with, both replicated with it.
#include "GameModel/ships/constants/qenMyCombatantConstants.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCombatPoolSummary : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatPoolSummary, qenSharedObject)
};

}  // namespace Zez::Qen
