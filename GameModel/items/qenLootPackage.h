#pragma once
// A package of loot in a loot box. Here only the class, which the combat messages name; its gold,
// stacks and claims come with the loot code.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLootPackage : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootPackage, qenSharedObject)
};

}  // namespace Zez::Qen
