#pragma once
// Cannon volleys in flight.
#include "BaseKit/frame/qenMsgInfoManager.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenVolleyManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenVolleyManager, qenMsgInfoManager)

 public:
};

}  // namespace Zez::Qen
