#include "GameModel/items/lists/qenUserBenefitDescList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUserBenefitDescList, GameModel, IG_CONCRETE | IG_ELEMENT(qenUserBenefitDesc),
                   IG_DEPENDS(qenUserBenefitDesc))
IG_NO_FIELDS(qenUserBenefitDescList)

qenUserBenefitDesc* qenUserBenefitDescList::findDesc(int id) const {
  for (int i = 0; i < getCount(); ++i) {
    // The file reader may have put anything into the list.
    qenUserBenefitDesc* desc = qenUserBenefitDesc::dynamicCast(igObjectList::get(i));
    if (desc != nullptr && desc->getId() == id) return desc;
  }
  return nullptr;
}

IG_IMPLEMENT_CLASS(qenClaimableItemDescList, GameModel, IG_CONCRETE | IG_ELEMENT(qenClaimableItemDesc),
                   IG_DEPENDS(qenClaimableItemDesc))
IG_NO_FIELDS(qenClaimableItemDescList)

}  // namespace Zez::Qen
