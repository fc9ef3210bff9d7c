#pragma once
// The engine's renderer base: a drawing pass over scenes, in four operations. Display output
// is not drawn yet, so the base operations do nothing.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igRegistry;

class igRenderer : public igObject {
  IG_DECLARE_CLASS(igRenderer, igObject)

 public:
  virtual void initializeDrawing() {}
  virtual void terminateDrawing() {}
  virtual void traverse() {}
  virtual void draw() {}
  virtual void configure(igRegistry* /*registry*/, bool /*flag*/) {}
};

}  // namespace Core
}  // namespace Zez
