#pragma once
// Static text on a node of the UI tree.
#include <cstdarg>
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "platform/engine/core/igStringRef.h"
#include "UI/tree/qenUIObject.h"

namespace Zez::Qen {

class qenDXTextAttr;
class qenFont;
class qenStringKeyDesc;

QEN_ENUM(HORIZALIGN, LEFT = 0, RIGHT = 1, HMIDDLE = 2)
QEN_ENUM(VERTALIGN, TOP = 0, BOTTOM = 1, VMIDDLE = 2)

// Text drawn with a bitmap font into its appearance's triangles: margins, alignment, optional
// wrapping, optional sizing of the node to its text, a length limit and colours for the enabled
// and disabled states. The text is an owned UTF-16 buffer.
class qenUIText : public qenUIObject {
  IG_DECLARE_CLASS(qenUIText, qenUIObject)

 public:
  IG_FIELD(bool, multiline);
  IG_FIELD(HORIZALIGN, hAlign);
  IG_FIELD(VERTALIGN, vAlign);
  IG_FIELD(igSmartPointer<qenFont>, font);
  IG_FIELD(bool, scaleToFit);
  IG_FIELD(int32_t, marginHoriz);
  IG_FIELD(int32_t, marginVert);
  IG_FIELD_RAW(uint16_t*, pText);  // owned; copies of the node copy it
  IG_FIELD(uint16_t, maxLength);
  // Computed placement of the text within the node.
  IG_FIELD(int32_t, textOffsetX);
  IG_FIELD(int32_t, textOffsetY);
  IG_FIELD(int32_t, textWidth);
  IG_FIELD(int32_t, textHeight);
  IG_FIELD(uint32_t, enabledStateColor);
  IG_FIELD(uint32_t, disabledStateColor);

  // The bitmap font every text falls back to.
  static constexpr const char* kDefaultFont = "arial12";

  IG_GETSET(hAlign, HAlign)
  IG_GETSET(vAlign, VAlign)
  IG_GETSET(marginHoriz, MarginHoriz)
  IG_GETSET(marginVert, MarginVert)
  IG_GETSET(maxLength, MaxLength)
  IG_GETSET(multiline, Multiline)
  IG_GETSET(scaleToFit, ScaleToFit)
  IG_GETSET(enabledStateColor, EnabledStateColor)
  IG_GETSET(disabledStateColor, DisabledStateColor)
  IG_GET(textOffsetX, TextOffsetX)
  IG_GET(textOffsetY, TextOffsetY)
  IG_GET(textWidth, TextWidth)
  IG_GET(textHeight, TextHeight)
  qenFont* getFont() const { return _font.get(); }

  // --- overrides of the node ------------------------------------------------------------------
  void userInstantiate(bool reset) override;
  void userRelease() override;
  void userCopyFrom(const igObject* source, igCopyMap* map) override;
  igVec3f getObjectCenter() const override;
  void onStateChanged(STATE state, bool on) override;
  void resize(int32_t width, int32_t height) override;
  void setPosition(int32_t x, int32_t y) override;
  // The string-table text of the key; an unknown key changes nothing.
  void setText(const char* stringKey) override;
  void setNonlocalizedText(const uint16_t* text) override;
  // Appended as it is: no length limit, no backslash-n conversion.
  void appendText(const uint16_t* text) override;
  void appendStringTableText(const char* stringKey) override;
  const uint16_t* getText() const override;
  // A translation by the node's position (the drawing is moved further by the text offset).
  igMatrix44f getTransform() const override;

  // --- own operations (the edit control overrides the last five) ------------------------------
  virtual uint16_t getDisplayChar() const { return 0; }
  virtual void updateAppearance(int32_t start);
  virtual void setPosition(int32_t x, int32_t y, int32_t textWidth, int32_t textHeight);
  // Stores at most _maxLength characters, backslash-n as a line feed; null empties the text.
  virtual void setNonlocalizedTextInternal(const uint16_t* text, bool update);
  virtual const uint16_t* getDisplayString() const { return nullptr; }
  virtual void makeDisplayString() {}
  virtual const uint16_t* getAppearanceStr() const { return getText(); }

  // At most 1024 characters of printf formatting.
  void setFormattedText(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // At most 2047 characters of wide formatting, where %s and %c take wide text and a wide
  // character and %S and %C narrow (UTF-8) ones; %n writes nothing.
  void setFormattedText(const uint16_t* format, ...);
  // The bitmap font of that name; an unknown name is logged and leaves no font.
  void setFont(const char* name);
  void setFontObject(qenFont* font);
  // For texts sized to their text: one line up to maxWidth, wrapped beyond it, at least minWidth.
  void setTextAndWidth(qenStringKeyDesc* desc, int32_t maxWidth, int32_t minWidth);
  void rebuildAppearance() { updateAppearance(0); }
  // Runs of characters other than the space.
  int32_t getWordCount() const;
  int32_t convertInt() const;
  int64_t convertLong() const;
  bool isEmpty() const { return !_pText || _pText[0] == 0; }

 private:
  // The box inside the margins (never negative).
  int32_t availableWidth() const;
  int32_t availableHeight() const;
};

// Text drawn with a TrueType font through a text draw attribute instead of glyph triangles; it
// can shrink its font size until the text fits its width.
class qenUITrueTypeText : public qenUIText {
  IG_DECLARE_CLASS(qenUITrueTypeText, qenUIText)

 public:
  IG_FIELD(igStringRef, fontFace);
  IG_FIELD(int32_t, fontSize);
  IG_FIELD(bool, bold);
  IG_FIELD(bool, italic);
  IG_FIELD(bool, underline);  // kept only
  IG_FIELD(bool, sizeTextToFit);

  IG_GETSET(fontFace, FontFace)
  IG_GETSET(fontSize, FontSize)
  IG_GETSET(bold, Bold)
  IG_GETSET(italic, Italic)
  IG_GETSET(underline, Underline)
  IG_GETSET(sizeTextToFit, SizeTextToFit)

  // The drawing attribute of the last layout, or null.
  qenDXTextAttr* getTextAttr() const;

  using qenUIText::setPosition;
  // The available box is the text block.
  void setPosition(int32_t x, int32_t y) override;
  // The appearance's colour, and the same colour with red and blue exchanged for the text.
  void setColor(uint32_t colour) override;
  void updateAppearance(int32_t start) override;
  // Face, size and style of the font alias of that key (an unknown key keeps them), then a
  // layout.
  virtual void setFont(const char* aliasKey);
};

// Formats into at most capacity - 1 units of out (terminated) with the wide formatting rules of
// qenUIText::setFormattedText; the units written.
int32_t qenFormatWide(uint16_t* out, int32_t capacity, const uint16_t* format, va_list args);

// A UI colour word (red in the low byte) as a device colour word (blue in the low byte).
uint32_t qenSwapRedBlue(uint32_t colour);

}  // namespace Zez::Qen
