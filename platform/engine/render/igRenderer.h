#pragma once
// The engine's renderer base: a drawing pass over scenes, in four operations. Display output
// is not drawn yet, so the base operations do nothing.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez {
inline namespace Core {

class igRegistry;
class igMemoryPoolContext;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igRenderer : public igObject {
  IG_DECLARE_CLASS(igRenderer, igObject)

 public:
  ~igRenderer() override;

  virtual void initializeDrawing() {}
  virtual void terminateDrawing() {}
  virtual void traverse() {}
  virtual void draw() {}
  virtual void configure(igRegistry* /*registry*/, bool /*flag*/) {}

  // The memory-pool context the renderer's passes allocate in, made on first use.
  igMemoryPoolContext* getMemoryPoolContext();
  // Makes that context the current one until the matching pop.
  void pushMemoryPoolContext();
  void popMemoryPoolContext();

 private:
  igMemoryPoolContext* m_memoryPoolContext = nullptr;  // one reference held
};

}  // namespace Core
}  // namespace Zez
