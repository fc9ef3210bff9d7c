#pragma once
// A benefit that is an item a character can claim; the other benefit descriptions sit with their
// base in GameModel/items/qenGameFeatureDesc.h.
#include "GameModel/items/qenGameFeatureDesc.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClaimableItemDesc : public qenUserBenefitDesc {
  IG_DECLARE_CLASS(qenClaimableItemDesc, qenUserBenefitDesc)
};

}  // namespace Zez::Qen
