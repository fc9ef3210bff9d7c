#pragma once
// The game's visual context over the engine's device context: colour under a global alpha
// override, per-stage anisotropy, multisampling and the antialiasing level, the gamma ramp,
// device loss and reset, render-destination resizes and copies. Registering the class makes
// the engine create it wherever it would create its own device context; the context
// instantiated last is the current one until it is released.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/scene/igBoundingBoxesMaker.h"

namespace Zez {
inline namespace Core {
class igRegistry;
class igRenderer;
class igGeometry;
class igTextureAttr;
class igRenderDestinationAttr;
}  // namespace Core

namespace Qen {

class qenVisualContext : public igDx9VisualContext {
  IG_DECLARE_CLASS(qenVisualContext, igDx9VisualContext)

 public:
  static constexpr int32_t kStatVideoMemory = IG_STAT_VIDEO_MEMORY;
  // Resize attempts (one per call) before the context reports it has given up.
  static constexpr int32_t kResizeAttempts = 30;

  IG_FIELD(float, alphaOverride);
  IG_FIELD(uint32_t, color);

  static qenVisualContext* getInstance();
  static void userRegister();

  void userInstantiate(bool flag) override;
  void userRelease() override;

  // Colour with the alpha override: the colour is kept as asked; the device receives its alpha
  // scaled by the override.
  void setColor(uint32_t argb) override;
  uint32_t getColor() const override { return _color; }
  void setAlphaOverride(float alpha);
  float getAlphaOverride() const { return _alphaOverride; }

  bool setMaxAnisotropy(int32_t stage, int32_t value);
  bool setMaxAnisotropy(int32_t value);  // every stage
  int32_t getMaxAnisotropy() const { return getStageMaxAnisotropy(0); }
  // 0 is the lowest anisotropy, 1 the device's highest.
  bool setAnisotropyLevel(float level);

  // Takes effect at the next device reset.
  bool setMultiSampling(uint32_t type, uint32_t quality);
  bool getMultiSampling(uint32_t* type, uint32_t* quality);
  // 0 is off; the non-maskable quality levels come next, the plain sample counts last.
  void setAntialiasingLevel(float level, int32_t windowed);

  using igDx9VisualContext::setGammaRamp;
  // True when a ramp was sent to the device.
  bool setGammaRamp(bool useDesktopRamp, float gamma);

  bool isDeviceValid();
  bool setDeviceParametersAndResetDevice(int32_t width, int32_t height);
  // Announces a device reset first while the device is lost.
  int32_t getLastError() override;

  // One attempt per call: a failure marks the device lost (nothing draws) and the caller
  // stops drawing until an attempt succeeds.
  bool setRenderDestinationSize(igRenderDestinationAttr* destination, int32_t width, int32_t height) override;
  bool copyRenderDestinationToTexture(igRenderDestinationAttr* destination, igTextureAttr* texture) override;
  bool copyRenderDestinationToMemory(igRenderDestinationAttr* destination, igImage* image, int32_t x, int32_t y,
                                     int32_t width, int32_t height) override;
  void activate() override {}
  void deactivate() override;
  bool copyRenderDestinationDepthToTexture(igRenderDestinationAttr* destination, igTextureAttr* texture) override;
  bool copyRenderDestinationDepthToMemory(igRenderDestinationAttr* destination, igImage* image, int32_t x, int32_t y,
                                          int32_t width, int32_t height) override;

  uint32_t getKeptMultiSampleQuality() const { return _multiSampleQuality; }
  int32_t getFailedResizeCount() const { return _failedResizes; }

 private:
  uint32_t _multiSampleQuality = 0;
  int32_t _failedResizes = 0;
};

// The current visual context, or null.
qenVisualContext* qenGetVisualContext();

// The game renderer the rest of the client draws through (no reference held); null clears it.
void qenRegisterRenderer(igRenderer* renderer);
igRenderer* qenGetRenderer();

// Render to texture: an image of the size (with or without alpha) on the texture, made on the
// current context; the texture is of the device-made kind the UI never frees.
void createRenderTarget(igTextureAttr* texture, int32_t width, int32_t height, bool withAlpha);
// A texture-kind destination of the texture's image 0.
igSmartPointer<igRenderDestinationAttr> createRenderDestination(igTextureAttr* texture);
// Drops and rebuilds a geometry's device buffers.
bool unloadDXBuffers(igGeometry* geometry);
bool restoreDXBuffers(igGeometry* geometry, igVisualContext* context);
bool isVista();

// The shared bounding-box maker: created (replacing any previous one) at start-up, released at
// shutdown.
void qenInitBoxMaker();
void qenCleanupBoxMaker();
bool qenBoxMakerExists();
igSmartPointer<igBoundingBoxesMaker> getBoxMaker();

}  // namespace Qen
}  // namespace Zez
