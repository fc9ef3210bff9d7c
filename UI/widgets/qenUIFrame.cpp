#include "UI/widgets/qenUIFrame.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIFrame, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIFrame)

IG_IMPLEMENT_CLASS(qenUIDragScrollFrame, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDragScrollFrame)

IG_IMPLEMENT_CLASS(qenUIEditScrollFrame, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditScrollFrame)

IG_IMPLEMENT_CLASS(qenUIListBox, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIListBox)

IG_IMPLEMENT_CLASS(qenUIItemList, UI, IG_CONCRETE | IG_ELEMENT(qenUIListItem))
IG_NO_FIELDS(qenUIItemList)

IG_IMPLEMENT_CLASS(qenUILayoutGroup, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUILayoutGroup)

IG_IMPLEMENT_CLASS(qenUIPlaceholder, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPlaceholder)

IG_IMPLEMENT_CLASS(qenUIPlaceholderHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPlaceholderHandler)

IG_IMPLEMENT_CLASS(qenUIPopupMenuHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPopupMenuHandler)

IG_IMPLEMENT_CLASS(qenUIDropdownHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownHandler)

}  // namespace Zez::Qen
