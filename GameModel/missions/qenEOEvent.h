#pragma once
// Objectives that count named server events: the shared template (which event counts, whose
// events, who may take part, further event names) and one template and objective class per kind,
// which differ only in their default event name and handler class; and the inert objective,
// which counts nothing of its own. The counting is done by the servers' handlers.
#include <cstdint>

#include "GameModel/missions/qenEO.h"
#include "GameModel/rules/qenRequirement.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenEOEventTemplate : public qenEOTemplate {
  IG_DECLARE_CLASS(qenEOEventTemplate, qenEOTemplate)

 public:
  enum EventSource : int32_t {
    EventSource_Owner = 0,
    EventSource_Group = 1,
    EventSource_Side = 2,
    EventSource_Any = 3,
    EVENTSOURCE_MAX = 4
  };
  static igMetaEnum* getEventSourceMetaEnum();
  friend igMetaEnum* igMetaEnumOf(EventSource*) { return getEventSourceMetaEnum(); }

  IG_FIELD(igStringRef, eventName);
  IG_FIELD(uint32_t, eventNameID);  // the event name's string id, 0 until computed
  IG_FIELD(EventSource, source);
  IG_FIELD(igSmartPointer<qenRequirementList>, requirements);
  IG_FIELD(igSmartPointer<qenRequirementList>, participantRequirements);
  IG_FIELD(bool, targetAll);
  IG_FIELD(igSmartPointer<igStringRefList>, incrementTargetEvents);

  const char* getEventName() const { return _eventName.c_str(); }
  void setEventName(const char* name) { _eventName = name; }
  // Computed from the name and kept while it is 0.
  uint32_t getEventNameID();
  IG_GETSET(source, Source)
  IG_GETSET(targetAll, TargetAll)
  qenRequirementList* getRequirements() const { return _requirements.get(); }
  qenRequirementList* getParticipantRequirements() const { return _participantRequirements.get(); }
  igStringRefList* getIncrementTargetEvents() const { return _incrementTargetEvents.get(); }

  igMetaObject* getEOMeta() const override;
  const char* getHandlerClass() const override { return "qenEOEventHandler"; }
  // The template's own prefixing, then the event name (unless it starts with '!'), the
  // requirements and the further event names (those starting with '!' stay); the participant
  // requirements keep their names.
  void prefixNames(const char* prefix) override;
};

class qenEOEvent : public qenEO {
  IG_DECLARE_CLASS(qenEOEvent, qenEO)

 public:
  qenEOEventTemplate* getEventTemplate() const { return qenEOEventTemplate::dynamicCast(getTemplate()); }
};

// One kind: its template with its own default event name, and its objective class.
#define QEN_EO_EVENT_KIND_(Kind)                                    \
  class Kind##Template : public qenEOEventTemplate {                \
    IG_DECLARE_CLASS(Kind##Template, qenEOEventTemplate)            \
                                                                    \
   public:                                                          \
    IG_FIELD_REDECLARE(igStringRef, eventName);                     \
    const char* getEventName() const { return _eventName.c_str(); } \
    igMetaObject* getEOMeta() const override;                       \
    const char* getHandlerClass() const override;                   \
  };                                                                \
  class Kind : public qenEOEvent {                                  \
    IG_DECLARE_CLASS(Kind, qenEOEvent)                              \
  };

QEN_EO_EVENT_KIND_(qenEOKill)
QEN_EO_EVENT_KIND_(qenEOCapture)
QEN_EO_EVENT_KIND_(qenEODestroy)
QEN_EO_EVENT_KIND_(qenEOPvPDeath)
QEN_EO_EVENT_KIND_(qenEOPortBattle)
QEN_EO_EVENT_KIND_(qenEOAvatarKill)
QEN_EO_EVENT_KIND_(qenEOInteract)

#undef QEN_EO_EVENT_KIND_

// An objective without event fields, driven by the server's handler alone.
class qenEOInertTemplate : public qenEOTemplate {
  IG_DECLARE_CLASS(qenEOInertTemplate, qenEOTemplate)

 public:
  igMetaObject* getEOMeta() const override;
  const char* getHandlerClass() const override { return "qenEOServerHandler"; }
};

class qenEOInert : public qenEO {
  IG_DECLARE_CLASS(qenEOInert, qenEO)
};

}  // namespace Zez::Qen
