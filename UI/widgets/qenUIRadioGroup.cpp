#include <cstdint>

#include "NetBase/logger/Logger.h"
#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIRadioGroup, UI, IG_CONCRETE, IG_DEPENDS(qenUIButtonList))
void qenUIRadioGroup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(items).construct();
  IG_F(sel).def(-1);
}

qenUIButton* qenUIRadioGroup::getItem(int32_t index) const { return _items ? _items->get(index) : nullptr; }

int32_t qenUIRadioGroup::getItemCount() const { return _items ? _items->getCount() : 0; }

int32_t qenUIRadioGroup::findItem(const qenUIButton* button) const {
  if (!_items || !button) return -1;
  const int32_t index = _items->find(button);
  return index < 0 ? -1 : index;
}

int32_t qenUIRadioGroup::findItemByName(const char* name) const {
  for (int32_t i = 0; i < getItemCount(); ++i) {
    const qenUIButton* button = getItem(i);
    const char* own = button ? button->getName() : nullptr;
    if (own && name && qplat::_stricmp(own, name) == 0) return i;
  }
  return -1;
}

int32_t qenUIRadioGroup::selectItemByIndex(int32_t index) {
  const int32_t count = getItemCount();
  if (index == _sel || index < -1 || index >= count) return index;
  for (int32_t i = 0; i < count; ++i)
    if (qenUIButton* button = getItem(i)) button->setButtonState(NORMAL);
  if (qenUIButton* chosen = getItem(index)) chosen->setButtonState(PRESSED);
  _sel = index;
  onSelchanged(index);
  return index;
}

bool qenUIRadioGroup::onSelchanged(int32_t /*index*/) {
  controlNotification(UI_NOTIFICATION_FIRED);
  return false;
}

void qenUIRadioGroup::onSelectedColumnClicked() {
  if (qenUIButton* selected = getSelectedItem()) selected->setButtonState(PRESSED);
}

bool qenUIRadioGroup::childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  if (type == UI_NOTIFICATION_FIRED) {
    const int32_t index = findItem(qenUIButton::dynamicCast(source));
    if (index != -1) {
      igSmartPointer<qenUIObject> hold(this);
      if (index != _sel)
        selectItemByIndex(index);
      else
        onSelectedColumnClicked();
      return true;
    }
  }
  return qenUIObject::childControlNotification(source, type);
}

void qenUIRadioGroup::addChild(qenUIObject* child, int32_t index) {
  qenUIObject::addChild(child, index);
  // Only once it is really a child: null and the group itself are refused.
  if (auto* button = qenUIPushButton::dynamicCast(child); button && button->getParent() == this && _items)
    _items->appendUnique(button);
}

int32_t qenUIRadioGroup::removeChild(qenUIObject* child) {
  if (auto* button = qenUIPushButton::dynamicCast(child); button && _items) {
    const int32_t index = _items->find(button);
    if (index >= 0) {
      _items->remove(index);
      // The selection keeps pointing at the button it named.
      if (_sel == index)
        _sel = -1;
      else if (_sel > index)
        --_sel;
    }
  }
  return qenUIObject::removeChild(child);
}

IG_IMPLEMENT_CLASS(qenUISortingColumnGroup, UI, IG_CONCRETE)
void qenUISortingColumnGroup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(sortLowToHigh).def(true);
}

int32_t qenUISortingColumnGroup::selectItemByIndex(int32_t index) {
  if (index != _sel) _sortLowToHigh = true;
  return qenUIRadioGroup::selectItemByIndex(index);
}

void qenUISortingColumnGroup::onSelectedColumnClicked() {
  igSmartPointer<qenUIObject> hold(this);
  _sortLowToHigh = !_sortLowToHigh;
  controlNotification(UI_NOTIFICATION_FIRED);
  qenUIRadioGroup::onSelectedColumnClicked();
}

const char* qenUISortingColumnGroup::getSelectedColumnName() const {
  const qenUIButton* selected = getSelectedItem();
  const char* name = selected ? selected->getName() : nullptr;
  return name ? name : "";
}

void qenUISortingColumnGroup::resetToDefault(const char* name) {
  selectItemByIndex(-1);
  if (selectItemByName(name) == -1)
    NETBASE_LOG(LogSevAssert, Log::UI, "qenUISortingColumnGroup: Cannot find sort header '%s'", name ? name : "");
}

}  // namespace Zez::Qen
