#pragma once
// Window-request messages of the client shell.
#include "BaseKit/frame/qenMessenger.h"

namespace Zez::Qen {

// Not even the fall-back windowed video mode could be set; the program ends on it.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenMsgWindowResetFailed : public qenMessage {
  IG_DECLARE_CLASS(qenMsgWindowResetFailed, qenMessage)
};

}  // namespace Zez::Qen
