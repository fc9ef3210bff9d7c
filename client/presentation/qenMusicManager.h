#pragma once
// Music.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMusicManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenMusicManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
