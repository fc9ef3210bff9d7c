#include "GameModel/encounters/qenStationInstance.h"

#include <cmath>

#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/encounters/stations/qenStationPosition.h"
#include "GameModel/encounters/stations/qenStationType.h"
#include "GameModel/rules/qenResult.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenStationInstance, GameModel, IG_ABSTRACT,
                   IG_DEPENDS(qenStationPosition, qenStationType, qenAvatarActionList, qenStationEventHandler))
void qenStationInstance::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position);
  IG_F(stationType);
  IG_F(active).def(false);
  IG_F(currentActions);
  IG_F(currentHandler);
  IG_F(hasEventLocation).def(false);
  IG_F(eventLocation).def(igVec3f{0.0f, 0.0f, 0.0f});
}

IG_IMPLEMENT_CLASS(qenStationInstanceList, GameModel, IG_CONCRETE | IG_ELEMENT(qenStationInstance),
                   IG_DEPENDS(qenStationInstance))
IG_NO_FIELDS(qenStationInstanceList)

namespace stationInstance {

const char* typeName(const qenStationType* type) {
  const char* name = type ? type->getStationName() : nullptr;
  return name ? name : "";
}

const char* eventName(const qenStationEventHandler* handler) {
  const char* name = handler ? handler->getEventName() : nullptr;
  return name ? name : "";
}

}  // namespace stationInstance

void qenStationInstance::setPosition(qenStationPosition* position) { _position = position; }
void qenStationInstance::setStationType(qenStationType* type) { _stationType = type; }

bool qenStationInstance::processEvent(uint32_t eventId, igVec3f* location) {
  _hasEventLocation = location != nullptr;
  if (location != nullptr) _eventLocation = *location;
  bool result = false;
  qenStationType* type = _stationType.get();
  if (type == nullptr) return false;
  if (!_active && type->isActivateEvent(eventId)) {
    activate();
    result = true;
  }
  if (!_active) return result;

  bool actionsQueued = false;
  qenStationEventHandler* handler = nullptr;
  if (type->isActionEvent(eventId, &handler) && handler != _currentHandler.get()) {
    // Hold the handler: clearEvent may release the last other reference.
    igSmartPointer<qenStationEventHandler> held = handler;
    if (handler->getInterruption() && _currentHandler) {
      _resumeHandler = held;
      _resumeEventId = _currentHandler->getEventId();
    }
    clearEvent();
    const bool occupied = isOccupied();
    if (occupied || handler->getIsLooping()) {
      _currentHandler = held;
      _currentActions = handler->chooseActions();
    }
    if (occupied) {
      if (_currentActions && _currentActions->getCount() > 0) {
        NETBASE_LOG(LogSevDetail, Log::Animatronics, "Station: %s is handling event %s with %d actions.",
                    stationInstance::typeName(type), stationInstance::eventName(handler), _currentActions->getCount());
        queueActions(_currentActions.get(), false, handler->getAttachments());
        actionsQueued = true;
      } else {
        NETBASE_LOG(LogSevDetail, Log::Animatronics, "Station: %s is handling event %s by choosing a new idle.",
                    stationInstance::typeName(type), stationInstance::eventName(handler));
        playNewIdleAnimation();
      }
    }
    result = true;
  }
  if (_active && type->isDeactivateEvent(eventId)) {
    deactivate(actionsQueued);
    return true;
  }
  return result;
}

bool qenStationInstance::processNextEvent() {
  if (!_currentHandler) return false;
  uint32_t next = _currentHandler->getNextEventId();
  if (_currentHandler == _resumeHandler && _resumeEventId != kStationNoEvent) next = _resumeEventId;
  if (next == kStationNoEvent) return false;
  return processEvent(next, &_eventLocation);
}

void qenStationInstance::replayAnimation() {
  if (_currentHandler && _currentActions && _currentActions->getCount() > 0) {
    queueActions(_currentActions.get(), false, _currentHandler->getAttachments());
  } else {
    playNewIdleAnimation();
  }
}

void qenStationInstance::playNewIdleAnimation() {
  clearEvent();
  qenAvatarAction* idle = _stationType ? _stationType->getIdleAction() : nullptr;
  igSmartPointer<qenAvatarActionList> list = qenAvatarActionList::_instantiateRef();
  if (idle != nullptr) list->append(idle);
  queueActions(list.get(), true, _stationType ? _stationType->getAttachments() : nullptr);
}

void qenStationInstance::clearEvent() {
  _currentHandler = nullptr;
  _currentActions = nullptr;
}

void qenStationInstance::activate() {
  NETBASE_LOG(LogSevInfo, Log::Animatronics, "%s station (battery id %d, cannon id %d) is activating.",
              stationInstance::typeName(_stationType.get()), _position ? _position->getBatteryId() : -1,
              _position ? _position->getCannonId() : -1);
  _active = true;
  clearEvent();
}

void qenStationInstance::deactivate(bool actionsQueued) {
  NETBASE_LOG(LogSevInfo, Log::Animatronics, "%s station (battery id %d, cannon id %d) is deactivating.",
              stationInstance::typeName(_stationType.get()), _position ? _position->getBatteryId() : -1,
              _position ? _position->getCannonId() : -1);
  _active = false;
  removeOccupant(actionsQueued);
  _currentHandler = nullptr;
}

bool qenStationInstance::getIsLooping() const { return !_currentHandler || _currentHandler->getIsLooping(); }

const igVec3f* qenStationInstance::getEventLocation() const {
  if (_hasEventLocation && _currentHandler && _currentHandler->getTurnTowardEvent()) return &_eventLocation;
  return nullptr;
}

igVec3f qenStationInstance::getHeading(const igVec3f& from) const {
  igVec3f direction{1.0f, 0.0f, 0.0f};
  if (const igVec3f* location = getEventLocation()) {
    direction = igVec3f{location->x - from.x, location->y - from.y, location->z - from.z};
  } else if (!_position) {
    NETBASE_LOG(LogSevAssert, Log::Animatronics,
                "An NPC is trying to get the heading of station %s, which has no position.",
                stationInstance::typeName(_stationType.get()));
    return direction;
  } else {
    const float r = _position->getRotation();
    direction = igVec3f{std::sin(r), 0.0f, std::cos(r)};
  }
  const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
  // Standing on the event location: no direction to face, so face the locator instead.
  if (!(length > 0.0f)) {
    if (!_position) return igVec3f{1.0f, 0.0f, 0.0f};
    const float r = _position->getRotation();
    return igVec3f{std::sin(r), 0.0f, std::cos(r)};
  }
  const float scale = 1.0f / length;
  return igVec3f{direction.x * scale, direction.y * scale, direction.z * scale};
}

bool qenStationInstance::hasResults() const {
  return _currentHandler && _currentHandler->getResults() && _currentHandler->getResults()->getCount() > 0;
}

Error qenStationInstance::applyResults(qenRuleParameters* parameters) {
  if (!_currentHandler) return Error::Generic;
  qenResultList* results = _currentHandler->getResults();
  return results ? results->apply(parameters, RES_ZONE) : Error::None;
}

}  // namespace Zez::Qen
