// A station file on arbitrary bytes, with GameModel's classes mapped so that elements name real
// station types, handlers, lists and actions. A list of types read is installed as the station
// nugget installs it (parents resolved, cycles included), and a station of each type is sent the
// events its handlers name and a few others.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/qenStationInstance.h"
#include "GameModel/encounters/stations/qenStationManager.h"
#include "GameModel/encounters/stations/qenStationPosition.h"
#include "GameModel/encounters/stations/qenStationType.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// Occupied, never reserved; the actions given are only counted.
class qenFuzzStationInstance : public qenStationInstance {
  IG_DECLARE_CLASS(qenFuzzStationInstance, qenStationInstance)
 public:
  int queued = 0;
  bool isReserved() override { return false; }
  bool isOccupied() override { return true; }
  void removeOccupant(bool) override {}
  void queueActions(qenAvatarActionList* actions, bool, const qenAttachmentInfoList*) override {
    queued += actions ? actions->getCount() : 0;
  }
};
IG_LIBRARY(FuzzStationFiles)
IG_IMPLEMENT_CLASS(qenFuzzStationInstance, FuzzStationFiles, IG_CONCRETE)
IG_NO_FIELDS(qenFuzzStationInstance)

}  // namespace Zez::Qen

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    libFuzzStationFiles_arkRegister();
    qenMetaMap::init();
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<igObject> object = readObjectFromXMLString(text.c_str());
  qenStationTypeList* list = qenStationTypeList::dynamicCast(object.get());
  if (list == nullptr) return 0;
  igSmartPointer<qenStationTypeListMap> map = qenStationTypeListMap::_instantiateRef();
  igSmartPointer<qenStationTypeList> all = qenStationTypeList::_instantiateRef();
  all->setName("All");
  for (int32_t i = 0; i < list->getCount(); ++i) all->append(list->get(i));
  map->insertByName(list);
  map->insertByName(all.get());
  qenStationType::setStationTypeListMap(map.get());
  igSmartPointer<qenStationManager> manager = qenStationManager::_instantiateRef();
  std::vector<uint32_t> events = {makeStringID("Default"), makeStringID("Fidget"), kStationNoEvent};
  for (int32_t i = 0; i < all->getCount(); ++i) {
    qenStationType* type = all->get(i);
    if (type == nullptr) continue;
    type->initType();
    for (int32_t h = 0; type->getEventHandlers() && h < type->getEventHandlers()->getCount(); ++h)
      if (const qenStationEventHandler* handler = type->getEventHandlers()->get(h))
        events.push_back(handler->getEventId());
    for (int32_t e = 0; type->getActivateEventIds() && e < type->getActivateEventIds()->getCount(); ++e)
      events.push_back(type->getActivateEventIds()->get(e));
    igSmartPointer<qenFuzzStationInstance> station = qenFuzzStationInstance::_instantiateRef();
    station->setPosition(igSmartPointer<qenStationPosition>(qenStationPosition::_instantiateRef()).get());
    station->setStationType(type);
    manager->addStation(station.get());
    (void)type->acceptsRole("Gunner");
    (void)qenStationType::getStationType(type->getStationName());
  }
  for (uint32_t event : events) {
    manager->processEvent(event, nullptr, -1, -1);
    for (int32_t s = 0; s < manager->getStations()->getCount(); ++s) {
      qenStationInstance* station = manager->getStations()->get(s);
      // Follow-ups may chain; a bounded number of steps is what an occupant would take.
      for (int step = 0; step < 4 && station->processNextEvent(); ++step) {
      }
      (void)station->getHeading(igVec3f{1.0f, 2.0f, 3.0f});
    }
  }
  (void)manager->findOpenStation("Gunner", nullptr, nullptr);
  qenStationType::cleanup();
  return 0;
}
