#pragma once
// The visible body of one avatar. Its levels of detail, animation and lighting come with the
// client's avatars; so far it is the type the avatar renderers are handed.
#include "client/avatars/qenAvatarActionProcessor.h"

namespace Zez::Qen {

class qenAvatarAppearance : public qenAvatarActionProcessor {
  IG_DECLARE_CLASS(qenAvatarAppearance, qenAvatarActionProcessor)
};

}  // namespace Zez::Qen
