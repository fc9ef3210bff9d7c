#pragma once
// The client's renderers of the 3D view: game, reflection, shadow and screenshot.
#include <cstdint>

#include "RenderKit/render/qenRenderer.h"

namespace Zez::Qen {

class qenGameRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenGameRenderer, qenRenderer)

 public:
  IG_FIELD(bool, visible);
  IG_GETSET(visible, Visible)
  void viewportResized(int32_t width, int32_t height);
  int32_t getViewportWidth() const { return m_width; }
  int32_t getViewportHeight() const { return m_height; }
  bool getWireframe() const { return m_wireframe; }
  bool setWireframe(bool on) {
    m_wireframe = on;
    return true;
  }

 private:
  int32_t m_width = 0;
  int32_t m_height = 0;
  bool m_wireframe = false;
};

class qenReflectionRenderer : public qenGameRenderer {
  IG_DECLARE_CLASS(qenReflectionRenderer, qenGameRenderer)

 public:
  IG_FIELD(bool, showBlur);
  // The registered instance, or null.
  static qenReflectionRenderer* s_pInstance;
};

class qenShadowRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenShadowRenderer, qenRenderer)
};

class qenScreenshotRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenScreenshotRenderer, qenRenderer)

 public:
  IG_FIELD(int32_t, bandCount);
  IG_FIELD(bool, cubeMap);
  bool isTakingHighResolutionScreenshot() const { return false; }
};

}  // namespace Zez::Qen
