#include "libOrv/map/qenNavMeshRenderer.h"

#include "NetBase/logger/Logger.h"
#include "client/avatars/qenAvatarAppearanceManager.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNavMeshRenderer, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenNavMeshRenderer)

IG_IMPLEMENT_CLASS(qenAvatarRenderer, Orv, IG_CONCRETE | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenAvatarAppearance, qenAvatarInstance))
void qenAvatarRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatarAppearance);
  IG_F(avatarInstance);
  IG_F(filename).def("");
}

void qenAvatarRenderer::setAvatarDesc(qenAvatarDesc* description) {
  if (!description) return;
  if (!qenAvatarAppearanceManager::sm_manager) {
    NETBASE_LOG(LogSevWarning, Log::Generic, "qenAvatarRenderer: failed to find the qenAvatarAppearanceManager");
    return;
  }
}

}  // namespace Zez::Qen
