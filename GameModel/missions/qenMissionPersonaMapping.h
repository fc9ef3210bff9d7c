#pragma once
// Which NPC persona offers a mission: the mapping's name is the mission's, its persona name the
// persona's. The persona manager keeps them in a list by mission name.
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenMissionPersonaMapping : public igNamedObject {
  IG_DECLARE_CLASS(qenMissionPersonaMapping, igNamedObject)

 public:
  IG_FIELD(igStringRef, personaName);
  IG_GETSET(personaName, PersonaName)
};

}  // namespace Zez::Qen
