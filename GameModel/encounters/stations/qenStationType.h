#pragma once
// Kinds of work station on a ship or in a room: which roles may use one, which events switch it
// on and off, how its occupant reacts to each event (a handler: animations, looping,
// interruption, turning toward the event, a follow-up event, results, props) and what it plays
// while idle. Types come from the station files as named lists gathered in one map; the list
// "All" holds every type, and a type may inherit the lists of a parent type.
#include <cstdint>
#include <map>

#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/character/avatar/qenAvatarAction.h"
#include "GameModel/character/avatar/qenSharedAttachments.h"
#include "GameModel/rules/qenResult.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

// No event: no event id can equal it (string ids keep the top bit clear).
constexpr uint32_t kStationNoEvent = 0xFFFFFFFFu;

class qenStationEventHandler : public igObject {
  IG_DECLARE_CLASS(qenStationEventHandler, igObject)

 public:
  IG_FIELD(igStringRef, eventName);
  IG_FIELD(uint32_t, eventId);
  IG_FIELD(igSmartPointer<igStringRefList>, actions);
  IG_FIELD(igStringRef, nextEvent);
  IG_FIELD(uint32_t, nextEventId);
  IG_FIELD(bool, isLooping);
  IG_FIELD(bool, interruption);
  IG_FIELD(bool, turnTowardEvent);
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(igSmartPointer<qenAttachmentInfoList>, attachments);
  IG_FIELD(igSmartPointer<qenAvatarActionListList>, randomActionLists);

  // Ids from the names, the flag checks, and one action list per animation name.
  void init();
  // One alternative at random, or null when there is none.
  qenAvatarActionList* chooseActions() const;
  igStringRef getDescription() const { return _eventName; }

  IG_GETSET(eventName, EventName)
  IG_GET(eventId, EventId)
  IG_GETSET(nextEvent, NextEvent)
  IG_GETSET(nextEventId, NextEventId)
  IG_GETSET(isLooping, IsLooping)
  IG_GETSET(interruption, Interruption)
  IG_GETSET(turnTowardEvent, TurnTowardEvent)
  igStringRefList* getActions() const { return _actions.get(); }
  qenResultList* getResults() const { return _results.get(); }
  qenAttachmentInfoList* getAttachments() const { return _attachments.get(); }
  qenAvatarActionListList* getRandomActionLists() const { return _randomActionLists.get(); }
};

class qenStationEventHandlerList : public igTObjectList<qenStationEventHandler> {
  IG_DECLARE_CLASS(qenStationEventHandlerList, igTObjectList<qenStationEventHandler>)

 public:
  // The handlers' event names joined by "\r\n".
  igStringRef getDescription() const;
};

class qenStationTypeListMap;

class qenStationType : public igObject {
  IG_DECLARE_CLASS(qenStationType, igObject)

 public:
  IG_FIELD(igStringRef, stationName);
  IG_FIELD(igStringRef, parentName);
  IG_FIELD(bool, copiedFromParent);
  IG_FIELD(bool, exclusive);
  IG_FIELD(int32_t, priority);
  IG_FIELD(float, fidgetChance);
  IG_FIELD(float, leaveChance);
  IG_FIELD(float, despawnChance);
  IG_FIELD(igSmartPointer<qenStationEventHandlerList>, eventHandlers);
  IG_FIELD(igSmartPointer<qenAttachmentInfoList>, attachments);
  IG_FIELD(igStringRef, sound);
  IG_FIELD(igSmartPointer<igStringRefList>, roles);
  IG_FIELD(igSmartPointer<igStringRefList>, activateEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, deactivateEvents);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, roleIds);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, activateEventIds);
  IG_FIELD(igSmartPointer<igUnsignedIntList>, deactivateEventIds);
  IG_FIELD(igSmartPointer<igStringRefList>, idleAnimations);
  IG_FIELD(igSmartPointer<qenAvatarActionList>, idleActions);
  IG_FIELD(bool, showShadow);

  // Prepares a loaded type: the parent's lists, the ids, the handlers and the idle actions.
  // Runs once per type.
  void initType();
  // Appends the parent's lists after this type's own; a missing parent, or one that leads back
  // to this type, is logged and leaves the lists as they are.
  void copyParentInfo();
  // True without roles; otherwise when the role (or one of the roles) is listed, ignoring case.
  bool acceptsRole(const char* role) const;
  bool acceptsRole(igStringRefList* roles) const;
  bool isActivateEvent(uint32_t id) const;
  bool isDeactivateEvent(uint32_t id) const;
  // The first handler of the event; stored in *handler when found.
  bool isActionEvent(uint32_t id, qenStationEventHandler** handler) const;
  // One idle action at random, or null.
  qenAvatarAction* getIdleAction() const;

  // The type of that name (ignoring case) in the list "All", or null.
  static qenStationType* getStationType(const char* name);
  static qenStationTypeListMap* getStationTypeListMap();
  static void setStationTypeListMap(qenStationTypeListMap* map);
  // The range read from the station events file, or -1 when the event has none.
  static float getStationEventRange(const char* eventName);
  static void loadStationEvents();
  static void cleanup();
  static int compareStationNames(const void* a, const void* b, void* context);

  IG_GET(stationName, StationName)
  IG_GETSET(parentName, ParentName)
  IG_GETSET(copiedFromParent, CopiedFromParent)
  IG_GET(exclusive, Exclusive)
  IG_GET(priority, Priority)
  IG_GET(fidgetChance, FidgetChance)
  IG_GET(leaveChance, LeaveChance)
  IG_GET(despawnChance, DespawnChance)
  IG_GET(sound, Sound)
  IG_GETSET(showShadow, ShowShadow)
  qenStationEventHandlerList* getEventHandlers() const { return _eventHandlers.get(); }
  qenAttachmentInfoList* getAttachments() const { return _attachments.get(); }
  igStringRefList* getRoles() const { return _roles.get(); }
  igStringRefList* getActivateEvents() const { return _activateEvents.get(); }
  igStringRefList* getDeactivateEvents() const { return _deactivateEvents.get(); }
  igUnsignedIntList* getActivateEventIds() const { return _activateEventIds.get(); }
  igUnsignedIntList* getDeactivateEventIds() const { return _deactivateEventIds.get(); }
  igStringRefList* getIdleAnimations() const { return _idleAnimations.get(); }
  qenAvatarActionList* getIdleActions() const { return _idleActions.get(); }

  static igSmartPointer<qenStationTypeListMap> _stationTypes;
  static std::map<uint32_t, float> _stationEvents;

 private:
  // Set while this type's parent chain is being copied, so that a cycle ends.
  bool _copyingParent = false;
};

class qenStationTypeList : public igTObjectList<qenStationType> {
  IG_DECLARE_CLASS(qenStationTypeList, igTObjectList<qenStationType>)

 public:
  IG_FIELD(igStringRef, name);
  IG_GETSET(name, Name)
};

// Lists by name, ignoring case.
class qenStationTypeListMap : public qenTStringKeyObjectList<qenStationTypeList> {
  IG_DECLARE_CLASS(qenStationTypeListMap, qenTStringKeyObjectList<qenStationTypeList>)

 public:
  qenStationTypeList* findByName(const char* name) const;
  int32_t insertByName(qenStationTypeList* list);
};

}  // namespace Zez::Qen
