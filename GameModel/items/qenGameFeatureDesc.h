#pragma once
// Descriptors of the game features an account may hold. The three concrete descriptors carry
// only the text that names what they grant; the user-benefit manager reads them. Also the
// claimable items offered to a character, as the login server lists them.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "ModelBase/calls/RpcWords.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUserBenefitDesc : public igObject {
  IG_DECLARE_CLASS(qenUserBenefitDesc, igObject)
};

// A feature the game knows and deliberately ignores.
class qenIgnoredGameFeatureDesc : public qenUserBenefitDesc {
  IG_DECLARE_CLASS(qenIgnoredGameFeatureDesc, qenUserBenefitDesc)
};

class qenRegionGameFeatureDesc : public qenUserBenefitDesc {
  IG_DECLARE_CLASS(qenRegionGameFeatureDesc, qenUserBenefitDesc)

 public:
  IG_FIELD(igStringRef, regionString);
  IG_GETSET(regionString, RegionString)
};

class qenSpecialAccessGameFeatureDesc : public qenUserBenefitDesc {
  IG_DECLARE_CLASS(qenSpecialAccessGameFeatureDesc, qenUserBenefitDesc)

 public:
  IG_FIELD(igStringRef, accessString);
  IG_GETSET(accessString, AccessString)
};

// One claimable item offered to a character.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClaimableItem : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenClaimableItem, qenCustomPackObject)

 public:
  // How many more claims are available; -1 without limit.
  IG_FIELD(int32_t, availableCount);

  IG_GETSET(availableCount, AvailableCount)
};

// The items offered to a character, as sent.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClaimableItemList : public qenTCustomPackObjectList<qenClaimableItem> {
  IG_DECLARE_CLASS(qenClaimableItemList, qenTCustomPackObjectList<qenClaimableItem>)
};
using w_qenClaimableItemListRef = qenRpcByContents<qenClaimableItemList, "qenClaimableItemListRef">;

}  // namespace Zez::Qen
