#pragma once
// Combat records a controlled object carries: the summary of its combat pools and the constants
// it fights with, both replicated with it.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenCombatPoolSummary : public qenSharedObject {
  IG_DECLARE_CLASS(qenCombatPoolSummary, qenSharedObject)
};

class qenMyCombatantConstants : public qenSharedObject {
  IG_DECLARE_CLASS(qenMyCombatantConstants, qenSharedObject)
};

}  // namespace Zez::Qen
