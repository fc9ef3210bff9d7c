#include "GameModel/ports/qenLandmarkRvRState.h"

#include "BaseKit/config/qenEnumsMeta.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(RvRRank)

}  // namespace Zez::Qen
