#include "GameModel/items/qenLootPackage.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootPackage, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenLootPackage)

}  // namespace Zez::Qen
