#include "client/presentation/qenGameRenderer.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// --- layers ----------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRenderLayer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenRenderLayer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(scene).construct();
  IG_F(layer).def(Main);
}

igMetaEnum* qenRenderLayer::getLayerMetaEnum() {
  static igMetaEnum* e = [] {
    static const char* const names[] = {"LayerFirst", "Stars",  "Moon", "Sky",     "Sun",
                                        "SunWash",    "Clouds", "Main", "LayerMax"};
    static const int32_t values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    return igMetaEnum::createMetaEnum("Layer", names, values, 9);
  }();
  return e;
}

IG_IMPLEMENT_CLASS(qenFrustCullTraversal, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenFrustCullTraversal)

// --- game renderer ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenGameRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenCamera, qenFrustCullTraversal, qenRenderLayer))
void qenGameRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(camera).construct();
  IG_F(visible).def(false);
  IG_F(sceneTraversal).construct();
}

qenRenderLayer* qenGameRenderer::getLayer(int32_t layer) {
  if (layer < 0 || layer >= qenRenderLayer::LayerMax) return nullptr;
  igSmartPointer<qenRenderLayer>& slot = _layers[layer];
  if (!slot) slot = qenRenderLayer::_instantiateRef();
  return slot.get();
}

void qenGameRenderer::appendScene(igNode* scene, int32_t layer) {
  qenRenderLayer* target = getLayer(layer);
  if (scene && target && target->getScene()) target->getScene()->appendChild(scene);
}

void qenGameRenderer::removeScene(igNode* scene, int32_t layer) {
  qenRenderLayer* target = getLayer(layer);
  if (scene && target && target->getScene()) target->getScene()->removeChild(scene);
}

void qenGameRenderer::viewportResized(int32_t width, int32_t height) {
  _width = width;
  _height = height;
}

IG_IMPLEMENT_CLASS(qenReflectionRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenReflectionRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(showBlur).def(true);
}

qenReflectionRenderer* qenReflectionRenderer::s_pInstance = nullptr;

// --- shadow renderer -------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenShadowRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenShadowRenderer)

void qenShadowRenderer::appendScene(igNode* scene, int32_t layer) {
  if (!scene || scene->hasFlags(kNodeFlagNoShadow) || layer != qenRenderLayer::Main) return;
  if (_scene) _scene->appendChild(scene);
}

void qenShadowRenderer::removeScene(igNode* scene, int32_t layer) {
  if (!scene || layer != qenRenderLayer::Main) return;
  if (_scene) _scene->removeChild(scene);
}

// --- screenshot renderer ---------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenScreenshotRenderer, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenScreenshotRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(filename).def(nullptr);
  IG_F(bandCount).def(1);
  IG_F(cubeMap).def(false);
  IG_F(cubeMapSize).def(256);
}

bool qenScreenshotRenderer::isTakingHighResolutionScreenshot() const {
  return !_filename.isEmpty() && (_bandCount > 1 || _cubeMap);
}

void qenScreenshotRenderer::getOriginalSize(int32_t& width, int32_t& height) const {
  width = 0;
  height = 0;
}

void qenScreenshotRenderer::getSize(int32_t& width, int32_t& height) const {
  getOriginalSize(width, height);
  if (!isTakingHighResolutionScreenshot()) return;
  if (_cubeMap) {
    width = _cubeMapSize;
    height = _cubeMapSize;
  } else if (_bandCount >= 2) {
    width *= _bandCount;
    height *= _bandCount;
  }
}

void qenScreenshotRenderer::takeCubeMapScreenShot(qenGameRenderer* /*gameRenderer*/,
                                                  qenReflectionRenderer* /*reflectionRenderer*/) {
  _filename = nullptr;
  _cubeMap = false;
}

void qenScreenshotRenderer::takeBandedHighResolutionScreenShot(qenGameRenderer* /*gameRenderer*/) {
  _filename = nullptr;
}

// --- messages --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMsgAppendScene, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenMsgAppendScene::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(scene);
  IG_F(layer).def(qenRenderLayer::Main);
}

IG_IMPLEMENT_CLASS(qenMsgRemoveScene, Client, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenMsgRemoveScene::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(scene);
  IG_F(layer).def(qenRenderLayer::Main);
}

IG_IMPLEMENT_CLASS(qenMsgRenderAvatar, Client, IG_CONCRETE | IG_NOT_PERSISTABLE,
                   IG_DEPENDS(qenAvatarAppearance, qenAvatarInstance, qenAvatarDesc))
void qenMsgRenderAvatar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatar);
  IG_F(avatarInstance);
  IG_F(avatarDesc);
  IG_F(portrait).def(true);
  IG_F(filename).def("");
}

}  // namespace Zez::Qen
