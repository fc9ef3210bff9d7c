#pragma once
// Particle effects.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenParticleManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenParticleManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
