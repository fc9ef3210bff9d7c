#pragma once
// A work station of a ship or room, as the evaluation context holds it. The station subsystem
// completes it (fields, search, handlers); it cannot be made by itself.
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenStationInstance : public igObject {
  IG_DECLARE_CLASS(qenStationInstance, igObject)
};

}  // namespace Zez::Qen
