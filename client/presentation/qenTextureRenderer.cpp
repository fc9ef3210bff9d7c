#include "client/presentation/qenTextureRenderer.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenTextureRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenTextureRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(sceneTraversal).construct();
  IG_F(scene).construct();
}

}  // namespace Zez::Qen
