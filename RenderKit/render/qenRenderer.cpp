#include "RenderKit/render/qenRenderer.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Clock.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRenderer, RenderKit, IG_ABSTRACT | IG_NOT_PERSISTABLE)
void qenRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(drawTime).def(0u);
  IG_F(traverseTime).def(0u);
  IG_F(sceneOutput);
}

void qenRenderer::traverseProfile() {
  const uint32_t start = qplat::getTickCount();
  pushMemoryPoolContext();
  traverse();
  popMemoryPoolContext();
  _traverseTime += qplat::getTickCount() - start;
}

void qenRenderer::drawProfile() {
  const uint32_t start = qplat::getTickCount();
  pushMemoryPoolContext();
  draw();
  popMemoryPoolContext();
  _drawTime += qplat::getTickCount() - start;
}

}  // namespace Zez::Qen
