#include "UI/text/qenFont.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/text/qenString.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "UI/core/qenLimitedLogSite.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIRenderer.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/fonts/ID3DXFont.h"
#include "platform/os/AsciiText.h"
#include "platform/engine/render/igAttr.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace Zez::Qen {

static_assert(sizeof(qenGlyph) == 40, "font files hold glyph records of 40 bytes");

IG_IMPLEMENT_CLASS(qenGlyphMetaField, UI, IG_CONCRETE)
IG_NO_FIELDS(qenGlyphMetaField)

qenGlyphMetaField::qenGlyphMetaField() {
  setRecordSize(sizeof(qenGlyph));
  addMember("charNumber", igFieldKind::UShort, offsetof(qenGlyph, charNumber));
  addMember("step", igFieldKind::Float, offsetof(qenGlyph, step));
  addMember("offset", igFieldKind::Vec2f, offsetof(qenGlyph, offset));
  addMember("size", igFieldKind::Vec2f, offsetof(qenGlyph, size));
  addMember("texCoordMin", igFieldKind::Vec2f, offsetof(qenGlyph, texCoordMin));
  addMember("texCoordMax", igFieldKind::Vec2f, offsetof(qenGlyph, texCoordMax));
}

const qenGlyphMetaField* qenGlyphMetaField::getDescription() {
  // Made once and kept for the life of the process, as field types are.
  static const qenGlyphMetaField* s_description = qenGlyphMetaField::_instantiate();
  return s_description;
}

IG_IMPLEMENT_CLASS(qenGlyphList, UI, IG_CONCRETE, IG_DEPENDS(qenGlyphMetaField))
void qenGlyphList::arkRegisterInitialize() {
  // The list's only registration work: its elements are described by the glyph record.
  qenGlyphMetaField::getDescription();
}

const igCompoundMetaField* qenGlyphList::getElementDescription() const { return qenGlyphMetaField::getDescription(); }

IG_IMPLEMENT_CLASS(qenFont, UI, IG_CONCRETE, IG_DEPENDS(qenGlyphList))
void qenFont::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(height).def(0.0f);
  IG_F(baseLine).def(0.0f);
  IG_F(attrList).construct();
  IG_F(vertexFlags).def(0u);
  IG_F(glyphList).construct();
  IG_F(textureBind).construct();
  IG_F(imageName).def(nullptr);
}

namespace font {

constexpr uint16_t kTab = 9;
constexpr uint16_t kLineFeed = 10;
constexpr uint16_t kCarriageReturn = 13;
constexpr uint16_t kSpace = 32;
constexpr uint16_t kBackslash = '\\';
constexpr uint16_t kHyphen = '-';

// Glyphs are ordered by their codes taken as unsigned 16-bit numbers.
int compareGlyphs(const void* a, const void* b, void*) {
  return int(static_cast<const qenGlyph*>(a)->charNumber) - int(static_cast<const qenGlyph*>(b)->charNumber);
}

bool isBlank(uint16_t c) { return c == kSpace || c == kTab || c == kLineFeed || c == kCarriageReturn; }

// Punctuation that stays with the word before it even across a blank.
bool keepsWithWordBefore(uint16_t c) { return c == ';' || c == ':' || c == '!' || c == '?' || c == kHyphen; }

// The characters a line break at p takes, or 0 when there is none: LF, CR, CR LF, LF CR, and a
// backslash followed by a lowercase n.
int32_t lineBreakAt(const uint16_t* p) {
  switch (p[0]) {
    case kLineFeed:
      return p[1] == kCarriageReturn ? 2 : 1;
    case kCarriageReturn:
      return p[1] == kLineFeed ? 2 : 1;
    case kBackslash:
      return p[1] == 'n' ? 2 : 0;
    default:
      return 0;
  }
}

// Whether p ends a word, how, and how many characters the end takes.
bool endsWord(const uint16_t* p, qenWordEnd& end, int32_t& skip) {
  if (*p == 0) {
    end = qenWordEnd::TextEnd;
    skip = 0;
    return true;
  }
  if (const int32_t n = lineBreakAt(p)) {
    end = qenWordEnd::LineBreak;
    skip = n;
    return true;
  }
  if (isBlank(*p) && !keepsWithWordBefore(p[1])) {
    end = qenWordEnd::Blank;
    skip = 1;
    return true;
  }
  return false;
}

// Characters of the word at p, up to its end.
int32_t wordLength(const uint16_t* p) {
  qenWordEnd end;
  int32_t skip = 0, n = 0;
  while (!endsWord(p + n, end, skip)) ++n;
  return n;
}

}  // namespace font

int32_t qenWideLength(const uint16_t* text) {
  int32_t n = 0;
  if (text)
    while (text[n]) ++n;
  return n;
}

qenLimitedLogSite& qenFont::missingGlyphLog() {
  static qenLimitedLogSite site(51);
  return site;
}

void qenFont::userResetFields(bool full) {
  igInfo::userResetFields(full);
  if (!full) return;
  _attrList->append(_textureBind.get());
  auto blend = igSmartPointer<igBlendStateAttr>::adopt(igBlendStateAttr::_instantiate());
  blend->setEnabled(true);
  _attrList->append(blend.get());
  auto texturing = igSmartPointer<igTextureStateAttr>::adopt(igTextureStateAttr::_instantiate());
  texturing->setEnabled(true);
  _attrList->append(texturing.get());
  _vertexFlags = kTextVertexFormat;
}

void qenFont::appendGlyph(const qenGlyph& glyph) { _glyphList->sortedInsert(glyph, font::compareGlyphs); }

bool qenFont::isValidChar(uint16_t ch) const {
  qenGlyph key;
  key.charNumber = ch;
  return _glyphList->sortedFind(key, font::compareGlyphs) >= 0;
}

int32_t qenFont::getGlyphIndex(uint16_t ch) const {
  qenGlyph key;
  key.charNumber = ch;
  const int32_t index = _glyphList->sortedFind(key, font::compareGlyphs);
  if (index >= 0) return index;
  if (theLogger && theLogger->CheckConditional(Log::UI, LogSevWarning) && !theLogger->getBSquelchLogger() &&
      missingGlyphLog().take(LogSevWarning, Log::UI)) {
    const char* name = getName();
    theLogger->syslog(LogSevWarning, Log::UI, "Unable to find unicode character %d in font %s", int(ch),
                      name ? name : "");
  }
  key.charNumber = kFallbackChar;
  return _glyphList->sortedFind(key, font::compareGlyphs);
}

float qenFont::getCharWidth(uint16_t ch) const {
  const int32_t index = getGlyphIndex(ch);
  return index >= 0 ? _glyphList->getData()[index].step : 0.0f;
}

int32_t qenFont::getCharTriangleCount(uint16_t ch) const {
  if (ch == font::kLineFeed || ch == font::kTab || ch == font::kCarriageReturn) return 0;
  return getGlyphIndex(ch) >= 0 ? 2 : 0;
}

int32_t qenFont::getTriangleCount(const uint16_t* text) const {
  int32_t triangles = 0;
  if (text)
    for (const uint16_t* p = text; *p; ++p) triangles += getCharTriangleCount(*p);
  return triangles;
}

void qenFont::setTexture(igTextureAttr* texture) { _textureBind->setTexture(texture); }

igTextureAttr* qenFont::getTexture() const { return _textureBind->getTexture(); }

const uint16_t* qenFont::getWord(const uint16_t* p, int32_t& count, igVec2f& wordSize, igVec2f& nextPos,
                                 qenWordEnd* endOut) const {
  wordSize = {0.0f, 0.0f};
  count = 0;
  qenWordEnd end = qenWordEnd::TextEnd;
  int32_t skip = 0;
  while (!font::endsWord(p + count, end, skip)) {
    wordSize.x += getCharWidth(p[count]);
    ++count;
  }
  nextPos = wordSize;
  if (endOut) *endOut = end;
  switch (end) {
    case qenWordEnd::LineBreak:
      wordSize.y = _height;
      nextPos = {0.0f, _height};
      return p + count + skip;
    case qenWordEnd::Blank:
      nextPos.x += getCharWidth(p[count]);
      ++count;
      return p + count;
    case qenWordEnd::TextEnd:
    default:
      return nullptr;
  }
}

const uint16_t* qenFont::getNextLine(const uint16_t* text, float maxWidth, igVec2f& lineSize) const {
  float lineW = 0.0f, trailing = 0.0f;
  const uint16_t* p = text;
  for (;;) {
    if (!p) {
      lineSize = {lineW - trailing, 0.0f};
      return nullptr;
    }
    int32_t count = 0;
    igVec2f word, nextPos;
    qenWordEnd end = qenWordEnd::TextEnd;
    const uint16_t* after = getWord(p, count, word, nextPos, &end);
    if (maxWidth != 0.0f && lineW + word.x > maxWidth) {
      int32_t hyphenCount = 0;
      igVec2f hyphenSize, hyphenNext;
      if (const uint16_t* hyphen = findHyphen(p, maxWidth - lineW, hyphenCount, hyphenSize, hyphenNext)) {
        lineSize = {lineW + hyphenSize.x, _height};
        return hyphen;
      }
      if (p != text) {
        lineSize = {lineW - trailing, 0.0f};
        return p;
      }
      igVec2f kept, keptNext;
      const uint16_t* rest = breakLongWord(text, maxWidth, kept, keptNext);
      lineSize = {kept.x, _height};
      return rest;
    }
    if (end == qenWordEnd::LineBreak) {
      lineSize = {lineW + word.x, word.y};
      return after;
    }
    if (lineW + nextPos.x >= maxWidth) {
      lineSize = {lineW + word.x, word.y};
      return after;
    }
    lineW += nextPos.x;
    trailing = nextPos.x - word.x;
    p = after;
  }
}

const uint16_t* qenFont::findHyphen(const uint16_t* word, float maxWidth, int32_t& count, igVec2f& size,
                                    igVec2f& nextPos) const {
  if (maxWidth < 0.0f) return nullptr;
  const int32_t length = font::wordLength(word);
  float width = 0.0f, throughHyphen = 0.0f;
  int32_t hyphenAt = -1;
  for (int32_t i = 0; i < length; ++i) {
    width += getCharWidth(word[i]);
    if (width > maxWidth) {
      if (hyphenAt < 0) return nullptr;
      count = hyphenAt;
      size = {throughHyphen, _height};
      nextPos = {0.0f, _height};
      return word + hyphenAt + 1;
    }
    if (word[i] == font::kHyphen) {
      hyphenAt = i;
      throughHyphen = width;
    }
  }
  if (length > 0) {
    std::vector<uint16_t> copy(word, word + length);
    copy.push_back(0);
    NETBASE_LOG(LogSevWarning, Log::UI, "findHyphen called when the word will fit in string: %s",
                std::string(qenUnicodeToMBCS(copy.data())).c_str());
  }
  return nullptr;
}

const uint16_t* qenFont::breakLongWord(const uint16_t* word, float maxWidth, igVec2f& size, igVec2f& nextPos) const {
  nextPos = {0.0f, _height};
  size = {0.0f, 0.0f};
  // At the end of the text nothing is left to keep.
  if (!word || *word == 0) return nullptr;
  float kept = getCharWidth(word[0]);
  int32_t n = 1;
  const int32_t length = font::wordLength(word);
  while (n < length) {
    const float next = getCharWidth(word[n]);
    if (!(kept + next < maxWidth)) break;
    kept += next;
    ++n;
  }
  size = {kept, 0.0f};
  return word + n;
}

igVec2f qenFont::getStringDims(const uint16_t* text, float width, float, bool overflow, bool wrap) const {
  igVec2f dims{0.0f, _height};
  if (!text) return dims;
  if (!wrap) {
    float sum = 0.0f;
    for (const uint16_t* p = text; *p && !font::lineBreakAt(p); ++p) {
      sum += float(int32_t(getCharWidth(*p)));
      if (sum > width && !overflow) {
        dims.x = width;
        return dims;
      }
    }
    dims.x = sum;
    return dims;
  }
  const float lineStep = float(int32_t(_height));
  const uint16_t* p = text;
  for (;;) {
    igVec2f line;
    const uint16_t* next = getNextLine(p, width, line);
    if (line.x > dims.x) dims.x = line.x;
    if (!next) break;
    dims.y += lineStep;
    p = next;
  }
  return dims;
}

int32_t qenFont::getNearestCharLine(const uint16_t* text, int32_t count, int32_t limit, int32_t, bool overflow,
                                    int32_t x, int32_t) const {
  if (!text || count < 1) return 0;
  int32_t running = 0;
  for (int32_t i = 0; i < count; ++i) {
    if (text[i] == 0 || font::lineBreakAt(text + i)) return i;
    const int32_t w = int32_t(getCharWidth(text[i]));
    const int32_t left = running;
    running += w;
    if (x <= running) return x - left > w / 2 ? i + 1 : i;
    if (running > limit && !overflow) return i + 1;
  }
  return count;
}

int32_t qenFont::getNearestChar(const uint16_t* text, int32_t width, int32_t, bool, bool wrap, int32_t x,
                                int32_t y) const {
  if (!text) return 0;
  const int32_t length = qenWideLength(text);
  if (!wrap) return getNearestCharLine(text, length, width, 0, false, x, 0);
  const int32_t lineStep = int32_t(_height);
  int32_t top = 0;
  const uint16_t* p = text;
  for (;;) {
    igVec2f size;
    const uint16_t* next = getNextLine(p, float(width), size);
    const int32_t start = int32_t(p - text);
    const int32_t lineLength = next ? int32_t(next - p) : length - start;
    if (y < top + lineStep || (lineStep <= 0 && y <= top)) {
      int32_t index = getNearestCharLine(p, lineLength, width, 0, false, x, 0);
      if (next && index == lineLength && index > 0) --index;
      return start + index;
    }
    if (!next) return length;
    top += lineStep;
    p = next;
  }
}

void qenFont::rasterizeChar(igVertexArray* va, int32_t i, const igVec2f& pen, const qenGlyph& glyph) const {
  const float x0 = pen.x + glyph.offset.x, y0 = pen.y + glyph.offset.y;
  const float x1 = x0 + glyph.size.x, y1 = y0 + glyph.size.y;
  const float s0 = glyph.texCoordMin.x, t0 = glyph.texCoordMin.y;
  const float s1 = glyph.texCoordMax.x, t1 = glyph.texCoordMax.y;
  const struct {
    float x, y, s, t;
  } corners[6] = {{x0, y0, s0, t0}, {x1, y1, s1, t1}, {x1, y0, s1, t0},
                  {x0, y0, s0, t0}, {x0, y1, s0, t1}, {x1, y1, s1, t1}};
  for (int32_t k = 0; k < 6; ++k) {
    va->setPosition(i + k, {corners[k].x, corners[k].y, 0.0f});
    va->setTextureCoord(0, i + k, {corners[k].s, corners[k].t});
  }
}

igVec2f qenFont::rasterize(igVertexArray* va, int32_t firstVertex, const uint16_t* run, int32_t& count, igVec2f pen,
                           int32_t maxWidth, int32_t caretIndex, igVec2f* caretPos) const {
  const float limit = pen.x + float(maxWidth);
  int32_t vertex = firstVertex;
  for (int32_t i = 0; i < count; ++i) {
    if (run[i] == 0) {
      count = i;
      break;
    }
    if (i == caretIndex && caretPos) *caretPos = pen;
    const int32_t index = getGlyphIndex(run[i]);
    if (index < 0) continue;
    const qenGlyph& glyph = _glyphList->getData()[index];
    if (maxWidth != 0 && pen.x + glyph.step > limit) {
      count = i;
      break;
    }
    if (va) rasterizeChar(va, vertex, pen, glyph);
    vertex += 6;
    pen.x += glyph.step;
  }
  if (caretIndex == count && caretPos) *caretPos = pen;
  return pen;
}

igVec2f qenFont::rasterize(igVertexArray* va, const uint16_t* text, int32_t maxWidth, int32_t maxHeight, bool overflow,
                           bool wrap, int32_t caretIndex) const {
  igVec2f pen{0.0f, _baseLine};
  if (!text || *text == 0) return pen;
  const int32_t capacity = va ? va->getVertexCount() : INT_MAX;
  int32_t vertex = 0;
  if (caretIndex >= qenWideLength(text)) caretIndex = -1;
  igVec2f caretPos = pen;
  const auto result = [&] { return caretIndex >= 0 ? caretPos : pen; };

  const uint16_t* p = text;
  while (p) {
    int32_t count = 0;
    igVec2f word, nextPos;
    qenWordEnd end = qenWordEnd::TextEnd;
    const uint16_t* next = getWord(p, count, word, nextPos, &end);
    if (vertex >= capacity) return result();
    if (count > (capacity - vertex) / 6) count = (capacity - vertex) / 6;

    int32_t cutWidth = 0;
    bool endsLine = end == qenWordEnd::LineBreak;
    bool lastWord = false;
    if (maxWidth != 0 && pen.x + word.x > float(maxWidth)) {
      if (!wrap) {
        if (!overflow) {
          if (pen.x >= float(maxWidth)) break;
          cutWidth = int32_t(float(maxWidth) - pen.x);
          lastWord = true;
        }
      } else {
        int32_t hyphenCount = 0;
        igVec2f hyphenSize, hyphenNext;
        if (const uint16_t* hyphen = findHyphen(p, float(maxWidth) - pen.x, hyphenCount, hyphenSize, hyphenNext)) {
          count = std::min(count, hyphenCount + 1);
          next = hyphen;
          endsLine = true;
        } else if (word.x <= float(maxWidth)) {
          pen = {0.0f, pen.y + _height};
          if (!overflow && maxHeight != 0 && pen.y + _height > float(maxHeight) && pen.y > float(maxHeight)) {
            pen.y = float(maxHeight);
            break;
          }
        } else {
          igVec2f kept, keptNext;
          const uint16_t* rest = breakLongWord(p, float(maxWidth), kept, keptNext);
          count = rest ? std::min(count, int32_t(rest - p)) : 0;
          next = rest;
          if (pen.x != 0.0f)
            pen = {0.0f, pen.y + _height};
          else
            endsLine = true;
        }
      }
    }

    const int32_t start = int32_t(p - text);
    int32_t runCaret = -1;
    if (caretIndex >= 0) {
      if (caretIndex < start) break;
      runCaret = caretIndex - start;
    }
    pen = rasterize(va, vertex, p, count, pen, cutWidth, runCaret, &caretPos);
    for (int32_t i = 0; i < count; ++i) vertex += 3 * getCharTriangleCount(p[i]);
    if (lastWord) break;
    if (endsLine) {
      if (!wrap) break;
      pen = {0.0f, pen.y + _height};
    }
    p = next;
  }
  if (va)
    for (int32_t i = vertex; i < capacity; ++i) va->setPosition(i, {0.0f, 0.0f, 0.0f});
  return result();
}

IG_IMPLEMENT_CLASS(qenFontList, UI, IG_CONCRETE | IG_ELEMENT(qenFont))
IG_NO_FIELDS(qenFontList)

IG_IMPLEMENT_CLASS(qenDXFont, UI, IG_CONCRETE)
void qenDXFont::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fontFace).def("Arial");
  IG_F(fontSize).def(12);
  IG_F(bold).def(false);
  IG_F(italic).def(false);
  IG_F(ttFont);
}

void qenDXFont::setTTFont(ID3DXFont* font) {
  if (ID3DXFont* old = getTTFont()) old->Release();
  _ttFont = font;
}

void qenDXFont::userRelease() {
  setTTFont(nullptr);
  igObject::userRelease();
}

IG_IMPLEMENT_CLASS(qenDXTextAttr, UI, IG_CONCRETE)
void qenDXTextAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(pText);
  IG_F(count).def(0);
  IG_F(traversed).def(false);
  IG_F(ttFont);
  IG_F(rc).def(0);
  IG_F(textColor).def(-1);
  IG_F(flags).def(0u);
}

void qenDXTextAttr::setRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
  _rc[0] = left;
  _rc[1] = top;
  _rc[2] = right;
  _rc[3] = bottom;
}

void qenDXTextAttr::apply(igVisualContext* context) {
  if (!_ttFont || !_pText || !context) return;
  const igVec3f moved = context->getMatrix(IG_MATRIX_MODEL_VIEW).getTranslation();
  const int32_t dx = int32_t(moved.x), dy = int32_t(moved.y);
  RECT r{_rc[0] + dx, _rc[1] + dy, _rc[2] + dx, _rc[3] + dy};
  _ttFont->DrawTextW(nullptr, _pText, -1, &r, _flags, uint32_t(_textColor));
}

IG_IMPLEMENT_CLASS(qenDXFontList, UI, IG_CONCRETE | IG_ELEMENT(qenDXFont))
IG_NO_FIELDS(qenDXFontList)

IG_IMPLEMENT_CLASS(qenFontAlias, UI, IG_CONCRETE)
void qenFontAlias::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(keyName).def(nullptr);
  IG_F(fontFace).def("Arial");
  IG_F(fontSize).def(12);
  IG_F(bold).def(false);
  IG_F(italic).def(false);
}

IG_IMPLEMENT_CLASS(qenFontAliasList, UI, IG_CONCRETE | IG_ELEMENT(qenFontAlias))
IG_NO_FIELDS(qenFontAliasList)

IG_IMPLEMENT_CLASS(qenFontManager, UI, IG_CONCRETE, IG_DEPENDS(qenFontList, qenDXFontList, qenFontAliasList))
void qenFontManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(children).construct();
  IG_F(childrenDX).construct();
  IG_F(fontAliases);
}

qenFontManager* qenFontManager::s_pInstance = nullptr;
const char* const qenFontManager::kFontsFolder = "data\\fonts";
const char* const qenFontManager::kAliasFile = "data\\fonts\\fontalias.xml";

namespace fontManager {

// The folder fonts are read from; empty: the game's own.
std::string& folderOverride() {
  static std::string folder;
  return folder;
}

std::string fontsFolder() {
  return folderOverride().empty() ? GetFullPath(qenFontManager::kFontsFolder) : folderOverride();
}

std::string aliasFile() {
  return folderOverride().empty() ? GetFullPath(qenFontManager::kAliasFile) : folderOverride() + "\\fontalias.xml";
}

bool sameNoCase(const char* a, const char* b) { return a && b && qplat::equalsNoCase(a, b); }

}  // namespace fontManager

void qenFontManager::setFolderForTest(const char* folder) { fontManager::folderOverride() = folder ? folder : ""; }

void qenFontManager::init() {
  cleanup();
  s_pInstance = qenFontManager::_instantiate();
  const std::string folder = fontManager::fontsFolder();
  igSmartPointer<igStringRefList> files = getFolderFiles(folder.c_str());
  if (!files || files->getCount() == 0) {
    NETBASE_LOG(LogSevError, Log::UI, "Unable to load fonts from %s", kFontsFolder);
    return;
  }
  for (int32_t i = 0; i < files->getCount(); ++i) {
    const char* file = files->get(i);
    if (!file || !hasExtension(file, "igb")) continue;
    const std::string path = folder + "\\" + file;
    igSmartPointer<igObjectList> roots = igIGBFile::read(path.c_str());
    if (!roots) continue;
    qenFont* font = nullptr;
    for (int32_t k = 0; k < roots->getCount() && !font; ++k)
      if (igInfo* info = igInfo::dynamicCast(roots->get(k))) {
        font = qenFont::dynamicCast(info);
        if (!font) break;  // the first info is not a font
      }
    if (!font) continue;
    const std::string imagePath = folder + "\\" + (font->getImageName() ? font->getImageName() : "");
    auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    if (!font->getImageName() || !image->load(imagePath.c_str())) {
      NETBASE_LOG(LogSevError, Log::UI, "couldn't font file %s", imagePath.c_str());
      continue;
    }
    auto texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
    texture->setImage(image.get());
    font->setTexture(texture.get());
    s_pInstance->_children->append(font);
  }
  s_pInstance->loadAliases();
}

void qenFontManager::loadAliases() {
  igSmartPointer<igObject> root = readObjectFromXML(fontManager::aliasFile().c_str(), false);
  _fontAliases = qenFontAliasList::dynamicCast(root.get());
}

void qenFontManager::cleanup() {
  if (!s_pInstance) return;
  qenFontManager* manager = s_pInstance;
  s_pInstance = nullptr;
  manager->release();
}

qenFont* qenFontManager::findFont(const char* name) const {
  if (!name || !*name) return nullptr;
  for (int32_t i = 0; i < _children->getCount(); ++i)
    if (qenFont* font = _children->get(i); font && fontManager::sameNoCase(font->getName(), name)) return font;
  return nullptr;
}

qenFontAlias* qenFontManager::findFontAliasFromKeyName(const char* key) const {
  if (!_fontAliases || !key) return nullptr;
  for (int32_t i = 0; i < _fontAliases->getCount(); ++i)
    if (qenFontAlias* alias = _fontAliases->get(i); alias && fontManager::sameNoCase(alias->getKeyName(), key))
      return alias;
  return nullptr;
}

qenDXFont* qenFontManager::findFontFromAlias(const char* key) {
  const qenFontAlias* alias = findFontAliasFromKeyName(key);
  return alias ? findDXFont(alias->getFontFace(), alias->getFontSize(), alias->getBold(), alias->getItalic()) : nullptr;
}

qenDXFont* qenFontManager::findDXFont(const char* face, int32_t size, bool bold, bool italic) {
  if (!face) face = "Arial";
  if (size == 0) size = 12;
  for (int32_t i = 0; i < _childrenDX->getCount(); ++i) {
    qenDXFont* font = _childrenDX->get(i);
    if (font && fontManager::sameNoCase(font->getFontFace(), face) && font->getFontSize() == size &&
        font->getBold() == bold && font->getItalic() == italic)
      return font;
  }
  igSmartPointer<qenDXFont> made = CreateTTFont(face, size, bold, italic);
  if (made) {
    _childrenDX->append(made.get());
    return made.get();
  }
  if (!fontManager::sameNoCase(face, "Arial")) return findDXFont("Arial", size, bold, italic);
  return nullptr;
}

igSmartPointer<qenDXFont> qenFontManager::CreateTTFont(const char* face, int32_t size, bool bold, bool italic) {
  qenUIObjectManager* ui = qenUIObjectManager::getInstance();
  qenUIRenderer* renderer = ui ? ui->getRenderer() : nullptr;
  igVisualContext* device = renderer ? static_cast<igRenderer*>(renderer)->getVisualContext() : nullptr;
  ID3DXFont* ttFont = nullptr;
  if (FAILED(D3DXCreateFontA(device, size, 0, bold ? FW_BOLD : FW_NORMAL, 1, italic, DEFAULT_CHARSET, 0, 0, 0, face,
                             &ttFont)) ||
      !ttFont)
    return nullptr;
  auto font = igSmartPointer<qenDXFont>::adopt(qenDXFont::_instantiate());
  font->setFontFace(face);
  font->setFontSize(size);
  font->setBold(bold);
  font->setItalic(italic);
  font->setTTFont(ttFont);
  return font;
}

}  // namespace Zez::Qen
