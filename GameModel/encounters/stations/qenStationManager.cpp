#include "GameModel/encounters/stations/qenStationManager.h"

#include "BaseKit/data/qenTimeAndMath.h"
#include "GameModel/encounters/stations/qenStationPosition.h"
#include "GameModel/encounters/stations/qenStationType.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/triggers/qenTrigger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStationPosition, GameModel, IG_CONCRETE)
void qenStationPosition::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(typeName);
  IG_F(locator).def(igMatrix44f::identity());
  IG_F(batteryId).def(-1);
  IG_F(cannonId).def(-1);
}

IG_IMPLEMENT_CLASS(qenStationPositionList, GameModel, IG_CONCRETE | IG_ELEMENT(qenStationPosition),
                   IG_DEPENDS(qenStationPosition))
IG_NO_FIELDS(qenStationPositionList)

IG_IMPLEMENT_CLASS(qenStationManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenStationInstanceList))
void qenStationManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stations).construct();
  IG_F(roleList).construct();
  IG_F(openStations).construct();
}

float qenStationPosition::getRotation() const { return getYRotation(_locator); }

namespace stationManager {

// A station without a type sorts as priority 0.
int32_t priorityOf(const qenStationInstance* station) {
  const qenStationType* type = station ? station->getStationType() : nullptr;
  return type ? type->getPriority() : 0;
}

}  // namespace stationManager

void qenStationManager::addStation(qenStationInstance* station) {
  if (station == nullptr || !_stations) return;
  const int32_t priority = stationManager::priorityOf(station);
  int32_t low = 0;
  int32_t high = _stations->getCount();
  while (low < high) {
    const int32_t mid = (low + high) / 2;
    if (stationManager::priorityOf(_stations->get(mid)) <= priority) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  _stations->insert(low, station);
}

qenStationInstance* qenStationManager::findOpenStation(igStringRefList* roles, qenStationInstance* current,
                                                       qenRuleParameters* parameters) {
  if (!_openStations) _openStations = qenStationInstanceList::_instantiateRef();
  _openStations->removeAll();
  if (!_stations || _stations->getCount() == 0) return nullptr;
  int index = 0;
  while (current == nullptr ||
         stationManager::priorityOf(_stations->get(index)) < stationManager::priorityOf(current)) {
    int last = index;
    getStationSubList(roles, current, parameters, index, &last, _openStations.get());
    if (_openStations->getCount() > 0) return _openStations->get(irand(0, _openStations->getCount() - 1));
    index = last + 1;
    if (index >= _stations->getCount()) break;
  }
  return nullptr;
}

qenStationInstance* qenStationManager::findOpenStation(const char* role, qenStationInstance* current,
                                                       qenRuleParameters* parameters) {
  if (!_roleList) _roleList = igStringRefList::_instantiateRef();
  _roleList->append(role);
  qenStationInstance* found = findOpenStation(_roleList.get(), current, parameters);
  _roleList->removeAll();
  return found;
}

void qenStationManager::getStationSubList(igStringRefList* roles, qenStationInstance* current,
                                          qenRuleParameters* parameters, int start, int* last,
                                          qenStationInstanceList* out) {
  out->removeAll();
  *last = start;
  const int32_t group = stationManager::priorityOf(_stations->get(start));
  for (int32_t i = start; i < _stations->getCount(); ++i) {
    qenStationInstance* station = _stations->get(i);
    if (stationManager::priorityOf(station) != group) break;
    *last = i;
    if (station == nullptr || !station->getActive() || station->isReserved() || station == current) continue;
    const qenStationType* type = station->getStationType();
    if (type == nullptr || !type->acceptsRole(roles)) continue;
    if (qenTrigger* trigger = station->getTrigger()) {
      qenRequirementList* requirements = trigger->getRequirements();
      if (requirements != nullptr && requirements->test(parameters, REQ_UNKNOWN) != Error::None) continue;
    }
    out->append(station);
  }
}

void qenStationManager::processEvent(uint32_t eventId, igVec3f* location, int batteryId, int cannonId) {
  for (int32_t i = 0; _stations && i < _stations->getCount(); ++i) {
    qenStationInstance* station = _stations->get(i);
    const qenStationPosition* position = station ? station->getPosition() : nullptr;
    if (position == nullptr) continue;
    if ((batteryId == -1 || batteryId == position->getBatteryId()) &&
        (cannonId == -1 || cannonId == position->getCannonId())) {
      station->processEvent(eventId, location);
    }
  }
}

void qenStationManager::processEventRandomly(uint32_t eventId, igVec3f* location) {
  if (!_stations || _stations->getCount() == 0) return;
  if (qenStationInstance* station = _stations->get(irand(0, _stations->getCount() - 1)))
    station->processEvent(eventId, location);
}

}  // namespace Zez::Qen
