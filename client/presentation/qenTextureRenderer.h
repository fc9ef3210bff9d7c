#pragma once
// A renderer that draws a scene into a texture instead of the screen. So far it holds its
// name, its scene and the traversal that walks it; the render target comes with display output.
#include "RenderKit/render/qenRenderer.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/render/igTraversal.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenTextureRenderer : public qenRenderer {
  IG_DECLARE_CLASS(qenTextureRenderer, qenRenderer)

 public:
  // Nothing is drawn by this renderer yet.
  void initializeDrawing() override {}
  void terminateDrawing() override {}
  void traverse() override {}
  void draw() override {}

  IG_FIELD(igStringRef, name);
  IG_FIELD(igSmartPointer<igFrustCullTraversal>, sceneTraversal);
  IG_FIELD(igSmartPointer<igAttrSet>, scene);
  IG_GETSET(name, Name)
  IG_GET(sceneTraversal, SceneTraversal)
  IG_GET(scene, Scene)
};

}  // namespace Zez::Qen
