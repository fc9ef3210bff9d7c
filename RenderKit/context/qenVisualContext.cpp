#include "RenderKit/context/qenVisualContext.h"

#include "platform/engine/io/igRegistry.h"
#include "platform/engine/render/igRenderer.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenVisualContext, RenderKit, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenVisualContext::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(lastError).def(0);
  IG_F(videoMemory).def(0.0);
}

bool qenVisualContext::beginDraw() {
  if (_lastError != 0 || m_drawing) return false;
  m_drawing = true;
  return true;
}

void qenVisualContext::endDraw() {
  if (!m_drawing) return;
  m_drawing = false;
  ++m_frames;
}

float qenVisualContext::getStatisticValue(int32_t statistic) const {
  return statistic == kStatVideoMemory ? static_cast<float>(_videoMemory) : 0.0f;
}

namespace {
qenVisualContext* g_renderKitVisualContext = nullptr;
igRenderer* g_renderKitGameRenderer = nullptr;
bool g_renderKitBoxMaker = false;
bool g_renderKitShaders = false;
}  // namespace

qenVisualContext* qenGetVisualContext() { return g_renderKitVisualContext; }
void qenSetVisualContext(qenVisualContext* context) { g_renderKitVisualContext = context; }
void qenRegisterRenderer(igRenderer* renderer) { g_renderKitGameRenderer = renderer; }
igRenderer* qenGetRenderer() { return g_renderKitGameRenderer; }
void qenInitBoxMaker() { g_renderKitBoxMaker = true; }
void qenCleanupBoxMaker() { g_renderKitBoxMaker = false; }
bool qenBoxMakerExists() { return g_renderKitBoxMaker; }
void initShaders() { g_renderKitShaders = true; }
void cleanupShaders() { g_renderKitShaders = false; }
bool shadersInitialized() { return g_renderKitShaders; }
void resetShaderFactoryList() {}

// The engine pools grow on demand; nothing in the registry changes them yet.
void initMemoryContext(igRegistry* /*registry*/) {}

}  // namespace Zez::Qen
