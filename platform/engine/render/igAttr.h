#pragma once
// Render-state attributes. The program registers the shader and pipeline attributes up front
// so that scene files naming them can be read; they carry no state until drawing exists.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igAttr : public igObject {
  IG_DECLARE_CLASS(igAttr, igObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igPixelPipelineModeAttr : public igAttr {
  IG_DECLARE_CLASS(igPixelPipelineModeAttr, igAttr)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igPixelShaderBindAttr : public igAttr {
  IG_DECLARE_CLASS(igPixelShaderBindAttr, igAttr)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igVertexShaderBindAttr : public igAttr {
  IG_DECLARE_CLASS(igVertexShaderBindAttr, igAttr)
};

}  // namespace Core
}  // namespace Zez
