#pragma once
// One work station placed on a ship or in a room: a position and a station type. It turns the
// events it is sent into animation actions through its type's handlers and hands them to its
// occupant. Who occupies it and how actions are played belong to the client's derived class.
#include <cstdint>

#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenAttachmentInfoList;
class qenAvatarActionList;
class qenRuleParameters;
class qenStationEventHandler;
class qenStationPosition;
class qenStationType;
class qenTrigger;

class qenStationInstance : public igObject {
  IG_DECLARE_CLASS(qenStationInstance, igObject)

 public:
  IG_FIELD(igSmartPointer<qenStationPosition>, position);
  IG_FIELD(igSmartPointer<qenStationType>, stationType);
  IG_FIELD(bool, active);
  IG_FIELD(igSmartPointer<qenAvatarActionList>, currentActions);
  IG_FIELD(igSmartPointer<qenStationEventHandler>, currentHandler);
  IG_FIELD(bool, hasEventLocation);
  IG_FIELD(igVec3f, eventLocation);

  // --- occupant operations, in slot order; the client implements all but getTrigger -------------
  virtual bool isReserved() = 0;
  virtual bool isOccupied() = 0;
  // The station was switched off; `actionsQueued` says whether that event had just queued actions.
  virtual void removeOccupant(bool actionsQueued) = 0;
  virtual qenTrigger* getTrigger() { return nullptr; }
  virtual void queueActions(qenAvatarActionList* actions, bool idle, const qenAttachmentInfoList* attachments) = 0;

  // Handles one event (location may be null); true when it activated, was handled or deactivated.
  bool processEvent(uint32_t eventId, igVec3f* location);
  // The current handler's follow-up event (or the interrupted event to resume), if any.
  bool processNextEvent();
  void replayAnimation();
  void playNewIdleAnimation();
  void clearEvent();
  void activate();
  void deactivate(bool actionsQueued);
  // True while idle, else whether the current handler loops.
  bool getIsLooping() const;
  // The event location when the current handler turns toward it; otherwise null.
  const igVec3f* getEventLocation() const;
  // The unit direction an occupant standing at `from` should face.
  igVec3f getHeading(const igVec3f& from) const;
  bool hasResults() const;
  Error applyResults(qenRuleParameters* parameters);

  qenStationPosition* getPosition() const { return _position.get(); }
  void setPosition(qenStationPosition* position);
  qenStationType* getStationType() const { return _stationType.get(); }
  void setStationType(qenStationType* type);
  IG_GETSET(active, Active)
  qenAvatarActionList* getCurrentActions() const { return _currentActions.get(); }
  qenStationEventHandler* getCurrentHandler() const { return _currentHandler.get(); }

 private:
  // The interrupted event an interrupting handler returns to, kept per station so that stations
  // sharing the handler do not resume each other's events.
  igSmartPointer<qenStationEventHandler> _resumeHandler;
  uint32_t _resumeEventId = 0xFFFFFFFFu;
};

class qenStationInstanceList : public igTObjectList<qenStationInstance> {
  IG_DECLARE_CLASS(qenStationInstanceList, igTObjectList<qenStationInstance>)
};

}  // namespace Zez::Qen
