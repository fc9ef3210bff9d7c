#include "RenderKit/render/qenRenderer.h"

#include "BaseKit/logging/qenPerfRecorder.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRenderer, RenderKit, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRenderer)

void qenRenderer::traverseProfile() { traverse(); }
void qenRenderer::drawProfile() { draw(); }

}  // namespace Zez::Qen
