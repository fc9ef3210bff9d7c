#pragma once
// The engine's renderer base: a drawing pass over scenes, in four operations, on a visual
// context. The base operations do nothing; renderers traverse their scenes into a display
// list and draw it.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {

class igRegistry;
class igMemoryPoolContext;
class igVisualContext;

class igRenderer : public igObject {
  IG_DECLARE_CLASS(igRenderer, igObject)

 public:
  ~igRenderer() override;

  virtual void initializeDrawing() {}
  virtual void terminateDrawing() {}
  virtual void traverse() {}
  virtual void draw() {}
  virtual void configure(igRegistry* /*registry*/, bool /*flag*/) {}

  // The context the renderer draws on (borrowed: the program owns it).
  void setVisualContext(igVisualContext* context) { _visualContext = context; }
  igVisualContext* getVisualContext() const { return _visualContext; }

  // The memory-pool context the renderer's passes allocate in, made on first use.
  igMemoryPoolContext* getMemoryPoolContext();
  // Makes that context the current one until the matching pop.
  void pushMemoryPoolContext();
  void popMemoryPoolContext();

 private:
  igMemoryPoolContext* _memoryPoolContext = nullptr;  // one reference held
  igVisualContext* _visualContext = nullptr;
};

}  // namespace Core
}  // namespace Zez
