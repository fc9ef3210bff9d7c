#include "BaseKit/frame/qenMessages.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMsgStartup, BaseKit, IG_CONCRETE, IG_DEPENDS(qenClientCommandLine))
void qenMsgStartup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(registry);
  IG_F(commandLine);
  IG_F(gameMode).def(true);
}

IG_IMPLEMENT_CLASS(qenMsgSplashOver, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMsgSplashOver)
IG_IMPLEMENT_CLASS(qenMsgResetToPregame, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMsgResetToPregame)

IG_IMPLEMENT_CLASS(qenMsgWMResize, BaseKit, IG_CONCRETE)
void qenMsgWMResize::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(0);
  IG_F(height).def(0);
}

IG_IMPLEMENT_CLASS(qenMsgWMMove, BaseKit, IG_CONCRETE)
void qenMsgWMMove::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(left).def(0);
  IG_F(top).def(0);
}

IG_IMPLEMENT_CLASS(qenMsgWMDisplayChange, BaseKit, IG_CONCRETE)
void qenMsgWMDisplayChange::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(width).def(0);
  IG_F(height).def(0);
}

IG_IMPLEMENT_CLASS(qenMsgVCDeviceReset, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMsgVCDeviceReset)

IG_IMPLEMENT_CLASS(qenMsgShowClientEvent, BaseKit, IG_CONCRETE,
                   IG_DEPENDS(qenStringKeyDesc, qenClientNotificationOverride))
void qenMsgShowClientEvent::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(event).def("");
  IG_F(desc).construct();
  IG_F(override).construct();
  IG_F(x).def(0.0f);
  IG_F(y).def(0.0f);
  IG_F(z).def(0.0f);
}

IG_IMPLEMENT_CLASS(qenViewportResizedMessage, BaseKit, IG_CONCRETE)
void qenViewportResizedMessage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(origin);
  IG_F(size);
}

IG_IMPLEMENT_CLASS(qenMsgPlayErrorBeep, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenMsgPlayErrorBeep)

}  // namespace Zez::Qen
