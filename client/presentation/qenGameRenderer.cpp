#include "client/presentation/qenGameRenderer.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenGameRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenGameRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(visible).def(false);
}

void qenGameRenderer::viewportResized(int32_t width, int32_t height) {
  m_width = width;
  m_height = height;
}

IG_IMPLEMENT_CLASS(qenReflectionRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenReflectionRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(showBlur).def(false);
}

qenReflectionRenderer* qenReflectionRenderer::s_pInstance = nullptr;

IG_IMPLEMENT_CLASS(qenShadowRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenShadowRenderer)

IG_IMPLEMENT_CLASS(qenScreenshotRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenScreenshotRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(bandCount).def(1);
  IG_F(cubeMap).def(false);
}

}  // namespace Zez::Qen
