#include "GameModel/rooms/qenRoom.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRoom, GameModel, IG_CONCRETE)
void qenRoom::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(playerCount).def(0).transient();
  IG_F(roomId).def(0u);
}

const char* qenRoom::getEntryName() const {
  const char* name = _name.c_str();
  return name ? name : "";
}

bool qenRoom::findCameraCollision(const igVec3f&, const igVec3f&, igVec3f&) { return false; }

void qenRoom::decrementPlayerCount() {
  --_playerCount;
  if (_playerCount < 0) NETBASE_LOG(LogSevError, Log::Room, "player count went negative :(");
}

}  // namespace Zez::Qen
