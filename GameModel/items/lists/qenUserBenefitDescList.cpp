#include "GameModel/items/lists/qenUserBenefitDescList.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUserBenefitDescList, GameModel, IG_CONCRETE | IG_ELEMENT(qenUserBenefitDesc),
                   IG_DEPENDS(qenUserBenefitDesc))
IG_NO_FIELDS(qenUserBenefitDescList)

IG_IMPLEMENT_CLASS(qenClaimableItemDescList, GameModel, IG_CONCRETE | IG_ELEMENT(qenClaimableItemDesc),
                   IG_DEPENDS(qenClaimableItemDesc))
IG_NO_FIELDS(qenClaimableItemDescList)

}  // namespace Zez::Qen
