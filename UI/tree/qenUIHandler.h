#pragma once
// Handlers: the behaviour of a window, bound to a node of the UI tree. Their run-time links
// are not persistent, so binding a handler to a layout by field name passes them by.
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenUIButton;
class qenUIDialog;
class qenUIHandler;

// Lets a handler receive messenger messages: every message of a listed class goes on to the
// handler's message operation.
class qenUIMsgHandler : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUIMsgHandler, qenMessageReceiver)

 public:
  IG_FIELD(qenUIHandler*, handler);  // not counted: the handler owns this receiver
  IG_FIELD(igSmartPointer<igMetaObjectList>, msgTypeList);
  IG_FIELD(bool, registeredForMessages);
  IG_GETSET(handler, Handler)
  IG_GET(msgTypeList, MsgTypeList)
  IG_GET(registeredForMessages, RegisteredForMessages)

  void messageHandler(qenMessage* message) override;
  void appendMsgType(igMetaObject* cls);
  // Subscribes or unsubscribes for every listed class with the registered messenger.
  void registerForMessages();
  void unregisterForMessages();
};

class qenUIHandler : public qenPulseObject {
  IG_DECLARE_CLASS(qenUIHandler, qenPulseObject)

 public:
  IG_FIELD(igSmartPointer<qenUIMsgHandler>, messageHandler);
  IG_FIELD(bool, warnOnMissingField);
  IG_GETSET(warnOnMissingField, WarnOnMissingField)

  // A message of a class the handler's receiver listed; nothing in the base.
  virtual void messageHandler(qenMessage* /*message*/) {}
};

// Passes key events and control notifications on to another handler.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenForwardHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenForwardHandler, qenUIHandler)

 public:
  IG_FIELD(qenUIHandler*, target);  // not counted, never stored
  IG_GETSET(target, Target)
};

// A callable run by a dialog handler; subclasses supply the call.
class qenUIDialogHandlerFunctor : public igObject {
  IG_DECLARE_CLASS(qenUIDialogHandlerFunctor, igObject)
};

// The handler of a dialog window.
class qenUIDialogHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIDialogHandler, qenUIHandler)

 public:
  IG_FIELD(qenUIDialog*, self);
  IG_FIELD(igSmartPointer<qenUIButton>, close);  // looked up when the handler is attached
  IG_FIELD(bool, ignoreNotifications);           // set around dismissing dialogs
  IG_FIELD(igSmartPointer<qenUIDialogHandlerFunctor>, onVisibilityChange);
  IG_GETSET(ignoreNotifications, IgnoreNotifications)
};

}  // namespace Zez::Qen
