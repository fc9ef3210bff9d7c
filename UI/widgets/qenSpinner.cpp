#include "UI/widgets/qenSpinner.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "UI/core/qenKeyBinding.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/core/qenUIHoverTextInfo.h"
#include "UI/text/qenFont.h"
#include "UI/text/qenUIText.h"
#include "UI/widgets/qenUIButton.h"
#include "UI/widgets/qenUIPopupMenu.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace spinner {

constexpr uint32_t kValueColor = 0xFF7CC2E1u;
constexpr uint32_t kBackgroundColor = 0xFF000000u;
constexpr int32_t kButtonGap = 3;

// The decimal text of a value as UTF-16.
std::u16string decimal(int32_t value) {
  const std::string text = std::to_string(value);
  return std::u16string(text.begin(), text.end());
}

}  // namespace spinner

// --- the number field --------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenSpinner, UI, IG_CONCRETE, IG_DEPENDS(qenUIText, qenUIButton, qenUIAction))
void qenSpinner::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(Value).construct();
  IG_F(Up).construct();
  IG_F(Dn).construct();
  IG_F(Val).def(0);
  IG_F(action);
  // The smallest int32 plus one, so that the limits are each other's negation.
  IG_F(minVal).def(-INT32_MAX);
  IG_F(maxVal).def(INT32_MAX);
  IG_F(incrementVal).def(1);
  IG_F(wrap).def(false);
}

void qenSpinner::userInstantiate(bool reset) {
  qenUIObject::userInstantiate(reset);
  for (qenUIObject* child : {static_cast<qenUIObject*>(_Value.get()), static_cast<qenUIObject*>(_Up.get()),
                             static_cast<qenUIObject*>(_Dn.get())})
    if (child) addChild(child, -1);
  if (!_Value || !_Up || !_Dn) return;
  _Up->setImage("SCROLL_UP");
  _Dn->setImage("SCROLL_DOWN");
  _Up->setRepeat(true);
  for (qenUIButton* button : {_Up.get(), _Dn.get()}) {
    igSmartPointer<qenActionSpinnerCommand> command = qenActionSpinnerCommand::_instantiateRef();
    command->setSpinner(this);
    command->setIsUp(button == _Up.get());
    button->setAction(command.get());
  }
  _Value->setHAlign(RIGHT);
  _Value->setVAlign(VMIDDLE);
  _Value->setColor(spinner::kValueColor);
  _Value->resize(3 * _Up->getWidth(), _Up->getHeight() + _Dn->getHeight() + spinner::kButtonGap);
  _Up->setPosition(_Value->getWidth(), 0);
  _Dn->setPosition(_Value->getWidth(), _Up->getHeight() + spinner::kButtonGap);
  _Dn->setRepeat(true);
  resize(_Up->getWidth() + _Value->getWidth(), _Value->getHeight());
  setColor(spinner::kBackgroundColor);
}

void qenSpinner::userRelease() {
  // A button kept elsewhere must not step a freed spinner.
  for (qenUIButton* button : {_Up.get(), _Dn.get()})
    if (auto* command = button ? qenActionSpinnerCommand::dynamicCast(button->getAction()) : nullptr;
        command && command->getSpinner() == this)
      command->setSpinner(nullptr);
  qenUIObject::userRelease();
}

void qenSpinner::init(const uint16_t* text, qenFont* font) {
  if (!_Value) return;
  _Value->setFontObject(font);
  _Value->setNonlocalizedText(text);
}

int32_t qenSpinner::stepValue(int32_t value, int32_t increment, int32_t minVal, int32_t maxVal, bool wrap, bool up) {
  // The sum is held within [minVal - 1, maxVal + 1] (in 64 bits) before the tests, so a step
  // that leaves the 32-bit range still counts as past the bound it crossed.
  const int64_t low = static_cast<int64_t>(minVal) - 1;
  const int64_t high = static_cast<int64_t>(maxVal) + 1;
  int64_t next = static_cast<int64_t>(value) + (up ? 1 : -1) * static_cast<int64_t>(increment);
  if (up) {
    next = std::min(next, high);
    if (next > maxVal) return wrap ? minVal : maxVal;
  } else {
    next = std::max(next, low);
    if (next < minVal) return wrap ? maxVal : minVal;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(next, INT32_MIN, INT32_MAX));
}

void qenSpinner::handleInput(bool up) {
  igSmartPointer<qenSpinner> hold(this);
  setVal(stepValue(_Val, _incrementVal, _minVal, _maxVal, _wrap, up));
  if (igSmartPointer<qenUIAction> action = _action) action->doIt(1.0f);
}

void qenSpinner::setVal(int32_t value) {
  _Val = value;
  if (_Value) _Value->setNonlocalizedText(reinterpret_cast<const uint16_t*>(spinner::decimal(value).c_str()));
}

void qenSpinner::setTextColor(uint32_t colour) {
  if (_Value) _Value->setColor(colour);
}

// --- the chooser handler -----------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUISpinnerHandler, UI, IG_ABSTRACT, IG_DEPENDS(qenUIObject, qenUIButton))
void qenUISpinnerHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  // A layout may leave out any of the named children.
  f.redeclare("_warnOnMissingField", k_warnOnMissingField).def(false);
  IG_F(text);
  IG_F(self).transient();
  IG_F(next);
  IG_F(prev);
  IG_F(wrapAround).def(true);
}

qenUIObject* qenUISpinnerHandler::getTextControl() { return _text ? _text.get() : _self; }

void qenUISpinnerHandler::setSelectionByIndex(int32_t index) {
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
  getText(description.get(), index);
  if (qenUIObject* control = getTextControl()) control->setTextDesc(description.get());
  if (_self) _self->controlNotification(UI_NOTIFICATION_FIRED);
}

bool qenUISpinnerHandler::onNext() {
  const int32_t count = getItemCount();
  if (count <= 0) return false;
  const int32_t index = getSelectionIndex() + 1;
  if (index >= count)
    setSelectionByIndex(_wrapAround ? 0 : count - 1);
  else
    setSelectionByIndex(index);
  return true;
}

bool qenUISpinnerHandler::onPrev() {
  const int32_t count = getItemCount();
  if (count <= 0) return false;
  const int32_t index = getSelectionIndex() - 1;
  if (index < 0)
    setSelectionByIndex(_wrapAround ? count - 1 : 0);
  else
    setSelectionByIndex(index);
  return true;
}

bool qenUISpinnerHandler::controlNotification(qenUIObject* /*owner*/, qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  igSmartPointer<qenUISpinnerHandler> hold(this);
  if (type == UI_NOTIFICATION_FIRED && source && source == _next.get() && onNext()) return true;
  if (type == UI_NOTIFICATION_FIRED && source && source == _prev.get()) return onPrev();
  switch (type) {
    case UI_NOTIFICATION_HOVER:
      return onHoverText();
    case UI_NOTIFICATION_POPUP_INIT:
      return onDropdownInit(source);
    case UI_NOTIFICATION_POPUP_SET:
      return onDropdownSet(source);
    default:
      return false;
  }
}

namespace spinner {

qenUIDropdownHandler* dropdownOf(qenUIObject* object) {
  if (auto* button = qenUIDropdownButtonBase::dynamicCast(object)) return button->getDropdownHandler();
  if (auto* button = qenUIDropdownStyleButton::dynamicCast(object)) return button->getDropdownHandler();
  return nullptr;
}

}  // namespace spinner

bool qenUISpinnerHandler::onDropdownInit(qenUIObject* object) {
  qenUIDropdownHandler* handler = spinner::dropdownOf(object);
  if (!handler) return false;
  loadDropdown(handler);
  return true;
}

void qenUISpinnerHandler::loadDropdown(qenUIDropdownHandler* handler) {
  if (!handler) return;
  handler->clear();
  const int32_t count = getItemCount();
  for (int32_t i = 0; i < count; ++i) addDropdownItem(handler, i);
}

qenUIListItem* qenUISpinnerHandler::addDropdownItem(qenUIDropdownHandler* handler, int32_t index) {
  if (!handler) return nullptr;
  igSmartPointer<qenStringKeyDesc> description = qenStringKeyDesc::_instantiateRef();
  getText(description.get(), index);
  return handler->addItem(description.get(), -1);
}

bool qenUISpinnerHandler::onDropdownSet(qenUIObject* object) {
  if (qenUIDropdownHandler* handler = spinner::dropdownOf(object)) {
    const int32_t chosen = handler->getSel();
    if (chosen != -1) setSelectionByIndex(chosen);
  }
  return true;
}

void qenUISpinnerHandler::setEnabled(bool enabled) {
  igSmartPointer<qenUISpinnerHandler> hold(this);
  const int32_t index = getSelectionIndex();
  if (enabled && index >= 0 && index < getItemCount()) setSelectionByIndex(index);
  if (auto* button = qenUIButton::dynamicCast(getTextControl())) button->setEnabled(enabled);
  if (_next) _next->setEnabled(enabled);
  if (_prev) _prev->setEnabled(enabled);
}

// --- the enumeration chooser -------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIEnumSpinnerHandler, UI, IG_CONCRETE, IG_DEPENDS(igMetaEnum, igIntList))
void qenUIEnumSpinnerHandler::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(keyPrefix).def("");
  IG_F(showTooltip).def(true);
  IG_F(metaEnum);
  IG_F(minEnum).def(0);
  IG_F(enumCount).def(-1);
  IG_F(selIndex).def(0);
  IG_F(enums).construct();
}

int32_t qenUIEnumSpinnerHandler::getItemCount() const { return _enums ? _enums->getCount() : 0; }

void qenUIEnumSpinnerHandler::setSelectionByIndex(int32_t index) {
  _selIndex = index;
  qenUISpinnerHandler::setSelectionByIndex(index);
}

void qenUIEnumSpinnerHandler::setMetaEnum(igMetaEnum* metaEnum, int32_t enumCount, int32_t minEnum) {
  _metaEnum = metaEnum;
  _enumCount = enumCount;
  _minEnum = minEnum;
  recalcValidEnumList();
}

void qenUIEnumSpinnerHandler::recalcValidEnumList() {
  if (!_enums) return;
  _enums->removeAll();
  for (int32_t i = 0; i < _enumCount; ++i) _enums->append(static_cast<int32_t>(static_cast<int64_t>(_minEnum) + i));
}

int32_t qenUIEnumSpinnerHandler::getEnumForIndex(int32_t index) const {
  if (!_enums || index < 0 || index >= _enums->getCount()) return -1;
  return _enums->get(index);
}

int32_t qenUIEnumSpinnerHandler::getIndexForEnum(int32_t value) const { return _enums ? _enums->find(value) : -1; }

void qenUIEnumSpinnerHandler::setSelection(int32_t value) {
  const int32_t index = getIndexForEnum(value);
  if (index >= 0) setSelectionByIndex(index);
}

void qenUIEnumSpinnerHandler::getEnumKey(igStringRef& key, int32_t index) const {
  const char* name = _metaEnum ? _metaEnum->getEnumName(getEnumForIndex(index)) : nullptr;
  const std::string text = std::string(_keyPrefix.c_str() ? _keyPrefix.c_str() : "") + (name ? name : "");
  key = text.c_str();
}

void qenUIEnumSpinnerHandler::getText(qenStringKeyDesc* description, int32_t index) const {
  if (!description) return;
  igStringRef key;
  getEnumKey(key, index);
  description->setFormat(key.c_str(), true, false);
}

bool qenUIEnumSpinnerHandler::onHoverText() {
  if (!_showTooltip) return false;
  qenUIDefaultHoverText* hover = qenUIHoverText::getDefault();
  if (!hover) return true;
  igStringRef key;
  getEnumKey(key, _selIndex);
  const std::string description = std::string(key.c_str() ? key.c_str() : "") + "_desc";
  hover->clear();
  hover->setField(HOVER_TEXT_TITLE, key.c_str(), true);
  hover->setField(HOVER_TEXT_DESCRIPTION, description.c_str(), true);
  hover->show(_self);
  return true;
}

void qenUIEnumSpinnerHandler::disableAndClear() {
  if (qenUIObject* control = getTextControl()) control->setText("");
  setEnabled(false);
}

}  // namespace Zez::Qen
