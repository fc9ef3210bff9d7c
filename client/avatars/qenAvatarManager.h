#pragma once
// The client's avatars.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenAvatarManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
