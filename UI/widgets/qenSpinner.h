#pragma once
// Spinners: the number field with up and down buttons, and the chooser handlers.
#include <cstdint>

#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igSmartPointer.h"

namespace Zez::Qen {

class qenUIButton;
class qenUIText;

class qenSpinner : public qenUIObject {
  IG_DECLARE_CLASS(qenSpinner, qenUIObject)

 public:
  IG_FIELD(igSmartPointer<qenUIText>, Value);  // the number shown
  IG_FIELD(igSmartPointer<qenUIButton>, Up);
  IG_FIELD(igSmartPointer<qenUIButton>, Dn);
  IG_FIELD(int32_t, Val);
  IG_FIELD(igSmartPointer<qenUIAction>, action);  // run when the value changes
  IG_FIELD(int32_t, minVal);
  IG_FIELD(int32_t, maxVal);
  IG_FIELD(int32_t, incrementVal);
  IG_FIELD(bool, wrap);  // stepping past one end continues at the other

  IG_GETSET(Val, Val)
  IG_GETSET(minVal, MinVal)
  IG_GETSET(maxVal, MaxVal)
  IG_GETSET(incrementVal, IncrementVal)
  IG_GETSET(wrap, Wrap)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUISpinnerHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUISpinnerHandler, qenUIHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEnumSpinnerHandler : public qenUISpinnerHandler {
  IG_DECLARE_CLASS(qenUIEnumSpinnerHandler, qenUISpinnerHandler)
};

}  // namespace Zez::Qen
