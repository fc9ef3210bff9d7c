#pragma once
// Rewards waiting to be chosen, and the box that holds them.
#include "GameModel/items/economy/qenEconResources.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

// One reward waiting to be chosen: any one of `_anyRewards`, and all of `_allRewards`.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRewardPackage : public qenSharedObject {
  IG_DECLARE_CLASS(qenRewardPackage, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenEconResources>, anyRewards);
  IG_FIELD(igSmartPointer<qenEconResources>, allRewards);
  IG_GET(anyRewards, AnyRewards)
  IG_GET(allRewards, AllRewards)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRewardBox : public qenSharedObjectList<qenRewardPackage> {
  IG_DECLARE_CLASS(qenRewardBox, qenSharedObjectList<qenRewardPackage>)
};

// Reward packages held outside replication (an interaction menu's mission offer).
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRewardPackageList : public igTObjectList<qenRewardPackage> {
  IG_DECLARE_CLASS(qenRewardPackageList, igTObjectList<qenRewardPackage>)
};

}  // namespace Zez::Qen
