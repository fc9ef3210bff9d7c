#pragma once
// Frames, list boxes, layout groups, placeholders and pop-up menus.
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIFrame : public qenUIObject {
  IG_DECLARE_CLASS(qenUIFrame, qenUIObject)

 public:
  // Scroll areas come with the frame's scroll bars; nothing to recalculate yet.
  void recalcScrollAreas() {}
  void lockScrollAreas() {}
  void unlockScrollAreas() {}
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDragScrollFrame : public qenUIFrame {
  IG_DECLARE_CLASS(qenUIDragScrollFrame, qenUIFrame)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIEditScrollFrame : public qenUIFrame {
  IG_DECLARE_CLASS(qenUIEditScrollFrame, qenUIFrame)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIListBox : public qenUIFrame {
  IG_DECLARE_CLASS(qenUIListBox, qenUIFrame)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIItemList : public igTObjectList<qenUIListItem> {
  IG_DECLARE_CLASS(qenUIItemList, igTObjectList<qenUIListItem>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUILayoutGroup : public qenUIObject {
  IG_DECLARE_CLASS(qenUILayoutGroup, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPlaceholder : public qenUIObject {
  IG_DECLARE_CLASS(qenUIPlaceholder, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPlaceholderHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIPlaceholderHandler, qenUIHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIPopupMenuHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIPopupMenuHandler, qenUIHandler)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDropdownHandler : public qenUIPopupMenuHandler {
  IG_DECLARE_CLASS(qenUIDropdownHandler, qenUIPopupMenuHandler)
};

}  // namespace Zez::Qen
