#include "platform/engine/render/igAttr.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igAttr, igCore, IG_ABSTRACT)
IG_NO_FIELDS(igAttr)

IG_IMPLEMENT_CLASS(igPixelPipelineModeAttr, igCore, IG_CONCRETE)
IG_NO_FIELDS(igPixelPipelineModeAttr)

IG_IMPLEMENT_CLASS(igPixelShaderBindAttr, igCore, IG_CONCRETE)
IG_NO_FIELDS(igPixelShaderBindAttr)

IG_IMPLEMENT_CLASS(igVertexShaderBindAttr, igCore, IG_CONCRETE)
IG_NO_FIELDS(igVertexShaderBindAttr)

}  // namespace Core
}  // namespace Zez
