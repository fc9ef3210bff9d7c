#pragma once
// A named placer of a room, as triggers bind to it: its name, its index in the room's placer list
// and the hooks through which a trigger tells it about itself (the base placer ignores them; the
// client's placer draws editor markers from them). The rooms subsystem adds the placer's
// transform, volume, activity and navigation data.
#include <cstdint>

#include "GameModel/triggers/qenTrigger.h"
#include "platform/engine/core/igInfo.h"

namespace Zez::Qen {

class qenRoomPlacer : public igInfo {
  IG_DECLARE_CLASS(qenRoomPlacer, igInfo)

 public:
  // The index in the room's placer list.
  uint32_t getID() const { return _ID; }
  void setID(uint32_t id) { _ID = id; }

  virtual void addTriggerName(const char*) {}
  virtual void addTriggerMarker(qenTrigger::MarkerType) {}
  virtual void addTriggerRadius(float) {}

 private:
  uint32_t _ID = 0;
};

}  // namespace Zez::Qen
