#pragma once
// The teams of a skirmish match. Red is also the first team, so a loop over the teams runs from
// SKIRMISH_SIDE_FIRST up to SKIRMISH_SIDE_MAX.
#include "BaseKit/config/qenEnumDecl.h"

namespace Zez::Qen {

QEN_ENUM(qenSkirmishSide, SKIRMISH_SIDE_NONE = -1, SKIRMISH_SIDE_RED = 0, SKIRMISH_SIDE_FIRST = 0,
         SKIRMISH_SIDE_BLUE = 1, SKIRMISH_SIDE_BLACK = 2, SKIRMISH_SIDE_YELLOW = 3, SKIRMISH_SIDE_MAX = 4)

}  // namespace Zez::Qen
