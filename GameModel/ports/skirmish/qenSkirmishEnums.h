#pragma once
// The skirmish enumerations other subsystems name: the kinds of battle and the teams.
#include "BaseKit/config/qenEnumDecl.h"

namespace Zez::Qen::qenSkirmishEnums {

QEN_ENUM(qenSkirmishRules, SHIP_DEATHMATCH = 0, AVATAR_DEATHMATCH = 1, SHIP_DUEL = 2, AVATAR_DUEL = 3,
         SKIRMISH_RULES_MAX = 4)
QEN_ENUM(qenSkirmishSide, SKIRMISH_SIDE_NONE = -1, SKIRMISH_SIDE_RED = 0, SKIRMISH_SIDE_FIRST = 0,
         SKIRMISH_SIDE_BLUE = 1, SKIRMISH_SIDE_BLACK = 2, SKIRMISH_SIDE_YELLOW = 3, SKIRMISH_SIDE_MAX = 4)

}  // namespace Zez::Qen::qenSkirmishEnums
