#include "GameModel/ports/skirmish/qenSkirmishEnums.h"

#include "BaseKit/config/qenEnumsMeta.h"

namespace Zez::Qen::qenSkirmishEnums {

QEN_ENUM_DEFINE_META(qenSkirmishRules)
QEN_ENUM_DEFINE_META(qenSkirmishSide)

}  // namespace Zez::Qen::qenSkirmishEnums
