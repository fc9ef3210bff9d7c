#pragma once
// The replicated list of a loot package's stacks. (A stack's claims are listed with the stack, a
// box's packages with the box.)
#include "GameModel/items/loot/qenLootStack.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenLootStackList : public qenSharedObjectList<qenLootStack> {
  IG_DECLARE_CLASS(qenLootStackList, qenSharedObjectList<qenLootStack>)
};

}  // namespace Zez::Qen
