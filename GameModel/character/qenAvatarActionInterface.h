#pragma once
// The avatar as avatar actions see it: what an action may ask of the body it runs on. Its
// operations come with the avatar actions.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenAvatarActionInterface : public igObject {
  IG_DECLARE_CLASS(qenAvatarActionInterface, igObject)
};

}  // namespace Zez::Qen
