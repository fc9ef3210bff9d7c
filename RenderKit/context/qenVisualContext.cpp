#include "RenderKit/context/qenVisualContext.h"

#include "platform/engine/core/igClassBuilder.h"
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

namespace visualContext {
qenVisualContext* g_renderKitVisualContext = nullptr;
igRenderer* g_renderKitGameRenderer = nullptr;
bool g_renderKitBoxMaker = false;
bool g_renderKitShaders = false;
}  // namespace visualContext

qenVisualContext* qenGetVisualContext() { return visualContext::g_renderKitVisualContext; }
void qenSetVisualContext(qenVisualContext* context) { visualContext::g_renderKitVisualContext = context; }
void qenRegisterRenderer(igRenderer* renderer) { visualContext::g_renderKitGameRenderer = renderer; }
igRenderer* qenGetRenderer() { return visualContext::g_renderKitGameRenderer; }
void qenInitBoxMaker() { visualContext::g_renderKitBoxMaker = true; }
void qenCleanupBoxMaker() { visualContext::g_renderKitBoxMaker = false; }
bool qenBoxMakerExists() { return visualContext::g_renderKitBoxMaker; }
void initShaders() { visualContext::g_renderKitShaders = true; }
void cleanupShaders() { visualContext::g_renderKitShaders = false; }
bool shadersInitialized() { return visualContext::g_renderKitShaders; }
void resetShaderFactoryList() {}

// The engine pools grow on demand; nothing in the registry changes them yet.
void initMemoryContext(igRegistry* /*registry*/) {}

}  // namespace Zez::Qen
