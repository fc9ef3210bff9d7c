#pragma once
// The description of a defeated opponent that bounty rules read. The mission subsystem adds
// building an evaluation context from it.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenVictoryParameter : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenVictoryParameter, qenCustomPackObject)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, personaAdjectives);
  IG_FIELD(igStringRef, personaName);
  IG_FIELD(int32_t, level);
  IG_FIELD(int32_t, shipLevel);
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(bool, isPlayer);
  IG_FIELD(qenEnums::ACTOR_TYPE, controlType);
  IG_FIELD(int32_t, xpAwarded);
  IG_FIELD(bool, makeUnrest);

  // The list itself, without a further reference.
  igStringRefList* getPersonaAdjectives() const { return _personaAdjectives.get(); }
  IG_GETSET(personaName, PersonaName)
  IG_GETSET(level, Level)
  IG_GETSET(shipLevel, ShipLevel)
  IG_GETSET(nation, Nation)
  IG_GETSET(isPlayer, IsPlayer)
  IG_GETSET(controlType, ControlType)
  IG_GETSET(xpAwarded, XpAwarded)
  IG_GETSET(makeUnrest, MakeUnrest)
};

}  // namespace Zez::Qen
