#include "Vexil/app/qenUberRenderer.h"

#include <array>
#include <span>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/frame/qenMessages.h"
#include "NetBase/logger/Logger.h"
#include "Vexil/app/VexilFailures.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "client/presentation/qenOceanManager.h"
#include "client/shell/qenCamera.h"
#include "client/shell/qenClientMessages.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/system/igTimer.h"
#include "platform/os/Crt.h"
#include "platform/os/MessageBox.h"

namespace Zez::Qen {

bool g_traverseEnabled = true;
bool g_drawEnabled = true;

IG_IMPLEMENT_CLASS(qenUberRenderer, Vexil, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUberRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(avatarPortraitRenderer).construct();
  IG_F(avatarBackgroundRenderer).construct();
  IG_F(gameRenderer).construct();
  IG_F(shadowRenderer).construct();
  IG_F(screenshotRenderer).construct();
  IG_F(reflectionRenderer).construct();
  IG_F(uiRenderer);
  IG_F(navMeshRenderer).construct();
  IG_F(skipTraverse).def(false);
  IG_F(skipDraw).def(false);
  IG_F(windowsMessageBoxCallback);
}

namespace uberRenderer {
constexpr const char* kUberCameraPrefs = "PrefCamera";

void uberRendererSetContext(qenRenderer* renderer, qenVisualContext* context) {
  if (renderer) renderer->setVisualContext(context);
}

igTraversal* uberTextureTraversal(qenTextureRenderer* renderer) {
  return renderer ? renderer->getSceneTraversal() : nullptr;
}

igTraversal* uberMainLayerTraversal(qenGameRenderer* renderer) {
  return renderer ? renderer->getSceneTraversal(qenRenderLayer::Main) : nullptr;
}

// The order of the set-up, the traverse pass and the draw pass: the off-screen renderers first,
// then the game, UI and screenshot renderers, which the draw pass takes last.
constexpr size_t kUberOffscreenPasses = 5;
std::array<qenRenderer*, 8> uberPassOrder(const qenUberRenderer& r) {
  return {r._avatarPortraitRenderer.get(),
          r._avatarBackgroundRenderer.get(),
          r._navMeshRenderer.get(),
          r._shadowRenderer.get(),
          r._reflectionRenderer.get(),
          r._gameRenderer.get(),
          r._uiRenderer.get(),
          r._screenshotRenderer.get()};
}
}  // namespace uberRenderer

void qenUberRenderer::initializeDrawing() {
  _visualContext = qenGetVisualContext();
  qenRenderer* const order[] = {_uiRenderer.get(),
                                _gameRenderer.get(),
                                _reflectionRenderer.get(),
                                _shadowRenderer.get(),
                                _screenshotRenderer.get(),
                                _avatarPortraitRenderer.get(),
                                _avatarBackgroundRenderer.get(),
                                _navMeshRenderer.get()};
  for (qenRenderer* renderer : order) uberRenderer::uberRendererSetContext(renderer, _visualContext);
}

void qenUberRenderer::setupRenderers(qenUIObjectManager* uiManager) {
  _uiRenderer = uiManager ? uiManager->getRenderer() : nullptr;
  qenRegisterRenderer(_gameRenderer.get());
  qenVisualContext* context = qenGetVisualContext();
  for (qenRenderer* renderer : uberRenderer::uberPassOrder(*this))
    uberRenderer::uberRendererSetContext(renderer, context);
}

qenCameraConfig* qenUberRenderer::fetchCameraPreferences() {
  qenPreferencesManager* manager = qenPreferencesManager::getInstance();
  qenClientPreferenceSetList* sets = manager ? manager->getPreferenceSets() : nullptr;
  if (!sets) return nullptr;
  // The first set of the name decides: a set of another class under it is left alone.
  for (int32_t i = 0; i < sets->getCount(); ++i) {
    qenClientPreferenceSet* set = sets->get(i);
    if (!set || qplat::_stricmp(set->getName() ? set->getName() : "", uberRenderer::kUberCameraPrefs) != 0) continue;
    if (auto* camera = qenCameraConfig::dynamicCast(set)) return camera;
    break;
  }
  igSmartPointer<qenCameraConfig> fresh = qenCameraConfig::_instantiateRef();
  fresh->setName(uberRenderer::kUberCameraPrefs);
  sets->append(fresh.get());
  return fresh.get();
}

void qenUberRenderer::collectTimedTraversals(igTraversal* (&out)[6]) const {
  out[0] = uberRenderer::uberTextureTraversal(_avatarPortraitRenderer.get());
  out[1] = uberRenderer::uberTextureTraversal(_avatarBackgroundRenderer.get());
  out[2] = uberRenderer::uberTextureTraversal(_navMeshRenderer.get());
  out[3] = uberRenderer::uberTextureTraversal(_shadowRenderer.get());
  out[4] = uberRenderer::uberMainLayerTraversal(_reflectionRenderer.get());
  out[5] = uberRenderer::uberMainLayerTraversal(_gameRenderer.get());
}

void qenUberRenderer::configure(igRegistry* registry, bool /*flag*/) {
  qenCamera* camera = _gameRenderer ? _gameRenderer->getCamera() : nullptr;
  if (qenCameraConfig* prefs = camera ? fetchCameraPreferences() : nullptr) {
    qenCameraConfig* current = camera->getConfig();
    if (current && current != prefs) {
      prefs->setCurrentConstraints(current->getCurrentConstraints());
      for (int32_t i = 0; i < qenCameraConfig::CONSTRAINTS_LAST; ++i)
        prefs->setConstraints(i, current->getConstraints(i));
    }
    camera->setConfig(prefs);
  }

  if (_avatarPortraitRenderer) _avatarPortraitRenderer->configure(registry, true);
  if (_avatarBackgroundRenderer) {
    _avatarBackgroundRenderer->setName("figure");
    _avatarBackgroundRenderer->configure(registry, true);
  }
  if (_shadowRenderer) _shadowRenderer->configure(registry, true);
  if (_gameRenderer) _gameRenderer->configure(registry, true);
  if (_navMeshRenderer) _navMeshRenderer->configure(registry, true);

  igTraversal* traversals[6];
  collectTimedTraversals(traversals);
  for (igTraversal* traversal : traversals)
    if (traversal) traversal->setUseExternalTime(true);
}

void qenUberRenderer::renderFrame() {
  if (!_visualContext || _visualContext->getLastError() != 0) return;
  pushMemoryPoolContext();
  traverse();
  popMemoryPoolContext();
  if (_visualContext->beginDraw()) {
    pushMemoryPoolContext();
    draw();
    popMemoryPoolContext();
    _visualContext->endDraw();
    ++_renderedFrames;
  }
}

void qenUberRenderer::traverse() {
  if (!g_traverseEnabled) return;
  if (_screenshotRenderer && _gameRenderer && _screenshotRenderer->isTakingHighResolutionScreenshot() &&
      _screenshotRenderer->getBandCount() == 1) {
    int32_t width = 0;
    int32_t height = 0;
    _screenshotRenderer->getSize(width, height);
    _gameRenderer->viewportResized(width, height);
  }
  // One reading for all, so every traversal of the frame sees the same instant.
  const int64_t now = igTimer::getGlobalTimeAsLong();
  igTraversal* traversals[6];
  collectTimedTraversals(traversals);
  for (igTraversal* traversal : traversals)
    if (traversal) traversal->setTimeAsLong(now);

  for (qenRenderer* renderer : uberRenderer::uberPassOrder(*this))
    if (renderer) renderer->traverseProfile();
}

void qenUberRenderer::draw() {
  if (!g_drawEnabled) return;
  const std::array<qenRenderer*, 8> order = uberRenderer::uberPassOrder(*this);
  const std::span<qenRenderer* const> all(order);
  for (qenRenderer* renderer : all.first(uberRenderer::kUberOffscreenPasses))
    if (renderer) renderer->drawProfile();

  qenScreenshotRenderer* shot = _screenshotRenderer.get();
  if (shot && shot->isTakingHighResolutionScreenshot()) {
    if (shot->getCubeMap()) {
      shot->takeCubeMapScreenShot(_gameRenderer.get(), _reflectionRenderer.get());
    } else if (shot->getBandCount() > 1) {
      shot->takeBandedHighResolutionScreenShot(_gameRenderer.get());
    } else {
      shot->drawProfile();
      if (_gameRenderer) _gameRenderer->drawProfile();
      shot->drawProfile();
      int32_t width = 0;
      int32_t height = 0;
      shot->getOriginalSize(width, height);
      if (_gameRenderer) _gameRenderer->viewportResized(width, height);
    }
    return;
  }
  for (qenRenderer* renderer : all.subspan(uberRenderer::kUberOffscreenPasses))
    if (renderer) renderer->drawProfile();
}

void qenUberRenderer::terminateDrawing() {
  qenRenderer* const order[] = {
      _avatarPortraitRenderer.get(), _avatarBackgroundRenderer.get(), _navMeshRenderer.get(), _screenshotRenderer.get(),
      _shadowRenderer.get(),         _reflectionRenderer.get(),       _gameRenderer.get(),    _uiRenderer.get()};
  for (qenRenderer* renderer : order)
    if (renderer) renderer->terminateDrawing();
}

void qenUberRenderer::handleMessage(qenMessage* message) {
  if (!message) return;
  if (auto* startup = qenMsgStartup::dynamicCast(message)) {
    configure(startup->getRegistry(), startup->getGameMode());
  } else if (auto* append = qenMsgAppendScene::dynamicCast(message)) {
    igNode* scene = append->getScene();
    if (!scene) return;
    const int32_t layer = append->getLayer();
    if (_gameRenderer) _gameRenderer->appendScene(scene, layer);
    if (_shadowRenderer && !scene->hasFlags(kNodeFlagNoShadow)) _shadowRenderer->appendScene(scene, layer);
    if (_reflectionRenderer && !scene->hasFlags(kNodeFlagNoReflection)) _reflectionRenderer->appendScene(scene, layer);
  } else if (auto* remove = qenMsgRemoveScene::dynamicCast(message)) {
    igNode* scene = remove->getScene();
    if (!scene) return;
    const int32_t layer = remove->getLayer();
    if (_gameRenderer) _gameRenderer->removeScene(scene, layer);
    if (_shadowRenderer) _shadowRenderer->removeScene(scene, layer);
    if (_reflectionRenderer) _reflectionRenderer->removeScene(scene, layer);
  } else if (auto* resized = qenViewportResizedMessage::dynamicCast(message)) {
    const igVec2f size = resized->getSize();
    if (_gameRenderer) _gameRenderer->viewportResized(static_cast<int32_t>(size.x), static_cast<int32_t>(size.y));
  } else if (qenMsgSplashOver::dynamicCast(message)) {
    if (_gameRenderer) _gameRenderer->setVisible(true);
  } else if (auto* ocean = qenMsgShowOcean::dynamicCast(message)) {
    if (_reflectionRenderer) {
      const bool reflections = qenGraphicsPreferences::getPrefsStatic()->_showReflections;
      _reflectionRenderer->setVisible(reflections ? ocean->getShow() : false);
    }
  } else if (auto* move = qenMsgWMMove::dynamicCast(message)) {
    qenGraphicsPreferences::getPrefsStatic()->onWMMove(move->getLeft(), move->getTop());
  } else if (auto* resize = qenMsgWMResize::dynamicCast(message)) {
    qenGraphicsPreferences::getPrefsStatic()->onWMResize(resize->getWidth(), resize->getHeight());
  } else if (auto* change = qenMsgWMDisplayChange::dynamicCast(message)) {
    qenGraphicsPreferences::getPrefsStatic()->onWMDisplayChange(change->getWidth(), change->getHeight());
  } else if (qenMsgWindowResetFailed::dynamicCast(message)) {
    if (_windowsMessageBoxCallback)
      _windowsMessageBoxCallback("DisplayResetErrorDescription", "DisplayResetErrorTitle", qplat::kMB_OK);
    NETBASE_LOG(LogSevError, Log::Prefs, "Display device window reset failed. VEXIL will now exit.");
    raiseProgramException(kExceptionDisplayReset);
  } else if (auto* avatar = qenMsgRenderAvatar::dynamicCast(message)) {
    if (!avatar->getAvatar() && !avatar->getAvatarDesc()) return;
    qenAvatarRenderer* target = avatar->getPortrait() ? _avatarPortraitRenderer.get() : _avatarBackgroundRenderer.get();
    if (!target) return;
    target->setFilename(avatar->getFilename());
    if (avatar->getAvatar()) {
      target->setAvatarAppearance(avatar->getAvatar());
      target->setAvatarInstance(avatar->getAvatarInstance());
    } else {
      target->setAvatarDesc(avatar->getAvatarDesc());
    }
  }
}

}  // namespace Zez::Qen
