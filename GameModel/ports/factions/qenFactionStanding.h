#pragma once
// A character's standing with one faction, and the list of them a character keeps.
#include <cstdint>

#include "GameModel/ports/factions/qenFaction.h"
#include "ModelBase/collections/qenSharedObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFactionStanding : public qenSharedObject {
  IG_DECLARE_CLASS(qenFactionStanding, qenSharedObject)

 public:
  IG_FIELD(igSmartPointer<qenFaction>, faction);
  // Stored without the nation reputation the faction gives the character.
  IG_FIELD(float, points);

  IG_GETSET(faction, Faction)
  IG_GET(points, Points)

  // Adds to the total (stored points plus the nation reputation) and stores the result.
  void addFactionPoints(float points, const qenCharacter* character);
  // Holds the total within the faction manager's limits, stores it less the nation reputation
  // and marks the standing dirty.
  void setPoints(float total, const qenCharacter* character);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenFactionStandingList : public qenSharedObjectList<qenFactionStanding> {
  IG_DECLARE_CLASS(qenFactionStandingList, qenSharedObjectList<qenFactionStanding>)

 public:
  // The standing with the faction of that name (ASCII case ignored), or null.
  qenFactionStanding* findFactionStanding(const char* name) const;
};

}  // namespace Zez::Qen
