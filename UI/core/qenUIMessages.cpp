#include "UI/core/qenUIMessages.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMsgPlayLocalSound, UI, IG_CONCRETE)
void qenMsgPlayLocalSound::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sound);
}

IG_IMPLEMENT_CLASS(qenMsgLogToConsole, UI, IG_CONCRETE)
void qenMsgLogToConsole::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(message);
}

IG_IMPLEMENT_CLASS(qenMsgAFKChanged, UI, IG_CONCRETE)
void qenMsgAFKChanged::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(status);
}

IG_IMPLEMENT_CLASS(qenMsgPlayerIdleChanged, UI, IG_CONCRETE)
void qenMsgPlayerIdleChanged::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(status);
}

IG_IMPLEMENT_CLASS(qenMsgServerUIEvent, UI, IG_CONCRETE)
void qenMsgServerUIEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(event);
}

IG_IMPLEMENT_CLASS(qenMsgWindowCloseReceived, UI, IG_CONCRETE)
void qenMsgWindowCloseReceived::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(keepProcessing).def(true);
}

IG_IMPLEMENT_CLASS(qenMsgAppLoseFocus, UI, IG_CONCRETE)
IG_NO_FIELDS(qenMsgAppLoseFocus)

IG_IMPLEMENT_CLASS(qenMsgAppGainFocus, UI, IG_CONCRETE)
IG_NO_FIELDS(qenMsgAppGainFocus)

IG_IMPLEMENT_CLASS(qenMsgDialogOpen, UI, IG_CONCRETE)
IG_NO_FIELDS(qenMsgDialogOpen)

IG_IMPLEMENT_CLASS(qenMsgDialogWillClose, UI, IG_CONCRETE)
IG_NO_FIELDS(qenMsgDialogWillClose)

IG_IMPLEMENT_CLASS(qenMsgDialogCloseAll, UI, IG_CONCRETE)
void qenMsgDialogCloseAll::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(received);
}

IG_IMPLEMENT_CLASS(qenMsgDialogRestoreDefaults, UI, IG_CONCRETE)
IG_NO_FIELDS(qenMsgDialogRestoreDefaults)

IG_IMPLEMENT_CLASS(qenMsgShowPopupMenu, UI, IG_CONCRETE)
IG_NO_FIELDS(qenMsgShowPopupMenu)

IG_IMPLEMENT_CLASS(qenMsgUIIconButtonSetToAuto, UI, IG_CONCRETE)
void qenMsgUIIconButtonSetToAuto::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(iconButton);
}

}  // namespace Zez::Qen
