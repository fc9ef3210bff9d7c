#include "client/shell/qenCamera.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCamera, Client, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(qenCameraConfig))
void qenCamera::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(config).construct();
}

}  // namespace Zez::Qen
