#pragma once
// What a loot package holds: stacks of one item type each, and the characters' claims on them.
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// One character's claim on one stack.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLootClaim : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootClaim, qenSharedObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenLootStack : public qenSharedObject {
  IG_DECLARE_CLASS(qenLootStack, qenSharedObject)
};

}  // namespace Zez::Qen
