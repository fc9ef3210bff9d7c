#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/UILibrary.h"
#include "UI/core/qenLimitedLogSite.h"
#include "UI/text/qenFont.h"
#include "platform/engine/render/igAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/UI/text/FontTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace fontTextTest {

using namespace fontTestSupport;

struct Line {
  std::string text;
  float width;
};

std::string narrow(const uint16_t* from, const uint16_t* to) {
  std::string out;
  for (const uint16_t* p = from; p != to && *p; ++p) out += char(*p);
  return out;
}

std::vector<Line> linesOf(const qenFont& font, const char16_t* text, float width) {
  std::vector<Line> lines;
  const uint16_t* p = w(text);
  while (p && lines.size() < 50) {
    igVec2f size;
    const uint16_t* next = font.getNextLine(p, width, size);
    lines.push_back({narrow(p, next), size.x});
    p = next;
  }
  return lines;
}

TEST(FontText, GlyphsStaySortedByUnsignedCode) {
  auto font = fixedStepFont();
  font->appendGlyph(glyphOf(0xFF21, 20.0f));  // above 0x7FFF: compared unsigned
  font->appendGlyph(glyphOf(0x416, 11.0f));
  const qenGlyphList* glyphs = font->getGlyphList();
  for (int32_t i = 1; i < glyphs->getCount(); ++i)
    ASSERT_LT(glyphs->get(i - 1).charNumber, glyphs->get(i).charNumber) << i;
  EXPECT_EQ(glyphs->get(glyphs->getCount() - 1).charNumber, 0xFF21);
  EXPECT_TRUE(font->isValidChar(0xFF21));
  EXPECT_EQ(font->getCharWidth(0xFF21), 20.0f);
  EXPECT_EQ(font->getCharWidth(0x416), 11.0f);
  EXPECT_FALSE(font->isValidChar(9));
}

TEST(FontText, TriangleCountsLeaveOutTabsAndLineBreaks) {
  auto font = fixedStepFont();
  EXPECT_EQ(font->getCharTriangleCount('a'), 2);
  for (uint16_t c : {uint16_t(9), uint16_t(10), uint16_t(13)}) EXPECT_EQ(font->getCharTriangleCount(c), 0) << c;
  EXPECT_EQ(font->getTriangleCount(w(u"ab\tc\r\n")), 6);
  EXPECT_EQ(font->getTriangleCount(nullptr), 0);
  auto bare = fixedStepFont("fixed10", false);
  LogCapture log;
  EXPECT_EQ(bare->getCharTriangleCount(0x416), 0);  // no glyph and no fallback
  EXPECT_EQ(bare->getCharWidth(0x416), 0.0f);
}

// A missing character is measured and drawn as the fallback glyph; the warning is written 51
// times over the run at most, the notice coming before the last.
TEST(FontText, MissingCharacterUsesTheFallbackWithALimitedWarning) {
  qenFont::missingGlyphLog().resetForTest();
  auto font = fixedStepFont();
  LogCapture log;
  const int32_t fallback = font->getGlyphIndex(qenFont::kFallbackChar);
  ASSERT_GE(fallback, 0);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(font->getGlyphIndex(0x416), fallback);
  EXPECT_EQ(log.count("Unable to find unicode character 1046 in font fixed10"), 51);
  EXPECT_EQ(log.count("Count exceeded, Ignoring all further logs of:"), 1);
  EXPECT_EQ(log.lines()[50].text, "Count exceeded, Ignoring all further logs of:");
  EXPECT_EQ(font->getCharWidth(0x416), 7.0f);

  qenFont::missingGlyphLog().resetForTest();
  log.clear();
  auto unnamed = fixedStepFont("fixed10", false);
  unnamed->setName(nullptr);
  EXPECT_EQ(unnamed->getGlyphIndex(0x416), -1);
  EXPECT_TRUE(log.contains("Unable to find unicode character 1046 in font "));
  qenFont::missingGlyphLog().resetForTest();
}

struct WrapCase {
  const char* what;
  const char16_t* text;
  float width;
  std::vector<Line> lines;
};

// Lines as getNextLine cuts them: each line's characters (blanks and breaks included) and
// measured width.
TEST(FontText, WrappingTable) {
  auto font = fixedStepFont();
  const std::vector<WrapCase> cases = {
      {"fits", u"ab cd", 100, {{"ab cd", 50}}},
      {"second word wraps, the blank stays on the first line", u"ab cd", 40, {{"ab ", 20}, {"cd", 20}}},
      {"a word reaching the width exactly with its blank ends the line",
       u"ab cd ef",
       30,
       {{"ab ", 20}, {"cd ", 20}, {"ef", 20}}},
      {"punctuation after a blank stays with the word", u"ab ;cd ef", 80, {{"ab ;cd ", 60}, {"ef", 20}}},
      {"each kept punctuation mark", u"a :b !c ?d -e", 1000, {{"a :b !c ?d -e", 130}}},
      {"backslash n breaks", u"ab\\ncd", 100, {{"ab\\n", 20}, {"cd", 20}}},
      {"backslash N does not", u"ab\\Ncd", 100, {{"ab\\Ncd", 60}}},
      {"CR LF is one break", u"ab\r\ncd", 100, {{"ab\r\n", 20}, {"cd", 20}}},
      {"LF CR is one break", u"ab\n\rcd", 100, {{"ab\n\r", 20}, {"cd", 20}}},
      {"LF LF is two", u"ab\n\ncd", 100, {{"ab\n", 20}, {"\n", 0}, {"cd", 20}}},
      {"a line break before punctuation still breaks", u"ab\n;cd", 100, {{"ab\n", 20}, {";cd", 30}}},
      {"after the last hyphen that fits", u"abc-def-ghi", 85, {{"abc-def-", 80}, {"ghi", 30}}},
      {"an earlier hyphen when the later one does not fit", u"abc-def-ghi", 75, {{"abc-", 40}, {"def-ghi", 70}}},
      {"long word: strictly below the width", u"abcdefgh", 40, {{"abc", 30}, {"def", 30}, {"gh", 20}}},
      // The last character kept alone reaches the text's end, which still counts as a line.
      {"long word: at least one character", u"abc", 5, {{"a", 10}, {"b", 10}, {"c", 10}, {"", 0}}},
      {"long word after a short one starts a line",
       u"ab abcdefgh",
       35,
       {{"ab ", 20}, {"abc", 30}, {"def", 30}, {"gh", 20}}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Line> got = linesOf(*font, c.text, c.width);
    ASSERT_EQ(got.size(), c.lines.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.lines[i].text) << i;
      EXPECT_EQ(got[i].width, c.lines[i].width) << i;
    }
  }
}

// Without a width every word is a line of its own.
TEST(FontText, NoWidthEndsTheLineAfterEachWord) {
  auto font = fixedStepFont();
  const std::vector<Line> got = linesOf(*font, u"ab cd", 0);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, "ab ");
  EXPECT_EQ(got[1].text, "cd");
}

TEST(FontText, WordsOwnTheirBlank) {
  auto font = fixedStepFont();
  int32_t count = 0;
  igVec2f size, next;
  qenWordEnd end{};
  const uint16_t* text = w(u"ab  cd\\nx");
  const uint16_t* p = font->getWord(text, count, size, next, &end);
  EXPECT_EQ(end, qenWordEnd::Blank);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(size, (igVec2f{20.0f, 0.0f}));
  EXPECT_EQ(next, (igVec2f{30.0f, 0.0f}));
  EXPECT_EQ(p, text + 3);
  p = font->getWord(p, count, size, next, &end);  // the second blank: an empty word
  EXPECT_EQ(count, 1);
  p = font->getWord(p, count, size, next, &end);
  EXPECT_EQ(end, qenWordEnd::LineBreak);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(size, (igVec2f{20.0f, kHeight}));
  EXPECT_EQ(next, (igVec2f{0.0f, kHeight}));
  EXPECT_EQ(p, text + 8);
  EXPECT_EQ(font->getWord(p, count, size, next, &end), nullptr);
  EXPECT_EQ(end, qenWordEnd::TextEnd);
  EXPECT_EQ(count, 1);
}

TEST(FontText, FindHyphenWarnsWhenTheWordFits) {
  auto font = fixedStepFont();
  LogCapture log;
  int32_t count = 0;
  igVec2f size, next;
  EXPECT_EQ(font->findHyphen(w(u"ab-cd ef"), 100, count, size, next), nullptr);
  EXPECT_TRUE(log.contains("findHyphen called when the word will fit in string: ab-cd")) << log.dump();
  EXPECT_EQ(font->findHyphen(w(u"ab-cd"), -1, count, size, next), nullptr);
  log.clear();
  EXPECT_EQ(font->findHyphen(w(u""), 10, count, size, next), nullptr);
  EXPECT_EQ(log.count(LogSevWarning), 0);
  const uint16_t* word = w(u"ab-cdef");
  EXPECT_EQ(font->findHyphen(word, 45, count, size, next), word + 3);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(size, (igVec2f{30.0f, kHeight}));
  EXPECT_EQ(next, (igVec2f{0.0f, kHeight}));
}

struct DimsCase {
  const char* what;
  const char16_t* text;
  float width;
  bool overflow;
  bool wrap;
  igVec2f dims;
};

TEST(FontText, MeasuringTable) {
  auto font = fixedStepFont();
  const float two = kHeight + 16.0f;  // a second line adds the truncated height
  const std::vector<DimsCase> cases = {
      {"empty", u"", 100, false, false, {0, kHeight}},
      {"one line", u"ab cd", 100, false, false, {50, kHeight}},
      {"cut at the width", u"ab cd", 30, false, false, {30, kHeight}},
      {"overflow keeps the whole width", u"ab cd", 30, true, false, {50, kHeight}},
      {"stops at a line feed", u"ab\ncd", 100, false, false, {20, kHeight}},
      {"stops at backslash n", u"ab\\ncd", 100, false, false, {20, kHeight}},
      {"truncates each width without wrap", u"WW", 100, false, false, {24, kHeight}},
      {"not with wrap", u"WW", 100, false, true, {25, kHeight}},
      {"two lines: the widest by two heights", u"abc de", 45, false, true, {30, two}},
      {"three lines", u"ab\ncd\\nef", 100, false, true, {20, kHeight + 32.0f}},
  };
  for (const DimsCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(font->getStringDims(w(c.text), c.width, 0, c.overflow, c.wrap), c.dims);
  }
  EXPECT_EQ(font->getStringDims(nullptr, 100, 0, false, true), (igVec2f{0, kHeight}));
}

TEST(FontText, NearestCharacter) {
  auto font = fixedStepFont();
  const uint16_t* abcd = w(u"abcd");
  struct Case {
    int32_t x, expected;
  };
  for (const Case& c : {Case{0, 0}, Case{5, 0}, Case{6, 1}, Case{10, 1}, Case{14, 1}, Case{16, 2}, Case{1000, 4}})
    EXPECT_EQ(font->getNearestChar(abcd, 100, 0, false, false, c.x, 0), c.expected) << c.x;
  // Past the width the character after the cut is the answer; a line break stops the walk.
  EXPECT_EQ(font->getNearestChar(abcd, 15, 0, false, false, 1000, 0), 2);
  EXPECT_EQ(font->getNearestChar(w(u"ab\ncd"), 100, 0, false, false, 1000, 0), 2);
  EXPECT_EQ(font->getNearestChar(nullptr, 100, 0, false, false, 3, 0), 0);
  EXPECT_EQ(font->getNearestCharLine(abcd, 0, 100, 0, false, 30, 0), 0);

  // Wrapped "ab " / "cd": the caret stays on the first line rather than after its end.
  const uint16_t* text = w(u"ab cd");
  EXPECT_EQ(font->getNearestChar(text, 40, 0, false, true, 1000, 0), 2);
  EXPECT_EQ(font->getNearestChar(text, 40, 0, false, true, 15, 20), 4);
  EXPECT_EQ(font->getNearestChar(text, 40, 0, false, true, 1000, 20), 5);
  EXPECT_EQ(font->getNearestChar(text, 40, 0, false, true, 0, 100), 5);  // below the last line
}

igSmartPointer<igVertexArray> vertices(int32_t count, float marker) {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(qenFont::kTextVertexFormat, count);
  for (int32_t i = 0; i < count; ++i) va->setPosition(i, {marker, marker, marker});
  return va;
}

TEST(FontText, RasterizedCharacterIsTwoTriangles) {
  auto font = fixedStepFont();
  auto va = vertices(12, 99.0f);
  const igVec2f end = font->rasterize(va.get(), w(u"ab"), 0, 0, false, false, -1);
  EXPECT_EQ(end, (igVec2f{20.0f, kBaseLine}));
  // 'b' at pen (10, base line): quad from (11, 3) to (19, 14).
  const float s0 = float('b') / 256.0f, s1 = s0 + 0.01f;
  const igVec3f positions[6] = {{11, 3, 0}, {19, 14, 0}, {19, 3, 0}, {11, 3, 0}, {11, 14, 0}, {19, 14, 0}};
  const igVec2f coords[6] = {{s0, 1.0f}, {s1, 0.9f}, {s1, 1.0f}, {s0, 1.0f}, {s0, 0.9f}, {s1, 0.9f}};
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(va->getPosition(6 + k), positions[k]) << k;
    EXPECT_EQ(va->getTextureCoord(0, 6 + k), coords[k]) << k;
  }
}

TEST(FontText, RasterizingStopsAtCapacityAndClearsOnlyAtTheEnd) {
  auto font = fixedStepFont();
  // Room for two characters: the first word is cut and drawing stops before the second.
  auto full = vertices(12, 99.0f);
  EXPECT_EQ(font->rasterize(full.get(), w(u"ab cd"), 0, 0, false, false, -1), (igVec2f{20.0f, kBaseLine}));
  EXPECT_EQ(full->getPosition(11), (igVec3f{19, 14, 0}));
  // Room to spare: what the text does not use is moved to the origin.
  auto spare = vertices(30, 99.0f);
  font->rasterize(spare.get(), w(u"ab"), 0, 0, false, false, -1);
  for (int32_t i = 12; i < 30; ++i) EXPECT_EQ(spare->getPosition(i), (igVec3f{0, 0, 0})) << i;
  // A tab takes no vertices: the next character covers what was drawn for it.
  auto tabbed = vertices(18, 99.0f);
  font->rasterize(tabbed.get(), w(u"a\tb"), 0, 0, false, false, -1);
  EXPECT_EQ(tabbed->getPosition(6), (igVec3f{1.0f + 17.0f, 3, 0}));  // 'b' after a + the fallback's 7
  for (int32_t i = 12; i < 18; ++i) EXPECT_EQ(tabbed->getPosition(i), (igVec3f{0, 0, 0})) << i;
  // Without a vertex array only the pen moves.
  EXPECT_EQ(font->rasterize(nullptr, w(u"ab cd"), 0, 0, false, false, -1), (igVec2f{50.0f, kBaseLine}));
}

struct DrawCase {
  const char* what;
  const char16_t* text;
  int32_t maxWidth, maxHeight;
  bool overflow, wrap;
  int32_t caret;
  igVec2f result;
};

TEST(FontText, RasterizingTable) {
  auto font = fixedStepFont();
  const float line2 = kBaseLine + kHeight;
  const std::vector<DrawCase> cases = {
      {"empty", u"", 0, 0, false, false, -1, {0, kBaseLine}},
      {"one line", u"ab cd", 0, 0, false, false, -1, {50, kBaseLine}},
      {"only the first line without wrap", u"ab\ncd", 0, 0, false, false, -1, {20, kBaseLine}},
      {"next line with wrap", u"ab\\ncd", 0, 0, false, true, -1, {20, line2}},
      {"cut at the width", u"abcdef", 35, 0, false, false, -1, {30, kBaseLine}},
      {"stops when the pen is past the width", u"abc def", 35, 0, false, false, -1, {40, kBaseLine}},
      {"overflow draws the whole word", u"abcdef", 35, 0, true, false, -1, {60, kBaseLine}},
      {"wraps the word that does not fit", u"ab cd", 40, 0, false, true, -1, {20, line2}},
      {"breaks after the hyphen", u"ab-cdef", 45, 0, false, true, -1, {40, line2}},
      {"breaks a long word", u"abcdefgh", 35, 0, false, true, -1, {20, kBaseLine + 2 * kHeight}},
      {"stops below the height", u"ab cd ef", 25, 20, false, true, -1, {0, 20}},
      {"a line starting within the height is drawn", u"ab cd", 25, 29, false, true, -1, {20, line2}},
      {"caret at 0", u"ab cd", 0, 0, false, false, 0, {0, kBaseLine}},
      {"caret inside the second word", u"ab cd", 0, 0, false, false, 4, {40, kBaseLine}},
      {"caret at a word start after a wrap", u"ab cd", 40, 0, false, true, 3, {0, line2}},
      {"caret at the length is ignored", u"ab cd", 0, 0, false, false, 5, {50, kBaseLine}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto va = vertices(font->getTriangleCount(w(c.text)) * 3, 99.0f);
    EXPECT_EQ(font->rasterize(va.get(), w(c.text), c.maxWidth, c.maxHeight, c.overflow, c.wrap, c.caret), c.result);
  }
}

// A new font's full reset gives it the draw attributes in their order and the text format.
TEST(FontText, FullResetGivesTheDrawAttributes) {
  uilib_arkRegister();
  auto font = igSmartPointer<qenFont>::adopt(qenFont::_instantiate());
  EXPECT_EQ(font->getVertexFormat(), 0u);
  font->userResetFields(true);
  EXPECT_EQ(font->getVertexFormat(), 0x10001u);
  igAttrList* attrs = font->getAttrList();
  ASSERT_EQ(attrs->getCount(), 3);
  EXPECT_EQ(attrs->get(0), font->getTextureBind());
  auto* blend = igBlendStateAttr::dynamicCast(attrs->get(1));
  ASSERT_NE(blend, nullptr);
  EXPECT_TRUE(blend->getEnabled());
  auto* texturing = igTextureStateAttr::dynamicCast(attrs->get(2));
  ASSERT_NE(texturing, nullptr);
  EXPECT_TRUE(texturing->getEnabled());

  auto texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
  font->setTexture(texture.get());
  EXPECT_EQ(font->getTexture(), texture.get());
  EXPECT_EQ(font->getTextureBind()->getTexture(), texture.get());
}

}  // namespace fontTextTest
}  // namespace Zez::Qen
