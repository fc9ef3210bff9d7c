#pragma once
// Descriptors of the game features an account may hold. The three concrete descriptors carry
// only the text that names what they grant; the user-benefit manager reads them.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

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

}  // namespace Zez::Qen
