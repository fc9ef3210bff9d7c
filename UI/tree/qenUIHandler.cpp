#include "UI/tree/qenUIHandler.h"

#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIDialog.h"
#include "platform/engine/core/igClassBuilder.h"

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

IG_IMPLEMENT_CLASS(qenForwardHandler, UI, IG_CONCRETE)
void qenForwardHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(target).transient();
}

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
