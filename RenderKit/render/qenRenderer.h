#pragma once
// The base of the client's renderers: the four drawing operations each renderer supplies, and
// the traverse and draw passes timed around them.
#include <cstdint>

#include "RenderKit/context/qenVisualContext.h"
#include "platform/engine/render/igRenderer.h"
#include "platform/engine/scene/igGeometryAttr.h"

namespace Zez::Qen {

class qenRenderer : public igRenderer {
  IG_DECLARE_CLASS(qenRenderer, igRenderer)

 public:
  IG_FIELD(uint32_t, drawTime);                              // milliseconds in draw passes over the renderer's life
  IG_FIELD(uint32_t, traverseTime);                          // milliseconds in traverse passes
  IG_FIELD(igSmartPointer<igDisplayListAttr>, sceneOutput);  // what the traversal fills for drawing
  IG_GET(drawTime, DrawTime)
  IG_GET(traverseTime, TraverseTime)
  IG_GETSET(sceneOutput, SceneOutput)

  void initializeDrawing() override = 0;
  void terminateDrawing() override = 0;
  void traverse() override = 0;
  void draw() override = 0;

  // The passes inside the renderer's memory-pool context, timed.
  void traverseProfile();
  void drawProfile();

  void setVisualContext(igVisualContext* context) { igRenderer::setVisualContext(context); }
  qenVisualContext* getVisualContext() const { return qenVisualContext::dynamicCast(igRenderer::getVisualContext()); }
};

}  // namespace Zez::Qen
