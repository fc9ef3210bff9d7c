#pragma once
// A model whose views are told when it changes (a camera and the renderers that draw with it).
// Views are not kept yet: nothing observes a model so far.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igModel : public igObject {
  IG_DECLARE_CLASS(igModel, igObject)
};

}  // namespace Core
}  // namespace Zez
