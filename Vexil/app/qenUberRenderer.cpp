#include "Vexil/app/qenUberRenderer.h"

#include "BaseKit/frame/qenMessages.h"
#include "client/presentation/qenGraphicsPreferences.h"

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

namespace {
void uberRendererSetContext(qenRenderer* renderer, qenVisualContext* context) {
  if (renderer) renderer->setVisualContext(context);
}
}  // namespace

void qenUberRenderer::initializeDrawing() {
  m_visualContext = qenGetVisualContext();
  qenRenderer* const order[] = {_uiRenderer.get(),         _gameRenderer.get(),
                                _reflectionRenderer.get(), _shadowRenderer.get(),
                                _screenshotRenderer.get(), _avatarPortraitRenderer.get(),
                                _avatarBackgroundRenderer.get(), _navMeshRenderer.get()};
  for (qenRenderer* renderer : order) uberRendererSetContext(renderer, m_visualContext);
}

void qenUberRenderer::setupRenderers(qenUIObjectManager* uiManager) {
  _uiRenderer = uiManager ? uiManager->getRenderer() : nullptr;
  qenRegisterRenderer(_gameRenderer.get());
  qenVisualContext* context = qenGetVisualContext();
  qenRenderer* const order[] = {_avatarPortraitRenderer.get(), _avatarBackgroundRenderer.get(),
                                _navMeshRenderer.get(),        _shadowRenderer.get(),
                                _reflectionRenderer.get(),     _gameRenderer.get(),
                                _uiRenderer.get(),             _screenshotRenderer.get()};
  for (qenRenderer* renderer : order) uberRendererSetContext(renderer, context);
}

void qenUberRenderer::configure(igRegistry* registry, bool /*flag*/) {
  if (_avatarPortraitRenderer) _avatarPortraitRenderer->configure(registry, true);
  if (_avatarBackgroundRenderer) {
    _avatarBackgroundRenderer->setName("figure");
    _avatarBackgroundRenderer->configure(registry, true);
  }
  if (_shadowRenderer) _shadowRenderer->configure(registry, true);
  if (_gameRenderer) _gameRenderer->configure(registry, true);
  if (_navMeshRenderer) _navMeshRenderer->configure(registry, true);
}

void qenUberRenderer::renderFrame() {
  if (!m_visualContext || m_visualContext->getLastError() != 0) return;
  traverse();
  if (m_visualContext->beginDraw()) {
    draw();
    m_visualContext->endDraw();
    ++m_renderedFrames;
  }
}

void qenUberRenderer::traverse() {
  if (!g_traverseEnabled) return;
  qenRenderer* const order[] = {_avatarPortraitRenderer.get(), _avatarBackgroundRenderer.get(),
                                _navMeshRenderer.get(),        _shadowRenderer.get(),
                                _reflectionRenderer.get(),     _gameRenderer.get(),
                                _uiRenderer.get(),             _screenshotRenderer.get()};
  for (qenRenderer* renderer : order)
    if (renderer) renderer->traverseProfile();
}

void qenUberRenderer::draw() {
  if (!g_drawEnabled) return;
  qenRenderer* const passes[] = {_avatarPortraitRenderer.get(), _avatarBackgroundRenderer.get(),
                                 _navMeshRenderer.get(), _shadowRenderer.get(),
                                 _reflectionRenderer.get()};
  for (qenRenderer* renderer : passes)
    if (renderer) renderer->drawProfile();
  qenRenderer* const last[] = {_gameRenderer.get(), _uiRenderer.get(), _screenshotRenderer.get()};
  for (qenRenderer* renderer : last)
    if (renderer) renderer->drawProfile();
}

void qenUberRenderer::terminateDrawing() {
  qenRenderer* const order[] = {_avatarPortraitRenderer.get(), _avatarBackgroundRenderer.get(),
                                _navMeshRenderer.get(),        _screenshotRenderer.get(),
                                _shadowRenderer.get(),         _reflectionRenderer.get(),
                                _gameRenderer.get(),           _uiRenderer.get()};
  for (qenRenderer* renderer : order)
    if (renderer) renderer->terminateDrawing();
}

void qenUberRenderer::handleMessage(qenMessage* message) {
  if (!message) return;
  qenGraphicsPreferences* prefs = qenGraphicsPreferences::getPrefsStatic();
  if (auto* startup = qenMsgStartup::dynamicCast(message)) {
    configure(startup->getRegistry(), startup->getGameMode());
  } else if (qenMsgSplashOver::dynamicCast(message)) {
    if (_gameRenderer) _gameRenderer->setVisible(true);
  } else if (auto* move = qenMsgWMMove::dynamicCast(message)) {
    prefs->onWMMove(move->getLeft(), move->getTop());
  } else if (auto* resize = qenMsgWMResize::dynamicCast(message)) {
    prefs->onWMResize(resize->getWidth(), resize->getHeight());
  } else if (auto* change = qenMsgWMDisplayChange::dynamicCast(message)) {
    prefs->onWMDisplayChange(change->getWidth(), change->getHeight());
  }
}

}  // namespace Zez::Qen
