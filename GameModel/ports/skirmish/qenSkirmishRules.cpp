#include "GameModel/ports/skirmish/qenSkirmishRules.h"

#include "BaseKit/config/qenEnumsMeta.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(qenSkirmishRules)

}  // namespace Zez::Qen
