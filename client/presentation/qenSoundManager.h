#pragma once
// Sound effects. The main program makes its own instance the singleton (a plain pointer).
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSoundManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenSoundManager, qenMsgInfoManager)

 public:
  IG_FIELD(bool, enableUpdates);
  static qenSoundManager* sm_instance;
};

}  // namespace Zez::Qen
