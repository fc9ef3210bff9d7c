#include "UI/widgets/qenUIStyle.h"

#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIStyle, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyle)

IG_IMPLEMENT_CLASS(qenUIStyleElement, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleElement)

}  // namespace Zez::Qen
