#pragma once
// A character's standing with one faction, and the list of them a character keeps.
#include <cstdint>

#include "GameModel/ports/factions/qenFaction.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

class qenFactionStanding : public qenSharedObject {
  IG_DECLARE_CLASS(qenFactionStanding, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenFaction>, faction);
  IG_FIELD(int32_t, points);

  IG_GETSET(faction, Faction)
  IG_GETSET(points, Points)
};

class qenFactionStandingList : public qenSharedObjectList<qenFactionStanding> {
  IG_DECLARE_CLASS(qenFactionStandingList, qenSharedObjectList<qenFactionStanding>)

 public:
  // The standing with the faction of that name (ASCII case ignored), or null.
  qenFactionStanding* findFactionStanding(const char* name) const;
};

}  // namespace Zez::Qen
