#include "UI/tree/qenUIHandler.h"

#include <cstring>

#include "NetBase/logger/Logger.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIDialog.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIMsgHandler, UI, IG_CONCRETE)
void qenUIMsgHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(handler);
  IG_F(msgTypeList).construct();
  IG_F(registeredForMessages).def(false);
}

void qenUIMsgHandler::messageHandler(qenMessage* message) {
  if (_handler) _handler->messageHandler(message);
}

void qenUIMsgHandler::appendMsgType(igMetaObject* cls) {
  if (cls) _msgTypeList->append(cls);
}

void qenUIMsgHandler::registerForMessages() {
  _registeredForMessages = true;
  if (qenMessenger* messenger = qenGetMessenger()) messenger->registerReceiver(this, _msgTypeList);
}

void qenUIMsgHandler::unregisterForMessages() {
  _registeredForMessages = false;
  if (qenMessenger* messenger = qenGetMessenger()) messenger->unregisterReceiver(this, _msgTypeList);
}

IG_IMPLEMENT_CLASS(qenUIHandler, UI, IG_CONCRETE, IG_DEPENDS(qenUIMsgHandler))
void qenUIHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(messageHandler).transient();
  IG_F(warnOnMissingField).def(true).transient();
}

igObjectRefMetaField* qenUIHandler::getSelfField() const {
  igMetaField* field = getMeta()->getMetaField("_self");
  return field && field->getKind() == igFieldKind::ObjectRef ? static_cast<igObjectRefMetaField*>(field) : nullptr;
}

namespace uiHandler {

const char* orEmpty(const char* text) { return text ? text : ""; }
const char* className(const igMetaObject* meta) { return meta && meta->getName() ? meta->getName() : ""; }

void logMismatch(const igMetaField* field, const qenUIHandler* handler, const qenUIObject* object,
                 const qenUIObject* child, const igMetaObject* fieldClass) {
  NETBASE_LOG(LogSevWarning, Log::UI,
              "Unable to set field %s in handler %s for object %s.  Object type %s does not match field type %s.",
              field->getName(), className(handler->getMeta()), orEmpty(object->getName()), className(child->getMeta()),
              className(fieldClass));
}

}  // namespace uiHandler

void qenUIHandler::attach(qenUIObject* object) {
  igSmartPointer<qenUIHandler> hold(this);
  igObjectRefMetaField* self = getSelfField();
  const igMetaObject* meta = getMeta();
  igMetaObject* uiObjectClass = qenUIObject::getClassMetaSafe();
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (!field || field == self || !field->isPersistent() || field->getKind() != igFieldKind::ObjectRef) continue;
    auto* ref = static_cast<igObjectRefMetaField*>(field);
    igMetaObject* fieldClass = ref->getMetaObject();
    if (!fieldClass || !fieldClass->isOfType(uiObjectClass)) continue;
    if (!object) {
      ref->set(this, nullptr);
      continue;
    }
    const char* name = field->getName();
    qenUIObject* child = object->findAnyChild(name[0] == '_' ? name + 1 : name, true);
    if (!child) {
      if (_warnOnMissingField)
        NETBASE_LOG(LogSevWarning, Log::UI,
                    "Unable to bind field %s in handler %s for object %s.  Mark the field (persistent false) to avoid "
                    "this warning",
                    name, uiHandler::className(meta), uiHandler::orEmpty(object->getName()));
      continue;
    }
    if (!child->isOfType(fieldClass)) {
      uiHandler::logMismatch(field, this, object, child, fieldClass);
      continue;
    }
    ref->set(this, child);
  }
  if (self) {
    igMetaObject* selfClass = self->getMetaObject();
    if (object && selfClass && !object->isOfType(selfClass))
      uiHandler::logMismatch(self, this, object, object, selfClass);
    else
      self->set(this, object);
  }
  if (!object) unregisterForMessages();
}

void qenUIHandler::appendMsgType(igMetaObject* messageClass) {
  if (!_messageHandler) {
    _messageHandler = qenUIMsgHandler::_instantiateRef();
    _messageHandler->setHandler(this);
  }
  _messageHandler->appendMsgType(messageClass);
}

int32_t qenUIHandler::getMsgTypeCount() const {
  return _messageHandler && _messageHandler->getMsgTypeList() ? _messageHandler->getMsgTypeList()->getCount() : 0;
}

igMetaObject* qenUIHandler::getMsgType(int32_t index) const {
  return _messageHandler && _messageHandler->getMsgTypeList() ? _messageHandler->getMsgTypeList()->get(index) : nullptr;
}

bool qenUIHandler::isRegisteredForMessages() const {
  return _messageHandler && _messageHandler->getRegisteredForMessages();
}

void qenUIHandler::finalRegisterForMessages() {
  if (_messageHandler) _messageHandler->registerForMessages();
}

void qenUIHandler::unregisterForMessages() {
  if (_messageHandler && _messageHandler->getRegisteredForMessages()) _messageHandler->unregisterForMessages();
}

int32_t qenUIHandler::loadButtonSet(qenUIObject* root, qenUIButtonList* list, const char* prefix) {
  if (!root || !list) return 0;
  int32_t count = 0;
  for (;; ++count) {
    char name[128];
    qplat::_snprintf(name, sizeof name, "%s%d", prefix ? prefix : "", count);
    auto* button = qenUIButton::dynamicCast(root->findChild(name));
    if (!button) break;
    list->append(button);
  }
  return count;
}

IG_IMPLEMENT_CLASS(qenForwardHandler, UI, IG_CONCRETE)
void qenForwardHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(target).transient();
}

bool qenForwardHandler::controlNotification(qenUIObject* owner, qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  return _target ? _target->controlNotification(owner, source, type) : false;
}

bool qenForwardHandler::onKey(uint32_t key, uint32_t flags) { return _target ? _target->onKey(key, flags) : true; }

IG_IMPLEMENT_CLASS(qenUIDialogHandlerFunctor, UI, IG_ABSTRACT)
IG_NO_FIELDS(qenUIDialogHandlerFunctor)

IG_IMPLEMENT_CLASS(qenUIDialogHandler, UI, IG_CONCRETE, IG_DEPENDS(qenUIDialog, qenUIButton, qenUIDialogHandlerFunctor))
void qenUIDialogHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(self).transient();
  IG_F(close).transient();
  IG_F(ignoreNotifications).def(false);
  IG_F(onVisibilityChange).transient();
}

}  // namespace Zez::Qen
