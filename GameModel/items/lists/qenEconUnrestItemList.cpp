#include "GameModel/items/lists/qenEconUnrestItemList.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenEconUnrestTurnInItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconUnrestTurnInItem),
                   IG_DEPENDS(qenEconUnrestTurnInItem))
IG_NO_FIELDS(qenEconUnrestTurnInItemList)

IG_IMPLEMENT_CLASS(qenEconUnrestLandmarkItemList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEconUnrestLandmarkItem),
                   IG_DEPENDS(qenEconUnrestLandmarkItem))
IG_NO_FIELDS(qenEconUnrestLandmarkItemList)

int qenEconUnrestLandmarkItemList::findItem(const char* key) const {
  if (key == nullptr) return -1;
  for (int i = 0; i < getCount(); ++i) {
    const qenEconUnrestLandmarkItem* item = get(i);
    if (item != nullptr && qplat::_stricmp(item->getCargoTypeKey(), key) == 0) return i;
  }
  return -1;
}

void qenEconUnrestLandmarkItemList::resetItemCounts() {
  for (int i = 0; i < getCount(); ++i)
    if (qenEconUnrestLandmarkItem* item = get(i)) item->setCount(0);
}

}  // namespace Zez::Qen
