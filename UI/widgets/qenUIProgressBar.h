#pragma once
// A bar that shows values against their ranges by scaling its child bars.
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIProgressBar : public qenUIObject {
  IG_DECLARE_CLASS(qenUIProgressBar, qenUIObject)
};

}  // namespace Zez::Qen
