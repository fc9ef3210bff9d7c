#pragma once
// The description of an avatar's looks (body, face, colours, clothing) that an appearance is
// built from. Its fields come with the avatar descriptions themselves.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

class qenAvatarDesc : public igObject {
  IG_DECLARE_CLASS(qenAvatarDesc, igObject)
};

}  // namespace Zez::Qen
