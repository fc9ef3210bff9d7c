#include "UI/widgets/qenUIButton.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIButton)

IG_IMPLEMENT_CLASS(qenUIButtonList, UI, IG_CONCRETE | IG_ELEMENT(qenUIButton))
IG_NO_FIELDS(qenUIButtonList)

IG_IMPLEMENT_CLASS(qenUIPushButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPushButton)

IG_IMPLEMENT_CLASS(qenUIListItem, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIListItem)

IG_IMPLEMENT_CLASS(qenUIStylePushButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStylePushButton)

IG_IMPLEMENT_CLASS(qenUIStyleButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleButton)

IG_IMPLEMENT_CLASS(qenUIDropdownStyleButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownStyleButton)

IG_IMPLEMENT_CLASS(qenUIDropdownButtonBase, UI, IG_ABSTRACT)
IG_NO_FIELDS(qenUIDropdownButtonBase)

IG_IMPLEMENT_CLASS(qenUIDropdownButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownButton)

IG_IMPLEMENT_CLASS(qenUIIconButton, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIIconButton)

IG_IMPLEMENT_CLASS(qenUIRadioGroup, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIRadioGroup)

IG_IMPLEMENT_CLASS(qenUISortingColumnGroup, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUISortingColumnGroup)

}  // namespace Zez::Qen
