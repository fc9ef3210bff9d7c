#pragma once
// The room manager's base, with the process's room-manager instance.
#include <cstdint>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "GameModel/physics/qenNxPhysics.h"

namespace Zez::Qen {

class qenRoom;

class qenRoomMgrBase : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenRoomMgrBase, qenMsgInfoManager)

 public:
  // Sets or (with null) clears the instance; no reference is held.
  static void setInstance(qenRoomMgrBase* roomManager) { s_instance = roomManager; }
  static qenRoomMgrBase* getInstance() { return s_instance; }

  // Put a sound or a particle effect on a room's placer. The base accepts every one; the
  // client's manager plays them.
  virtual bool addSoundToPlacer(qenRoom*, uint32_t, const char*) { return true; }
  virtual bool addParticleToPlacer(qenRoom*, uint32_t, const char*) { return true; }

 private:
  static qenRoomMgrBase* s_instance;
};

}  // namespace Zez::Qen
