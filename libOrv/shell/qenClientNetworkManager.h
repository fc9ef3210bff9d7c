#pragma once
// The connection manager.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenClientNetworkManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenClientNetworkManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
