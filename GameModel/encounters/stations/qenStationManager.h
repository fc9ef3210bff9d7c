#pragma once
// The work stations of one ship or room, sorted by their types' priority: it offers an open
// station to an NPC looking for work and routes events to the stations concerned. The client
// derives its own manager.
#include <cstdint>

#include "GameModel/encounters/qenStationInstance.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenRuleParameters;

class qenStationManager : public igObject {
  IG_DECLARE_CLASS(qenStationManager, igObject)

 public:
  IG_FIELD(igSmartPointer<qenStationInstanceList>, stations);
  IG_FIELD(igSmartPointer<igStringRefList>, roleList);
  IG_FIELD(igSmartPointer<qenStationInstanceList>, openStations);

  // Inserted after the stations of a lower or equal type priority.
  void addStation(qenStationInstance* station);
  // A random eligible station of the best priority group; with `current`, only of a group better
  // than its own. Null when none.
  qenStationInstance* findOpenStation(igStringRefList* roles, qenStationInstance* current,
                                      qenRuleParameters* parameters);
  qenStationInstance* findOpenStation(const char* role, qenStationInstance* current, qenRuleParameters* parameters);
  // To the stations of that battery and cannon (-1 for any).
  void processEvent(uint32_t eventId, igVec3f* location, int batteryId, int cannonId);
  void processEventRandomly(uint32_t eventId, igVec3f* location);

  qenStationInstanceList* getStations() const { return _stations.get(); }
  igStringRefList* getRoleList() const { return _roleList.get(); }
  qenStationInstanceList* getOpenStations() const { return _openStations.get(); }

 private:
  void getStationSubList(igStringRefList* roles, qenStationInstance* current, qenRuleParameters* parameters, int start,
                         int* last, qenStationInstanceList* out);
};

}  // namespace Zez::Qen
