#pragma once
// The navigation-mesh overlay's manager.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

class qenNavMeshRendererManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenNavMeshRendererManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
