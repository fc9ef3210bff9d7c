#pragma once
// The kinds of skirmish battle: ship or avatar, deathmatch or duel.
#include "BaseKit/config/qenEnumDecl.h"

namespace Zez::Qen {

QEN_ENUM(qenSkirmishRules, SHIP_DEATHMATCH = 0, AVATAR_DEATHMATCH = 1, SHIP_DUEL = 2, AVATAR_DUEL = 3,
         SKIRMISH_RULES_MAX = 4)

}  // namespace Zez::Qen
