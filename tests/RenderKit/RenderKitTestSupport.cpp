#include "tests/RenderKit/RenderKitTestSupport.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

void _libRenderKitTests_Init() {}

IG_IMPLEMENT_CLASS(qenRenderKitTestReceiver, RenderKitTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRenderKitTestReceiver)

}  // namespace Zez::Qen
