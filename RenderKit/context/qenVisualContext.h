#pragma once
// The drawing context, and the process-wide render services the program starts and stops.
// Display output is not drawn yet: the context reports no error and accepts every frame.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {
class igRegistry;
class igRenderer;
}  // namespace Core

namespace Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenVisualContext : public igObject {
  IG_DECLARE_CLASS(qenVisualContext, igObject)

 public:
  static constexpr int32_t kStatVideoMemory = 64;

  IG_FIELD(int32_t, lastError);
  IG_FIELD(double, videoMemory);  // bytes, as the device profile reports them
  IG_SET(lastError, LastError)
  IG_GETSET(videoMemory, VideoMemory)

  // 0 while the device is usable.
  int32_t getLastError() const { return _lastError; }
  bool beginDraw();
  void endDraw();
  // Statistic 64 is the video memory in bytes; other statistics answer 0.
  float getStatisticValue(int32_t statistic) const;
  int32_t getFrameCount() const { return m_frames; }

 private:
  int32_t m_frames = 0;
  bool m_drawing = false;
};

// The current visual context (no reference is held), or null.
qenVisualContext* qenGetVisualContext();
void qenSetVisualContext(qenVisualContext* context);

// The game renderer the rest of the client draws through; null clears it.
void qenRegisterRenderer(igRenderer* renderer);
igRenderer* qenGetRenderer();

// The shared box-drawing object and the shaders: created once, released at shutdown.
void qenInitBoxMaker();
void qenCleanupBoxMaker();
bool qenBoxMakerExists();
void initShaders();
void cleanupShaders();
bool shadersInitialized();
void resetShaderFactoryList();

// Configures the engine memory pools from the registry.
void initMemoryContext(igRegistry* registry);

}  // namespace Qen
}  // namespace Zez
