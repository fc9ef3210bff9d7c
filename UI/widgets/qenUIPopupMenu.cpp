#include "UI/widgets/qenUIPopupMenu.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIPopupMenuHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPopupMenuHandler)

IG_IMPLEMENT_CLASS(qenUIDropdownHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownHandler)

}  // namespace Zez::Qen
