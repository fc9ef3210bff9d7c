// The UI object's input, notifications and hover texts.
#include <cstring>
#include <vector>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "UI/core/UIKeyFlags.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/tree/qenUIHoverText.h"
#include "UI/tree/qenUIObject.h"

namespace Zez::Qen {

namespace uiObjectInput {

constexpr uint32_t kVirtualKeyBit = uiKeyFlags::kVirtualKey;
constexpr uint32_t kAltBit = uiKeyFlags::kAlt;
constexpr uint32_t kEnter = 13;

size_t length16(const uint16_t* text) {
  size_t n = 0;
  while (text && text[n]) ++n;
  return n;
}

// A new owned copy of the text with `suffix` after it; null for an empty result.
uint16_t* copy16(const uint16_t* text, const uint16_t* suffix = nullptr) {
  const size_t a = length16(text), b = length16(suffix);
  if (a + b == 0 && !text) return nullptr;
  auto* out = new uint16_t[a + b + 1];
  if (a) std::memcpy(out, text, a * sizeof(uint16_t));
  if (b) std::memcpy(out + a, suffix, b * sizeof(uint16_t));
  out[a + b] = 0;
  return out;
}

bool equal16(const uint16_t* a, const uint16_t* b) {
  const size_t n = length16(a);
  return n == length16(b) && (n == 0 || std::memcmp(a, b, n * sizeof(uint16_t)) == 0);
}

}  // namespace uiObjectInput

void qenUIObject::dropHoverText() {
  delete[] _hoverText;
  _hoverText = nullptr;
}

void qenUIObject::dropVerboseHoverText() {
  delete[] _verboseHoverText;
  _verboseHoverText = nullptr;
}

void qenUIObject::userCopyFrom(const igObject* source, igCopyMap* map) {
  igObject::userCopyFrom(source, map);
  // The field copy shared the source's texts; a copy owns texts of its own.
  _hoverText = uiObjectInput::copy16(_hoverText);
  _verboseHoverText = uiObjectInput::copy16(_verboseHoverText);
  if (const auto* from = qenUIObject::dynamicCast(source)) _hoverTextBase = from->_hoverTextBase;
}

const uint16_t* qenUIObject::getText() const {
  static const uint16_t empty[1] = {0};
  return empty;
}

// --- notifications -----------------------------------------------------------------------------

bool qenUIObject::childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type) {
  igSmartPointer<qenUIObject> hold(this);
  if (_handler && _handler->controlNotification(this, source, type)) return true;
  if (!_childNotificationPassthrough || !_parent) return false;
  return _parent->childControlNotification(source, type);
}

bool qenUIObject::notifySimpleEvent(const char* eventName) {
  if (!getState(VISIBLE)) return true;
  igSmartPointer<qenUIObject> hold(this);
  if (_handler && _handler->notifySimpleEvent(eventName, this)) return false;
  for (int32_t i = getChildCount() - 1; i >= 0; --i)
    if (qenUIObject* child = getChild(i); child && !child->notifySimpleEvent(eventName)) return false;
  return true;
}

bool qenUIObject::notifyMessage(qenMessage* message) {
  igSmartPointer<qenUIObject> hold(this);
  if (_handler && !_handler->notifyMessage(message, this)) return false;
  for (int32_t i = getChildCount() - 1; i >= 0; --i)
    if (qenUIObject* child = getChild(i); child && !child->notifyMessage(message)) return false;
  return true;
}

// --- input -------------------------------------------------------------------------------------

bool qenUIObject::onKey(uint32_t key, uint32_t flags) {
  if (_handler && !_handler->onKey(key, flags)) return false;
  if (_hoverText && _verboseHoverText && (flags & uiObjectInput::kAltBit)) {
    if (qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
        tooltip && tooltip->handleAltKey(_hoverText, _verboseHoverText)) {
      tooltip->show(this);
      return false;
    }
  }
  if (!(flags & (uiObjectInput::kVirtualKeyBit | uiObjectInput::kAltBit)) && key == uiObjectInput::kEnter)
    return onEnterChar();
  return true;
}

bool qenUIObject::onLButtonDown(int32_t /*x*/, int32_t /*y*/) {
  if (controlNotification(UI_NOTIFICATION_LBUTTON_DOWN)) return false;
  qenUIObjectManager::setFocus(this, false, true);
  return !_canGetFocus;
}

bool qenUIObject::onRButtonDown(int32_t /*x*/, int32_t /*y*/) {
  if (controlNotification(UI_NOTIFICATION_RBUTTON_DOWN)) return false;
  if (!_canGetFocus) return true;
  qenUIObjectManager::setFocus(this, false, false);
  return false;
}

bool qenUIObject::onLButtonDblClk(int32_t /*x*/, int32_t /*y*/) {
  return !controlNotification(UI_NOTIFICATION_DBL_CLICK);
}

bool qenUIObject::onXButton1Down(int32_t /*x*/, int32_t /*y*/) {
  return !controlNotification(UI_NOTIFICATION_XBUTTON1_DOWN);
}

bool qenUIObject::onXButton2Down(int32_t /*x*/, int32_t /*y*/) {
  return !controlNotification(UI_NOTIFICATION_XBUTTON2_DOWN);
}

bool qenUIObject::onLostFocus() { return !controlNotification(UI_NOTIFICATION_LOST_FOCUS); }

bool qenUIObject::onCheckDrag(int32_t /*x*/, int32_t /*y*/) {
  if (!getDragable()) return true;
  controlNotification(UI_NOTIFICATION_DRAG_CHECK);
  return false;
}

bool qenUIObject::onDragEnter(int32_t /*x*/, int32_t /*y*/) {
  return !_dropTarget || !controlNotification(UI_NOTIFICATION_DRAG_ENTER);
}

bool qenUIObject::onDragLeave(int32_t /*x*/, int32_t /*y*/) {
  return !_dropTarget || !controlNotification(UI_NOTIFICATION_DRAG_LEAVE);
}

bool qenUIObject::onDrop(qenUIDragItem* dragItem, qenUIObject* target) {
  igSmartPointer<qenUIObject> hold(this);
  qenUIObject* effective = target;
  if (target && target != this && !target->_dropTarget && _dropTarget) effective = this;
  if (_handler && _handler->dropNotification(this, effective, dragItem)) return false;
  if (isDialog()) return true;
  return _parent ? _parent->onDrop(dragItem, effective) : true;
}

bool qenUIObject::onMouseWheel(int32_t delta, int32_t /*y*/) {
  return !controlNotification(delta < 1 ? UI_NOTIFICATION_MOUSEWHEEL_DOWN : UI_NOTIFICATION_MOUSEWHEEL_UP);
}

bool qenUIObject::onEnterChar() { return !controlNotification(UI_NOTIFICATION_CONFIRM); }

// --- hover texts -------------------------------------------------------------------------------

void qenUIObject::setHoverText(const qenStringKeyDesc* desc) {
  dropHoverText();
  _hoverTextBase.clear();
  if (desc && desc->getFormat() && *desc->getFormat()) _hoverText = uiObjectInput::copy16(desc->evalW());
}

void qenUIObject::setHoverText(const char* stringKey) {
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::create(stringKey, true, false);
  setHoverText(desc.get());
}

void qenUIObject::setHoverTextMB(const char* text) {
  dropHoverText();
  _hoverTextBase.clear();
  if (text && *text) _hoverText = uiObjectInput::copy16(qenMBCSToUnicode(text));
}

void qenUIObject::suppressHoverText() {
  dropHoverText();
  _hoverTextBase.clear();
  static const uint16_t empty[1] = {0};
  _hoverText = uiObjectInput::copy16(empty);
}

void qenUIObject::setVerboseHoverText(const char* stringKey) {
  delete[] _verboseHoverText;
  _verboseHoverText = nullptr;
  const uint16_t* verbose = stringKey ? qenStringKeyManager::getString(stringKey) : nullptr;
  if (verbose && *verbose) _verboseHoverText = uiObjectInput::copy16(verbose);
  if (!_hoverText) return;
  // The suffix goes after the base text once, however often this runs.
  if (_hoverTextBase.empty()) _hoverTextBase.assign(_hoverText, _hoverText + uiObjectInput::length16(_hoverText));
  std::vector<uint16_t> base(_hoverTextBase);
  base.push_back(0);
  const uint16_t* tooltips = qenStringKeyManager::getString("UI_TOOLTIPS");
  std::vector<uint16_t> suffix;
  if (tooltips) suffix.assign(tooltips, tooltips + uiObjectInput::length16(tooltips));
  suffix.push_back(0);
  delete[] _hoverText;
  _hoverText = uiObjectInput::copy16(base.data(), suffix.data());
}

bool qenUIObject::showDefaultHoverText() {
  if (!_hoverText || !*_hoverText) return false;
  qenUIDefaultHoverText* tooltip = qenUIHoverText::getDefault();
  if (!tooltip) return false;
  tooltip->set(_hoverText);
  tooltip->show(this);
  return true;
}

bool qenUIObject::onMouseHover(int32_t x, int32_t y) {
  if (controlNotification(UI_NOTIFICATION_HOVER)) return false;
  if (_handler && !_handler->onMouseHover(x, y)) return false;
  return !showDefaultHoverText();
}

bool qenUIObject::onMouseLeave(int32_t /*x*/, int32_t /*y*/) {
  if (_hoverText) qenUIHoverText::hideAll();
  if (_verboseHoverText) qenUIHoverText::hideAll();
  return true;
}

void qenUIObject::setTextDesc(const qenStringKeyDesc* desc) {
  if (desc) setNonlocalizedText(desc->evalW());
}

}  // namespace Zez::Qen
