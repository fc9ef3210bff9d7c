#pragma once
// The life state of a vessel: the combatant view's enumeration, in a header of its own so that the
// combatant record, which keeps a ship's state between views, holds it without the view.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igCoreFwd.h"

namespace Zez::Qen {

// Alive while below SINKING.
enum CombatantLifeState : int32_t { FLOATING = 0, DOOMED = 1, BOARDED = 2, SINKING = 3, SUNK = 4 };
igMetaEnum* getCombatantLifeStateMetaEnum();
IG_META_ENUM_OF(CombatantLifeState, getCombatantLifeStateMetaEnum)

}  // namespace Zez::Qen
