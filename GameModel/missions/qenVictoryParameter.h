#pragma once
// The description of a defeated opponent that a bounty kill carries to the mission server: who
// it was (a persona with its adjectives, or a player), its levels, nation and kind of actor, the
// experience awarded and whether the victory makes unrest. The server turns it into an
// evaluation context for the bounty requirements.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/data/qenPackedContainers.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRuleParameters;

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

  // Appends the adjective unless the same text is already held.
  void addAdjective(const char* adjective);
  // Whether an adjective equals the text ignoring ASCII letter case.
  bool findPersonaAdjective(const char* adjective) const;
  // A pooled evaluation context holding the defeated persona (when the name finds one), the
  // persona's adjectives and this parameter's merged in sorted order without duplicates, and
  // this parameter as the context's victory parameter.
  igSmartPointer<qenRuleParameters> buildRuleParam();
};

}  // namespace Zez::Qen
