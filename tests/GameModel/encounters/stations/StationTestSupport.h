#pragma once
// A station whose occupant is a record of what it was given, and a scope that installs a map of
// station types built in code and removes it afterwards.
#include <string>
#include <vector>

#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/encounters/qenStationInstance.h"
#include "GameModel/encounters/stations/qenStationPosition.h"
#include "GameModel/encounters/stations/qenStationType.h"
#include "GameModel/triggers/qenTrigger.h"

namespace Zez::Qen {

class qenTestStationInstance : public qenStationInstance {
  IG_DECLARE_CLASS(qenTestStationInstance, qenStationInstance)

 public:
  struct Queued {
    std::vector<std::string> animations;
    bool idle;
    const qenAttachmentInfoList* attachments;
  };

  bool reserved = false;
  bool occupied = true;
  std::vector<Queued> queued;
  std::vector<bool> removals;  // the flag of each removeOccupant
  igSmartPointer<qenTrigger> trigger;

  bool isReserved() override { return reserved; }
  bool isOccupied() override { return occupied; }
  void removeOccupant(bool actionsQueued) override { removals.push_back(actionsQueued); }
  qenTrigger* getTrigger() override { return trigger.get(); }
  void queueActions(qenAvatarActionList* actions, bool idle, const qenAttachmentInfoList* attachments) override;
};

}  // namespace Zez::Qen

namespace stationTest {

// Installs a map whose list "All" holds `types` (in order) and runs initType on each unless told
// not to; the map and event table are cleaned up at the end.
class StationTypesScope {
 public:
  explicit StationTypesScope(std::vector<Zez::igSmartPointer<Zez::Qen::qenStationType>> types, bool init = true);
  ~StationTypesScope();
  Zez::Qen::qenStationTypeListMap* map() const { return _map.get(); }

 private:
  Zez::igSmartPointer<Zez::Qen::qenStationTypeListMap> _map;
};

Zez::igSmartPointer<Zez::Qen::qenStationType> makeType(const char* name, const char* parent = nullptr,
                                                       int priority = 100);
// A handler of `event` playing `animations`.
Zez::igSmartPointer<Zez::Qen::qenStationEventHandler> makeHandler(const char* event,
                                                                  std::vector<const char*> animations,
                                                                  bool looping = false, bool interruption = false);
Zez::igSmartPointer<Zez::Qen::qenTestStationInstance> makeStation(Zez::Qen::qenStationType* type, int battery = -1,
                                                                  int cannon = -1);
// The animation names of an action list.
std::vector<std::string> animationsOf(const Zez::Qen::qenAvatarActionList* list);

}  // namespace stationTest
