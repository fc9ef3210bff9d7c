#pragma once
// Engine lists of benefit descriptions: the benefit catalogue and claimable item descriptions.
#include "GameModel/items/loot/qenClaimableItemDesc.h"
#include "GameModel/items/loot/qenGameFeatureDesc.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenUserBenefitDescList : public igTObjectList<qenUserBenefitDesc> {
  IG_DECLARE_CLASS(qenUserBenefitDescList, igTObjectList<qenUserBenefitDesc>)

 public:
  // The first description in list order with that id, or null.
  qenUserBenefitDesc* findDesc(int id) const;
};

// Registered for its class identity; nothing holds one.
class qenClaimableItemDescList : public igTObjectList<qenClaimableItemDesc> {
  IG_DECLARE_CLASS(qenClaimableItemDescList, igTObjectList<qenClaimableItemDesc>)
};

}  // namespace Zez::Qen
