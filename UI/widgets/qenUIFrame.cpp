#include "UI/widgets/qenUIFrame.h"

#include <algorithm>
#include <limits>
#include <vector>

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

IG_IMPLEMENT_CLASS(qenUIPlaceholder, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPlaceholder)

IG_IMPLEMENT_CLASS(qenUIPlaceholderHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPlaceholderHandler)

IG_IMPLEMENT_CLASS(qenUIPopupMenuHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIPopupMenuHandler)

IG_IMPLEMENT_CLASS(qenUIDropdownHandler, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDropdownHandler)

}  // namespace Zez::Qen
