#include "UI/widgets/qenSpinner.h"

#include <cstdint>

#include "UI/text/qenUIText.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSpinner, UI, IG_CONCRETE, IG_DEPENDS(qenUIText, qenUIButton, qenUIAction))
void qenSpinner::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(Value).construct();
  IG_F(Up).construct();
  IG_F(Dn).construct();
  IG_F(Val).def(0);
  IG_F(action);
  // The smallest int32 plus one, so that the limits are each other's negation.
  IG_F(minVal).def(-INT32_MAX);
  IG_F(maxVal).def(INT32_MAX);
  IG_F(incrementVal).def(1);
  IG_F(wrap).def(false);
}

IG_IMPLEMENT_CLASS(qenUISpinnerHandler, UI, IG_ABSTRACT)
IG_NO_FIELDS(qenUISpinnerHandler)

IG_IMPLEMENT_CLASS(qenUIEnumSpinnerHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEnumSpinnerHandler)

}  // namespace Zez::Qen
