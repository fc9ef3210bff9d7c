#include "UI/widgets/qenUIProgressBar.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIProgressBar, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIProgressBar)

}  // namespace Zez::Qen
