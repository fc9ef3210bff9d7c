#pragma once
// Units gathered outside replication: what the container queries answer and the moves take.
#include "GameModel/items/items/qenInventoryUnit.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenInventoryUnitUnsharedList : public igTObjectList<qenInventoryUnit> {
  IG_DECLARE_CLASS(qenInventoryUnitUnsharedList, igTObjectList<qenInventoryUnit>)
};

}  // namespace Zez::Qen
