#pragma once
// The client's executor of avatar actions: the base of the avatar appearance.
#include "GameModel/character/qenAvatarActionInterface.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarActionProcessor : public qenAvatarActionInterface {
  IG_DECLARE_CLASS(qenAvatarActionProcessor, qenAvatarActionInterface)
};

}  // namespace Zez::Qen
