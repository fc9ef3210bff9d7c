#include "GameModel/ports/skirmish/qenSkirmishSide.h"

#include "BaseKit/config/qenEnumsMeta.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(qenSkirmishSide)

}  // namespace Zez::Qen
