#include "GameModel/triggers/qenTrigger.h"

#include <strings.h>

#include <algorithm>
#include <new>
#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace trigger {

// Prefix followed by the text; a null text counts as empty.
std::string prefixed(const char* prefix, const igStringRef& text) {
  return std::string(prefix) + (text.c_str() ? text.c_str() : "");
}

bool hasPrefix(const char* prefix) { return prefix != nullptr && *prefix != '\0'; }

// Enters every name of the list with the state; false when one was entered already.
bool addEvents(qenTrigger& owner, const igStringRefList* names, qenTrigger::TriggerState state) {
  bool fresh = true;
  if (names == nullptr) return fresh;
  for (int32_t i = 0; i < names->getCount(); ++i) fresh = owner.addTriggerEvent(names->get(i), state) && fresh;
  return fresh;
}

}  // namespace trigger

// --- the client notification -------------------------------------------------------------------------

igMetaEnum* qenTriggeredEvent::getEVENT_DESTINATIONMetaEnum() {
  using enum EVENT_DESTINATION;
  static const int32_t values[] = {EVENT_DEST_PARTICIPANT, EVENT_DEST_PARTICIPANT_SIDE, EVENT_DEST_NAMED_SIDE,
                                   EVENT_DEST_VISIBLE_RANGE, EVENT_DEST_ALL};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "EVENT_DESTINATION",
      "EVENT_DEST_PARTICIPANT, EVENT_DEST_PARTICIPANT_SIDE, EVENT_DEST_NAMED_SIDE, EVENT_DEST_VISIBLE_RANGE, "
      "EVENT_DEST_ALL",
      values, 5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenTriggeredEvent, GameModel, IG_CONCRETE)
void qenTriggeredEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(destination).def(EVENT_DEST_PARTICIPANT);
  IG_F(destinationSide);
  IG_F(clientEventName);
  IG_F(hudOverride);
  IG_F(chatOverride);
  IG_F(popupOverride);
  IG_F(audioOverride);
  IG_F(musicOverride);
}

void qenTriggeredEvent::configureNotifyArgs(qenClientNotificationOverride* notifyOverride) const {
  if (notifyOverride == nullptr) return;
  const auto set = [](const igStringRef& value, auto&& store) {
    if (value.c_str() != nullptr && *value.c_str() != '\0') store(value.c_str());
  };
  set(_hudOverride, [&](const char* v) { notifyOverride->setHudOverride(v); });
  set(_chatOverride, [&](const char* v) { notifyOverride->setChatOverride(v); });
  set(_popupOverride, [&](const char* v) { notifyOverride->setPopupOverride(v); });
  set(_audioOverride, [&](const char* v) { notifyOverride->setAudioOverride(v); });
  set(_musicOverride, [&](const char* v) { notifyOverride->setMusicOverride(v); });
}

bool qenTriggeredEvent::notify() const {
  return _clientEventName.c_str() != nullptr && *_clientEventName.c_str() != '\0';
}

void qenTriggeredEvent::prefixNames(const char* prefix) {
  if (prefix == nullptr) return;
  _destinationSide = trigger::prefixed(prefix, _destinationSide).c_str();
}

// --- the event map -------------------------------------------------------------------------------------

void qenTriggerEventStlMap_construct_(void* where) { new (where) qenTriggerEventStlMap(); }

void qenTriggerEventStlMap_destruct_(void* where) {
  static_cast<qenTriggerEventStlMap*>(where)->~qenTriggerEventStlMap();
}

// --- triggers -----------------------------------------------------------------------------------------

igMetaEnum* qenTrigger::getTriggerStateMetaEnum() {
  using enum TriggerState;
  static const int32_t values[] = {TRIGGER_UNKNOWN, TRIGGER_ACTIVE, TRIGGER_INACTIVE, TRIGGER_FIRE};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "TriggerState", "TRIGGER_UNKNOWN, TRIGGER_ACTIVE, TRIGGER_INACTIVE, TRIGGER_FIRE", values, 4);
  return metaEnum;
}

igMetaEnum* qenTrigger::getMarkerTypeMetaEnum() {
  using enum MarkerType;
  static const int32_t values[] = {MARKER_DEFAULT, MARKER_SPAWN, MARKER_EXIT, MARKER_STATION};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "MarkerType", "MARKER_DEFAULT, MARKER_SPAWN, MARKER_EXIT, MARKER_STATION", values, 4);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenTrigger, GameModel, IG_CONCRETE,
                   IG_DEPENDS(igStringRefList, qenRequirementList, qenResultList, qenTriggeredEvent, qenRoomPlacer,
                              igVolume))
void qenTrigger::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(triggerName);
  IG_F(displayName);
  IG_F(description);
  IG_F(comment);
  IG_F(activateEvents).construct();
  IG_F(deactivateEvents).construct();
  IG_F(fireEvents).construct();
  IG_F(sendEvents).construct();
  IG_F(activationType).def(qenEnums::ACTIVATION_CLICK);
  IG_F(maxFireCount).def(0);
  IG_F(activationRadius).def(0.0f);
  IG_F(visibleRadius).def(0.0f);
  IG_F(visibilityRequirements).construct();
  IG_F(unVisibleRadius).def(0.0f);
  IG_F(failureSTK);
  IG_F(placerName);
  IG_F(placerRoom);
  IG_F(placer);
  IG_F(mapIcon);
  IG_F(nextTarget).def(false);
  IG_F(hasDynamicPlacer).def(false);
  IG_F(inhibitClicks).def(false);
  IG_F(delayMin).def(0.0f);
  IG_F(delayMax).def(0.0f);
  IG_F(interactionRange).def(0.0f);
  IG_F(results).construct();
  IG_F(requirements).construct();
  IG_F(targetRequirements).construct();
  IG_F(activationRequirements).construct();
  IG_F(clientNotify).construct();
  IG_F(cursor).def("ACTION");
  IG_F(state).def(TRIGGER_INACTIVE).transient();
  IG_F(triggerEventMap).transient();
  IG_F(placerRoomID).def(0u).transient();
  IG_F(overrideBounds).transient();
}

void qenTrigger::setPlacer(qenRoomPlacer* placer) { _placer = placer; }

bool qenTrigger::initTrigger() {
  bool ok = trigger::addEvents(*this, _activateEvents.get(), TRIGGER_ACTIVE);
  ok = trigger::addEvents(*this, _deactivateEvents.get(), TRIGGER_INACTIVE) && ok;
  ok = trigger::addEvents(*this, _fireEvents.get(), TRIGGER_FIRE) && ok;
  if (_results) ok = _results->callPostObjectsInit() && ok;
  for (qenRequirementList* list : {_requirements.get(), _targetRequirements.get(), _activationRequirements.get()})
    if (list != nullptr) ok = list->callPostObjectsInit() && ok;
  _placerRoomID = makeStringID(_placerRoom.c_str());
  return ok;
}

bool qenTrigger::addTriggerEvent(const char* eventName, TriggerState state) {
  const uint32_t id = makeStringID(eventName);
  const bool fresh = _triggerEventMap.find(id) == _triggerEventMap.end();
  if (!fresh) {
    NETBASE_LOG(LogSevError, Log::Encounter, "Duplicate event %s being initialized in trigger %s",
                eventName ? eventName : "", _triggerName.c_str() ? _triggerName.c_str() : "");
  }
  _triggerEventMap[id] = state;
  return fresh;
}

int32_t qenTrigger::findTriggerEvent(uint32_t eventId) const {
  const auto found = _triggerEventMap.find(eventId);
  return found == _triggerEventMap.end() ? -1 : found->second;
}

void qenTrigger::collectEventIDs(igUnsignedIntList* ids) {
  if (ids == nullptr) return;
  for (const auto& [id, state] : _triggerEventMap) {
    const uint32_t* begin = ids->getData();
    const uint32_t* end = begin + ids->getCount();
    const uint32_t* at = std::lower_bound(begin, end, id);
    if (at != end && *at == id) continue;
    ids->insert(static_cast<int32_t>(at - begin), id);
  }
}

const char* qenTrigger::placerNameOf(const qenRoomPlacer* placer) {
  const char* name = placer != nullptr ? placer->getName() : nullptr;
  return name != nullptr ? name : "";
}

bool qenTrigger::sameName(const char* a, const char* b) { return strcasecmp(a ? a : "", b ? b : "") == 0; }

bool qenTrigger::checkTriggerForPlacer(const char* roomName, qenRoomPlacer* placer) {
  return sameName(roomName, _placerRoom.c_str()) && sameName(placerNameOf(placer), _placerName.c_str());
}

void qenTrigger::addNameAndMarkerForPlacer(const char* roomName, qenRoomPlacer* placer) {
  if (placer == nullptr || !checkTriggerForPlacer(roomName, placer)) return;
  placer->addTriggerName(_triggerName.c_str());
  placer->addTriggerMarker(getMarkerType());
  if (_activationRadius > 0.0f) placer->addTriggerRadius(_activationRadius);
}

bool qenTrigger::validatePlacer(const qenEncounterEvent* event) const {
  if (!_placer) return true;
  return event != nullptr && _placer->getID() == event->getEventSubNameID();
}

bool qenTrigger::validateRoom(uint32_t roomId) const {
  if (!_placer || roomId == 0) return true;
  return roomId == _placerRoomID;
}

bool qenTrigger::isVisible(qenZoneObject* object) const {
  if (object == nullptr || !_visibilityRequirements || _visibilityRequirements->getCount() == 0) return true;
  qenControlledZoneObject* controlled = qenControlledZoneObject::dynamicCast(object);
  if (controlled == nullptr) return true;
  qenEncounter* encounter = qenEncounter::getInstance();
  igSmartPointer<qenRuleParameters> parameters = encounter ? encounter->buildRuleParam(controlled) : nullptr;
  if (!parameters) return false;
  return _visibilityRequirements->test(parameters.get(), REQ_ZONE) == ErrorCode::None;
}

void qenTrigger::prefixNames(const char* prefix) {
  if (!trigger::hasPrefix(prefix)) return;
  _triggerName = trigger::prefixed(prefix, _triggerName).c_str();
  _placerRoom = trigger::prefixed(prefix, _placerRoom).c_str();
  if (_results) _results->prefixNames(prefix);
  if (_requirements) _requirements->prefixNames(prefix);
  if (_targetRequirements) _targetRequirements->prefixNames(prefix);
  if (_clientNotify) _clientNotify->prefixNames(prefix);
  for (igStringRefList* list : {_activateEvents.get(), _deactivateEvents.get(), _fireEvents.get(), _sendEvents.get()})
    prefixStringsInList(prefix, list, '!');
}

bool qenTrigger::postLoadEncounter(qenEncounter* encounter) {
  return _results ? _results->postLoadEncounter(encounter) : true;
}

void qenTrigger::configureNotifyArgs(qenStringKeyDesc* args, qenClientNotificationOverride* notifyOverride) const {
  if (args != nullptr) {
    if (_displayName.c_str() != nullptr && *_displayName.c_str() != '\0')
      args->addStringKey("TRIGGER_NAME", _displayName.c_str());
    if (_description.c_str() != nullptr && *_description.c_str() != '\0')
      args->addStringKey("TRIGGER_DESCRIPTION", _description.c_str());
  }
  if (_clientNotify) _clientNotify->configureNotifyArgs(notifyOverride);
}

igSmartPointer<igObject> qenTrigger::loadTrigger(const char* path) {
  if (path == nullptr) return nullptr;
  return readObjectFromXML(path, false);
}

int qenTrigger::saveTrigger(const char* path) {
  if (path == nullptr) return -1;
  return writeObjectToXML(this, path) ? 0 : -1;
}

IG_IMPLEMENT_CLASS(qenTriggerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenTrigger))
IG_NO_FIELDS(qenTriggerList)

// --- encounter events --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenEncounterEvent, GameModel, IG_CONCRETE, IG_DEPENDS(qenRuleParameters, qenTrigger))
void qenEncounterEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(participant);
  IG_F(trigger);
  IG_F(roomID).def(0u);
  IG_F(value).def(0.0f);
}

igSmartPointer<qenEncounterEvent> qenEncounterEvent::createEvent(const char* name, qenBaseServerEvent* parent,
                                                                 qenRuleParameters* participant, float value,
                                                                 bool prefixWithRoom) {
  igSmartPointer<qenEncounterEvent> event = qenEncounterEvent::_instantiateRef();
  event->_participant = participant;
  event->_trigger = nullptr;
  event->setParentEvent(parent);
  event->_value = value;
  qenControlledZoneObject* controlled = participant ? participant->getControlledObj() : nullptr;
  if (controlled != nullptr && controlled->getRoom() != nullptr)
    event->_roomID = makeStringID(controlled->getRoom()->getEntryName());
  const char* roomPrefix = participant ? participant->getRoomPrefix() : nullptr;
  const bool exempt = name != nullptr && name[0] == '!';
  if (prefixWithRoom && !exempt && trigger::hasPrefix(roomPrefix)) {
    event->assignEventName((std::string(roomPrefix) + (name ? name : "")).c_str());
  } else {
    event->assignEventName(name);
  }
  return event;
}

IG_IMPLEMENT_CLASS(qenEncounterEventList, GameModel, IG_CONCRETE | IG_ELEMENT(qenEncounterEvent),
                   IG_DEPENDS(qenEncounterEvent))
IG_NO_FIELDS(qenEncounterEventList)

}  // namespace Zez::Qen
