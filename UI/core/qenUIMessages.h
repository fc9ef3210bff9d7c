#pragma once
// The messages the UI toolkit posts through the messenger.
#include "BaseKit/frame/qenMessenger.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

// Plays a sound on this machine only.
class qenMsgPlayLocalSound : public qenMessage {
  IG_DECLARE_CLASS(qenMsgPlayLocalSound, qenMessage)

 public:
  IG_FIELD(igStringRef, sound);
  IG_GETSET(sound, Sound)
};

// Writes a line to the console.
class qenMsgLogToConsole : public qenMessage {
  IG_DECLARE_CLASS(qenMsgLogToConsole, qenMessage)

 public:
  IG_FIELD(igStringRef, message);
  IG_GETSET(message, Message)
};

// The away state changed.
class qenMsgAFKChanged : public qenMessage {
  IG_DECLARE_CLASS(qenMsgAFKChanged, qenMessage)

 public:
  IG_FIELD(bool, status);
  IG_GETSET(status, Status)
};

// The idle state changed.
class qenMsgPlayerIdleChanged : public qenMessage {
  IG_DECLARE_CLASS(qenMsgPlayerIdleChanged, qenMessage)

 public:
  IG_FIELD(bool, status);
  IG_GETSET(status, Status)
};

// A UI event to report to the server; sent only while the manager tracks them.
class qenMsgServerUIEvent : public qenMessage {
  IG_DECLARE_CLASS(qenMsgServerUIEvent, qenMessage)

 public:
  IG_FIELD(igStringRef, event);
  IG_GETSET(event, Event)
};

// The application window was asked to close; a receiver that clears _keepProcessing keeps it
// open.
class qenMsgWindowCloseReceived : public qenMessage {
  IG_DECLARE_CLASS(qenMsgWindowCloseReceived, qenMessage)

 public:
  IG_FIELD(bool, keepProcessing);
  IG_GETSET(keepProcessing, KeepProcessing)
};

class qenMsgAppLoseFocus : public qenMessage {
  IG_DECLARE_CLASS(qenMsgAppLoseFocus, qenMessage)
};

class qenMsgAppGainFocus : public qenMessage {
  IG_DECLARE_CLASS(qenMsgAppGainFocus, qenMessage)
};

class qenMsgDialogOpen : public qenMessage {
  IG_DECLARE_CLASS(qenMsgDialogOpen, qenMessage)
};

class qenMsgDialogWillClose : public qenMessage {
  IG_DECLARE_CLASS(qenMsgDialogWillClose, qenMessage)
};

// Closes every dialog; a receiver sets _received.
class qenMsgDialogCloseAll : public qenMessage {
  IG_DECLARE_CLASS(qenMsgDialogCloseAll, qenMessage)

 public:
  IG_FIELD(bool, received);
  IG_GETSET(received, Received)
};

class qenMsgDialogRestoreDefaults : public qenMessage {
  IG_DECLARE_CLASS(qenMsgDialogRestoreDefaults, qenMessage)
};

class qenMsgShowPopupMenu : public qenMessage {
  IG_DECLARE_CLASS(qenMsgShowPopupMenu, qenMessage)
};

// An icon button was set to activate on its own.
class qenMsgUIIconButtonSetToAuto : public qenMessage {
  IG_DECLARE_CLASS(qenMsgUIIconButtonSetToAuto, qenMessage)

 public:
  IG_FIELD(igSmartPointer<qenUIIconButton>, iconButton);
  IG_GETSET(iconButton, IconButton)

  // Creates the message for that button and sends it.
  static void sendMessage(qenUIIconButton* button);
};

}  // namespace Zez::Qen
