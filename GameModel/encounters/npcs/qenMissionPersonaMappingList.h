#pragma once
// The persona manager's record of which persona offers which mission, by mission name ignoring
// letter case, one record per mission.
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/missions/qenMissionPersonaMapping.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMissionPersonaMappingList : public qenTNamedObjectList<qenMissionPersonaMapping> {
  IG_DECLARE_CLASS(qenMissionPersonaMappingList, qenTNamedObjectList<qenMissionPersonaMapping>)

 public:
  IG_FIELD(bool, dirty);
  IG_GETSET(dirty, Dirty)

  // Marks the list dirty and inserts a new record by mission name; a mission already recorded
  // keeps its record.
  qenMissionPersonaMapping* addMapping(const char* missionName, const char* personaName);
};

}  // namespace Zez::Qen
