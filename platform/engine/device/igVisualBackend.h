#pragma once
// A device under the visual context. The context keeps every state and records every clear and
// draw on its own (the null device); a backend, when one is attached, turns the same calls into
// pixels. It reads the state in force from the context at each call, so attributes need not know
// it exists. Every call runs on the main thread.
//
// Which backend new windows get is a process-wide choice: none (the null device) unless a
// factory is installed (the OpenGL one is `igGLBackend::install`). A factory that cannot make
// its device returns null, and the context stays a null device.
#include <cstdint>
#include <memory>

#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {

class igVisualContext;
class igGeometryAttr;
class igTextureAttr;
class igImage;
class igRenderDestinationAttr;
struct igDeviceProfile;

class igVisualBackend {
 public:
  virtual ~igVisualBackend() = default;

  // A short name for logs and tests ("null", "OpenGL").
  virtual const char* getName() const = 0;
  // What the device answers about itself, written over the profile's answers it can give.
  virtual void describe(igDeviceProfile& profile) const = 0;

  virtual bool beginFrame(igVisualContext& context) = 0;
  // Ends the frame and shows the window's picture (through the gamma table).
  virtual void endFrame(igVisualContext& context) = 0;
  // Clears the current destination's buffers of `mask` (igClearMask bits) within the viewport.
  virtual void clear(igVisualContext& context, uint32_t mask, const igVec4f& color, float depth, int32_t stencil) = 0;
  virtual void draw(igVisualContext& context, const igGeometryAttr& geometry) = 0;
  // The device copy of a texture handle is gone (unloaded, or its texture released).
  virtual void forgetTexture(int32_t handle) = 0;

  // Render destinations: null is the window.
  virtual bool resizeDestination(igVisualContext& context, igRenderDestinationAttr* destination, int32_t width,
                                 int32_t height) = 0;
  // Reads a rectangle (x, y from the top-left) into the image, rows top first.
  virtual bool readPixels(igVisualContext& context, igRenderDestinationAttr* destination, igImage* image, int32_t x,
                          int32_t y, int32_t width, int32_t height) = 0;
  virtual bool copyToTexture(igVisualContext& context, igRenderDestinationAttr* destination,
                             igTextureAttr* texture) = 0;
};

using igVisualBackendFactory = std::unique_ptr<igVisualBackend> (*)(igVisualContext& context);

}  // namespace Core
}  // namespace Zez
