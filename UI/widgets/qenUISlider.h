#pragma once
// Sliders, scrollbars, progress bars and the handlers of spinners and tabs.
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUISlider : public qenUIObject {
  IG_DECLARE_CLASS(qenUISlider, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIArcSlider : public qenUISlider {
  IG_DECLARE_CLASS(qenUIArcSlider, qenUISlider)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIScrollbar : public qenUISlider {
  IG_DECLARE_CLASS(qenUIScrollbar, qenUISlider)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIProgressBar : public qenUIObject {
  IG_DECLARE_CLASS(qenUIProgressBar, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIScrollMessage : public qenUIAction {
  IG_DECLARE_CLASS(qenUIScrollMessage, qenUIAction)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUISpinnerHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUISpinnerHandler, qenUIHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEnumSpinnerHandler : public qenUISpinnerHandler {
  IG_DECLARE_CLASS(qenUIEnumSpinnerHandler, qenUISpinnerHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUITabHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUITabHandler, qenUIHandler)
};

}  // namespace Zez::Qen
