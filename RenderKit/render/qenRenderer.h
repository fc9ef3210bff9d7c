#pragma once
// The base of the client's renderers: a visual context and the timed passes.
#include "RenderKit/context/qenVisualContext.h"
#include "platform/engine/render/igRenderer.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenRenderer : public igRenderer {
  IG_DECLARE_CLASS(qenRenderer, igRenderer)

 public:
  void setVisualContext(qenVisualContext* context) { m_visualContext = context; }
  qenVisualContext* getVisualContext() const { return m_visualContext; }
  // The passes inside a timing scope.
  void traverseProfile();
  void drawProfile();

 private:
  qenVisualContext* m_visualContext = nullptr;  // borrowed: the program owns the context
};

}  // namespace Zez::Qen
