#pragma once
// Edit fields with their input filters: a text node with a caret, a selection, keyboard and
// mouse editing, the clipboard, a mask for passwords and a tab order between fields.
#include <cstdint>
#include <vector>

#include "UI/text/qenUIText.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenUIEditInputHandler;

QEN_ENUM(EditActions, EDIT_COPY = 0, EDIT_PASTE = 1, EDIT_CUT = 2)

// A single- or multi-line text entry. Characters are UTF-16 code units; the caret and the
// selection are indexes into the text. While it holds the focus the UI manager gives it keys.
class qenUIEdit : public qenUIText {
  IG_DECLARE_CLASS(qenUIEdit, qenUIText)

 public:
  IG_FIELD_REDECLARE(bool, canGetFocus);
  IG_FIELD_REDECLARE(HORIZALIGN, hAlign);
  IG_FIELD_REDECLARE(VERTALIGN, vAlign);
  IG_FIELD(igSmartPointer<qenUIObject>, caret);
  IG_FIELD(igSmartPointer<qenUIObjectList>, selRects);
  IG_FIELD(int16_t, caretPos);
  IG_FIELD(igVec2f, caretPhysicalPos);
  IG_FIELD(int16_t, selStart);
  IG_FIELD(int16_t, selEnd);
  IG_FIELD(bool, bDragging);
  IG_FIELD(int32_t, scrollPos);
  IG_FIELD(igStringRef, tabNext);
  IG_FIELD(uint16_t, displayChar);
  IG_FIELD(igSmartPointer<igUnsignedShortList>, displayString);
  IG_FIELD(bool, isPassword);
  IG_FIELD(igSmartPointer<qenUIEditInputHandler>, inputHandler);

  // The mask of a password field.
  static constexpr uint16_t kPasswordChar = 149;

  IG_GET(caretPos, CaretPos)
  IG_GET(caretPhysicalPos, CaretPhysicalPos)
  IG_GET(selStart, SelStart)
  IG_GET(selEnd, SelEnd)
  IG_GET(scrollPos, ScrollPos)
  IG_GET(isPassword, IsPassword)
  IG_GET(bDragging, Dragging)
  IG_GETSET(tabNext, TabNext)
  qenUIObject* getCaret() const { return _caret.get(); }
  qenUIObjectList* getSelRects() const { return _selRects.get(); }
  qenUIEditInputHandler* getInputHandler() const { return _inputHandler.get(); }

  // --- overrides of the text node -------------------------------------------------------------
  void userInstantiate(bool reset) override;
  void userRelease() override;
  // Keys first go to the handler; then editing. False (consumed) when the text changed.
  bool onKey(uint32_t key, uint32_t flags) override;
  bool wantKeyboardInput() const override { return true; }
  // Not the function keys; with Control or Alt only copy, paste and cut.
  bool wantKey(uint32_t key, bool shift, bool control, bool alt) const override;
  bool onLButtonDown(int32_t x, int32_t y) override;
  bool onSetFocus() override;
  bool onLoseFocus() override;
  bool onCheckDrag(int32_t x, int32_t y) override;
  bool onEndDrag(int32_t x, int32_t y) override;
  bool onMouseMove(int32_t x, int32_t y) override;
  // Enter is left to the edit's own key handling.
  bool onEnterChar() override { return true; }
  uint16_t getDisplayChar() const override { return _displayChar; }
  void setNonlocalizedTextInternal(const uint16_t* text, bool update) override;
  const uint16_t* getDisplayString() const override;
  void makeDisplayString() override;
  // What is drawn and hit-tested: the mask when one is set, else the text.
  const uint16_t* getAppearanceStr() const override;

  // --- own operations -------------------------------------------------------------------------
  virtual bool isAllowed(int32_t character) const;
  virtual void doTabNext();
  virtual qenUIObject* findTabNextObject();

  // -1 puts the caret at the end; other values are clamped into the text.
  void setCaretPos(int32_t index);
  void selectAll();
  std::vector<uint16_t> getSelectedText(const std::vector<uint16_t>& text) const;
  // Erases the selection from `text` and collapses it at its lower end.
  void clearOutSel(std::vector<uint16_t>& text);
  void setInputHandler(qenUIEditInputHandler* handler);
  void setAllowAny();
  void setAlphaOnly();
  void setNumericOnly();
  void setAlphaNumericOnly();
  void setCyrillicOnly();
  void setIsPassword(bool on);
  void setDisplayChar(uint16_t character);
  // The text index nearest to a point of the edit.
  int32_t findClickIndex(int32_t x, int32_t y) const;
  // The caret's place (at the baseline) for an index of the drawn string or of `text`.
  igVec2f getIndexPos(int32_t index) const;
  igVec2f getIndexPosForText(int32_t index, const uint16_t* text) const;
  void updateCaret();
  // Inserts the clipboard's text at the caret, replacing the selection.
  void pasteFromClipboard(std::vector<uint16_t>& text);
  // True when the profanity filters changed the text.
  bool filterProfanity();
  static uint16_t getEditKey(EditActions action);

 private:
  void collapseSelection();
  void hideSelRects(int32_t from);
  // Places the next selection rectangle (taken from, or added to, _selRects).
  void placeSelRect(int32_t& used, float x, float y, float width, float height, uint32_t colour);
  // Overwrites a password's text and its masked copy before they are let go.
  void wipeSecret();
  int32_t textLength() const;
};

// A per-character filter of an edit.
class qenUIEditInputHandler : public igObject {
  IG_DECLARE_CLASS(qenUIEditInputHandler, igObject)

 public:
  virtual bool isAllowed(int32_t character) const = 0;
};

// Letters, by the platform's wide classification (it needs a UTF-8 character locale).
class qenUIEditInputHandlerAlpha : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerAlpha, qenUIEditInputHandler)

 public:
  bool isAllowed(int32_t character) const override;
};

// Letters and digits, by the platform's wide classification.
class qenUIEditInputHandlerAlphaNumeric : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerAlphaNumeric, qenUIEditInputHandler)

 public:
  bool isAllowed(int32_t character) const override;
};

// Cyrillic letters: U+0401 to U+045F but six Ukrainian and Macedonian ones, and the ghe with
// upturn; nothing else, not even a space or a digit.
class qenUIEditInputHandlerCyrillic : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerCyrillic, qenUIEditInputHandler)

 public:
  bool isAllowed(int32_t character) const override;
};

// The digits 0 to 9.
class qenUIEditInputHandlerNumeric : public qenUIEditInputHandler {
  IG_DECLARE_CLASS(qenUIEditInputHandlerNumeric, qenUIEditInputHandler)

 public:
  bool isAllowed(int32_t character) const override;
};

}  // namespace Zez::Qen
