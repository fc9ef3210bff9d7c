#pragma once
// Handlers: the behaviour of a window, bound to a node of the UI tree. Their run-time links
// are not persistent, so binding a handler to a layout by field name passes them by.
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenUIButton;
class qenUIButtonList;
class qenUIDialog;
class qenUIDragItem;
class qenUIHandler;
class qenUIObject;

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

// The behaviour of a window. Attaching it to a node binds every persistent field that refers
// to a UI object class to the descendant named like the field without its underscore, and the
// field `_self` to the node. Answers follow the tree: controlNotification, dropNotification and
// notifySimpleEvent are true when they took the event; onKey, onMouseHover and notifyMessage
// are false when they consumed it.
class qenUIHandler : public qenPulseObject {
  IG_DECLARE_CLASS(qenUIHandler, qenPulseObject)

 public:
  IG_FIELD(igSmartPointer<qenUIMsgHandler>, messageHandler);
  IG_FIELD(bool, warnOnMissingField);
  IG_GETSET(warnOnMissingField, WarnOnMissingField)
  qenUIMsgHandler* getMsgHandler() const { return _messageHandler.get(); }

  // The field `_self` when it is an object reference, else null.
  virtual igObjectRefMetaField* getSelfField() const;
  // A message of a class the handler subscribed to; nothing in the base.
  virtual void messageHandler(qenMessage* /*message*/) {}
  virtual bool dropNotification(qenUIObject* /*owner*/, qenUIObject* /*target*/, qenUIDragItem* /*dragItem*/) {
    return false;
  }
  virtual bool onKey(uint32_t /*key*/, uint32_t /*flags*/) { return true; }
  virtual bool onMouseHover(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual void unregisterForMessages();
  virtual bool controlNotification(qenUIObject* /*owner*/, qenUIObject* /*source*/, UI_NOTIFICATION_TYPES /*type*/) {
    return false;
  }
  // Binds the fields to the object and its descendants; null unbinds them and cancels the
  // subscriptions.
  virtual void attach(qenUIObject* object);
  virtual void finalRegisterForMessages();
  virtual bool notifySimpleEvent(const char* /*eventName*/, qenUIObject* /*object*/) { return false; }
  virtual bool notifyMessage(qenMessage* /*message*/, qenUIObject* /*object*/) { return true; }
  virtual void handleCommandOutput(const uint16_t* /*text*/) {}

  // Subscribes to a message class (and its subclasses); takes effect at finalRegisterForMessages.
  void appendMsgType(igMetaObject* messageClass);
  int32_t getMsgTypeCount() const;
  igMetaObject* getMsgType(int32_t index) const;
  bool isRegisteredForMessages() const;

  // Appends the direct children of `root` named prefix0, prefix1, ... while each exists and is
  // a button; the count appended.
  static int32_t loadButtonSet(qenUIObject* root, qenUIButtonList* list, const char* prefix);
};

// Passes key events and control notifications on to another handler.
class qenForwardHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenForwardHandler, qenUIHandler)

 public:
  IG_FIELD(qenUIHandler*, target);  // not counted, never stored
  IG_GETSET(target, Target)

  bool controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  bool onKey(uint32_t key, uint32_t flags) override;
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
