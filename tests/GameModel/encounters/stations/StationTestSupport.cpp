#include "tests/GameModel/encounters/stations/StationTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTestStationInstance, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestStationInstance)

void qenTestStationInstance::queueActions(qenAvatarActionList* actions, bool idle,
                                          const qenAttachmentInfoList* attachments) {
  queued.push_back({stationTest::animationsOf(actions), idle, attachments});
}

}  // namespace Zez::Qen

namespace stationTest {

using namespace Zez;
using namespace Zez::Qen;

StationTypesScope::StationTypesScope(std::vector<igSmartPointer<qenStationType>> types, bool init)
    : _map(qenStationTypeListMap::_instantiateRef()) {
  igSmartPointer<qenStationTypeList> all = qenStationTypeList::_instantiateRef();
  all->setName("All");
  for (const auto& type : types) all->append(type.get());
  _map->insertByName(all.get());
  qenStationType::setStationTypeListMap(_map.get());
  if (init)
    for (const auto& type : types) type->initType();
}

StationTypesScope::~StationTypesScope() { qenStationType::cleanup(); }

igSmartPointer<qenStationType> makeType(const char* name, const char* parent, int priority) {
  igSmartPointer<qenStationType> type = qenStationType::_instantiateRef();
  type->_stationName = name;
  if (parent) type->setParentName(parent);
  type->_priority = priority;
  return type;
}

igSmartPointer<qenStationEventHandler> makeHandler(const char* event, std::vector<const char*> animations, bool looping,
                                                   bool interruption) {
  igSmartPointer<qenStationEventHandler> handler = qenStationEventHandler::_instantiateRef();
  handler->setEventName(event);
  for (const char* a : animations) handler->getActions()->append(a);
  handler->setIsLooping(looping);
  handler->setInterruption(interruption);
  return handler;
}

igSmartPointer<qenTestStationInstance> makeStation(qenStationType* type, int battery, int cannon) {
  igSmartPointer<qenTestStationInstance> station = qenTestStationInstance::_instantiateRef();
  igSmartPointer<qenStationPosition> position = qenStationPosition::_instantiateRef();
  position->setBatteryId(battery);
  position->setCannonId(cannon);
  station->setPosition(position.get());
  station->setStationType(type);
  return station;
}

std::vector<std::string> animationsOf(const qenAvatarActionList* list) {
  std::vector<std::string> out;
  for (int32_t i = 0; list && i < list->getCount(); ++i) {
    const auto* animation = qenAAAnimationBase::dynamicCast(list->get(i));
    out.push_back(animation && animation->getAnimation() ? animation->getAnimation() : "?");
  }
  return out;
}

}  // namespace stationTest
