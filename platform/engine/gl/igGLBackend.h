#pragma once
// The OpenGL 4.5 core device under the visual context. Its GL context is the display window's
// when the window layer has installed a surface, and otherwise a context of EGL's surfaceless
// platform (no display needed: tests, CI, screenshots without a window). When neither can be
// made, the visual context stays a null device.
//
// The window's picture is drawn into a framebuffer of the device's own (colour, depth 24,
// stencil 8, multisampled when the presentation parameters ask for it); at the end of each frame
// it is shown through the gamma table: into the window surface, or, without one, into an
// offscreen picture that `readPresented` returns. Render destinations of the texture kind are
// framebuffers over their texture. Conventions kept as the game's device had them:
//   - matrices are row vectors (v × M), uploaded as they are; depth runs 0..1 (D3D clip space);
//   - pixel centres sit on integer coordinates: every projection is post-translated by half a
//     pixel, so a quad drawn from -0.5 to w - 0.5 covers pixels 0 to w - 1 exactly;
//   - viewports are given from the bottom of the destination; read-backs come top row first;
//   - an image's top row is V = 1 (rows are turned over when a texture is uploaded);
//   - alpha test, colour, texture function and texture matrix are done in the programs.
// Draws without a shader factory use the device's own program; the context's factory pass is
// compiled from its GLSL with the define lines in force (again when its defines change).
//
// No GL, EGL or X11 header is included here: they stay in the device's own sources.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/device/igVisualBackend.h"

namespace Zez {
inline namespace Core {

// The display window's GL context, installed by the window layer.
class igGLSurface {
 public:
  virtual ~igGLSurface() = default;
  virtual bool makeCurrent() = 0;
  virtual void swapBuffers() = 0;
  virtual void getDrawableSize(int32_t& width, int32_t& height) const = 0;
};

class igGLBackend : public igVisualBackend {
 public:
  ~igGLBackend() override;

  // Makes OpenGL the device of every window opened from now on (igVisualContext's factory).
  static void install();
  // The window surface new backends draw to; null draws offscreen (EGL surfaceless). A device
  // keeps the context it was made on, so a surface is to outlive the devices made on it.
  static void setWindowSurface(igGLSurface* surface);
  static igGLSurface* getWindowSurface();
  // Leaves the offscreen context current on no thread: call before making a window's context.
  // (It is made first if it was not, which keeps the driver loaded for the process.)
  static void releaseOffscreenContext();
  // A device over the process's GL context, or null when no context can be made (the reason
  // is then in getUnavailableReason).
  static std::unique_ptr<igGLBackend> create();
  static const std::string& getUnavailableReason();

  const char* getName() const override { return "OpenGL"; }
  void describe(igDeviceProfile& profile) const override;
  bool beginFrame(igVisualContext& context) override;
  void endFrame(igVisualContext& context) override;
  void clear(igVisualContext& context, uint32_t mask, const igVec4f& color, float depth, int32_t stencil) override;
  void draw(igVisualContext& context, const igGeometryAttr& geometry) override;
  void forgetTexture(int32_t handle) override;
  bool resizeDestination(igVisualContext& context, igRenderDestinationAttr* destination, int32_t width,
                         int32_t height) override;
  bool readPixels(igVisualContext& context, igRenderDestinationAttr* destination, igImage* image, int32_t x, int32_t y,
                  int32_t width, int32_t height) override;
  bool copyToTexture(igVisualContext& context, igRenderDestinationAttr* destination, igTextureAttr* texture) override;

  // The picture last shown (after the gamma table), rows top first, as format 7; false when
  // nothing was shown yet or the picture is on a window surface.
  bool readPresented(igImage* image);
  // Programs compiled so far, and the last compile or link failure ("" when none).
  int32_t getProgramCount() const;
  const std::string& getLastProgramError() const;

 private:
  struct Impl;
  igGLBackend();
  std::unique_ptr<Impl> m;
};

}  // namespace Core
}  // namespace Zez
