#include "UI/text/qenUIText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "NetBase/logger/Logger.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenFont.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/fonts/ID3DXFont.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(HORIZALIGN)
QEN_ENUM_DEFINE_META(VERTALIGN)

IG_IMPLEMENT_CLASS(qenUIText, UI, IG_CONCRETE, IG_DEPENDS(qenFont))
void qenUIText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(multiline).def(false);
  IG_F(hAlign).def(HMIDDLE);
  IG_F(vAlign).def(VMIDDLE);
  IG_F(font);
  IG_F(scaleToFit).def(false);
  IG_F(marginHoriz).def(3);
  IG_F(marginVert).def(3);
  IG_F(pText);
  IG_F(maxLength).def(static_cast<uint16_t>(10922));
  IG_F(textOffsetX).def(0);
  IG_F(textOffsetY).def(0);
  IG_F(textWidth).def(0);
  IG_F(textHeight).def(0);
  IG_F(enabledStateColor).def(0u);
  IG_F(disabledStateColor).def(0u);
}

namespace uiText {

// A copy of the text in a new buffer (null for null).
uint16_t* copyText(const uint16_t* text) {
  if (!text) return nullptr;
  const int32_t n = qenWideLength(text);
  auto* copy = new uint16_t[size_t(n) + 1];
  std::copy(text, text + n + 1, copy);
  return copy;
}

bool sameText(const uint16_t* a, const uint16_t* b) {
  if (!a || !b) return a == b;
  for (; *a && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

// The string-table text of a key, copied out of the shared buffer; empty when the key is unknown.
std::vector<uint16_t> keyText(const char* key) {
  if (!key) return {};
  if (qenStringKeyManager::getInstance() && !qenStringKeyDesc::keyExists(key)) return {};
  const uint16_t* text = qenStringKeyDesc::evalKeyW(key);
  if (!text) return {};
  return std::vector<uint16_t>(text, text + qenWideLength(text) + 1);
}

// The decimal number at the start of the text (after blanks), 0 without one.
int64_t leadingNumber(const uint16_t* text) {
  if (!text) return 0;
  std::string digits;
  const uint16_t* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '-' || *p == '+') digits += char(*p++);
  while (*p >= '0' && *p <= '9') digits += char(*p++);
  return std::strtoll(digits.c_str(), nullptr, 10);
}

}  // namespace uiText

int32_t qenUIText::availableWidth() const { return std::max(getWidth() - 2 * _marginHoriz, 0); }
int32_t qenUIText::availableHeight() const { return std::max(getHeight() - 2 * _marginVert, 0); }

void qenUIText::userInstantiate(bool reset) {
  qenUIObject::userInstantiate(reset);
  _pText = nullptr;
  if (_appearance) _appearance->setCanBeShared(false);
}

void qenUIText::userRelease() {
  delete[] _pText;
  _pText = nullptr;
  qenUIObject::userRelease();
}

void qenUIText::userCopyFrom(const igObject* source, igCopyMap* map) {
  qenUIObject::userCopyFrom(source, map);
  // The field copy shared the source's buffer; a copy owns a buffer of its own.
  _pText = uiText::copyText(_pText);
}

const uint16_t* qenUIText::getText() const { return _pText; }

igVec3f qenUIText::getObjectCenter() const {
  return {float(_textOffsetX + _textWidth / 2), float(_textOffsetY + _textHeight / 2), 0.0f};
}

igMatrix44f qenUIText::getTransform() const {
  igMatrix44f m = igMatrix44f::identity();
  m.setTranslation({_position.x, _position.y, 0.0f});
  return m;
}

void qenUIText::onStateChanged(STATE state, bool on) {
  qenUIObject::onStateChanged(state, on);
  if (state == ENABLED) updateAppearance(0);
}

void qenUIText::resize(int32_t width, int32_t height) {
  qenUIObject::resize(width, height);
  updateAppearance(0);
}

void qenUIText::setText(const char* stringKey) {
  const std::vector<uint16_t> text = uiText::keyText(stringKey);
  if (!text.empty()) setNonlocalizedText(text.data());
}

void qenUIText::appendStringTableText(const char* stringKey) {
  const std::vector<uint16_t> text = uiText::keyText(stringKey);
  if (!text.empty()) appendText(text.data());
}

void qenUIText::setNonlocalizedText(const uint16_t* text) { setNonlocalizedTextInternal(text, true); }

void qenUIText::setNonlocalizedTextInternal(const uint16_t* text, bool update) {
  if (uiText::sameText(text, _pText)) return;
  if (text) {
    const int32_t length = qenWideLength(text);
    const int32_t limit = std::min<int32_t>(length, _maxLength);
    auto* stored = new uint16_t[size_t(limit) + 1];
    int32_t n = 0;
    for (const uint16_t* p = text; *p && n < limit; ++p) {
      if (p[0] == '\\' && p[1] == 'n') {
        stored[n++] = '\n';
        ++p;
      } else {
        stored[n++] = *p;
      }
    }
    stored[n] = 0;
    delete[] _pText;
    _pText = stored;
  } else {
    _pText[0] = 0;
  }
  makeDisplayString();
  if (update) updateAppearance(0);
}

void qenUIText::appendText(const uint16_t* text) {
  if (!text) return;
  const int32_t had = qenWideLength(_pText), adding = qenWideLength(text);
  auto* joined = new uint16_t[size_t(had) + size_t(adding) + 1];
  if (_pText) std::copy(_pText, _pText + had, joined);
  std::copy(text, text + adding + 1, joined + had);
  delete[] _pText;
  _pText = joined;
  makeDisplayString();
  updateAppearance(0);
}

void qenUIText::setFormattedText(const char* format, ...) {
  char buffer[1025] = "";
  if (format) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
  }
  const uint16_t* wide = qenMBCSToUnicode(buffer);
  const std::vector<uint16_t> text(wide, wide + qenWideLength(wide) + 1);
  setNonlocalizedText(text.data());
}

namespace uiText {

// Output of the wide formatter, cut at its capacity.
struct WideOut {
  uint16_t* out;
  int32_t capacity;
  int32_t n = 0;
  void put(uint16_t c) {
    if (n + 1 < capacity) out[n++] = c;
  }
  void putNarrow(const char* text) {
    const uint16_t* wide = qenMBCSToUnicode(text);
    for (const uint16_t* p = wide; p && *p; ++p) put(*p);
  }
  // Text padded to the width (spaces; on the right with '-') and cut at the precision.
  void putPadded(const uint16_t* text, int32_t width, int32_t precision, bool left) {
    int32_t length = 0;
    if (text)
      while (text[length] && (precision < 0 || length < precision)) ++length;
    if (!left)
      for (int32_t i = length; i < width; ++i) put(' ');
    for (int32_t i = 0; i < length; ++i) put(text[i]);
    if (left)
      for (int32_t i = length; i < width; ++i) put(' ');
  }
};

}  // namespace uiText

int32_t qenFormatWide(uint16_t* out, int32_t capacity, const uint16_t* format, va_list args) {
  if (!out || capacity <= 0) return 0;
  uiText::WideOut w{out, capacity};
  for (const uint16_t* p = format; p && *p; ++p) {
    if (*p != '%') {
      w.put(*p);
      continue;
    }
    // A conversion: flags, width, precision, length, kind; its narrow spelling for numbers.
    std::string conversion = "%";
    const uint16_t* q = p + 1;
    bool left = false;
    while (*q == '-' || *q == '+' || *q == ' ' || *q == '#' || *q == '0') {
      left |= *q == '-';
      conversion += char(*q++);
    }
    int32_t width = 0, precision = -1;
    if (*q == '*') {
      width = va_arg(args, int);
      if (width < 0) {
        left = true;
        width = -width;
        conversion += '-';
      }
      width = std::min(width, capacity);
      conversion += std::to_string(width);
      ++q;
    } else {
      while (*q >= '0' && *q <= '9') {
        if (width < 100000) width = width * 10 + (*q - '0');
        conversion += char(*q++);
      }
    }
    if (*q == '.') {
      conversion += char(*q++);
      precision = 0;
      if (*q == '*') {
        precision = va_arg(args, int);
        conversion += std::to_string(precision < 0 ? 0 : precision);
        ++q;
      } else {
        while (*q >= '0' && *q <= '9') {
          if (precision < 100000) precision = precision * 10 + (*q - '0');
          conversion += char(*q++);
        }
      }
    }
    width = std::min(width, capacity);
    // Short arguments arrive promoted to int; 'z' is taken as 64 bits.
    int32_t longs = 0;
    while (*q == 'l' || *q == 'h' || *q == 'z') {
      longs += *q == 'l';
      if (*q == 'z') longs = 2;
      ++q;
    }
    const uint16_t kind = *q;
    if (kind == 0) break;
    p = q;
    char number[512];
    switch (kind) {
      case '%':
        w.put('%');
        break;
      case 's':
        w.putPadded(va_arg(args, const uint16_t*), width, precision, left);
        break;
      case 'S': {
        const char* narrow = va_arg(args, const char*);
        const uint16_t* wide = narrow ? qenMBCSToUnicode(narrow) : nullptr;
        const std::vector<uint16_t> copy =
            wide ? std::vector<uint16_t>(wide, wide + qenWideLength(wide) + 1) : std::vector<uint16_t>{0};
        w.putPadded(copy.data(), width, precision, left);
        break;
      }
      case 'c':
      case 'C': {
        const int c = va_arg(args, int);
        const uint16_t one[2] = {uint16_t(kind == 'c' ? c : (c & 0xFF)), 0};
        w.putPadded(one, width, -1, left);
        break;
      }
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        conversion += longs >= 2 ? "ll" : longs == 1 ? "l" : "";
        conversion += char(kind);
        if (longs >= 2)
          std::snprintf(number, sizeof number, conversion.c_str(), va_arg(args, long long));
        else if (longs == 1)
          std::snprintf(number, sizeof number, conversion.c_str(), va_arg(args, long));
        else
          std::snprintf(number, sizeof number, conversion.c_str(), va_arg(args, int));
        w.putNarrow(number);
        break;
      case 'e':
      case 'E':
      case 'f':
      case 'F':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        conversion += char(kind);
        std::snprintf(number, sizeof number, conversion.c_str(), va_arg(args, double));
        w.putNarrow(number);
        break;
      case 'p':
        std::snprintf(number, sizeof number, "%p", va_arg(args, void*));
        w.putNarrow(number);
        break;
      case 'n':
        (void)va_arg(args, void*);  // never written through
        break;
      default:
        w.put('%');
        w.put(kind);
        break;
    }
  }
  out[w.n] = 0;
  return w.n;
}

void qenUIText::setFormattedText(const uint16_t* format, ...) {
  uint16_t buffer[2048];
  va_list args;
  va_start(args, format);
  qenFormatWide(buffer, 2048, format, args);
  va_end(args);
  setNonlocalizedText(buffer);
}

void qenUIText::setFont(const char* name) {
  qenFontManager* fonts = qenFontManager::getManager();
  qenFont* found = fonts ? fonts->findFont(name) : nullptr;
  if (!found) NETBASE_LOG(LogSevError, Log::UI, "set font couldn't find font with name %s", name ? name : "");
  if (found == _font.get()) return;
  _font = found;
  updateAppearance(0);
}

void qenUIText::setFontObject(qenFont* font) { _font = font; }

void qenUIText::setTextAndWidth(qenStringKeyDesc* desc, int32_t maxWidth, int32_t minWidth) {
  resize(maxWidth, getHeight());
  _multiline = false;
  setNonlocalizedText(nullptr);
  setTextDesc(desc);
  const int32_t width = getWidth();
  _multiline = true;
  if (width > maxWidth)
    resize(maxWidth, getHeight());
  else if (width < minWidth)
    resize(minWidth, getHeight());
}

int32_t qenUIText::getWordCount() const {
  int32_t words = 0;
  bool inWord = false;
  for (const uint16_t* p = _pText; p && *p; ++p) {
    const bool space = *p == ' ';
    if (!space && !inWord) ++words;
    inWord = !space;
  }
  return words;
}

int32_t qenUIText::convertInt() const { return int32_t(uiText::leadingNumber(_pText)); }
int64_t qenUIText::convertLong() const { return uiText::leadingNumber(_pText); }

void qenUIText::setPosition(int32_t x, int32_t y) {
  igVec2f dims{0.0f, 0.0f};
  if (_font)
    dims = _font->getStringDims(getAppearanceStr(), float(availableWidth()), float(availableHeight()), _scaleToFit,
                                _multiline);
  setPosition(x, y, int32_t(dims.x), int32_t(dims.y));
}

void qenUIText::setPosition(int32_t x, int32_t y, int32_t textWidth, int32_t textHeight) {
  _position = {float(x), float(y)};
  const int32_t width = getWidth(), height = getHeight();
  switch (_hAlign) {
    case LEFT:
      _textOffsetX = _marginHoriz;
      break;
    case RIGHT:
      _textOffsetX = std::max(width - _marginHoriz - textWidth, 0);
      break;
    default:
      _textOffsetX = (width - textWidth) / 2;
      break;
  }
  switch (_vAlign) {
    case TOP:
      _textOffsetY = _marginVert;
      break;
    case BOTTOM:
      _textOffsetY = std::max(height - _marginVert - textHeight, 0);
      break;
    default:
      _textOffsetY = (height - textHeight) / 2;
      break;
  }
  if (_appearance) _appearance->setPos(float(x + _textOffsetX), float(y + _textOffsetY));
  _textWidth = textWidth;
  _textHeight = textHeight;
}

void qenUIText::updateAppearance(int32_t start) {
  qenUIAppearance* appearance = _appearance.get();
  if (!appearance) return;
  if (!_font) {
    // Widgets without a font of their own draw with the default one.
    qenFontManager* fonts = qenFontManager::getManager();
    _font = fonts ? fonts->findFont(kDefaultFont) : nullptr;
    if (!_font) {
      NETBASE_LOG(LogSevError, Log::UI, "set font couldn't find font with name %s", kDefaultFont);
      return;
    }
  }
  igSmartPointer<qenUIAppearance> hold(appearance);
  const uint16_t* text = getAppearanceStr();
  int32_t aw = availableWidth(), ah = availableHeight();
  const uint32_t colour = appearance->getColor();
  const int32_t oldWidth = getWidth(), oldHeight = getHeight();

  qenUIAppearance* parent = appearance->getParent();
  const int32_t index = parent ? parent->indexOfChild(appearance) : -1;
  if (parent) parent->deleteChild(appearance);

  igSmartPointer<igGeometryAttr> geometry(igGeometryAttr::dynamicCast(appearance->getGeometry()));
  if (!geometry || geometry->getPrimitiveType() != IG_PRIMITIVE_TRIANGLES) geometry = igGeometryAttr::_instantiateRef();
  const int32_t triangles = _font->getTriangleCount(text);
  igVertexArray* va = geometry->getVertexArray();
  if (!va || va->getVertexCount() < 3 * triangles) {
    auto made = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
    made->configure(_font->getVertexFormat(), 3 * triangles);
    geometry->setVertexArray(made.get());
    va = made.get();
  }
  geometry->setPrimitives(IG_PRIMITIVE_TRIANGLES, triangles, 0);

  const igVec2f dims = _font->getStringDims(text, float(aw), float(ah), _scaleToFit, _multiline);
  static const uint16_t kEmpty[1] = {0};
  const uint16_t* drawn = text && start >= 0 && start <= qenWideLength(text) ? text + start : kEmpty;
  _font->rasterize(va, drawn, aw, ah, _scaleToFit, _multiline, -1);

  if (_scaleToFit) {
    if (!(oldWidth != 0 && _multiline)) aw = int32_t(dims.x);
    ah = _multiline ? int32_t(dims.y) : int32_t(_font->getHeight());
  } else if (_multiline && ah == 0) {
    ah = int32_t(dims.y);
  }
  appearance->setAttrs(_font->getAttrList());
  appearance->setGeometryAttrs(geometry.get(), aw + 2 * _marginHoriz, ah + 2 * _marginVert);

  uint32_t shown = colour;
  if (getState(ENABLED)) {
    if (shown == _disabledStateColor) shown = _enabledStateColor;
  } else if (shown != _disabledStateColor) {
    _enabledStateColor = shown;
    shown = _disabledStateColor;
  }
  appearance->setColor(shown);

  if (parent) parent->addChild(appearance, index);
  if (getWidth() != oldWidth || getHeight() != oldHeight) recalcFrameScrollAreas();
  setPosition(getX(), getY(), int32_t(dims.x), int32_t(dims.y));
}

uint32_t qenSwapRedBlue(uint32_t colour) {
  return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}

IG_IMPLEMENT_CLASS(qenUITrueTypeText, UI, IG_CONCRETE, IG_DEPENDS(qenDXTextAttr))
void qenUITrueTypeText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fontFace).def("Arial");
  IG_F(fontSize).def(12);
  IG_F(bold).def(false);
  IG_F(italic).def(false);
  IG_F(underline).def(false);
  IG_F(sizeTextToFit).def(false);
}

namespace uiTrueTypeText {

// Measuring flags: calculate the rectangle, breaking words.
constexpr uint32_t kMeasure = DT_CALCRECT | DT_WORDBREAK;

// The text's rectangle measured from (0, 0, width, 0).
RECT measure(qenDXFont* font, const uint16_t* text, int32_t width) {
  RECT r{0, 0, width, 0};
  if (font && font->getTTFont() && text) font->getTTFont()->DrawTextW(nullptr, text, -1, &r, kMeasure, 0);
  return r;
}

}  // namespace uiTrueTypeText

qenDXTextAttr* qenUITrueTypeText::getTextAttr() const {
  return _appearance ? qenDXTextAttr::dynamicCast(_appearance->getGeometry()) : nullptr;
}

void qenUITrueTypeText::setPosition(int32_t x, int32_t y) {
  setPosition(x, y, std::max(getWidth() - 2 * _marginHoriz, 0), std::max(getHeight() - 2 * _marginVert, 0));
}

void qenUITrueTypeText::setColor(uint32_t colour) {
  qenUIText::setColor(colour);
  if (qenDXTextAttr* attr = getTextAttr()) attr->setTextColor(int32_t(qenSwapRedBlue(colour)));
}

void qenUITrueTypeText::setFont(const char* aliasKey) {
  qenFontManager* fonts = qenFontManager::getManager();
  if (const qenFontAlias* alias = fonts ? fonts->findFontAliasFromKeyName(aliasKey) : nullptr) {
    _fontFace = alias->getFontFace();
    _fontSize = alias->getFontSize();
    _bold = alias->getBold();
    _italic = alias->getItalic();
  }
  updateAppearance(0);
}

void qenUITrueTypeText::updateAppearance(int32_t) {
  using uiTrueTypeText::measure;
  qenUIAppearance* appearance = _appearance.get();
  if (!appearance) return;
  igSmartPointer<qenUIAppearance> hold(appearance);
  const int32_t aw = std::max(getWidth() - 2 * _marginHoriz, 0), ah = std::max(getHeight() - 2 * _marginVert, 0);
  const uint32_t colour = appearance->getColor();
  const int32_t oldWidth = getWidth(), oldHeight = getHeight();
  qenUIAppearance* parent = appearance->getParent();
  const int32_t index = parent ? parent->indexOfChild(appearance) : -1;
  if (parent) parent->deleteChild(appearance);

  igSmartPointer<qenDXTextAttr> attr(qenDXTextAttr::dynamicCast(appearance->getGeometry()));
  if (!attr) attr = qenDXTextAttr::_instantiateRef();
  const uint16_t* text = getAppearanceStr();
  attr->setText(text);
  attr->setCount(qenWideLength(text));

  qenFontManager* fonts = qenFontManager::getManager();
  qenDXFont* font = fonts ? fonts->findDXFont(_fontFace, _fontSize, _bold, _italic) : nullptr;
  RECT r{0, 0, 0, 0};
  if (_scaleToFit) {
    r = measure(font, _pText ? text : nullptr, 0);
  } else if (_sizeTextToFit) {
    int32_t size = _fontSize;
    r = measure(font, _pText ? text : nullptr, 0);
    while (r.right > aw && size > 1) {
      int32_t next = (size * aw + r.right / 2) / r.right;
      if (next == size) --next;
      if (next <= 0) next = 1;
      size = next;
      font = fonts ? fonts->findDXFont(_fontFace, size, _bold, _italic) : nullptr;
      r = measure(font, text, 0);
    }
    _fontSize = size;
  } else {
    r = {0, 0, aw, ah};
    if (ah == 0) {
      if (_pText)
        r = measure(font, text, aw);
      else
        r.bottom = _fontSize;
    }
  }

  const int32_t tw = r.right - r.left, th = r.bottom - r.top;
  appearance->setGeometryAttrs(attr.get(), tw + 2 * _marginHoriz, th + 2 * _marginVert);
  appearance->setColor(colour);
  if (parent) parent->addChild(appearance, index);
  if (getWidth() != oldWidth || getHeight() != oldHeight) recalcFrameScrollAreas();
  setPosition(getX(), getY(), tw, th);

  attr->setRect(0, 0, tw, th);
  uint32_t flags = DT_NOCLIP | DT_WORDBREAK;
  if (_hAlign == RIGHT)
    flags |= DT_RIGHT;
  else if (_hAlign == HMIDDLE)
    flags |= DT_CENTER;
  if (_vAlign == VMIDDLE)
    flags |= DT_VCENTER;
  else if (_vAlign == BOTTOM)
    flags |= DT_BOTTOM;
  attr->setFlags(flags);
  attr->setTextColor(int32_t(qenSwapRedBlue(appearance->getColor())));
  attr->setTTFont(font ? font->getTTFont() : nullptr);
}

}  // namespace Zez::Qen
