#include "GameModel/items/loot/qenLootPackage.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLootPackage, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenLootPackage)

void qenLootPackage::addStack(qenInventoryType* type, int count, bool) {
  if (type != nullptr && count > 0) _stacks.push_back({type, count});
}

}  // namespace Zez::Qen
