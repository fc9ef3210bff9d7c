#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "UI/core/qenKeyBinding.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIFrame.h"
#include "UI/widgets/qenUISlider.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace uiListBox {

// A row's action stops pointing at the list once the row has left it: the row may outlive it.
void unlink(qenUIListItem* row, const qenUIListBox* list) {
  if (!row) return;
  if (auto* action = qenListAction::dynamicCast(row->getAction()))
    if (action->getListbox() == list) action->setListbox(nullptr);
}

int compareTexts(qenUIListItem* a, qenUIListItem* b, void* /*data*/) {
  const auto* ta = reinterpret_cast<const char16_t*>(a ? a->getText() : nullptr);
  const auto* tb = reinterpret_cast<const char16_t*>(b ? b->getText() : nullptr);
  return qplat::_wcsicmp16(ta ? ta : u"", tb ? tb : u"");
}

}  // namespace uiListBox

IG_IMPLEMENT_CLASS(qenUIItemList, UI, IG_CONCRETE | IG_ELEMENT(qenUIListItem))
IG_NO_FIELDS(qenUIItemList)

IG_IMPLEMENT_CLASS(qenUIListBox, UI, IG_CONCRETE, IG_DEPENDS(qenUIItemList, qenUIListItem))
void qenUIListBox::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_sortChildren", k_sortChildren).def(false);
  IG_F(sel).def(-1);
  IG_F(items).construct();
  IG_F(selectAddedItemWhenEmpty).def(false);
  IG_F(multicolumn).def(false);
  IG_F(example);
}

void qenUIListBox::userInstantiate(bool reset) {
  qenUIFrame::userInstantiate(reset);
  // The content follows the list's own flag: rows keep the order they were added in, and
  // appending one does not sort them all again.
  setSortChildren(_sortChildren);
  setScrollbarV(true);
}

void qenUIListBox::userRelease() {
  if (_items)
    for (int32_t i = 0; i < _items->getCount(); ++i) uiListBox::unlink(_items->get(i), this);
  qenUIFrame::userRelease();
}

bool qenUIListBox::childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  // The frame consumes a double click from its own scroll bars.
  return qenUIFrame::childControlNotification(source, type);
}

void qenUIListBox::resize(int32_t width, int32_t height) {
  // The frame first, so that flowing rows wrap at the new width.
  qenUIFrame::resize(width, height);
  fixItemPositions(0);
}

bool qenUIListBox::onSelchanged(int32_t /*index*/) {
  controlNotification(UI_NOTIFICATION_FIRED);
  return false;
}

void qenUIListBox::setMulticolumn(bool on) {
  _multicolumn = on;
  fixItemPositions(0);
}

qenUIListItem* qenUIListBox::getItem(int32_t index) const { return _items ? _items->get(index) : nullptr; }

int32_t qenUIListBox::getItemCount() const { return _items ? _items->getCount() : 0; }

int32_t qenUIListBox::findItem(const qenUIListItem* row) const {
  if (!_items || !row) return -1;
  const int32_t index = _items->find(row);
  return index < 0 ? -1 : index;
}

void qenUIListBox::fixItemPositions(int32_t from) {
  const int32_t count = getItemCount();
  if (from < 0) from = 0;
  if (from >= count) return;
  int32_t x = _clipOffsetLeft, y = _clipOffsetTop;
  if (from > 0) {
    const qenUIListItem* previous = getItem(from - 1);
    x = previous->getX();
    y = previous->getY();
    if (_multicolumn)
      x += previous->getWidth();
    else
      y += previous->getHeight();
  }
  int32_t available = getWidth() - _clipOffsetRight;
  if (qenUIScrollbar* bar = getScrollbarV()) available -= bar->getWidth();
  for (int32_t i = from; i < count; ++i) {
    qenUIListItem* row = getItem(i);
    if (!row) continue;
    if (_multicolumn && x != _clipOffsetLeft && x + row->getWidth() > available) {
      x = _clipOffsetLeft;
      if (const qenUIListItem* previous = getItem(i - 1)) y += previous->getHeight();
    }
    row->setPosition(x, y);
    if (_multicolumn)
      x += row->getWidth();
    else
      y += row->getHeight();
  }
}

void qenUIListBox::addItem(qenUIListItem* row, int32_t index) {
  if (!row || !_items) return;
  igSmartPointer<qenUIListItem> hold(row);
  row->resize(row->getPegWidth() ? getClipWidth() : row->getWidth(),
              row->getPegHeight() ? getClipHeight() : row->getHeight());
  if (qenUIScrollbar* bar = getScrollbarV()) {
    bar->setPageAmount(getHeight());
    bar->setScrollButtonAmount(row->getHeight());
  }
  if (qenUIScrollbar* bar = getScrollbarH()) {
    bar->setPageAmount(getWidth());
    bar->setScrollButtonAmount(row->getWidth());
  }
  const int32_t count = _items->getCount();
  // An index outside the list appends.
  if (index < 0 || index > count) index = -1;
  if (index == -1) {
    _items->append(row);
    fixItemPositions(count);
  } else {
    _items->insert(index, row);
    fixItemPositions(index);
  }
  igSmartPointer<qenListAction> action = qenListAction::_instantiateRef();
  action->setListbox(this);
  action->setItem(row);
  row->setAction(action);
  qenUIFrame::addChild(row, index);
  if (_sel == -1 && _selectAddedItemWhenEmpty)
    selectItemByIndex(findItem(row), false, true);
  else
    row->setButtonState(NORMAL);
}

void qenUIListBox::removeItemByIndex(int32_t index) {
  if (index < 0 || index >= getItemCount()) return;
  igSmartPointer<qenUIListItem> row(getItem(index));
  _items->remove(index);
  fixItemPositions(index);
  qenUIFrame::removeChild(row);
  uiListBox::unlink(row, this);
  const int32_t count = getItemCount();
  if (_sel < count) return;
  if (count > 0) selectItemByIndex(count - 1, false, true);
  _sel = count - 1;
}

int32_t qenUIListBox::removeItem(qenUIListItem* row) {
  const int32_t index = findItem(row);
  if (index != -1) removeItemByIndex(index);
  return index;
}

void qenUIListBox::removeAll() {
  if (_items) {
    while (_items->getCount() > 0) {
      const int32_t last = _items->getCount() - 1;
      igSmartPointer<qenUIListItem> row(_items->get(last));
      qenUIFrame::removeChild(row);
      uiListBox::unlink(row, this);
      _items->remove(last);
    }
  }
  selectItemByIndex(-1, false, true);
}

int32_t qenUIListBox::selectItemByIndex(int32_t index, bool scrollIntoView, bool notify) {
  const int32_t count = getItemCount();
  if (index == _sel || index < -1 || index >= count) return index;
  if (index >= 0) {
    const qenUIListItem* row = getItem(index);
    if (!row || !row->getSelectable()) return -1;
  }
  for (int32_t i = 0; i < count; ++i)
    if (qenUIListItem* row = getItem(i)) row->setButtonState(NORMAL);
  if (index != -1) getItem(index)->setButtonState(PRESSED);
  _sel = index;
  if (notify) onSelchanged(index);
  if (scrollIntoView) scrollToView(_sel);
  return index;
}

int32_t qenUIListBox::selectItem(qenUIListItem* row, bool scrollIntoView, bool notify) {
  return selectItemByIndex(findItem(row), scrollIntoView, notify);
}

void qenUIListBox::scrollToView(int32_t index) {
  const qenUIListItem* row = getItem(index);
  if (!row) return;
  scrollVertIntoView(row->getY(), row->getY() + row->getHeight(), true);
}

void qenUIListBox::sortItems(Compare compare, void* data) {
  if (!compare || !_items) return;
  // Swapping only strictly misordered neighbours keeps equal rows in their order.
  const int32_t count = _items->getCount();
  for (int32_t pass = count - 1; pass > 0; --pass) {
    bool swapped = false;
    for (int32_t i = 0; i < pass; ++i) {
      igSmartPointer<qenUIListItem> a(_items->get(i)), b(_items->get(i + 1));
      if (compare(a.get(), b.get(), data) <= 0) continue;
      _items->set(i, b);
      _items->set(i + 1, a);
      swapped = true;
    }
    if (!swapped) break;
  }
  fixItemPositions(0);
}

void qenUIListBox::quickSortItems(QsortCompare compare) {
  if (!compare || !_items || _items->getCount() < 2) return;
  std::vector<igSmartPointer<qenUIListItem>> hold;
  std::vector<qenUIListItem*> rows;
  for (int32_t i = 0; i < _items->getCount(); ++i) {
    hold.emplace_back(_items->get(i));
    rows.push_back(_items->get(i));
  }
  std::qsort(rows.data(), rows.size(), sizeof(qenUIListItem*), compare);
  for (int32_t i = 0; i < static_cast<int32_t>(rows.size()); ++i) _items->set(i, rows[i]);
  fixItemPositions(0);
}

void qenUIListBox::sortAlphabetically() { sortItems(&uiListBox::compareTexts, nullptr); }

// --- rows ----------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIListItem, UI, IG_CONCRETE)
void qenUIListItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_allowUnpressDefault", k_allowUnpressDefault).def(false);
  IG_F(resizeHeightToChildren).def(false);
  IG_F(selectable).def(true);
}

void qenUIListItem::setResizeHeightToChildren(bool on) { _resizeHeightToChildren = on; }

void qenUIListItem::resize(int32_t width, int32_t height) {
  qenUIPushButton::resize(width, height);
  if (!_resizeHeightToChildren) return;
  int32_t bottom = 0;
  for (int32_t i = 0; i < getChildCount(); ++i) {
    const qenUIObject* child = getChild(i);
    if (!child || child->getPegHeight()) continue;
    const CORNER_PIECES peg = child->getPegPos();
    if (peg != TOPLEFT && peg != TOPRIGHT && peg != TOPCENTER) continue;
    bottom = std::max(bottom, child->getY() + child->getHeight());
  }
  qenUIPushButton::resize(width, bottom);
}

void qenUIListItem::addChild(qenUIObject* child, int32_t index) {
  qenUIPushButton::addChild(child, index);
  resize(getWidth(), getHeight());
}

int32_t qenUIListItem::removeChild(qenUIObject* child) {
  const int32_t index = qenUIPushButton::removeChild(child);
  resize(getWidth(), getHeight());
  return index;
}

}  // namespace Zez::Qen
