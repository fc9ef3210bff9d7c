#pragma once
// UI objects drawn in the 3D viewport.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenViewportUIObjectManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenViewportUIObjectManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
