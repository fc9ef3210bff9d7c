#pragma once
// In-process events: a sender hands a qenMessage to qenSendMessage, and the one process-wide
// messenger delivers it at once, on the sender's thread, to every receiver subscribed to its
// class or a base class, or through a filter of its own. Main thread only.
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

class qenMessage : public igObject {
  IG_DECLARE_CLASS(qenMessage, igObject)
};

class qenMessageReceiver : public igObject {
  IG_DECLARE_CLASS(qenMessageReceiver, igObject)

 public:
  virtual void messageHandler(qenMessage* message) = 0;
};

class qenMessageReceiverList : public igTObjectList<qenMessageReceiver> {
  IG_DECLARE_CLASS(qenMessageReceiverList, igTObjectList<qenMessageReceiver>)
};

class qenMessageFilter : public igObject {
  IG_DECLARE_CLASS(qenMessageFilter, igObject)

 public:
  IG_FIELD(igSmartPointer<igMetaObject>, msgType);
  IG_FIELD(igSmartPointer<qenMessageReceiverList>, receivers);
  IG_GETSET(msgType, MsgType)
  IG_GET(receivers, Receivers)

  // True when the message's class is the subscribed class or derives from it.
  virtual bool acceptMessage(qenMessage* message);
};

// Accepts every message.
class qenMsgFilterAllowAll : public qenMessageFilter {
  IG_DECLARE_CLASS(qenMsgFilterAllowAll, qenMessageFilter)

 public:
  bool acceptMessage(qenMessage* message) override;
};

class qenMessageFilterList : public igTObjectList<qenMessageFilter> {
  IG_DECLARE_CLASS(qenMessageFilterList, igTObjectList<qenMessageFilter>)
};

class qenMessageDispatcher : public igObject {
  IG_DECLARE_CLASS(qenMessageDispatcher, igObject)

 public:
  // The filters the dispatcher made itself, at most one per message class.
  IG_FIELD(igSmartPointer<qenMessageFilterList>, defaultFilters);
  // The filters that have receivers, in the order they were first subscribed.
  IG_FIELD(igSmartPointer<qenMessageFilterList>, filters);
  IG_GET(defaultFilters, DefaultFilters)
  IG_GET(filters, Filters)

  virtual void addFiltering(qenMessageReceiver* receiver, qenMessageFilter* filter);
  virtual void addFiltering(qenMessageReceiver* receiver, igMetaObject* cls);
  // Drops the filters of the class and of all its base classes, with their receivers.
  virtual void removeFiltering(igMetaObject* cls);
  virtual void removeFiltering(qenMessageReceiver* receiver, qenMessageFilter* filter);
  virtual void removeFiltering(qenMessageReceiver* receiver, igMetaObject* cls);
  virtual void removeFiltering(qenMessageReceiver* receiver);
  // Delivers synchronously: the filter subscribed last first, and within a filter the receiver
  // subscribed last first. Handlers may send further messages, delivered completely first.
  virtual void postMessage(qenMessage* message) const;

  // The dispatcher's own filter of exactly that class, or null.
  qenMessageFilter* getFilter(igMetaObject* cls) const;

 private:
  igSmartPointer<qenMessageFilter> getFilterOrCreate(igMetaObject* cls);
};

class qenMessenger : public igObject {
  IG_DECLARE_CLASS(qenMessenger, igObject)

 public:
  IG_FIELD(igSmartPointer<qenMessageDispatcher>, dispatcher);
  IG_GET(dispatcher, Dispatcher)

  void registerReceiver(qenMessageReceiver* receiver, igMetaObject* cls) const;
  void registerReceiver(qenMessageReceiver* receiver, igMetaObjectList* classes) const;
  void registerReceiver(qenMessageReceiver* receiver, qenMessageFilter* filter) const;
  void unregisterReceiver(qenMessageReceiver* receiver) const;
  void unregisterReceiver(qenMessageReceiver* receiver, igMetaObject* cls) const;
  void unregisterReceiver(qenMessageReceiver* receiver, igMetaObjectList* classes) const;
  void unregisterReceiver(qenMessageReceiver* receiver, qenMessageFilter* filter) const;
  void postMessage(qenMessage* message) const;
};

// The registered messenger, or null.
qenMessenger* qenGetMessenger();
// Takes a reference on the new messenger, then drops the previous one; null clears it.
void qenRegisterMessenger(qenMessenger* messenger);
void qenCleanupMessenger();
// Delivers the message through the registered messenger (dropped with a warning without one).
// The argument's reference goes on return, so a sender may create, send and forget.
void qenSendMessage(igSmartPointer<qenMessage> message);

}  // namespace Zez::Qen
