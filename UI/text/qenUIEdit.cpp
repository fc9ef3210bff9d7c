#include "UI/text/qenUIEdit.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "BaseKit/text/qenWordFilter.h"
#include "NetBase/logger/Logger.h"
#include "UI/core/UIKeyFlags.h"
#include "UI/core/qenUIConfig.h"
#include "UI/core/qenUIManagerRecords.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/text/qenFont.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace uiEdit {

constexpr uint16_t kBackspace = 8, kTab = 9, kLineFeed = 10, kReturn = 13, kEscape = 27;
constexpr uint16_t kVkEnd = 35, kVkHome = 36, kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40, kVkDelete = 46;
constexpr uint32_t kFirstFunctionKey = 112, kLastFunctionKey = 135;
// A tab chain longer than this is taken for a loop.
constexpr int32_t kMaxTabSteps = 100;

int32_t length16(const uint16_t* text) {
  int32_t n = 0;
  while (text && text[n]) ++n;
  return n;
}

std::vector<uint16_t> unitsOf(const uint16_t* text) { return std::vector<uint16_t>(text, text + length16(text)); }

// A terminated copy for the text setters.
std::vector<uint16_t> terminated(const std::vector<uint16_t>& text) {
  std::vector<uint16_t> out(text);
  out.push_back(0);
  return out;
}

// The UI's colour word (red in the low byte) of a configured colour.
uint32_t colourWord(const igVec4f& colour) { return qenSwapRedBlue(colour.packColor(1)); }

// Overwrites what a buffer held before it is let go, so a password does not linger in freed
// memory (and in crash dumps).
void wipe(std::vector<uint16_t>& units) { std::fill(units.begin(), units.end(), uint16_t{0}); }

template <class Filter>
igSmartPointer<qenUIEditInputHandler> newFilter() {
  igSmartPointer<Filter> made = Filter::_instantiateRef();
  return igSmartPointer<qenUIEditInputHandler>(made.get());
}

void errorBeep() {
  igSmartPointer<qenMsgPlayErrorBeep> beep = qenMsgPlayErrorBeep::_instantiateRef();
  qenSendMessage(igSmartPointer<qenMessage>(beep.get()));
}

}  // namespace uiEdit

IG_IMPLEMENT_CLASS(qenUIEdit, UI, IG_CONCRETE, IG_DEPENDS(qenUIObjectList, qenUIEditInputHandler))
void qenUIEdit::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_canGetFocus", k_canGetFocus).def(true);
  f.redeclare("_hAlign", k_hAlign).def(LEFT);
  f.redeclare("_vAlign", k_vAlign).def(TOP);
  IG_F(caret).construct();
  IG_F(selRects).construct();
  IG_F(caretPos).def(int16_t{0});
  IG_F(caretPhysicalPos);
  IG_F(selStart).def(int16_t{0});
  IG_F(selEnd).def(int16_t{0});
  IG_F(bDragging).def(false);
  IG_F(scrollPos).def(0);
  IG_F(tabNext).def(nullptr);
  IG_F(displayChar).def(uint16_t{0});
  IG_F(displayString);
  IG_F(isPassword).def(false);
  IG_F(inputHandler);
}

// --- life ------------------------------------------------------------------------------------

void qenUIEdit::userInstantiate(bool reset) {
  qenUIText::userInstantiate(reset);
  if (_caret) {
    addChild(_caret.get(), -1);
    _caret->setState(VISIBLE, false);
  }
}

void qenUIEdit::userRelease() {
  wipeSecret();
  _inputHandler = nullptr;
  _displayString = nullptr;
  _tabNext = nullptr;
  _selRects = nullptr;
  _caret = nullptr;
  qenUIText::userRelease();
}

void qenUIEdit::wipeSecret() {
  if (!_isPassword && _displayChar == 0) return;
  for (int32_t i = 0, n = uiEdit::length16(_pText); i < n; ++i) _pText[i] = 0;
  if (_displayString && _displayString->getCount() > 0)
    std::fill(_displayString->getData(), _displayString->getData() + _displayString->getCount(), uint16_t{0});
}

int32_t qenUIEdit::textLength() const { return uiEdit::length16(getText()); }

// --- the text and its mask -------------------------------------------------------------------

void qenUIEdit::setNonlocalizedTextInternal(const uint16_t* text, bool update) {
  if (text == nullptr || text != _pText) {
    // The old secret goes before the new text replaces it; an unchanged text is stored again.
    if (_isPassword && !(text && _pText && uiEdit::unitsOf(text) == uiEdit::unitsOf(_pText))) wipeSecret();
  }
  qenUIText::setNonlocalizedTextInternal(text, update);
  const int32_t length = textLength();
  if (_scrollPos > length) _scrollPos = 0;
  // A selection cannot reach past the text it selects in.
  _selStart = static_cast<int16_t>(std::min<int32_t>(_selStart, length));
  _selEnd = static_cast<int16_t>(std::min<int32_t>(_selEnd, length));
  if (_caretPos > length) {
    _caretPos = static_cast<int16_t>(length);
    updateCaret();
  }
}

const uint16_t* qenUIEdit::getDisplayString() const {
  return _displayString && _displayString->getCount() > 0 ? _displayString->getData() : nullptr;
}

void qenUIEdit::makeDisplayString() {
  if (_displayChar == 0) return;
  if (!_displayString) _displayString = igUnsignedShortList::_instantiateRef();
  const int32_t length = textLength();
  if (_displayString->getCount() > 0)
    std::fill(_displayString->getData(), _displayString->getData() + _displayString->getCount(), uint16_t{0});
  _displayString->setCount(length + 1);
  std::fill(_displayString->getData(), _displayString->getData() + length, _displayChar);
  _displayString->getData()[length] = 0;
}

const uint16_t* qenUIEdit::getAppearanceStr() const {
  if (_displayChar != 0) {
    if (const uint16_t* masked = getDisplayString()) return masked;
  }
  return getText();
}

void qenUIEdit::setIsPassword(bool on) {
  _isPassword = on;
  setDisplayChar(on ? kPasswordChar : 0);
}

void qenUIEdit::setDisplayChar(uint16_t character) {
  if (character == _displayChar) return;
  _displayChar = character;
  if (character == 0) {
    if (_displayString && _displayString->getCount() > 0)
      std::fill(_displayString->getData(), _displayString->getData() + _displayString->getCount(), uint16_t{0});
    _displayString = nullptr;
  } else {
    makeDisplayString();
  }
  updateAppearance(0);
}

// --- filters ---------------------------------------------------------------------------------

bool qenUIEdit::isAllowed(int32_t character) const { return !_inputHandler || _inputHandler->isAllowed(character); }

void qenUIEdit::setInputHandler(qenUIEditInputHandler* handler) { _inputHandler = handler; }
void qenUIEdit::setAllowAny() { _inputHandler = nullptr; }
void qenUIEdit::setAlphaOnly() { _inputHandler = uiEdit::newFilter<qenUIEditInputHandlerAlpha>(); }
void qenUIEdit::setNumericOnly() { _inputHandler = uiEdit::newFilter<qenUIEditInputHandlerNumeric>(); }
void qenUIEdit::setAlphaNumericOnly() { _inputHandler = uiEdit::newFilter<qenUIEditInputHandlerAlphaNumeric>(); }
void qenUIEdit::setCyrillicOnly() { _inputHandler = uiEdit::newFilter<qenUIEditInputHandlerCyrillic>(); }

uint16_t qenUIEdit::getEditKey(EditActions action) {
  switch (action) {
    case EDIT_COPY:
      return 3;
    case EDIT_PASTE:
      return 22;
    case EDIT_CUT:
      return 24;
  }
  return 0;
}

// --- caret and selection ---------------------------------------------------------------------

void qenUIEdit::setCaretPos(int32_t index) {
  const int32_t length = textLength();
  if (index == -1 || index > length) index = length;
  if (index < 0) index = 0;
  _caretPos = static_cast<int16_t>(index);
  updateCaret();
}

void qenUIEdit::selectAll() {
  _selStart = 0;
  if (!isEmpty()) {
    _caretPos = static_cast<int16_t>(textLength());
    _selEnd = _caretPos;
  }
  updateCaret();
}

std::vector<uint16_t> qenUIEdit::getSelectedText(const std::vector<uint16_t>& text) const {
  const size_t from = static_cast<size_t>(std::clamp<int32_t>(std::min(_selStart, _selEnd), 0, int32_t(text.size())));
  const size_t to = static_cast<size_t>(std::clamp<int32_t>(std::max(_selStart, _selEnd), 0, int32_t(text.size())));
  return std::vector<uint16_t>(text.begin() + static_cast<std::ptrdiff_t>(from),
                               text.begin() + static_cast<std::ptrdiff_t>(to));
}

void qenUIEdit::clearOutSel(std::vector<uint16_t>& text) {
  if (_selStart == _selEnd) return;
  const int32_t size = static_cast<int32_t>(text.size());
  const int32_t from = std::clamp<int32_t>(std::min(_selStart, _selEnd), 0, size);
  const int32_t to = std::clamp<int32_t>(std::max(_selStart, _selEnd), 0, size);
  text.erase(text.begin() + from, text.begin() + to);
  _caretPos = _selStart = _selEnd = static_cast<int16_t>(from);
}

void qenUIEdit::collapseSelection() {
  _selStart = _selEnd = _caretPos;
  hideSelRects(0);
}

void qenUIEdit::hideSelRects(int32_t from) {
  if (!_selRects) return;
  for (int32_t i = from; i < _selRects->getCount(); ++i)
    if (qenUIObject* rect = _selRects->get(i)) rect->setState(VISIBLE, false);
}

void qenUIEdit::placeSelRect(int32_t& used, float x, float y, float width, float height, uint32_t colour) {
  if (!_selRects) return;
  qenUIObject* rect = used < _selRects->getCount() ? _selRects->get(used) : nullptr;
  if (!rect) {
    igSmartPointer<qenUIObject> made = igSmartPointer<qenUIObject>::adopt(qenUIObject::_instantiate());
    _selRects->append(made.get());
    addChild(made.get(), -1);
    rect = made.get();
  }
  ++used;
  const auto clampTo = [](float v, int32_t limit) { return std::clamp(v, 0.0f, float(std::max(limit, 0))); };
  rect->setPosition(int32_t(x), int32_t(y));
  rect->resize(int32_t(clampTo(width, getWidth())), int32_t(clampTo(height, getHeight())));
  rect->setColor(colour);
  rect->setState(VISIBLE, true);
}

void qenUIEdit::updateCaret() {
  const igVec2f old = _caretPhysicalPos;
  _caretPhysicalPos = getIndexPos(_caretPos);
  const qenFont* font = getFont();
  const float lineHeight = font ? float(int32_t(font->getHeight())) : 0.0f;
  const float baseLine = font ? float(int32_t(font->getBaseLine())) : 0.0f;
  if (_caret) {
    _caret->resize(2, int32_t(lineHeight));
    _caret->setPosition(int32_t(_caretPhysicalPos.x), int32_t(_caretPhysicalPos.y) - int32_t(baseLine));
    _caret->setColor(getColor());
  }

  int32_t used = 0;
  if (_selStart != _selEnd && font && lineHeight > 0.0f) {
    const qenUIObjectManager* manager = qenUIObjectManager::getInstance();
    const qenUIConfig* config = manager ? manager->getConfig() : nullptr;
    const uint32_t colour = config ? uiEdit::colourWord(config->getTextFieldSelectionColor()) : 0u;
    const igVec2f a = getIndexPos(std::min(_selStart, _selEnd));
    const igVec2f b = getIndexPos(std::max(_selStart, _selEnd));
    if (a.y == b.y) {
      placeSelRect(used, a.x, a.y - baseLine, b.x - a.x, lineHeight, colour);
    } else {
      float lineStart = a.x;
      for (float y = a.y; y < b.y; y += lineHeight) {
        const igVec2f lineEnd = getIndexPos(findClickIndex(getWidth(), int32_t(y)));
        placeSelRect(used, lineStart, y - baseLine, lineEnd.x - lineStart, lineHeight, colour);
        lineStart = 0.0f;
      }
      placeSelRect(used, 0.0f, b.y - baseLine, b.x, lineHeight, colour);
    }
  }
  hideSelRects(used);

  if (isStateOn(FOCUSED)) {
    if (_caret) _caret->setState(VISIBLE, true);
  } else {
    if (_caret) _caret->setState(VISIBLE, false);
    hideSelRects(0);
    _caretPos = _selStart = _selEnd = 0;
    _caretPhysicalPos = {0.0f, 0.0f};
  }
  if (_caretPhysicalPos.x != old.x || _caretPhysicalPos.y != old.y) controlNotification(UI_NOTIFICATION_CARET_MOVED);
}

// --- geometry --------------------------------------------------------------------------------

int32_t qenUIEdit::findClickIndex(int32_t x, int32_t y) const {
  const qenFont* font = getFont();
  if (!font) return _scrollPos;
  const int32_t width = std::max(getWidth() - 2 * _marginHoriz, 0);
  const int32_t height = std::max(getHeight() - 2 * _marginVert, 0);
  const uint16_t* drawn = getAppearanceStr();
  const int32_t length = uiEdit::length16(drawn);
  const uint16_t* from = drawn && _scrollPos <= length ? drawn + _scrollPos : nullptr;
  return _scrollPos +
         font->getNearestChar(from, width, height, _scaleToFit, _multiline, x - _textOffsetX, y - _textOffsetY);
}

igVec2f qenUIEdit::getIndexPosForText(int32_t index, const uint16_t* text) const {
  const qenFont* font = getFont();
  if (text && font && index >= _scrollPos && _scrollPos <= uiEdit::length16(text)) {
    const int32_t width = std::max(getWidth() - 2 * _marginHoriz, 0);
    const int32_t height = std::max(getHeight() - 2 * _marginVert, 0);
    return font->rasterize(nullptr, text + _scrollPos, width, height, !_multiline, _multiline, index - _scrollPos);
  }
  return {0.0f, font ? font->getHeight() : 0.0f};
}

igVec2f qenUIEdit::getIndexPos(int32_t index) const { return getIndexPosForText(index, getAppearanceStr()); }

// --- keys ------------------------------------------------------------------------------------

bool qenUIEdit::wantKey(uint32_t key, bool /*shift*/, bool control, bool alt) const {
  if (key >= uiEdit::kFirstFunctionKey && key <= uiEdit::kLastFunctionKey) return false;
  if (!control && !alt) return true;
  return key == getEditKey(EDIT_COPY) || key == getEditKey(EDIT_PASTE) || key == getEditKey(EDIT_CUT);
}

bool qenUIEdit::onKey(uint32_t key, uint32_t flags) {
  if (!qenUIObject::onKey(key, flags)) return false;
  igSmartPointer<qenUIEdit> hold(this);
  std::vector<uint16_t> text = uiEdit::unitsOf(getText());
  const int32_t count = std::max<int32_t>(1, int32_t(flags & uiKeyFlags::kRepeatMask));
  const bool isVirtual = (flags & uiKeyFlags::kVirtualKey) != 0;
  const bool shift = (flags & uiKeyFlags::kShift) != 0;
  const bool control = (flags & uiKeyFlags::kControl) != 0;
  bool collapse = true;
  const qenFont* font = getFont();
  const int32_t lineHeight = font ? int32_t(font->getHeight()) : 0;
  const int32_t caretX = _caret ? _caret->getX() : 0, caretY = _caret ? _caret->getY() : 0;
  const int32_t caretHalf = _caret ? _caret->getHeight() / 2 : 0;
  const auto moveTo = [&](int32_t index) {
    _caretPos = static_cast<int16_t>(std::clamp<int32_t>(index, 0, int32_t(text.size())));
    if (shift) {
      _selEnd = _caretPos;
      collapse = false;
    }
  };

  if (!isVirtual && key == uiEdit::kBackspace) {
    clearOutSel(text);
    if (!text.empty() && _caretPos > 0) {
      const int32_t n = std::min<int32_t>(count, _caretPos);
      text.erase(text.begin() + (_caretPos - n), text.begin() + _caretPos);
      _caretPos = static_cast<int16_t>(_caretPos - n);
      if (_caretPos <= _scrollPos) _scrollPos = std::max(_caretPos - 1, 0);
    }
  } else if (!isVirtual && key == uiEdit::kTab) {
    doTabNext();
    text = uiEdit::unitsOf(getText());
  } else if (key == uiEdit::kEscape) {
    qenUIObjectManager::setFocus(nullptr, false, true);
  } else if (isVirtual && key == uiEdit::kVkEnd) {
    moveTo(_multiline ? findClickIndex(getWidth() + _textOffsetX, caretY + _textOffsetY + caretHalf)
                      : int32_t(text.size()));
  } else if (isVirtual && key == uiEdit::kVkHome) {
    _scrollPos = 0;
    moveTo(findClickIndex(_textOffsetX, caretY + _textOffsetY + caretHalf));
  } else if (isVirtual && key == uiEdit::kVkLeft) {
    if (_caretPos > 0) {
      _caretPos = static_cast<int16_t>(_caretPos - 1);
      // The moving end follows the caret (one step, as the caret), also after setCaretPos
      // left the selection behind.
      if (shift) {
        _selEnd = _caretPos;
        collapse = false;
      }
      if (_caretPos < _scrollPos) _scrollPos = _caretPos;
    }
  } else if (isVirtual && key == uiEdit::kVkUp) {
    moveTo(findClickIndex(caretX + _textOffsetX, caretY + caretHalf - lineHeight + _textOffsetY));
  } else if (isVirtual && key == uiEdit::kVkRight) {
    if (_caretPos < int32_t(text.size())) {
      _caretPos = static_cast<int16_t>(_caretPos + 1);
      if (shift) {
        _selEnd = _caretPos;
        collapse = false;
      }
    }
  } else if (isVirtual && key == uiEdit::kVkDown) {
    moveTo(findClickIndex(caretX + _textOffsetX, caretY + caretHalf + lineHeight + _textOffsetY));
  } else if (isVirtual && key == uiEdit::kVkDelete) {
    if (_selStart != _selEnd) {
      clearOutSel(text);
    } else {
      const int32_t at = std::clamp<int32_t>(_caretPos, 0, int32_t(text.size()));
      const int32_t n = std::min<int32_t>(count, int32_t(text.size()) - at);
      text.erase(text.begin() + at, text.begin() + at + n);
    }
  } else if (!isVirtual) {
    uint16_t c = static_cast<uint16_t>(key);
    if (_multiline && c == uiEdit::kReturn) c = uiEdit::kLineFeed;
    if (!isStateOn(FOCUSED) || c == uiEdit::kReturn) {
      // Nothing to type into, or a line break a single line cannot hold.
    } else if (c == getEditKey(EDIT_COPY)) {
      if (!_isPassword) {
        std::vector<uint16_t> selected = uiEdit::terminated(getSelectedText(text));
        qenUIClipboard::copyStringToWindowsClipboardW(selected.data());
      }
      collapse = false;
    } else if (c == getEditKey(EDIT_CUT)) {
      if (!_isPassword) {
        std::vector<uint16_t> selected = uiEdit::terminated(getSelectedText(text));
        qenUIClipboard::copyStringToWindowsClipboardW(selected.data());
      }
      clearOutSel(text);
    } else if (c == getEditKey(EDIT_PASTE)) {
      pasteFromClipboard(text);
    } else if (((font && font->isValidChar(c)) || (_multiline && c == uiEdit::kLineFeed)) && !control &&
               int32_t(text.size()) < int32_t(_maxLength) && isAllowed(c)) {
      clearOutSel(text);
      const int32_t at = std::clamp<int32_t>(_caretPos, 0, int32_t(text.size()));
      text.insert(text.begin() + at, static_cast<size_t>(count), c);
      _caretPos = static_cast<int16_t>(std::min<int32_t>(at + count, INT16_MAX));
    }
  }
  if (collapse) collapseSelection();

  if (!_multiline && font) {
    // Scroll until the caret fits the box; the drawn string may be the mask.
    std::vector<uint16_t> drawn = _displayChar != 0 ? std::vector<uint16_t>(text.size(), _displayChar) : text;
    drawn.push_back(0);
    const float limit = float(getWidth() - 2 * _marginHoriz);
    while (_scrollPos < _caretPos && getIndexPosForText(_caretPos, drawn.data()).x > limit) ++_scrollPos;
  }

  const std::vector<uint16_t> before = uiEdit::unitsOf(getText());
  const bool changed = before != text;
  std::vector<uint16_t> stored = uiEdit::terminated(text);
  setNonlocalizedTextInternal(stored.data(), false);
  if (_isPassword) {
    uiEdit::wipe(stored);
    uiEdit::wipe(text);
  }
  // The stored text may be shorter than what was typed (its length limit).
  const int16_t storedLength = static_cast<int16_t>(textLength());
  _caretPos = std::min(_caretPos, storedLength);
  _selStart = std::min(_selStart, storedLength);
  _selEnd = std::min(_selEnd, storedLength);
  updateAppearance(_scrollPos);
  updateCaret();
  if (changed) controlNotification(UI_NOTIFICATION_MODIFIED);
  return !changed;
}

void qenUIEdit::pasteFromClipboard(std::vector<uint16_t>& text) {
  std::vector<uint16_t> pasted = qenUIClipboard::getStringFromWindowsClipboardW();
  size_t n = pasted.size();
  for (size_t i = 0; i < pasted.size(); ++i) {
    const uint16_t c = pasted[i];
    if (!_multiline && (c == uiEdit::kReturn || c == uiEdit::kLineFeed)) {
      n = i;
      break;
    }
    if (!isAllowed(c)) {
      uiEdit::errorBeep();
      return;
    }
  }
  // Only as much as the field still holds once the selection is gone: the rest would be cut
  // from the end of the stored text without a word.
  const int32_t selected = std::abs(_selEnd - _selStart);
  const int32_t room = std::max<int32_t>(int32_t(_maxLength) - (int32_t(text.size()) - selected), 0);
  if (int32_t(n) > room) {
    n = static_cast<size_t>(room);
    uiEdit::errorBeep();
  }
  clearOutSel(text);
  const int32_t at = std::clamp<int32_t>(_caretPos, 0, int32_t(text.size()));
  text.insert(text.begin() + at, pasted.begin(), pasted.begin() + static_cast<std::ptrdiff_t>(n));
  _caretPos = static_cast<int16_t>(std::min<int32_t>(at + int32_t(n), INT16_MAX));
}

// --- mouse and focus -------------------------------------------------------------------------

bool qenUIEdit::onLButtonDown(int32_t x, int32_t y) {
  qenUIText::onLButtonDown(x, y);
  _caretPos = _selStart = _selEnd = static_cast<int16_t>(findClickIndex(x, y));
  updateCaret();
  return false;
}

bool qenUIEdit::onSetFocus() {
  setState(FOCUSED, true);
  updateCaret();
  if (_caret) _caret->animate("CURSOR_BLINK", true, false);
  return true;
}

bool qenUIEdit::onLoseFocus() {
  setState(FOCUSED, false);
  updateCaret();
  if (_caret) _caret->stopAnimation();
  return true;
}

bool qenUIEdit::onCheckDrag(int32_t /*x*/, int32_t /*y*/) {
  qenUIObjectManager* manager = qenUIObjectManager::getInstance();
  if (!manager || !manager->checkAndStartUIDrag(this, -1)) return true;
  collapseSelection();
  _bDragging = true;
  return false;
}

bool qenUIEdit::onMouseMove(int32_t x, int32_t y) {
  if (_bDragging) {
    _caretPos = _selEnd = static_cast<int16_t>(findClickIndex(x, y));
    updateCaret();
  }
  return false;
}

bool qenUIEdit::onEndDrag(int32_t x, int32_t y) {
  _caretPos = _selEnd = static_cast<int16_t>(findClickIndex(x, y));
  hideSelRects(0);
  if (qenUIObjectManager* manager = qenUIObjectManager::getInstance()) manager->endUIDrag();
  _bDragging = false;
  updateCaret();
  return false;
}

// --- tab order and profanity -----------------------------------------------------------------

qenUIObject* qenUIEdit::findTabNextObject() {
  const char* name = _tabNext.c_str();
  if (!name || !*name) return nullptr;
  qenUIObject* owner = this;
  while (owner && !owner->getHandler()) owner = owner->getParent();
  qenUIObject* found = owner ? owner->findAnyChild(name, true) : nullptr;
  if (!found) {
    qenUIObject* dialog = getParentDialog();
    if (dialog && dialog != owner) found = dialog->findAnyChild(name, true);
  }
  if (!found)
    NETBASE_LOG(LogSevAssert, Log::UI, "findTabNextObject: UI object %s cannot find next tab %s", getName(), name);
  return found;
}

void qenUIEdit::doTabNext() {
  igSmartPointer<qenUIEdit> current(this);
  for (int32_t step = 0; step < uiEdit::kMaxTabSteps; ++step) {
    qenUIObject* next = current->findTabNextObject();
    if (!next || next == this) return;
    if (next->getCanGetFocus() && next->getState(VISIBLE)) {
      qenUIObjectManager::setFocus(next, false, false);
      if (auto* edit = qenUIEdit::dynamicCast(next); edit && !edit->getMultiline()) edit->selectAll();
      return;
    }
    current = qenUIEdit::dynamicCast(next);
    if (!current) return;
  }
  NETBASE_LOG(LogSevAssert, Log::UI, "doTabNext: UI object %s next tab %s encountered infinite loop", getName(),
              _tabNext.c_str());
}

bool qenUIEdit::filterProfanity() {
  igSmartPointer<igUnsignedShortList> filtered;
  bool changed = false;
  if (qenProfanityFilter* latin = qenProfanityFilter::getProfanityFilterNonConst())
    changed = latin->substitute(getText(), &filtered);
  if (qenProfanityFilterCyrillic* cyrillic = qenProfanityFilterCyrillic::getProfanityFilterNonConst()) {
    std::vector<uint16_t> source =
        filtered ? std::vector<uint16_t>(filtered->getData(), filtered->getData() + filtered->getCount())
                 : uiEdit::unitsOf(getText());
    source.push_back(0);
    igSmartPointer<igUnsignedShortList> second;
    if (cyrillic->substitute(source.data(), &second)) {
      changed = true;
      filtered = second;
    }
  }
  if (!changed || !filtered) return false;
  std::vector<uint16_t> text(filtered->getData(), filtered->getData() + filtered->getCount());
  text.push_back(0);
  setNonlocalizedText(text.data());
  if (qenUIObjectManager::getFocus() == this) qenUIObjectManager::findAnotherFocus();
  return true;
}

// --- input filters ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenUIEditInputHandler, UI, IG_ABSTRACT)
IG_NO_FIELDS(qenUIEditInputHandler)

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerAlpha, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerAlpha)
bool qenUIEditInputHandlerAlpha::isAllowed(int32_t character) const {
  return std::iswalpha(static_cast<wint_t>(character)) != 0;
}

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerAlphaNumeric, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerAlphaNumeric)
bool qenUIEditInputHandlerAlphaNumeric::isAllowed(int32_t character) const {
  return std::iswalnum(static_cast<wint_t>(character)) != 0;
}

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerCyrillic, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerCyrillic)
bool qenUIEditInputHandlerCyrillic::isAllowed(int32_t character) const {
  switch (character) {
    case 0x0404:
    case 0x0405:
    case 0x0406:
    case 0x0454:
    case 0x0456:
    case 0x0457:
      return false;
    case 0x0490:
    case 0x0491:
      return true;
    default:
      return character >= 0x0401 && character <= 0x045F;
  }
}

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerNumeric, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerNumeric)
bool qenUIEditInputHandlerNumeric::isAllowed(int32_t character) const { return character >= '0' && character <= '9'; }

}  // namespace Zez::Qen
