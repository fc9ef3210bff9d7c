#include "platform/engine/render/igRenderer.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMemoryPool.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igRenderer, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(igRenderer)

igRenderer::~igRenderer() {
  if (_memoryPoolContext) _memoryPoolContext->release();
}

igMemoryPoolContext* igRenderer::getMemoryPoolContext() {
  if (!_memoryPoolContext) {
    _memoryPoolContext = new igMemoryPoolContext();
    _memoryPoolContext->addRef();
  }
  return _memoryPoolContext;
}

void igRenderer::pushMemoryPoolContext() { igMemoryPoolContext::pushMemoryPoolContext(getMemoryPoolContext()); }

void igRenderer::popMemoryPoolContext() { igMemoryPoolContext::popMemoryPoolContext(); }

}  // namespace Core
}  // namespace Zez
