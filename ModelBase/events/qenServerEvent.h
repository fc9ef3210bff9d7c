#pragma once
// The base classes by which server processes pass named events between game objects: the
// event, the receiver that subscribes by event name, and the process's event manager. The
// concrete events, receivers and the manager belong to other libraries and the servers.
#include <cstdint>

#include "BaseKit/frame/qenMsgInfoManager.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenBaseServerEvent : public igObject {
  IG_DECLARE_CLASS(qenBaseServerEvent, igObject)

 public:
  IG_FIELD(igStringRef, eventName);
  IG_FIELD(igStringRef, eventSubName);
  IG_FIELD(igSmartPointer<qenBaseServerEvent>, parentEvent);
  IG_FIELD(uint32_t, eventNameID);
  IG_FIELD(uint32_t, eventSubNameID);

  static unsigned nameToId(const char* name);

  void assignEventName(const char* name);
  void assignEventSubName(const char* name);
  const char* getEventName() const { return _eventName.c_str(); }
  const char* getEventSubName() const { return _eventSubName.c_str(); }
  unsigned getEventNameID() const { return _eventNameID; }
  unsigned getEventSubNameID() const { return _eventSubNameID; }
  qenBaseServerEvent* getParentEvent() const { return _parentEvent.get(); }
  void setParentEvent(qenBaseServerEvent* parent) { _parentEvent = parent; }
};

class qenIServerEventReceiver : public qenPulseObject {
  IG_DECLARE_CLASS(qenIServerEventReceiver, qenPulseObject)

 public:
  virtual void processEvent(qenBaseServerEvent* event) = 0;

  // Through the process's event manager; nothing happens while there is none.
  void registerForEvent(const char* eventName);
  void unregisterForEvent(const char* eventName);
};

class qenIServerEventManager : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenIServerEventManager, qenMsgInfoManager)

 public:
  virtual void registerReceiver(qenIServerEventReceiver* receiver, const char* eventName) = 0;
  virtual void unregisterReceiver(qenIServerEventReceiver* receiver, const char* eventName) = 0;
  // Reserved for the server's manager; nothing in the shared libraries calls it.
  virtual void serverEventReserved() = 0;

  static qenIServerEventManager* getInstance() { return sm_instance; }
  // Set by the server process that owns the manager.
  static inline qenIServerEventManager* sm_instance = nullptr;
};

}  // namespace Zez::Qen
