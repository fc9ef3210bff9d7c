#pragma once
// Observers of shared objects: the listener base, its list, the one global listener and the small
// event object that carries an event value to listeners. The objects decide when and in which
// order listeners are called (qenSharedObject.cpp).
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igObjectList.h"

class CPackedData;

namespace Zez::Qen {

class qenSharedObject;
class qenSharedEvent;

class qenObjectListener : public qenPulseObject {
  IG_DECLARE_CLASS(qenObjectListener, qenPulseObject)

 public:
  void pulse(float elapsedSeconds, unsigned char intervalId) override;

  // The object exists (created, received, or this listener was just attached).
  virtual void send(qenSharedObject* object);
  // `holder` is the object whose list holds this listener (null for a class listener).
  virtual void update(qenSharedObject* object, qenSharedObject* holder);
  virtual void update(qenSharedObject* object);
  // The object is about to be destroyed by the network.
  virtual void preDestroy(qenSharedObject* object);
  virtual void event(qenSharedObject* object, Event value);
  virtual void event(qenSharedObject* object, qenSharedEvent* sharedEvent);
  // The object is gone for this listener.
  virtual void destroy(qenSharedObject* object);
  virtual void sendPacket(qenSharedObject* object, CPackedData* packet, bool reliable, qenEnums::ProcessType target);
  // Answers of database requests (server processes).
  virtual void postLoad(int64_t id, qenSharedObject* object);
  virtual void failedLoad(int64_t id, Error error);
  virtual void failedCreate(int64_t id, Error error);
  virtual void failedUpdate(int64_t id, Error error);
  virtual void failedDelete(int64_t id, Error error);
  virtual void postWrite(int64_t id, qenSharedObject* object);
  virtual bool sendIsValid(qenSharedObject* object);
  virtual bool canForceDestroy();
};

class qenObjectListenerList : public igTObjectList<qenObjectListener> {
  IG_DECLARE_CLASS(qenObjectListenerList, igTObjectList<qenObjectListener>)
};

// Only statics: the process-wide listener that hears of every shared object.
class qenGlobalListener : public igObject {
  IG_DECLARE_CLASS(qenGlobalListener, igObject)

 public:
  static void init(igSmartPointer<qenObjectListener> listener);
  static void cleanup();
  static qenObjectListener* get();

  static void send(qenSharedObject* object);
  static void update(qenSharedObject* object);
  static void preDestroy(qenSharedObject* object);
  static void event(qenSharedObject* object, qenSharedEvent* sharedEvent);

 protected:
  qenGlobalListener() = default;
  virtual void neverInstantiated() = 0;
};

// Stored as one opaque 4-byte value, as the event travels.
struct qenSharedEventValue {
  Event value = EventKind::ConnectionComplete;
};

class qenSharedEvent : public igObject {
  IG_DECLARE_CLASS(qenSharedEvent, igObject)

 public:
  IG_FIELD(qenSharedEventValue, event);

  static igSmartPointer<qenSharedEvent> create(Event value);
  Event getEvent() const { return _event.value; }
  void setEvent(Event value) { _event.value = value; }
};

}  // namespace Zez::Qen
