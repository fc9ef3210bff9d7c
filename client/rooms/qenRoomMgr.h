#pragma once
// The client's room manager.
#include "GameModel/world/qenRoomMgrBase.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenRoomMgr, qenRoomMgrBase)
};

}  // namespace Zez::Qen
