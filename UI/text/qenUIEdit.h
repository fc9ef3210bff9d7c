#pragma once
// Edit fields with their input filters.
#include "UI/text/qenUIText.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEdit : public qenUIText {
  IG_DECLARE_CLASS(qenUIEdit, qenUIText)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditInputHandler : public igObject {
  IG_DECLARE_CLASS(qenUIEditInputHandler, igObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditInputHandlerAlpha : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerAlpha, qenUIEditInputHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditInputHandlerAlphaNumeric : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerAlphaNumeric, qenUIEditInputHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditInputHandlerCyrillic : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerCyrillic, qenUIEditInputHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditInputHandlerNumeric : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerNumeric, qenUIEditInputHandler)
};

}  // namespace Zez::Qen
