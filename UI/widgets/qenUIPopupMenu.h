#pragma once
// Popup menus and the dropdown's popup.
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPopupMenuHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIPopupMenuHandler, qenUIHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownHandler : public qenUIPopupMenuHandler {
  IG_DECLARE_CLASS(qenUIDropdownHandler, qenUIPopupMenuHandler)
};

}  // namespace Zez::Qen
