#pragma once
// Texture renderers of the front end: the navigation-mesh overlay and the avatar pictures.
#include "client/avatars/qenAvatarAppearance.h"
#include "client/avatars/qenAvatarInstance.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "client/presentation/qenTextureRenderer.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenNavMeshRenderer : public qenTextureRenderer {
  IG_DECLARE_CLASS(qenNavMeshRenderer, qenTextureRenderer)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenAvatarRenderer : public qenTextureRenderer {
  IG_DECLARE_CLASS(qenAvatarRenderer, qenTextureRenderer)

 public:
  // The avatar to draw next and its world instance, when it has one.
  IG_FIELD(igSmartPointer<qenAvatarAppearance>, avatarAppearance);
  IG_FIELD(igSmartPointer<qenAvatarInstance>, avatarInstance);
  // PNG file to write after drawing; empty for none.
  IG_FIELD(igStringRef, filename);
  IG_GETSET(avatarAppearance, AvatarAppearance)
  IG_GETSET(avatarInstance, AvatarInstance)
  IG_GETSET(filename, Filename)

  // Draws an avatar that is not in the world. Its appearance is built by the avatar
  // appearance manager, which has no builders yet: without the manager a warning is logged.
  void setAvatarDesc(qenAvatarDesc* description);
};

}  // namespace Zez::Qen
