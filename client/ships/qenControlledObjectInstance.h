#pragma once
// The client instance of a controlled zone object: the common base of avatar and combatant
// instances. Its names, colours and controls come with the client's ships.
#include "client/rooms/qenZoneObjectInstance.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenControlledObjectInstance : public qenZoneObjectInstance {
  IG_DECLARE_CLASS(qenControlledObjectInstance, qenZoneObjectInstance)
};

}  // namespace Zez::Qen
