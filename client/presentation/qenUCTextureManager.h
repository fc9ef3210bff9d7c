#pragma once
// The client's texture cache.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUCTextureManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenUCTextureManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
