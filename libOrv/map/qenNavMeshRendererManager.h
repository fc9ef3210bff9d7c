#pragma once
// The navigation-mesh overlay's manager.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenNavMeshRendererManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenNavMeshRendererManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
