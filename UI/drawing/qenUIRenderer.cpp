#include "UI/drawing/qenUIRenderer.h"

#include <algorithm>

#include "NetBase/logger/Logger.h"
#include "RenderKit/context/qenRenderAttrs.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/scene/igGeometryAttr.h"

namespace Zez::Qen {

namespace uiRenderer {
// The renderer inside its traverse, for the screen area when no UI manager is registered.
const qenUIRenderer* s_traversing = nullptr;
// An attribute set flagged so holds a fully transparent colour: its quad is not drawn.
constexpr uint32_t kTransparentSetFlag = 0x20;

struct Bounds {
  float left, top, right, bottom;
};

bool hasUnitDiagonal(const igMatrix44f& m) { return m.m[0][0] == 1.0f && m.m[1][1] == 1.0f && m.m[2][2] == 1.0f; }

Bounds appearanceBounds(const igMatrix44f& own, const igMatrix44f& modelView, float width, float height) {
  if (hasUnitDiagonal(own) && hasUnitDiagonal(modelView)) {
    const float left = own.m[3][0] + modelView.m[3][0];
    const float top = own.m[3][1] + modelView.m[3][1];
    return {left, top, left + width, top + height};
  }
  const igMatrix44f m = own * modelView;
  const igVec3f corners[4] = {{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}};
  Bounds b{0, 0, 0, 0};
  for (int32_t i = 0; i < 4; ++i) {
    const igVec3f p = m.transformPoint(corners[i]);
    if (i == 0) {
      b = {p.x, p.y, p.x, p.y};
      continue;
    }
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

qenViewport* enclosingClip(igTraversal* traversal) {
  return qenViewport::dynamicCast(traversal->getCurrentAttr(IG_ATTR_STACK_VIEWPORT));
}
}  // namespace uiRenderer

// ---------------------------------------------------------------------------------------------
// Viewport of a clip appearance

void qenViewport::apply(igVisualContext* context) {
  set(_screenX, _screenY, _screenWidth, _screenHeight, 0.0f, 1.0f);
  igViewportAttr::apply(context);
}

void qenViewport::synchronizeDefault(igVisualContext* context) {
  if (!context) return;
  context->getViewport(_screenX, _screenY, _screenWidth, _screenHeight);
  igViewportAttr::synchronizeDefault(context);
}

void qenViewport::traverse(igTraversal* traversal) {
  int32_t screenW = 0, screenH = 0;
  qenUIRenderer::getScreenArea(screenW, screenH);
  const igMatrix44f modelView = traversal ? traversal->getModelViewMatrix() : igMatrix44f::identity();
  const int32_t tx = static_cast<int32_t>(modelView.m[3][0]);
  const int32_t ty = static_cast<int32_t>(modelView.m[3][1]);

  int32_t x = _x, y = _y, w = _width, h = _height;
  if (x + tx < 0) x = -tx;
  if (y + ty < 0) y = -ty;
  if (x + tx > screenW) x = screenW - tx;
  if (y + ty > screenH) y = screenH - ty;
  const int32_t sx = tx + x;
  if (sx + w > screenW) w = screenW - sx;
  if (ty + y + h > screenH) h = screenH - ty - y;
  _screenX = sx;
  _screenWidth = w;
  _screenHeight = h;
  _screenY = screenH - ty - y - h;

  qenViewport* outer = traversal ? uiRenderer::enclosingClip(traversal) : nullptr;
  if (outer) {
    if (_screenX < outer->_screenX) {
      _screenWidth -= outer->_screenX - _screenX;
      _screenX = outer->_screenX;
    }
    const int32_t outerRight = outer->_screenX + outer->_screenWidth;
    if (_screenX + _screenWidth > outerRight) _screenWidth = outerRight - _screenX;
    if (_screenY < outer->_screenY) {
      _screenHeight -= outer->_screenY - _screenY;
      _screenY = outer->_screenY;
    }
    const int32_t outerTop = outer->_screenY + outer->_screenHeight;
    if (_screenY + _screenHeight > outerTop) _screenHeight = outerTop - _screenY;
  }
  _screenX = std::max(_screenX, 0);
  _screenY = std::max(_screenY, 0);
  _screenWidth = std::max(_screenWidth, 0);
  _screenHeight = std::max(_screenHeight, 0);
}

// ---------------------------------------------------------------------------------------------
// Renderer

IG_IMPLEMENT_CLASS(qenUIRenderer, UI, IG_CONCRETE | IG_NOT_PERSISTABLE)
void qenUIRenderer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(traversal).construct();
  IG_F(sceneGraph).construct();
  IG_F(projectionMatrix).def(igMatrix44f::identity());
  IG_F(height).def(448.0f);
  IG_F(width).def(640.0f);
  IG_F(visible).def(true);
  IG_F(depthAttr).construct();
}

void qenUIRenderer::getScreenArea(int32_t& width, int32_t& height) {
  const qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  const qenUIRenderer* renderer = manager && manager->getRenderer() ? manager->getRenderer() : uiRenderer::s_traversing;
  width = renderer ? static_cast<int32_t>(renderer->_width) : 0;
  height = renderer ? static_cast<int32_t>(renderer->_height) : 0;
}

void qenUIRenderer::buildProjection() {
  _projectionMatrix.makeOrthographicProjection(0.0f, _width, _height, 0.0f, -10.0f, 10.0f);
}

void qenUIRenderer::initializeDrawing() {
  buildProjection();
  _traversal->setVisualContext(getVisualContext());
  _traversal->setProjectionMatrix(_projectionMatrix);
  _traversal->setFunction(qenUIClipAppearance::getClassMetaSafe(), &qenUIRenderer::traverseClipAppearance);
  _traversal->setFunction(qenUIAppearance::getClassMetaSafe(), &qenUIRenderer::traverseAppearance);
  _traversal->setFunction(qenUIOutlineAppearance::getClassMetaSafe(), &qenUIRenderer::traverseAppearance);
  _traversal->setFunction(qenUIStencilAppearance::getClassMetaSafe(), &qenUIRenderer::traverseAppearance);
  _depthAttr->setEnabled(false);
  _sceneGraph->setName("UI Layer");
}

void qenUIRenderer::traverse() {
  igVisualContext* context = getVisualContext();
  if (context) context->setMatrix(IG_MATRIX_PROJECTION, _projectionMatrix);
  _sceneOutput = nullptr;
  if (!_visible || _width == 0.0f || _height == 0.0f || !_sceneGraph) return;
  _traversal->setProjectionMatrix(_projectionMatrix);
  _traversal->reset();
  // A pop back to the outermost projection must restore this frame's, not the first frame's.
  if (auto* outermost =
          igProjectionMatrixAttr::dynamicCast(_traversal->getDefaultAttr(igProjectionMatrixAttr::getClassMetaSafe())))
    outermost->setMatrix(_projectionMatrix);
  const qenUIRenderer* previous = uiRenderer::s_traversing;
  uiRenderer::s_traversing = this;
  _traversal->pushAttr(_depthAttr);
  _traversal->apply(_sceneGraph);
  _traversal->popAttr(_depthAttr->getStackIndex());
  uiRenderer::s_traversing = previous;
  _sceneOutput = _traversal->getOutput();
}

void qenUIRenderer::draw() {
  igVisualContext* context = getVisualContext();
  if (!context || !_visible || _width == 0.0f || _height == 0.0f) return;
  context->setClearDepth(1.0f);
  context->setClearStencil(0);
  // The stencil only: the 3D scene's picture stays, and stencil masks start from 0 every frame.
  context->clear(IG_CLEAR_STENCIL);
  context->setMatrix(IG_MATRIX_PROJECTION, _projectionMatrix);
  if (_sceneOutput) context->draw(_sceneOutput);
}

void qenUIRenderer::drawNow() {
  traverse();
  igVisualContext* context = getVisualContext();
  if (context && context->beginDraw()) {
    draw();
    context->endDraw();
    return;
  }
  NETBASE_LOG(LogSevError, Log::Generic, "Unable to beginDraw on _visualContext, from qenUIRenderer::drawNow");
}

void qenUIRenderer::resize(int32_t width, int32_t height) {
  _width = static_cast<float>(width);
  _height = static_cast<float>(height);
  if (_width != 0.0f && _height != 0.0f) buildProjection();
  _traversal->setProjectionMatrix(_projectionMatrix);
  if (igVisualContext* context = getVisualContext()) context->setViewport(0, 0, width, height, 0.0f, 1.0f);
  // The rectangle in effect outside every clip.
  if (auto* outside = qenViewport::dynamicCast(_traversal->getDefaultAttr(qenViewport::getClassMetaSafe()))) {
    outside->_screenWidth = width;
    outside->_screenHeight = height;
  }
  _sceneOutput = nullptr;
}

bool qenUIRenderer::isAppearanceCulled(igTraversal* traversal, qenUIAppearance* appearance) {
  if (!traversal || !appearance) return false;
  if (!appearance->getVisible()) return true;
  const int32_t width = appearance->getWidth(), height = appearance->getHeight();
  if (width == 0 && height == 0) return false;

  int32_t screenW = 0, screenH = 0;
  getScreenArea(screenW, screenH);
  float clipLeft = 0.0f, clipTop = 0.0f, clipWidth = static_cast<float>(screenW),
        clipHeight = static_cast<float>(screenH);
  if (const qenViewport* clip = uiRenderer::enclosingClip(traversal)) {
    clipLeft = static_cast<float>(clip->_screenX);
    clipTop = static_cast<float>(screenH - clip->_screenY - clip->_screenHeight);
    clipWidth = static_cast<float>(clip->_screenWidth);
    clipHeight = static_cast<float>(clip->_screenHeight);
  }
  const uiRenderer::Bounds b = uiRenderer::appearanceBounds(appearance->getMatrix(), traversal->getModelViewMatrix(),
                                                            static_cast<float>(width), static_cast<float>(height));
  if (b.top < clipTop && b.bottom < clipTop) return true;
  if (b.top > clipTop + clipHeight) return true;
  if (b.left < clipLeft && b.right < clipLeft) return true;
  if (b.left > clipLeft + clipWidth) return true;
  return false;
}

int32_t qenUIRenderer::traverseAppearance(igTraversal* traversal, igNode* node) {
  auto* appearance = qenUIAppearance::dynamicCast(node);
  if (!appearance) return igTraverseTransform(traversal, node);
  if (isAppearanceCulled(traversal, appearance)) return IG_TRAVERSAL_PRUNE;
  if (appearance->getTransformSource()) appearance->update(traversal->getTimeAsLong());

  igModelViewMatrixAttr* modelView = traversal->getModelViewAttrFromPool();
  modelView->setMatrix(appearance->getMatrix() * traversal->getModelViewMatrix());
  traversal->pushAttr(modelView);
  igDepthStateAttr* depth = appearance->getDepthAttr();
  if (depth) traversal->pushAttr(depth);
  qenAlphaAttr* alpha = appearance->getAlphaOverrideAttr();
  if (alpha) {
    const auto* above = qenAlphaAttr::dynamicCast(traversal->getCurrentAttr(alpha->getStackIndex()));
    alpha->setValue(appearance->getAlphaOverride() * (above ? above->getValue() : 1.0f));
    traversal->pushAttr(alpha);
  }

  int32_t result = IG_TRAVERSAL_CONTINUE;
  igAttrSet* own = appearance->getAttributes();
  if (own && !own->hasFlags(uiRenderer::kTransparentSetFlag)) result = igTraverseAttrSet(traversal, own);
  if (result != IG_TRAVERSAL_ABORT) result = igTraverseGroup(traversal, appearance);

  if (alpha) traversal->popAttr(alpha->getStackIndex());
  if (depth) traversal->popAttr(depth->getStackIndex());
  traversal->popAttr(IG_ATTR_STACK_MODEL_VIEW);
  return result;
}

int32_t qenUIRenderer::traverseClipAppearance(igTraversal* traversal, igNode* node) {
  auto* clip = qenUIClipAppearance::dynamicCast(node);
  if (!clip) return igTraverseTransform(traversal, node);
  if (!clip->getVisible()) return IG_TRAVERSAL_PRUNE;
  qenViewport* viewport = clip->getViewport();
  igProjectionMatrixAttr* projection = clip->getProjection();
  if (!viewport || !projection) return igTraverseTransform(traversal, node);

  int32_t screenW = 0, screenH = 0;
  getScreenArea(screenW, screenH);
  viewport->traverse(traversal);
  const float sx = static_cast<float>(viewport->_screenX), sy = static_cast<float>(viewport->_screenY);
  const float sw = static_cast<float>(viewport->_screenWidth), sh = static_cast<float>(viewport->_screenHeight);
  igMatrix44f matrix;
  // UI coordinates inside the clip keep their pixel positions.
  matrix.makeOrthographicProjection(sx, sx + sw, static_cast<float>(screenH) - sy,
                                    static_cast<float>(screenH) - sy - sh, 0.0f, -10.0f);
  projection->setMatrix(matrix);

  traversal->pushAttr(projection);
  traversal->pushAttr(viewport);
  const int32_t result = igTraverseTransform(traversal, clip);
  traversal->popAttr(IG_ATTR_STACK_PROJECTION);
  traversal->popAttr(IG_ATTR_STACK_VIEWPORT);
  return result;
}

}  // namespace Zez::Qen
