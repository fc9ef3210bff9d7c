#pragma once
// Texture renderers of the front end: the navigation-mesh overlay and the avatar pictures.
#include <string>

#include "RenderKit/render/qenRenderer.h"

namespace Zez::Qen {

class qenTextureRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenTextureRenderer, qenRenderer)

 public:
  void setName(const char* name) { m_name = name ? name : ""; }
  const std::string& getRendererName() const { return m_name; }

 private:
  std::string m_name;
};

class qenNavMeshRenderer : public qenTextureRenderer {
  IG_DECLARE_CLASS(qenNavMeshRenderer, qenTextureRenderer)
};

class qenAvatarRenderer : public qenTextureRenderer {
  IG_DECLARE_CLASS(qenAvatarRenderer, qenTextureRenderer)
};

}  // namespace Zez::Qen
