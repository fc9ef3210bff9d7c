#pragma once
// The realm-versus-realm standing of the nations. Rules name a nation's rank with this
// enumeration; the scoring state that holds the ranks comes with the port subsystem.
#include "BaseKit/config/qenEnumDecl.h"

namespace Zez::Qen {

QEN_ENUM(RvRRank, RANK_DEFAULT = 0, RANK_FIRST = 1, RANK_SECOND = 2, RANK_THIRD = 3, RANK_FOURTH = 4, RANK_MAX = 5)

}  // namespace Zez::Qen
