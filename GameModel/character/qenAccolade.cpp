#include "GameModel/character/qenAccolade.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAccoladeType, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenAccoladeType)

}  // namespace Zez::Qen
