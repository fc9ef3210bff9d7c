#include "GameModel/missions/qenEOEvent.h"

#include <string>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/config/qenStringID.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

igMetaEnum* qenEOEventTemplate::getEventSourceMetaEnum() {
  static const int32_t values[] = {EventSource_Owner, EventSource_Group, EventSource_Side, EventSource_Any,
                                   EVENTSOURCE_MAX};
  static igMetaEnum* const metaEnum = qenEnums::createMetaEnumFromList(
      "EventSource", "EventSource_Owner, EventSource_Group, EventSource_Side, EventSource_Any, EVENTSOURCE_MAX", values,
      5);
  return metaEnum;
}

IG_IMPLEMENT_CLASS(qenEOEventTemplate, GameModel, IG_ABSTRACT, IG_DEPENDS(qenRequirementList, igStringRefList))
void qenEOEventTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(eventName);
  IG_F(eventNameID).def(0u);
  IG_F(source).def(EventSource_Owner);
  IG_F(requirements).construct();
  IG_F(participantRequirements).construct();
  IG_F(targetAll).def(false);
  IG_F(incrementTargetEvents).construct();
}

uint32_t qenEOEventTemplate::getEventNameID() {
  if (_eventNameID == 0) _eventNameID = makeStringID(_eventName.c_str());
  return _eventNameID;
}

igMetaObject* qenEOEventTemplate::getEOMeta() const { return qenEOEvent::getClassMetaSafe(); }

void qenEOEventTemplate::prefixNames(const char* prefix) {
  qenEOTemplate::prefixNames(prefix);
  if (!isSet(prefix)) return;
  const char* name = _eventName.c_str();
  if (isSet(name) && name[0] != '!') {
    _eventName = (std::string(prefix) + name).c_str();
    _eventNameID = makeStringID(_eventName.c_str());
  }
  if (_requirements) _requirements->prefixNames(prefix);
  prefixStringsInList(prefix, _incrementTargetEvents.get(), '!');
}

IG_IMPLEMENT_CLASS(qenEOEvent, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEOEvent)

#define QEN_EO_EVENT_KIND_(Kind, defaultEvent, handlerClass)                           \
  IG_IMPLEMENT_CLASS(Kind##Template, GameModel, IG_CONCRETE)                           \
  void Kind##Template::arkRegisterInitialize() {                                       \
    igFieldBuilder<Self> f;                                                            \
    f.redeclare("_eventName", k_eventName).def(defaultEvent);                          \
  }                                                                                    \
  igMetaObject* Kind##Template::getEOMeta() const { return Kind::getClassMetaSafe(); } \
  const char* Kind##Template::getHandlerClass() const { return handlerClass; }         \
  IG_IMPLEMENT_CLASS(Kind, GameModel, IG_CONCRETE)                                     \
  IG_NO_FIELDS(Kind)

QEN_EO_EVENT_KIND_(qenEOKill, "Eliminated", "qenEOEventHandler")
QEN_EO_EVENT_KIND_(qenEOCapture, "Boarded", "qenEOEventHandler")
QEN_EO_EVENT_KIND_(qenEODestroy, "Destroyed", "qenEOEventHandler")
QEN_EO_EVENT_KIND_(qenEOPvPDeath, "PreDeparted", "qenEOPvPDeathEventHandler")
QEN_EO_EVENT_KIND_(qenEOPortBattle, "PreDeparted", "qenEOPortBattleEventHandler")
QEN_EO_EVENT_KIND_(qenEOAvatarKill, "AvatarKilled", "qenEOEventHandler")
QEN_EO_EVENT_KIND_(qenEOInteract, "Interact", "qenEOEventHandler")

#undef QEN_EO_EVENT_KIND_

IG_IMPLEMENT_CLASS(qenEOInertTemplate, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEOInertTemplate)

igMetaObject* qenEOInertTemplate::getEOMeta() const { return qenEOInert::getClassMetaSafe(); }

IG_IMPLEMENT_CLASS(qenEOInert, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenEOInert)

}  // namespace Zez::Qen
