#include "UI/widgets/qenUISlider.h"

#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUISlider, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUISlider)

IG_IMPLEMENT_CLASS(qenUIArcSlider, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIArcSlider)

IG_IMPLEMENT_CLASS(qenUIScrollbar, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIScrollbar)

IG_IMPLEMENT_CLASS(qenUIProgressBar, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIProgressBar)

IG_IMPLEMENT_CLASS(qenUIScrollMessage, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIScrollMessage)

IG_IMPLEMENT_CLASS(qenUISpinnerHandler, UI, IG_ABSTRACT)
IG_NO_FIELDS(qenUISpinnerHandler)

IG_IMPLEMENT_CLASS(qenUIEnumSpinnerHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEnumSpinnerHandler)

IG_IMPLEMENT_CLASS(qenUITabHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUITabHandler)

}  // namespace Zez::Qen
