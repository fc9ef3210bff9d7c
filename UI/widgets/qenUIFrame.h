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

// Stacks its visible children in one column, or flows them into columns of equal cells.
class qenUILayoutGroup : public qenUIObject {
  IG_DECLARE_CLASS(qenUILayoutGroup, qenUIObject)

 public:
  IG_FIELD(bool, multicolumn);
  IG_FIELD(int32_t, columnSpace);  // pixels between columns
  IG_GETSET(multicolumn, Multicolumn)
  IG_GETSET(columnSpace, ColumnSpace)

  // Answers < 0, 0 or > 0 as a comes before, with or after b.
  using Compare = int (*)(qenUIObject* a, qenUIObject* b);
  using ContextCompare = int (*)(qenUIObject* a, qenUIObject* b, void* context);

  void recalcLayout();
  // The base resize to the children's extent, without laying them out again.
  void resizeToChildrenNoLayout();
  // Both reorder the child list only (the drawing order stays), then lay out again.
  void quickSortChildren(Compare compare);
  void sortChildren(ContextCompare compare, void* context);  // stable

  using qenUIObject::resize;
  void resize(int32_t width, int32_t height) override;

 private:
  void layoutVertically();
  void layoutInColumns();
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
