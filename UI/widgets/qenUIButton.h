#pragma once
// Buttons and button groups.
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIButton : public qenUIObject {
  IG_DECLARE_CLASS(qenUIButton, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIButtonList : public igTObjectList<qenUIButton> {
  IG_DECLARE_CLASS(qenUIButtonList, igTObjectList<qenUIButton>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPushButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIPushButton, qenUIButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIListItem : public qenUIPushButton {
  IG_DECLARE_CLASS(qenUIListItem, qenUIPushButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStylePushButton : public qenUIPushButton {
  IG_DECLARE_CLASS(qenUIStylePushButton, qenUIPushButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIStyleButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIStyleButton, qenUIButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownStyleButton : public qenUIStyleButton {
  IG_DECLARE_CLASS(qenUIDropdownStyleButton, qenUIStyleButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownButtonBase : public qenUIButton {
  IG_DECLARE_CLASS(qenUIDropdownButtonBase, qenUIButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownButton : public qenUIDropdownButtonBase {
  IG_DECLARE_CLASS(qenUIDropdownButton, qenUIDropdownButtonBase)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIIconButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIIconButton, qenUIButton)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIRadioGroup : public qenUIObject {
  IG_DECLARE_CLASS(qenUIRadioGroup, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUISortingColumnGroup : public qenUIRadioGroup {
  IG_DECLARE_CLASS(qenUISortingColumnGroup, qenUIRadioGroup)
};

}  // namespace Zez::Qen
