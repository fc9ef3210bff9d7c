#pragma once
// The visual context: the device state that attributes set and the draws a display list
// makes. This is the null device: it draws no pixel, but it keeps every state it is given,
// records each clear and draw with the state in force, and counts the statistics the game
// reads (1 polygons, 10 draw calls, 62 index memory, 64/65/66 video memory), so renderers
// and their scenes are tested without a display. Device questions Linux cannot answer come
// from the device profile; test hooks mark the device lost and make destination resizes fail.
//
// Class names are those the game derives from: igVisualContext, igDxVisualContext and the
// concrete igDx9VisualContext, which the engine creates (or the class registered in its place).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/device/igDeviceProfile.h"
#include "platform/engine/device/igVisualBackend.h"
#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {

class igGeometryAttr;
class igTextureAttr;
class igImage;
class igRenderDestinationAttr;
class igDisplayListAttr;
class qenShaderFactory;

enum igRenderState : int32_t {
  IG_STATE_BLEND,
  IG_STATE_BLEND_SOURCE,
  IG_STATE_BLEND_DESTINATION,
  IG_STATE_DEPTH_TEST,
  IG_STATE_DEPTH_WRITE,
  IG_STATE_DEPTH_FUNCTION,
  IG_STATE_STENCIL,
  IG_STATE_STENCIL_FUNCTION,
  IG_STATE_STENCIL_REFERENCE,
  IG_STATE_STENCIL_MASK,
  IG_STATE_STENCIL_WRITE_MASK,
  IG_STATE_STENCIL_FAIL,
  IG_STATE_STENCIL_DEPTH_FAIL,
  IG_STATE_STENCIL_PASS,
  IG_STATE_ALPHA_TEST,
  IG_STATE_ALPHA_FUNCTION,
  IG_STATE_CULL_FACE,
  IG_STATE_CULL_MODE,
  IG_STATE_POLYGON_MODE,
  IG_STATE_SHADE_MODEL,
  IG_STATE_LIGHTING,
  IG_STATE_LIGHT,
  IG_STATE_TEXTURING,
  IG_STATE_TEXTURE_MATRIX,
  IG_STATE_TEXTURE_FUNCTION,
  IG_STATE_MULTISAMPLE_ANTIALIAS,
  IG_STATE_COUNT
};

// Matrix stacks of setMatrix: 0 projection, 1 model-view (the current transform), 2 texture.
enum igMatrixKind : int32_t {
  IG_MATRIX_PROJECTION = 0,
  IG_MATRIX_MODEL_VIEW = 1,
  IG_MATRIX_TEXTURE = 2,
  IG_MATRIX_COUNT = 3
};

// Bits of a clear mask.
enum igClearMask : uint32_t { IG_CLEAR_COLOR = 1, IG_CLEAR_DEPTH = 2, IG_CLEAR_STENCIL = 4 };

// Statistic numbers of getStatisticValue.
enum igStatistic : int32_t {
  IG_STAT_POLYGONS = 1,
  IG_STAT_DRAW_CALLS = 10,
  IG_STAT_INDEX_MEMORY = 62,
  IG_STAT_VIDEO_MEMORY = 64,
  IG_STAT_VIDEO_MEMORY_USED = 65,
  IG_STAT_VIDEO_MEMORY_FREE = 66
};

struct igViewport {
  int32_t x = 0, y = 0, width = 0, height = 0;
  float nearDepth = 0.0f, farDepth = 1.0f;
  bool operator==(const igViewport&) const = default;
};

struct igClearRecord {
  uint32_t mask = 0;
  igVec4f color;
  float depth = 1.0f;
  int32_t stencil = 0;
};

struct igDrawRecord {
  const igGeometryAttr* geometry = nullptr;
  int32_t primitiveType = 0;
  int32_t primitiveCount = 0;
  uint32_t color = 0;  // packed 0xAARRGGBB as the device received it
  igMatrix44f modelView;
  igMatrix44f projection;
  igViewport viewport;
  const igTextureAttr* texture = nullptr;  // unit 0
  std::array<int32_t, IG_STATE_COUNT> states{};
};

class igVisualContext : public igObject {
  IG_DECLARE_CLASS(igVisualContext, igObject)

 public:
  static constexpr int32_t kTextureUnits = 8;
  static constexpr int32_t kFloatConstantUnits = 32;

  igVisualContext();
  // Textures still holding device copies of this context forget them.
  ~igVisualContext() override;

  // --- state -------------------------------------------------------------------------------
  virtual void setColor(uint32_t argb);
  virtual uint32_t getColor() const { return _color; }
  void setState(igRenderState state, int32_t value);
  int32_t getState(igRenderState state) const;
  void setAlphaReference(float value) { _alphaReference = value; }
  float getAlphaReference() const { return _alphaReference; }
  void setMatrix(igMatrixKind kind, const igMatrix44f& matrix);
  const igMatrix44f& getMatrix(igMatrixKind kind) const;
  void setViewport(int32_t x, int32_t y, int32_t width, int32_t height, float nearDepth = 0.0f, float farDepth = 1.0f);
  void getViewport(int32_t& x, int32_t& y, int32_t& width, int32_t& height) const;
  const igViewport& getViewport() const { return _viewport; }
  void setClearColor(const igVec4f& color) { _clearColor = color; }
  void setClearDepth(float depth) { _clearDepth = depth; }
  void setClearStencil(int32_t stencil) { _clearStencil = stencil; }
  // Clears the current destination's buffers of `mask` (igClearMask bits).
  bool clear(uint32_t mask);
  // Float constants of the vertex pipeline; setting marks the constants changed.
  void setFloatConstant(int32_t unit, const igVec4f& value);
  igVec4f getFloatConstant(int32_t unit) const;
  void markFloatConstantsChanged() { _floatConstantsChanged = true; }
  bool getFloatConstantsChanged() const { return _floatConstantsChanged; }
  void clearFloatConstantsChanged() { _floatConstantsChanged = false; }

  // --- textures -----------------------------------------------------------------------------
  // Makes the texture's device copy (a handle) when it has none; false for null.
  bool loadTexture(igTextureAttr* texture);
  // Drops the device copy of that handle; the texture is loaded again when next bound.
  void unloadTexture(int32_t handle);
  // Binds a texture to a unit, loading it first; null unbinds.
  void bindTexture(int32_t unit, igTextureAttr* texture);
  igTextureAttr* getCurrentTexture(int32_t unit) const;
  int32_t getLoadedTextureCount() const { return static_cast<int32_t>(_loaded.size()); }

  // --- drawing ------------------------------------------------------------------------------
  // Starts a frame (statistics restart); false while the device is lost.
  virtual bool beginDraw();
  virtual void endDraw();
  bool isDrawing() const { return _drawing; }
  // One draw call of the geometry with the state in force.
  bool drawGeometry(const igGeometryAttr* geometry);
  // Applies each attribute of the list in order.
  void draw(igDisplayListAttr* list);

  // --- statistics and records -------------------------------------------------------------
  virtual float getStatisticValue(int32_t statistic) const;
  void resetStatistics();
  const std::vector<igDrawRecord>& getDrawRecords() const { return _draws; }
  const std::vector<igClearRecord>& getClearRecords() const { return _clears; }
  void clearRecords();

  // --- device backend -----------------------------------------------------------------------
  // The device that turns states and draws into pixels; null keeps the null device. A new
  // backend's answers are written into the context's device profile.
  void setBackend(std::unique_ptr<igVisualBackend> backend);
  igVisualBackend* getBackend() const { return _backend.get(); }
  // The factory windows make their context's backend with; null (the default) keeps the null
  // device.
  static void setBackendFactory(igVisualBackendFactory factory);
  static igVisualBackendFactory getBackendFactory();
  // Attaches what the factory makes; false, with one log line, when it makes nothing.
  bool attachDefaultBackend();
  // The destination drawn into: null is the window.
  void setRenderDestination(igRenderDestinationAttr* destination);
  igRenderDestinationAttr* getRenderDestination() const;
  // The shader factory pass later draws use; null draws with the device's own program.
  void setShaderFactory(qenShaderFactory* factory, int32_t pass = 0);
  qenShaderFactory* getShaderFactory() const;
  int32_t getShaderPass() const { return _shaderPass; }

 protected:
  igDeviceProfile _profile;

 private:
  struct LoadedTexture {
    int32_t handle;
    igTextureAttr* texture;  // borrowed: a texture drops its handle when released
    uint64_t bytes;
  };
  uint32_t _color = 0xFFFFFFFFu;
  std::array<int32_t, IG_STATE_COUNT> _states{};
  float _alphaReference = 0.0f;
  std::array<igMatrix44f, IG_MATRIX_COUNT> _matrices;
  igViewport _viewport;
  igVec4f _clearColor;
  float _clearDepth = 1.0f;
  int32_t _clearStencil = 0;
  std::array<igVec4f, kFloatConstantUnits> _floatConstants{};
  bool _floatConstantsChanged = false;
  std::array<igTextureAttr*, kTextureUnits> _bound{};
  std::vector<LoadedTexture> _loaded;
  int32_t _nextHandle = 1;
  bool _drawing = false;
  uint64_t _polygons = 0;
  uint64_t _drawCalls = 0;
  uint64_t _indexBytes = 0;
  std::vector<igDrawRecord> _draws;
  std::vector<igClearRecord> _clears;
  igSmartPointer<igObject> _destination;    // an igRenderDestinationAttr
  igSmartPointer<igObject> _shaderFactory;  // a qenShaderFactory
  int32_t _shaderPass = 0;
  std::unique_ptr<igVisualBackend> _backend;

  friend class igTextureAttr;
  void forgetTexture(igTextureAttr* texture);
};

// The device's presentation parameters (numbers as the game's code passes them).
struct igPresentParameters {
  uint32_t backBufferFormat = 22;  // X8R8G8B8
  int32_t backBufferWidth = 0;
  int32_t backBufferHeight = 0;
  uint32_t multiSampleType = 0;  // 0 none, 1 non-maskable, 2..16 sample counts
  uint32_t multiSampleQuality = 0;
  uint32_t swapEffect = 1;           // 1 discard
  uint32_t depthStencilFormat = 75;  // D24S8
  bool windowed = true;
};

// A render-destination format handed to the device for a reset.
struct igRenderDestinationFormat {
  int32_t kind = 1;  // 1 the window, 2 a texture
  int32_t width = 0, height = 0;
  int32_t colorBits = 24, alphaBits = 0, depthBits = 24, stencilBits = 8;
  float scale = 1.0f;
  int32_t extra[3] = {-1, -1, -1};
};

class igDxVisualContext : public igVisualContext {
  IG_DECLARE_CLASS(igDxVisualContext, igVisualContext)

 public:
  static constexpr uint32_t kOk = 0;
  static constexpr uint32_t kDeviceLost = 0x88760868u;      // the device was lost
  static constexpr uint32_t kDeviceNotReset = 0x88760869u;  // lost, and may be reset now
  static constexpr uint32_t kMultiSampleNonMaskable = 1;

  // --- device ---------------------------------------------------------------------------------
  bool hasDevice() const { return _hasDevice; }
  // Test and shutdown path: the context without a device.
  void releaseDevice() { _hasDevice = false; }
  void createDevice() { _hasDevice = true; }
  igPresentParameters& getPresentParameters() { return _present; }
  const igDeviceProfile& getDeviceProfile() const { return _profile; }
  void setDeviceProfile(const igDeviceProfile& profile) { _profile = profile; }
  // The device's own answer: ok, or lost while the loss hook is on.
  uint32_t testCooperativeLevel() const;
  // The context's record that the device was lost (set by its users, cleared by a reset).
  bool getDeviceLost() const { return _deviceLost; }
  void setDeviceLost(bool lost) { _deviceLost = lost; }
  // Test hook: the device reports itself lost (and refuses resets) until switched off.
  void simulateDeviceLost(bool lost) { _simulatedLoss = lost; }
  void setRenderDestinationFormat(const igRenderDestinationFormat& format);
  const igRenderDestinationFormat& getRenderDestinationFormat() const { return _format; }
  // Drops the device's resources before a reset (overridable slot).
  virtual void reset();
  // Resets the device with the presentation parameters; clears the lost record on success.
  bool resetDevice();
  int32_t getResetCount() const { return _resetCount; }

  // --- render destinations -------------------------------------------------------------------
  // Test hook: the next `count` destination resizes fail.
  void failRenderDestinationResizes(int32_t count) { _failingResizes = count; }
  virtual bool setRenderDestinationSize(igRenderDestinationAttr* destination, int32_t width, int32_t height);
  virtual bool copyRenderDestinationToTexture(igRenderDestinationAttr* destination, igTextureAttr* texture);
  // Reads back a rectangle: the null device gives black, opaque pixels in the image's format.
  virtual bool copyRenderDestinationToMemory(igRenderDestinationAttr* destination, igImage* image, int32_t x, int32_t y,
                                             int32_t width, int32_t height);
  virtual void activate() {}
  virtual void deactivate() {}
  virtual int32_t getLastError();
  void setLastError(int32_t error) { _lastError = error; }
  virtual bool copyRenderDestinationDepthToTexture(igRenderDestinationAttr* destination, igTextureAttr* texture);
  virtual bool copyRenderDestinationDepthToMemory(igRenderDestinationAttr* destination, igImage* image, int32_t x,
                                                  int32_t y, int32_t width, int32_t height);
  bool beginScene();
  bool endScene();
  bool isInScene() const { return _inScene; }

  bool beginDraw() override;
  void endDraw() override;
  float getStatisticValue(int32_t statistic) const override;

 private:
  igPresentParameters _present;
  igRenderDestinationFormat _format;
  bool _hasDevice = true;
  bool _deviceLost = false;
  bool _simulatedLoss = false;
  bool _inScene = false;
  int32_t _failingResizes = 0;
  int32_t _resetCount = 0;
  int32_t _lastError = 0;
};

struct igGammaRamp {
  uint16_t red[256];
  uint16_t green[256];
  uint16_t blue[256];
};

class igDx9VisualContext : public igDxVisualContext {
  IG_DECLARE_CLASS(igDx9VisualContext, igDxVisualContext)

 public:
  static constexpr int32_t kStages = 8;

  // Whether the device supports the multisample type for a surface format; for the
  // non-maskable type, *qualityLevels receives its quality levels.
  bool checkDeviceMultiSampleType(uint32_t format, bool windowed, uint32_t type, uint32_t* qualityLevels) const;
  int32_t getDeviceMaxAnisotropy() const { return _profile.maxAnisotropy; }
  void setStageMaxAnisotropy(int32_t stage, int32_t value);
  int32_t getStageMaxAnisotropy(int32_t stage) const;
  bool getSamplerStateChanged() const { return _samplerChanged; }
  void clearSamplerStateChanged() { _samplerChanged = false; }
  void setGammaRamp(const igGammaRamp& ramp);
  // The last ramp sent, or null.
  const igGammaRamp* getGammaRamp() const { return _hasRamp ? &_ramp : nullptr; }

 private:
  std::array<int32_t, kStages> _anisotropy{1, 1, 1, 1, 1, 1, 1, 1};
  bool _samplerChanged = false;
  igGammaRamp _ramp{};
  bool _hasRamp = false;
};

// What the device can do, for attributes and shaders that adapt to it.
class igCapabilityManager : public igObject {
  IG_DECLARE_CLASS(igCapabilityManager, igObject)

 public:
  void setVisualContext(igVisualContext* context) { _context = context; }
  igVisualContext* getVisualContext() const { return _context; }
  int32_t getTextureUnitCount() const;

 private:
  igVisualContext* _context = nullptr;  // borrowed
};

}  // namespace Core
}  // namespace Zez
