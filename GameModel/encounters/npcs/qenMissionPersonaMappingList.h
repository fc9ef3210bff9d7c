#pragma once
// The persona manager's record of which persona offers which mission stage, by stage name
// ignoring letter case, one record per stage; cached in "cache\MissionPersonaMap.csv" under the
// game path.
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/missions/qenMissionPersonaMapping.h"

namespace Zez::Qen {

class qenPersona;

class qenMissionPersonaMappingList : public qenTNamedObjectList<qenMissionPersonaMapping> {
  IG_DECLARE_CLASS(qenMissionPersonaMappingList, qenTNamedObjectList<qenMissionPersonaMapping>)

 public:
  // Set by every change; cleared by loading and by a save that reached the file.
  IG_FIELD(bool, dirty);
  IG_GETSET(dirty, Dirty)

  static constexpr const char* kFileName = "cache\\MissionPersonaMap.csv";

  // Marks the list dirty and inserts a new record by stage name; a stage already recorded
  // keeps its record.
  qenMissionPersonaMapping* addMapping(const char* missionName, const char* personaName);
  // Maps the persona's mission seeds and then its drawn random missions to it, except stages
  // another persona already claimed.
  void addMappings(qenPersona* persona);
  // Drops every record of the persona and adds its current ones.
  void refreshMappings(qenPersona* persona);

  // Adds the records of the cache file to the list (which is not emptied first); false when the
  // file cannot be opened.
  bool loadFromCSV();
  // Writes the cache file when the list holds unsaved changes; true when nothing needed writing
  // or the whole file was written.
  bool saveToCSV();
};

}  // namespace Zez::Qen
