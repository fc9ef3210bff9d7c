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

}  // namespace Zez::Qen
