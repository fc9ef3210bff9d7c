#pragma once
// Triggers: named activation points of an encounter. A trigger sits at a placer of a room, is
// set off by a click, by entering or by leaving, lists the encounter events that make it active,
// inactive or fire, and carries requirements, results and the notification clients get. The
// zone server runs them; here they load, save, take their encounter's prefix, bind to placers
// and answer what a dynamic placer and the rule engine ask of them.
#include <cstdint>
#include <map>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "ModelBase/events/qenServerEvent.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/math/igVolume.h"

namespace Zez::Qen {

class qenClientNotificationOverride;
class qenEncounter;
class qenEncounterEvent;
class qenRoomPlacer;
class qenStringKeyDesc;
class qenTrigger;
class qenZoneObject;

// The notification clients receive when a trigger fires.
class qenTriggeredEvent : public igObject {
  IG_DECLARE_CLASS(qenTriggeredEvent, igObject)

 public:
  enum EVENT_DESTINATION : int32_t {
    EVENT_DEST_PARTICIPANT = 0,
    EVENT_DEST_PARTICIPANT_SIDE = 1,
    EVENT_DEST_NAMED_SIDE = 2,
    EVENT_DEST_VISIBLE_RANGE = 3,
    EVENT_DEST_ALL = 4
  };
  static igMetaEnum* getEVENT_DESTINATIONMetaEnum();
  friend igMetaEnum* igMetaEnumOf(EVENT_DESTINATION*) { return getEVENT_DESTINATIONMetaEnum(); }

  IG_FIELD(EVENT_DESTINATION, destination);
  IG_FIELD(igStringRef, destinationSide);  // the side for EVENT_DEST_NAMED_SIDE
  IG_FIELD(igStringRef, clientEventName);  // nothing is due while it is empty
  IG_FIELD(igStringRef, hudOverride);
  IG_FIELD(igStringRef, chatOverride);
  IG_FIELD(igStringRef, popupOverride);
  IG_FIELD(igStringRef, audioOverride);
  IG_FIELD(igStringRef, musicOverride);

  IG_GETSET(destination, Destination)
  IG_GETSET(destinationSide, DestinationSide)
  IG_GETSET(clientEventName, ClientEventName)
  IG_GETSET(hudOverride, HudOverride)
  IG_GETSET(chatOverride, ChatOverride)
  IG_GETSET(popupOverride, PopupOverride)
  IG_GETSET(audioOverride, AudioOverride)
  IG_GETSET(musicOverride, MusicOverride)

  // Each override that is set replaces its entry of the record; the others stay as they were.
  void configureNotifyArgs(qenClientNotificationOverride* notifyOverride) const;
  // Whether a notification is due.
  bool notify() const;
  // The side takes the prefix in front, even when it is empty.
  void prefixNames(const char* prefix);
};

// Event id (the string id of the event's name) to the state the event puts the trigger in,
// walked in ascending id order.
using qenTriggerEventStlMap = std::map<uint32_t, int32_t>;
void qenTriggerEventStlMap_construct_(void* where);
void qenTriggerEventStlMap_destruct_(void* where);

class qenTrigger : public igObject {
  IG_DECLARE_CLASS(qenTrigger, igObject)

 public:
  enum TriggerState : int32_t { TRIGGER_UNKNOWN = 0, TRIGGER_ACTIVE = 1, TRIGGER_INACTIVE = 2, TRIGGER_FIRE = 3 };
  enum MarkerType : int32_t { MARKER_DEFAULT = 0, MARKER_SPAWN = 1, MARKER_EXIT = 2, MARKER_STATION = 3 };
  static igMetaEnum* getTriggerStateMetaEnum();
  static igMetaEnum* getMarkerTypeMetaEnum();
  friend igMetaEnum* igMetaEnumOf(TriggerState*) { return getTriggerStateMetaEnum(); }
  friend igMetaEnum* igMetaEnumOf(MarkerType*) { return getMarkerTypeMetaEnum(); }

  IG_FIELD(igStringRef, triggerName);
  IG_FIELD(igStringRef, displayName);  // notification argument "TRIGGER_NAME"
  IG_FIELD(igStringRef, description);  // notification argument "TRIGGER_DESCRIPTION"
  IG_FIELD(igStringRef, comment);
  IG_FIELD(igSmartPointer<igStringRefList>, activateEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, deactivateEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, fireEvents);
  IG_FIELD(igSmartPointer<igStringRefList>, sendEvents);  // prefixed, never in the event map
  IG_FIELD(qenEnums::ACTIVATION_TYPE, activationType);
  IG_FIELD(int32_t, maxFireCount);
  IG_FIELD(float, activationRadius);  // told to the placer when above 0
  IG_FIELD(float, visibleRadius);
  IG_FIELD(igSmartPointer<qenRequirementList>, visibilityRequirements);
  IG_FIELD(float, unVisibleRadius);
  IG_FIELD(igStringRef, failureSTK);
  IG_FIELD(igStringRef, placerName);  // never prefixed
  IG_FIELD(igStringRef, placerRoom);
  IG_FIELD(igSmartPointer<qenRoomPlacer>, placer);
  IG_FIELD(igStringRef, mapIcon);
  IG_FIELD(bool, nextTarget);
  IG_FIELD(bool, hasDynamicPlacer);
  IG_FIELD(bool, inhibitClicks);
  IG_FIELD(float, delayMin);
  IG_FIELD(float, delayMax);
  IG_FIELD(float, interactionRange);
  IG_FIELD(igSmartPointer<qenResultList>, results);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, targetRequirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, activationRequirements);
  IG_FIELD(igSmartPointer<qenTriggeredEvent>, clientNotify);
  IG_FIELD(igStringRef, cursor);
  IG_FIELD(TriggerState, state);                       // run-time state
  IG_FIELD(qenTriggerEventStlMap, triggerEventMap);    // run-time state
  IG_FIELD(uint32_t, placerRoomID);                    // run-time state
  IG_FIELD(igSmartPointer<igVolume>, overrideBounds);  // run-time state

  IG_GETSET(triggerName, TriggerName)
  IG_GETSET(displayName, DisplayName)
  IG_GETSET(description, Description)
  IG_GETSET(comment, Comment)
  igStringRefList* getActivateEvents() const { return _activateEvents.get(); }
  igStringRefList* getDeactivateEvents() const { return _deactivateEvents.get(); }
  igStringRefList* getFireEvents() const { return _fireEvents.get(); }
  igStringRefList* getSendEvents() const { return _sendEvents.get(); }
  void setActivateEvents(igStringRefList* list) { _activateEvents = list; }
  void setDeactivateEvents(igStringRefList* list) { _deactivateEvents = list; }
  void setFireEvents(igStringRefList* list) { _fireEvents = list; }
  void setSendEvents(igStringRefList* list) { _sendEvents = list; }
  IG_GETSET(activationType, ActivationType)
  IG_GETSET(maxFireCount, MaxFireCount)
  IG_GETSET(activationRadius, ActivationRadius)
  IG_GETSET(visibleRadius, VisibleRadius)
  const qenRequirementList* getVisibilityRequirements() const { return _visibilityRequirements.get(); }
  void setVisibilityRequirements(qenRequirementList* list) { _visibilityRequirements = list; }
  IG_GETSET(unVisibleRadius, UnVisibleRadius)
  IG_GETSET(failureSTK, FailureSTK)
  IG_GETSET(placerName, PlacerName)
  IG_GETSET(placerRoom, PlacerRoom)
  qenRoomPlacer* getPlacer() const { return _placer.get(); }
  void setPlacer(qenRoomPlacer* placer);
  IG_GETSET(mapIcon, MapIcon)
  IG_GETSET(nextTarget, NextTarget)
  IG_GETSET(hasDynamicPlacer, HasDynamicPlacer)
  IG_GETSET(inhibitClicks, InhibitClicks)
  IG_GETSET(delayMin, DelayMin)
  IG_GETSET(delayMax, DelayMax)
  IG_GETSET(interactionRange, InteractionRange)
  qenResultList* getResults() const { return _results.get(); }
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  const qenRequirementList* getTargetRequirements() const { return _targetRequirements.get(); }
  const qenRequirementList* getActivationRequirements() const { return _activationRequirements.get(); }
  qenTriggeredEvent* getClientNotify() const { return _clientNotify.get(); }
  void setResults(qenResultList* list) { _results = list; }
  void setRequirements(qenRequirementList* list) { _requirements = list; }
  void setTargetRequirements(qenRequirementList* list) { _targetRequirements = list; }
  void setActivationRequirements(qenRequirementList* list) { _activationRequirements = list; }
  void setClientNotify(qenTriggeredEvent* notify) { _clientNotify = notify; }
  IG_GETSET(cursor, Cursor)
  IG_GETSET(state, State)
  IG_GETSET(placerRoomID, PlacerRoomID)
  const igVolume* getOverrideBounds() const { return _overrideBounds.get(); }
  void setOverrideBounds(igVolume* bounds) { _overrideBounds = bounds; }
  qenTriggerEventStlMap& getTriggerEventMap() { return _triggerEventMap; }

  // --- operations in slot order --------------------------------------------------------------------
  // Fills the event map from the three event lists and lets the lists resolve their references;
  // false when an event was named twice or a list failed (every step still runs).
  virtual bool initTrigger();
  // False, with a log line, when the event was already entered; the new state wins either way.
  virtual bool addTriggerEvent(const char* eventName, TriggerState state);
  virtual MarkerType getMarkerType() const { return MARKER_DEFAULT; }
  // The room and the placer's name match the trigger's, letter case aside.
  virtual bool checkTriggerForPlacer(const char* roomName, qenRoomPlacer* placer);
  // Tells a matching placer the trigger's name, marker and (when above 0) activation radius.
  virtual void addNameAndMarkerForPlacer(const char* roomName, qenRoomPlacer* placer);
  // Puts the encounter's prefix in front of the names an instance must own; names that begin
  // with '!' stay as they are.
  virtual void prefixNames(const char* prefix);
  // Merges the map's ids into a list kept ascending and without duplicates.
  virtual void collectEventIDs(igUnsignedIntList* ids);
  virtual bool postLoadEncounter(qenEncounter* encounter);

  // The state entered for the id, or -1.
  int32_t findTriggerEvent(uint32_t eventId) const;
  // True without a bound placer; otherwise the event must address that placer.
  bool validatePlacer(const qenEncounterEvent* event) const;
  // True without a bound placer or for room 0; otherwise the room must be the trigger's.
  bool validateRoom(uint32_t roomId) const;
  // Whether the object sees the trigger: a controlled object must pass the visibility
  // requirements when there are any, which takes the current encounter's rule parameters.
  bool isVisible(qenZoneObject* object) const;
  void configureNotifyArgs(qenStringKeyDesc* args, qenClientNotificationOverride* notifyOverride) const;

  // The object the XML file holds (as read, whatever its class), or null.
  static igSmartPointer<igObject> loadTrigger(const char* path);
  // 0 when written, -1 otherwise.
  int saveTrigger(const char* path);

 protected:
  // The placer's name, or "" for a placer without one.
  static const char* placerNameOf(const qenRoomPlacer* placer);
  static bool sameName(const char* a, const char* b);
};

class qenTriggerList : public igTObjectList<qenTrigger> {
  IG_DECLARE_CLASS(qenTriggerList, igTObjectList<qenTrigger>)
};

// An encounter event: an event that concerns one participant and possibly a trigger.
class qenEncounterEvent : public qenBaseServerEvent {
  IG_DECLARE_CLASS(qenEncounterEvent, qenBaseServerEvent)

 public:
  IG_FIELD(igSmartPointer<qenRuleParameters>, participant);
  IG_FIELD(igSmartPointer<qenTrigger>, trigger);
  IG_FIELD(uint32_t, roomID);  // the string id of the participant's room entry name
  IG_FIELD(float, value);

  qenRuleParameters* getParticipant() const { return _participant.get(); }
  void setParticipant(qenRuleParameters* participant) { _participant = participant; }
  qenTrigger* getTrigger() const { return _trigger.get(); }
  void setTrigger(qenTrigger* trigger) { _trigger = trigger; }
  IG_GETSET(roomID, RoomID)
  IG_GETSET(value, Value)

  // With `prefixWithRoom`, the participant's room prefix goes in front of the name unless the
  // name begins with '!'.
  static igSmartPointer<qenEncounterEvent> createEvent(const char* name, qenBaseServerEvent* parent,
                                                       qenRuleParameters* participant, float value,
                                                       bool prefixWithRoom);
};

class qenEncounterEventList : public igTObjectList<qenEncounterEvent> {
  IG_DECLARE_CLASS(qenEncounterEventList, igTObjectList<qenEncounterEvent>)
};

}  // namespace Zez::Qen
