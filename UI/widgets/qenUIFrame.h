#pragma once
// Frames, list boxes, layout groups, placeholders and pop-up menus.
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

class qenUIScrollbar;

// A container whose children live in a clipped, scrollable content area: the clip region's
// scroll transform holds them, and moving that transform scrolls. The scroll bars are the
// frame's own children beside the clip region; their ranges follow the children's extent.
class qenUIFrame : public qenUIObject {
  IG_DECLARE_CLASS(qenUIFrame, qenUIObject)

 public:
  IG_FIELD(igSmartPointer<qenUIClipRegion>, clipRegion);
  IG_FIELD(igSmartPointer<qenUIScrollbar>, scrollbarH);
  IG_FIELD(igSmartPointer<qenUIScrollbar>, scrollbarV);
  IG_FIELD(int32_t, scrollbarOffsetX);  // the bars' shift from their computed place
  IG_FIELD(int32_t, scrollbarOffsetY);
  IG_FIELD(int32_t, scrollbarSizeOffsetX);  // how much shorter than the clip width the bar is
  IG_FIELD(int32_t, scrollbarSizeOffsetY);
  IG_FIELD(int32_t, clipOffsetTop);  // insets of the clip region from the frame's edges
  IG_FIELD(int32_t, clipOffsetBottom);
  IG_FIELD(int32_t, clipOffsetLeft);
  IG_FIELD(int32_t, clipOffsetRight);
  IG_FIELD(bool, includeInvisible);  // hidden children count toward the content's extent
  IG_FIELD(bool, lockScrollAreas);   // while set, the scroll areas stay as they are

  qenUIClipRegion* getClipRegion() const { return _clipRegion.get(); }
  qenUIScrollbar* getScrollbarH() const { return _scrollbarH.get(); }
  qenUIScrollbar* getScrollbarV() const { return _scrollbarV.get(); }
  IG_GET(scrollbarOffsetX, ScrollbarOffsetX)
  IG_GET(scrollbarOffsetY, ScrollbarOffsetY)
  IG_GET(scrollbarSizeOffsetX, ScrollbarSizeOffsetX)
  IG_GET(scrollbarSizeOffsetY, ScrollbarSizeOffsetY)
  IG_GETSET(clipOffsetTop, ClipOffsetTop)
  IG_GETSET(clipOffsetBottom, ClipOffsetBottom)
  IG_GETSET(clipOffsetLeft, ClipOffsetLeft)
  IG_GET(clipOffsetRight, ClipOffsetRight)
  IG_GETSET(includeInvisible, IncludeInvisible)
  bool getLockScrollAreas() const { return _lockScrollAreas; }

  // The children are the content's: adding, removing and finding children go there.
  void userInstantiate(bool reset) override;
  int32_t internalGetChildCount() const override;
  const qenUIObject* internalGetChild(int32_t index) const override;
  qenUIObject* internalGetChild(int32_t index) override;
  // Hit tests walk the frame's own children, so that the scroll bars are found too.
  qenUIObject* findObject(int32_t x, int32_t y) override;
  using qenUIObject::resize;
  void resize(int32_t width, int32_t height) override;
  void setPosition(int32_t x, int32_t y) override;
  void addChild(qenUIObject* child, int32_t index) override;
  int32_t removeChild(qenUIObject* child) override;
  bool onMouseWheel(int32_t delta, int32_t y) override;
  // A double click on one of the frame's own bars stops here.
  bool childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  void setName(const char* name) override;
  void setSortChildren(bool on) override;
  void setColor(uint32_t colour) override;

  virtual void setScrollbarH(bool on);
  virtual void setScrollbarV(bool on);
  // Moves the content by -amount along the axis and reports UI_NOTIFICATION_SCROLL; the scroll
  // bars call it as their thumbs move.
  virtual void scroll(int32_t amount, bool horizontal);
  virtual bool isFrame() const { return true; }

  // The content's position: 0 or negative when scrolled.
  int32_t getScrollX() const;
  int32_t getScrollY() const;
  int32_t getScrollRangeH() const;
  int32_t getScrollRangeV() const;
  int32_t getScrollPosH() const;
  int32_t getScrollPosV() const;
  int32_t getClipWidth() const;
  int32_t getClipHeight() const;
  // The object that holds the frame's children.
  qenUIObject* getContent() const;

  void scrollTo(int32_t x, int32_t y, bool updateBars);
  // Through the bar of that axis, when it exists and is shown.
  void setScrollPos(int32_t pos, bool horizontal);
  void scrollToEnd(bool horizontal);
  // Scrolls the least that shows the span; when it cannot all show, its start does.
  void scrollVertIntoView(int32_t top, int32_t bottom, bool updateBars);
  void scrollHorizIntoView(int32_t left, int32_t right, bool updateBars);

  void recalcScrollAreas();
  void lockScrollAreas() { _lockScrollAreas = true; }
  void unlockScrollAreas();

 protected:
  // The extent of the content along each axis, as the recalculation counts it.
  int32_t contentWidth();
  int32_t contentHeight();

 private:
  // A new range for a bar that keeps the view where it was as far as the range allows.
  void resizeScrollbar(qenUIScrollbar* bar, int32_t range);
  void setScrollbar(igSmartPointer<qenUIScrollbar>& bar, bool on);
  // One pass of the recalculation; true when it changed a bar's cross size.
  bool layOutScrollAreas();
};

// A frame that also scrolls while the middle button drags its content.
class qenUIDragScrollFrame : public qenUIFrame {
  IG_DECLARE_CLASS(qenUIDragScrollFrame, qenUIFrame)

 public:
  IG_FIELD(float, scrollSpeed);  // content pixels per mouse pixel
  IG_FIELD(int32_t, lastX);      // the mouse while dragging
  IG_FIELD(int32_t, lastY);
  IG_FIELD(bool, dragging);
  IG_GETSET(scrollSpeed, ScrollSpeed)
  IG_GET(dragging, Dragging)

  bool onMButtonDown(int32_t x, int32_t y) override;
  bool onMButtonUp(int32_t x, int32_t y) override;
  bool onLoseFocus() override;
  bool onMouseMove(int32_t x, int32_t y) override;

 private:
  void endDrag();
};

// The frame around a multi-line edit: a click inside the clip region goes to the edit, and the
// edit's caret is kept in view as it moves.
class qenUIEditScrollFrame : public qenUIFrame {
  IG_DECLARE_CLASS(qenUIEditScrollFrame, qenUIFrame)

 public:
  bool onLButtonDown(int32_t x, int32_t y) override;
  bool childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
};

// The rows of a list box, in display order.
class qenUIItemList : public igTObjectList<qenUIListItem> {
  IG_DECLARE_CLASS(qenUIItemList, igTObjectList<qenUIListItem>)
};

// A frame of rows (push buttons) in one column, or flowing left to right and wrapping, with at
// most one selected row; clicking a row selects it through the row's list action.
class qenUIListBox : public qenUIFrame {
  IG_DECLARE_CLASS(qenUIListBox, qenUIFrame)

 public:
  IG_FIELD_REDECLARE(bool, sortChildren);
  IG_FIELD(int32_t, sel);  // the selected row's index; -1: none
  IG_FIELD(igSmartPointer<qenUIItemList>, items);
  IG_FIELD(bool, selectAddedItemWhenEmpty);
  IG_FIELD(bool, multicolumn);
  IG_FIELD(igSmartPointer<qenUIListItem>, example);  // a template row for the list's users
  IG_GETSET(selectAddedItemWhenEmpty, SelectAddedItemWhenEmpty)
  IG_GET(multicolumn, Multicolumn)
  IG_GET(example, Example)
  void setExample(qenUIListItem* row) { _example = row; }

  // Answers < 0, 0 or > 0 as a comes before, with or after b.
  using Compare = int (*)(qenUIListItem* a, qenUIListItem* b, void* data);
  // For qsort: each argument points at a qenUIListItem* slot.
  using QsortCompare = int (*)(const void* a, const void* b);

  void userInstantiate(bool reset) override;
  // Rows kept by someone else stop pointing at the list.
  void userRelease() override;
  bool childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) override;
  using qenUIFrame::resize;
  void resize(int32_t width, int32_t height) override;
  // Reports UI_NOTIFICATION_FIRED; always false.
  virtual bool onSelchanged(int32_t index);

  void setMulticolumn(bool on);
  // Index -1 appends.
  void addItem(qenUIListItem* row, int32_t index);
  void removeItemByIndex(int32_t index);
  // The index the row had, or -1 when it was not in the list.
  int32_t removeItem(qenUIListItem* row);
  void removeAll();
  qenUIListItem* getItem(int32_t index) const;
  int32_t getItemCount() const;
  int32_t getSel() const { return _sel; }
  qenUIListItem* getSelectedItem() const { return getItem(_sel); }
  int32_t findItem(const qenUIListItem* row) const;
  // The index given, or -1 when the row may not be selected.
  int32_t selectItemByIndex(int32_t index, bool scrollIntoView, bool notify);
  int32_t selectItem(qenUIListItem* row, bool scrollIntoView, bool notify);
  void scrollToView(int32_t index);
  void scrollSelectionToView() { scrollToView(_sel); }
  // Stable; neither changes the selection.
  void sortItems(Compare compare, void* data);
  void quickSortItems(QsortCompare compare);
  void sortAlphabetically();
  // Places the rows from that index on.
  void fixItemPositions(int32_t from);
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

// A place in a layout that another layout file fills while its handler is attached.
class qenUIPlaceholder : public qenUIObject {
  IG_DECLARE_CLASS(qenUIPlaceholder, qenUIObject)

 public:
  IG_FIELD(igStringRef, fileName);
  IG_FIELD(igSmartPointer<qenUIObject>, UIObject);  // the loaded layout
  IG_GET(fileName, FileName)
  void setFileName(const char* name) { _fileName = name; }
  qenUIObject* getUIObject() const { return _UIObject.get(); }

  // Loads the layout as the last child, at the placeholder's size where it has one.
  void placeObject();
  void removeObject();
};

// Fills its placeholder on attach and empties it on detach.
class qenUIPlaceholderHandler : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIPlaceholderHandler, qenUIHandler)

 public:
  IG_FIELD(qenUIPlaceholder*, self);  // not counted
  IG_GET(self, Self)

  void attach(qenUIObject* object) override;
};

}  // namespace Zez::Qen
