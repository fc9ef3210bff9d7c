#pragma once
// One kind of goods that a port's unrest turn-in list accepts.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenEconUnrestTurnInItem : public qenSharedObject {
  IG_DECLARE_CLASS(qenEconUnrestTurnInItem, qenSharedObject)
};

}  // namespace Zez::Qen
