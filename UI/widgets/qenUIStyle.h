#pragma once
// Styles: shapes of any size drawn from a few small images named after one base name.
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStyle : public qenUIObject {
  IG_DECLARE_CLASS(qenUIStyle, qenUIObject)

 public:
  // Builds the nine pieces of a box style; no pieces are made yet.
  void populateBoxStyle(const char* /*name*/) {}
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStyleElement : public qenUIObject {
  IG_DECLARE_CLASS(qenUIStyleElement, qenUIObject)
};

}  // namespace Zez::Qen
