#pragma once
// The UI layer's renderer: one unit to one window pixel, origin at the top-left, y downward,
// drawn over the 3D scene without depth test; appearances that lie off screen or are hidden are
// skipped, clip appearances narrow the viewport, and alpha overrides multiply down the tree.
#include <cstdint>

#include "RenderKit/render/qenRenderer.h"
#include "platform/engine/math/igMath.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

class qenUIAppearance;

class qenUIRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenUIRenderer, qenRenderer)

 public:
  IG_FIELD(igSmartPointer<igCommonTraversal>, traversal);
  IG_FIELD(igSmartPointer<igGroup>, sceneGraph);  // "UI Layer": the cursor, then the root
  IG_FIELD(igMatrix44f, projectionMatrix);
  IG_FIELD(float, height);
  IG_FIELD(float, width);
  IG_FIELD(bool, visible);
  IG_FIELD(igSmartPointer<igDepthStateAttr>, depthAttr);  // switched off around the whole layer
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
  IG_GETSET(visible, Visible)
  IG_GET(traversal, Traversal)
  IG_GET(sceneGraph, SceneGraph)
  IG_GET(projectionMatrix, ProjectionMatrix)
  IG_GET(depthAttr, DepthAttr)

  void initializeDrawing() override;
  void terminateDrawing() override {}
  void traverse() override;
  void draw() override;
  // Draws the layer at once, outside the frame loop.
  virtual void drawNow();
  virtual void resize(int32_t width, int32_t height);

  // The window area UI coordinates map to: the UI manager's renderer's size, else this one's
  // while it traverses; truncated to int.
  static void getScreenArea(int32_t& width, int32_t& height);

  // The traversal functions of the appearance kinds.
  static int32_t traverseAppearance(igTraversal* traversal, igNode* node);
  static int32_t traverseClipAppearance(igTraversal* traversal, igNode* node);
  // Hidden, or wholly outside the enclosing clip rectangle (touching an edge is inside).
  static bool isAppearanceCulled(igTraversal* traversal, qenUIAppearance* appearance);

 private:
  void buildProjection();
};

}  // namespace Zez::Qen
