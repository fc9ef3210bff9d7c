#pragma once
// A room of a zone: one connected area its zone objects stand in. A room kind that tracks
// neighbours owns a world map and answers it from getWorldMap; this base keeps none.
#include <cstdint>

#include "platform/engine/core/igInfo.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenWorldMap;

class qenRoom : public igInfo {
  IG_DECLARE_CLASS(qenRoom, igInfo)

 public:
  IG_FIELD(int32_t, playerCount);
  IG_FIELD(uint32_t, roomId);

  IG_GET(playerCount, PlayerCount)
  IG_GETSET(roomId, RoomId)

  virtual qenWorldMap* getWorldMap() { return nullptr; }
  // The room's engine name, or "" when it has none.
  virtual const char* getEntryName() const;
  virtual bool canPauseWhenNoPlayers() { return true; }
  // True when the segment hits the room's camera geometry (hit point written). A room without
  // camera geometry reports no hit.
  virtual bool findCameraCollision(const igVec3f& from, const igVec3f& to, igVec3f& hit);

  void incrementPlayerCount() { ++_playerCount; }
  void decrementPlayerCount();
};

}  // namespace Zez::Qen
