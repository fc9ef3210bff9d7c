#pragma once
// What every benefit of the account catalogue has, and the game features among them: a region
// feature, a special-access feature and a feature the game knows and deliberately ignores. The
// claimable item descriptions are in qenClaimableItemDesc.h.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenUserBenefitDesc : public igObject {
  IG_DECLARE_CLASS(qenUserBenefitDesc, igObject)

 public:
  // The id by which look-ups, claims and the wire name the benefit.
  IG_FIELD(int32_t, id);
  IG_FIELD(int32_t, defaultCount);
  // A localised text key describing the benefit to the player.
  IG_FIELD(igStringRef, commentKey);

  IG_GETSET(id, Id)
  IG_GETSET(defaultCount, DefaultCount)
  IG_GETSET(commentKey, CommentKey)

  virtual bool isClaimable() const { return false; }
  // Run once after loading; false when the description cannot be used.
  virtual bool postReadInit() { return true; }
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

}  // namespace Zez::Qen
