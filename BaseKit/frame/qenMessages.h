#pragma once
// Messages the lower layers post (window procedure, renderer, splash screen, command handling)
// and that managers and windows of several deliverables subscribe to.
#include <cstdint>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenMsgStartup : public qenMessage {
  IG_DECLARE_CLASS(qenMsgStartup, qenMessage)

 public:
  IG_FIELD(igSmartPointer<igRegistry>, registry);
  IG_FIELD(igSmartPointer<qenClientCommandLine>, commandLine);
  IG_FIELD(bool, gameMode);
  IG_GETSET(registry, Registry)
  // Takes a reference on the new record before releasing the one held.
  IG_GETSET(commandLine, CommandLine)
  IG_GETSET(gameMode, GameMode)
};

class qenMsgSplashOver : public qenMessage {
  IG_DECLARE_CLASS(qenMsgSplashOver, qenMessage)
};

class qenMsgResetToPregame : public qenMessage {
  IG_DECLARE_CLASS(qenMsgResetToPregame, qenMessage)
};

class qenMsgWMResize : public qenMessage {
  IG_DECLARE_CLASS(qenMsgWMResize, qenMessage)

 public:
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
};

class qenMsgWMMove : public qenMessage {
  IG_DECLARE_CLASS(qenMsgWMMove, qenMessage)

 public:
  IG_FIELD(int32_t, left);
  IG_FIELD(int32_t, top);
  IG_GETSET(left, Left)
  IG_GETSET(top, Top)
};

class qenMsgWMDisplayChange : public qenMessage {
  IG_DECLARE_CLASS(qenMsgWMDisplayChange, qenMessage)

 public:
  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
};

class qenMsgVCDeviceReset : public qenMessage {
  IG_DECLARE_CLASS(qenMsgVCDeviceReset, qenMessage)
};

class qenMsgShowClientEvent : public qenMessage {
  IG_DECLARE_CLASS(qenMsgShowClientEvent, qenMessage)

 public:
  IG_FIELD(igStringRef, event);
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, desc);
  IG_FIELD(igSmartPointer<qenClientNotificationOverride>, override);
  IG_FIELD(float, x);
  IG_FIELD(float, y);
  IG_FIELD(float, z);
  IG_GETSET(event, Event)
  IG_GETSET(desc, Desc)
  IG_GETSET(override, Override)
  IG_GETSET(x, X)
  IG_GETSET(y, Y)
  IG_GETSET(z, Z)
};

class qenViewportResizedMessage : public qenMessage {
  IG_DECLARE_CLASS(qenViewportResizedMessage, qenMessage)

 public:
  IG_FIELD(igVec2f, origin);
  IG_FIELD(igVec2f, size);
  IG_GETSET(origin, Origin)
  IG_GETSET(size, Size)
};

class qenMsgPlayErrorBeep : public qenMessage {
  IG_DECLARE_CLASS(qenMsgPlayErrorBeep, qenMessage)
};

}  // namespace Zez::Qen
