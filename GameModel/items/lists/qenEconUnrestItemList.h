#pragma once
// The replicated lists of economic unrest goods: what a turn-in list accepts and what a nation's
// stockpile at a port holds.
#include "GameModel/items/economy/qenEconUnrestLandmarkItem.h"
#include "GameModel/items/economy/qenEconUnrestTurnInItem.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenEconUnrestTurnInItemList : public qenSharedObjectList<qenEconUnrestTurnInItem> {
  IG_DECLARE_CLASS(qenEconUnrestTurnInItemList, qenSharedObjectList<qenEconUnrestTurnInItem>)
};

class qenEconUnrestLandmarkItemList : public qenSharedObjectList<qenEconUnrestLandmarkItem> {
  IG_DECLARE_CLASS(qenEconUnrestLandmarkItemList, qenSharedObjectList<qenEconUnrestLandmarkItem>)

 public:
  // The position of the first item of that goods key, ignoring letter case; -1 when none.
  int findItem(const char* key) const;
  // Every item's count to 0; nothing is marked dirty.
  void resetItemCounts();
};

}  // namespace Zez::Qen
