#include "WorldTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestZoneObject, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestZoneObject)

int qenTestZoneObject::getDetectionPriority(qenZoneObject* other) {
  auto* test = qenTestZoneObject::dynamicCast(other);
  return test ? test->priority : 0;
}

IG_IMPLEMENT_CLASS(qenTestControlledObject, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestControlledObject)

IG_IMPLEMENT_CLASS(qenTestWorldRoom, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestWorldRoom)

}  // namespace Zez::Qen

void WorldTest::SetUp() {
  GameModelTest::SetUp();
  previousInterval = qenWorldMap::getZoneObjectUpdateInterval();
}

std::vector<igSmartPointer<qenZoneObject>>& WorldTest::madeObjects() {
  static std::vector<igSmartPointer<qenZoneObject>> objects;
  return objects;
}

std::vector<igSmartPointer<qenRoom>>& WorldTest::madeRooms() {
  static std::vector<igSmartPointer<qenRoom>> rooms;
  return rooms;
}

void WorldTest::TearDown() {
  // Detected and entered objects hold each other: undo every relation before letting go.
  for (auto& object : madeObjects()) {
    if (object->isOnMap()) object->exitRoom();
  }
  for (auto& object : madeObjects()) {
    object->_detectedObjects = nullptr;
    object->_enteredObjects = nullptr;
    object->_trackingObjects = nullptr;
    object->_observers = nullptr;
    object->removeAllListeners();
  }
  madeObjects().clear();
  madeRooms().clear();
  qenWorldMap::setZoneObjectUpdateInterval(previousInterval);
  GameModelTest::TearDown();
}

igSmartPointer<qenWorldMap> WorldTest::makeMap(int width, int height, float size, igVec2f origin) {
  igSmartPointer<qenWorldMapConfig> config = qenWorldMapConfig::_instantiateRef();
  config->setWidth(width);
  config->setHeight(height);
  config->setCellSize(igVec2f{size, size});
  config->setOrigin(origin);
  igSmartPointer<qenWorldMap> map = qenWorldMap::_instantiateRef();
  map->initWithConfig(config.get());
  return map;
}

igSmartPointer<qenTestWorldRoom> WorldTest::makeRoom(int width, int height, float size, uint32_t roomId) {
  igSmartPointer<qenTestWorldRoom> room = qenTestWorldRoom::_instantiateRef();
  room->setRoomId(roomId);
  room->map = makeMap(width, height, size);
  keepRoom(room.get());
  return room;
}

igSmartPointer<qenTestZoneObject> WorldTest::makeObject(const std::string& label, igVec3f at, float detectRange,
                                                        bool observes) {
  igSmartPointer<qenTestZoneObject> object = qenTestZoneObject::_instantiateRef();
  object->label = label;
  object->position = at;
  object->detectRange = detectRange;
  object->observes = observes;
  keep(object.get());
  return object;
}

void WorldTest::enter(qenZoneObject* object, qenRoom* room) {
  NavPosition position;
  position.room = room;
  position.position = object->getPosition();
  object->enterRoom(position);
}

std::vector<std::string> WorldTest::labels(const qenZoneObjectList* list) {
  std::vector<std::string> out;
  if (list == nullptr) return out;
  for (int i = 0; i < list->getCount(); ++i) {
    const char* name = list->get(i)->getName();
    out.emplace_back(name ? name : "?");
  }
  return out;
}

namespace worldTestSupport {
std::vector<std::string> sortedWorldNames(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace worldTestSupport

using namespace worldTestSupport;

std::vector<std::string> WorldTest::detectedLabels(const qenZoneObject* object) {
  std::vector<std::string> out;
  for (int i = 0; i < object->getDetectedCount(); ++i) out.emplace_back(object->getDetected(i)->getName());
  return sortedWorldNames(out);
}

std::vector<std::string> WorldTest::enteredLabels(const qenZoneObject* object) {
  std::vector<std::string> out;
  for (int i = 0; i < object->getEnteredCount(); ++i) out.emplace_back(object->getEntered(i)->getName());
  return sortedWorldNames(out);
}
