#include "UI/widgets/qenUIFrame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIEdit.h"
#include "UI/widgets/qenUISlider.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIFrame, UI, IG_CONCRETE, IG_DEPENDS(qenUIClipRegion, qenUIScrollbar))
void qenUIFrame::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(clipRegion).construct();
  IG_F(scrollbarH);
  IG_F(scrollbarV);
  IG_F(scrollbarOffsetX).def(0);
  IG_F(scrollbarOffsetY).def(0);
  IG_F(scrollbarSizeOffsetX).def(0);
  IG_F(scrollbarSizeOffsetY).def(0);
  IG_F(clipOffsetTop).def(0);
  IG_F(clipOffsetBottom).def(0);
  IG_F(clipOffsetLeft).def(0);
  IG_F(clipOffsetRight).def(0);
  IG_F(includeInvisible).def(true);
  IG_F(lockScrollAreas).def(false);
}

void qenUIFrame::userInstantiate(bool reset) {
  qenUIObject::userInstantiate(reset);
  if (!_clipRegion) return;
  qenUIObject::addChild(_clipRegion, -1);
  _clipRegion->setColor(0);
  _clipRegion->setChildNotificationPassthrough(true);
}

qenUIObject* qenUIFrame::getContent() const { return _clipRegion ? _clipRegion->getScrollTransform() : nullptr; }

int32_t qenUIFrame::internalGetChildCount() const {
  const qenUIObject* content = getContent();
  return content ? content->getChildCount() : 0;
}

const qenUIObject* qenUIFrame::internalGetChild(int32_t index) const {
  const qenUIObject* content = getContent();
  return content ? content->getChild(index) : nullptr;
}

qenUIObject* qenUIFrame::internalGetChild(int32_t index) {
  qenUIObject* content = getContent();
  return content ? content->getChild(index) : nullptr;
}

qenUIObject* qenUIFrame::findObject(int32_t x, int32_t y) {
  if (!getState(VISIBLE)) return nullptr;
  const bool inside = pointInside(x, y, false);
  const int32_t w = getWidth(), h = getHeight();
  if ((w != 0 || h != 0) && !inside) return nullptr;
  for (int32_t i = _children ? _children->getCount() - 1 : -1; i >= 0; --i)
    if (qenUIObject* child = _children->get(i))
      if (qenUIObject* found = child->findObject(x, y)) return found;
  return inside ? this : nullptr;
}

void qenUIFrame::resize(int32_t width, int32_t height) {
  qenUIObject::resize(width, height);
  recalcScrollAreas();
}

void qenUIFrame::setPosition(int32_t x, int32_t y) { qenUIObject::setPosition(x, y); }

void qenUIFrame::addChild(qenUIObject* child, int32_t index) {
  qenUIObject* content = getContent();
  if (!content) return;
  content->addChild(child, index);
  recalcScrollAreas();
}

int32_t qenUIFrame::removeChild(qenUIObject* child) {
  qenUIObject* content = getContent();
  const int32_t index = content ? content->removeChild(child) : -1;
  if (index != -1) recalcScrollAreas();
  return index;
}

void qenUIFrame::setName(const char* name) {
  const std::string base = name ? name : "";
  if (_clipRegion) {
    _clipRegion->setName((base + "_clipRegion").c_str());
    if (qenUIObject* content = getContent()) content->setName((base + "_scrollTransform").c_str());
  }
  qenUIObject::setName(name);
}

void qenUIFrame::setColor(uint32_t colour) {
  qenUIObject::setColor(colour);
  if (_scrollbarH) _scrollbarH->setColor(colour);
  if (_scrollbarV) _scrollbarV->setColor(colour);
}

void qenUIFrame::setSortChildren(bool on) {
  _sortChildren = on;
  if (_clipRegion) _clipRegion->setSortChildren(on);
}

void qenUIFrame::setScrollbar(igSmartPointer<qenUIScrollbar>& bar, bool on) {
  if (!on) {
    if (!bar) return;
    igSmartPointer<qenUIScrollbar> old = bar;
    bar = nullptr;
    qenUIObject::removeChild(old);
    return;
  }
  if (bar) return;
  bar = qenUIScrollbar::_instantiateRef();
  bar->setState(VISIBLE, true);
  // Above the frame's content, as far as the z-order reaches.
  bar->setZOrder(static_cast<int8_t>(std::min(getZOrder() + 1, 127)));
  qenUIObject::addChild(bar, -1);
  recalcScrollAreas();
}

void qenUIFrame::setScrollbarH(bool on) { setScrollbar(_scrollbarH, on); }
void qenUIFrame::setScrollbarV(bool on) { setScrollbar(_scrollbarV, on); }

// --- scrolling ---------------------------------------------------------------------------------

int32_t qenUIFrame::getScrollX() const {
  const qenUIObject* content = getContent();
  return content ? content->getX() : 0;
}

int32_t qenUIFrame::getScrollY() const {
  const qenUIObject* content = getContent();
  return content ? content->getY() : 0;
}

int32_t qenUIFrame::getScrollRangeH() const { return _scrollbarH ? _scrollbarH->getRange() : 0; }
int32_t qenUIFrame::getScrollRangeV() const { return _scrollbarV ? _scrollbarV->getRange() : 0; }
int32_t qenUIFrame::getScrollPosH() const { return _scrollbarH ? _scrollbarH->getScrollPos() : 0; }
int32_t qenUIFrame::getScrollPosV() const { return _scrollbarV ? _scrollbarV->getScrollPos() : 0; }

int32_t qenUIFrame::getClipWidth() const {
  return getWidth() - _clipOffsetRight - _clipOffsetLeft - (_scrollbarV ? _scrollbarV->getWidth() : 0);
}

int32_t qenUIFrame::getClipHeight() const {
  return getHeight() - _clipOffsetBottom - _clipOffsetTop - (_scrollbarH ? _scrollbarH->getHeight() : 0);
}

void qenUIFrame::scroll(int32_t amount, bool horizontal) {
  if (qenUIObject* content = getContent()) {
    if (horizontal)
      content->move(-amount, 0);
    else
      content->move(0, -amount);
  }
  controlNotification(UI_NOTIFICATION_SCROLL);
}

void qenUIFrame::scrollTo(int32_t x, int32_t y, bool updateBars) {
  qenUIObject* content = getContent();
  if (!content) return;
  const int32_t oldX = content->getX(), oldY = content->getY();
  content->setPosition(x, y);
  if (updateBars) {
    if (_scrollbarH) _scrollbarH->setScrollPosNoNotify(-x);
    if (_scrollbarV) _scrollbarV->setScrollPosNoNotify(-y);
  }
  if (content->getX() != oldX || content->getY() != oldY) controlNotification(UI_NOTIFICATION_SCROLL);
}

void qenUIFrame::setScrollPos(int32_t pos, bool horizontal) {
  qenUIScrollbar* bar = horizontal ? _scrollbarH.get() : _scrollbarV.get();
  if (bar && bar->getState(VISIBLE)) bar->setScrollPos(pos);
}

void qenUIFrame::scrollToEnd(bool horizontal) {
  qenUIScrollbar* bar = horizontal ? _scrollbarH.get() : _scrollbarV.get();
  if (bar && bar->getState(VISIBLE)) bar->setScrollPos(bar->getRange());
}

namespace uiFrame {

// The offset that shows [start, end) in a view of `view` pixels now at `offset`, or -1 when it
// need not move. The start wins: a span that does not fit shows its beginning.
int32_t intoViewOffset(int32_t start, int32_t end, int32_t offset, int32_t view) {
  int32_t wanted = -1;
  if (static_cast<int64_t>(end) > static_cast<int64_t>(offset) + view) wanted = std::max(end - view, 0);
  if (start < offset || (wanted != -1 && start < wanted)) wanted = std::max(start, 0);
  return wanted;
}

}  // namespace uiFrame

void qenUIFrame::scrollVertIntoView(int32_t top, int32_t bottom, bool updateBars) {
  const int32_t view = _clipRegion ? _clipRegion->getHeight() : 0;
  const int32_t offset = uiFrame::intoViewOffset(top, bottom, -getScrollY(), view);
  if (offset != -1) scrollTo(getScrollX(), -offset, updateBars);
}

void qenUIFrame::scrollHorizIntoView(int32_t left, int32_t right, bool updateBars) {
  const int32_t view = _clipRegion ? _clipRegion->getWidth() : 0;
  const int32_t offset = uiFrame::intoViewOffset(left, right, -getScrollX(), view);
  if (offset != -1) scrollTo(-offset, getScrollY(), updateBars);
}

bool qenUIFrame::onMouseWheel(int32_t delta, int32_t y) {
  if (!qenUIObject::onMouseWheel(delta, y)) return false;
  if (!_scrollbarV) return true;
  const int64_t step = static_cast<int64_t>(_scrollbarV->getScrollButtonAmount()) * delta;
  _scrollbarV->scroll(static_cast<int32_t>(std::clamp<int64_t>(-step, INT32_MIN, INT32_MAX)));
  return false;
}

bool qenUIFrame::childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  if (type == UI_NOTIFICATION_DBL_CLICK && source &&
      ((_scrollbarH && source->isAnyChildOf(_scrollbarH)) || (_scrollbarV && source->isAnyChildOf(_scrollbarV))))
    return true;
  return qenUIObject::childControlNotification(source, type);
}

// --- the scroll areas --------------------------------------------------------------------------

int32_t qenUIFrame::contentWidth() { return getMaxChildX(_includeInvisible); }
int32_t qenUIFrame::contentHeight() { return getMaxChildY(_includeInvisible); }

void qenUIFrame::unlockScrollAreas() {
  _lockScrollAreas = false;
  recalcScrollAreas();
}

void qenUIFrame::resizeScrollbar(qenUIScrollbar* bar, int32_t range) {
  if (bar->getRange() == range) return;
  const int32_t position = bar->getScrollPos();
  bar->scroll(-position);
  bar->setRange(range);
  bar->scroll(std::min(position, range));
}

void qenUIFrame::recalcScrollAreas() {
  if (_lockScrollAreas || !_clipRegion) return;
  // Held for the whole pass: the moves and resizes below would start it again.
  _lockScrollAreas = true;
  igSmartPointer<qenUIFrame> hold(this);
  // A bar the pass gave a new cross size (a new bar is made 100 tall and vertical) was measured
  // at its old one: one more pass measures it as it now is.
  if (layOutScrollAreas()) layOutScrollAreas();
  _lockScrollAreas = false;
}

bool qenUIFrame::layOutScrollAreas() {
  const int32_t barWidth = _scrollbarV ? _scrollbarV->getWidth() : 0;
  const int32_t maxX = contentWidth(), maxY = contentHeight();
  const int32_t barHeight = _scrollbarH ? _scrollbarH->getHeight() : 0;
  const int32_t availW = getWidth() - _clipOffsetRight - barWidth;
  const int32_t availH = getHeight() - _clipOffsetBottom - barHeight;
  const int32_t clipW = getClipWidth(), clipH = getClipHeight();

  _clipRegion->setPosition(_clipOffsetLeft, _clipOffsetTop);
  if (qenUIAppearance* clip = _clipRegion->getAppearance()) clip->setSize(clipW, clipH);
  if (qenUIObject* content = getContent())
    if (qenUIAppearance* area = content->getAppearance()) area->setSize(maxX, maxY);

  if (igSmartPointer<qenUIScrollbar> bar = _scrollbarV) {
    bar->setPosition(_scrollbarOffsetX + availW, _clipOffsetTop + _scrollbarOffsetY);
    bar->resize(0, barHeight - _scrollbarSizeOffsetY - _scrollbarOffsetY + clipH);
    if (maxY > availH)
      resizeScrollbar(bar, maxY - availH);
    else
      bar->setRange(0);
  }
  if (igSmartPointer<qenUIScrollbar> bar = _scrollbarH) {
    bar->resize(clipW - _scrollbarSizeOffsetX - _scrollbarOffsetX, 0);
    bar->setPosition(_clipOffsetLeft + _scrollbarOffsetX, _scrollbarOffsetY + availH);
    if (maxX > availW) {
      bar->setState(VISIBLE, true);
      resizeScrollbar(bar, maxX - availW);
    } else {
      bar->setRange(0);
    }
  }
  return (_scrollbarH && _scrollbarH->getHeight() != barHeight) || (_scrollbarV && _scrollbarV->getWidth() != barWidth);
}

// --- drag scrolling ----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIDragScrollFrame, UI, IG_CONCRETE)
void qenUIDragScrollFrame::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(scrollSpeed).def(1.0f);
  IG_F(lastX).def(0);
  IG_F(lastY).def(0);
  IG_F(dragging).def(false);
}

bool qenUIDragScrollFrame::onMButtonDown(int32_t x, int32_t y) {
  _lastX = x;
  _lastY = y;
  _dragging = true;
  qenUIObjectManager::setCursor("SCROLL_ARROWS");
  qenUIObjectManager::stealInput(this);
  return false;
}

void qenUIDragScrollFrame::endDrag() {
  _dragging = false;
  // Only this frame's own capture is let go.
  if (qenUIObjectManager* manager = qenUIObjectManager::s_pInstance; manager && manager->getInputThief() == this)
    qenUIObjectManager::stealInput(nullptr);
}

bool qenUIDragScrollFrame::onMButtonUp(int32_t /*x*/, int32_t /*y*/) {
  endDrag();
  qenUIObjectManager::setCursor(nullptr);
  return false;
}

bool qenUIDragScrollFrame::onLoseFocus() {
  if (_dragging) endDrag();
  return false;
}

namespace uiDragScrollFrame {

// The new content position along one axis: never past the start (above 0), never further than
// the content's overhang beyond the view.
int32_t clampScroll(int32_t position, int32_t step, int32_t view, int32_t extent) {
  const int64_t moved = std::min<int64_t>(static_cast<int64_t>(position) + step, 0);
  const int64_t farthest = std::min<int64_t>(static_cast<int64_t>(view) - extent, 0);
  return static_cast<int32_t>(std::max(moved, farthest));
}

int32_t scaled(float speed, int64_t pixels) {
  const float value = speed * static_cast<float>(pixels);
  if (std::isnan(value)) return 0;
  return static_cast<int32_t>(std::clamp(value, -2147483520.0f, 2147483520.0f));
}

}  // namespace uiDragScrollFrame

bool qenUIDragScrollFrame::onMouseMove(int32_t x, int32_t y) {
  if (!_dragging) return qenUIFrame::onMouseMove(x, y);
  const int64_t dx = static_cast<int64_t>(x) - _lastX, dy = static_cast<int64_t>(y) - _lastY;
  _lastX = x;
  _lastY = y;
  const int32_t ix = uiDragScrollFrame::scaled(_scrollSpeed, dx), iy = uiDragScrollFrame::scaled(_scrollSpeed, dy);
  if (ix == 0 && iy == 0) return false;
  const int32_t nx = uiDragScrollFrame::clampScroll(getScrollX(), ix, getClipWidth(), contentWidth());
  const int32_t ny = uiDragScrollFrame::clampScroll(getScrollY(), iy, getClipHeight(), contentHeight());
  scrollTo(nx, ny, true);
  return false;
}

// --- the edit's frame --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIEditScrollFrame, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditScrollFrame)

bool qenUIEditScrollFrame::onLButtonDown(int32_t x, int32_t y) {
  // The point arrives in the frame's own coordinates; the clip region tests screen points.
  int32_t sx = x, sy = y;
  toScreen(sx, sy);
  if (_clipRegion && _clipRegion->pointInside(sx, sy, true)) {
    for (int32_t i = 0; i < getChildCount(); ++i) {
      qenUIEdit* edit = qenUIEdit::dynamicCast(getChild(i));
      if (!edit) continue;
      int32_t ex = sx, ey = sy;
      edit->toRelative(ex, ey);
      if (!edit->onLButtonDown(ex, ey)) return false;
      break;
    }
  }
  return qenUIFrame::onLButtonDown(x, y);
}

bool qenUIEditScrollFrame::childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  if (type == UI_NOTIFICATION_CARET_MOVED) {
    if (qenUIEdit* edit = qenUIEdit::dynamicCast(source); edit && edit->getCaret()) {
      // The caret bar's line, one font line high.
      const qenFont* font = edit->getFont();
      const int32_t top = edit->getCaret()->getY() - edit->getMarginVert();
      scrollVertIntoView(top, top + (font ? int32_t(font->getHeight()) : 0), true);
    }
  }
  return qenUIFrame::childControlNotification(source, type);
}

IG_IMPLEMENT_CLASS(qenUILayoutGroup, UI, IG_CONCRETE)
void qenUILayoutGroup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(multicolumn).def(false);
  IG_F(columnSpace).def(10);
}

void qenUILayoutGroup::recalcLayout() {
  if (_multicolumn)
    layoutInColumns();
  else
    layoutVertically();
}

void qenUILayoutGroup::layoutVertically() {
  int32_t y = 0;
  int32_t right = std::numeric_limits<int32_t>::min();
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child || !child->getState(VISIBLE)) continue;
    child->setPosition(child->getX(), y);
    y += child->getHeight();
    right = std::max(right, child->getX() + child->getWidth());
  }
  if (_pegWidth) right = getWidth();
  // Without a visible child reaching past the left edge the group keeps its size.
  if (right >= 0) resize(right, y);
}

void qenUILayoutGroup::layoutInColumns() {
  std::vector<qenUIObject*> shown;
  int32_t cellWidth = 0, cellHeight = 0;
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child || !child->getState(VISIBLE)) continue;
    shown.push_back(child);
    cellWidth = std::max(cellWidth, child->getWidth());
    cellHeight = std::max(cellHeight, child->getHeight());
  }
  const auto count = static_cast<int32_t>(shown.size());
  const int32_t pitch = _columnSpace + cellWidth;
  int32_t columns = count;
  // A pitch of 0 or less (a negative gap) would divide by zero or flip the sign: one column.
  if (cellWidth != 0) columns = pitch > 0 ? (getWidth() + _columnSpace) / pitch : 1;
  columns = std::max(columns, 1);
  const int32_t rows = count / columns + (count % columns ? 1 : 0);
  for (int32_t k = 0; k < count; ++k) shown[k]->setPosition(pitch * (k / rows), (k % rows) * cellHeight);
  resize(getWidth(), rows * cellHeight);
}

void qenUILayoutGroup::resizeToChildrenNoLayout() { qenUIObject::resize(getMaxChildX(false), getMaxChildY(false)); }

void qenUILayoutGroup::quickSortChildren(Compare compare) {
  if (!compare || !_children) return;
  std::vector<igSmartPointer<qenUIObject>> order;
  for (int32_t i = 0; i < _children->getCount(); ++i) order.emplace_back(_children->get(i));
  std::sort(order.begin(), order.end(),
            [compare](const igSmartPointer<qenUIObject>& a, const igSmartPointer<qenUIObject>& b) {
              return compare(a.get(), b.get()) < 0;
            });
  for (int32_t i = 0; i < static_cast<int32_t>(order.size()); ++i) _children->set(i, order[i]);
  recalcLayout();
}

void qenUILayoutGroup::sortChildren(ContextCompare compare, void* context) {
  if (!compare || !_children) return;
  // An exchange sort that swaps only strictly misordered neighbours keeps equal children in order.
  const int32_t count = _children->getCount();
  for (int32_t pass = count - 1; pass > 0; --pass) {
    bool swapped = false;
    for (int32_t i = 0; i < pass; ++i) {
      igSmartPointer<qenUIObject> a(_children->get(i)), b(_children->get(i + 1));
      if (compare(a.get(), b.get(), context) <= 0) continue;
      _children->set(i, b);
      _children->set(i + 1, a);
      swapped = true;
    }
    if (!swapped) break;
  }
  recalcLayout();
}

void qenUILayoutGroup::resize(int32_t width, int32_t height) {
  const int32_t oldWidth = getWidth();
  qenUIObject::resize(width, height);
  // The layout's own resize keeps the width, so this recurses once at most.
  if (getWidth() != oldWidth) recalcLayout();
}

}  // namespace Zez::Qen
