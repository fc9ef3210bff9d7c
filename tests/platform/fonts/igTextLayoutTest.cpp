#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts/igTextLayout.h"

using namespace Zez;

namespace igTextLayoutTest {

// Every character 10 pixels wide but "i" (4) and the blanks (5); a surrogate pair or an
// unpaired surrogate counts as one character of 10.
int32_t advance(void*, uint32_t c) {
  if (c == 'i') return 4;
  if (c == ' ' || c == '\t') return 5;
  return 10;
}

std::u16string text(const char* s) { return std::u16string(s, s + std::char_traits<char>::length(s)); }

// The lines as "[drawn text]width" joined by "|".
std::string layout(const std::u16string& t, int32_t maxWidth, bool wordBreak) {
  std::vector<igTextLine> lines;
  const auto* units = reinterpret_cast<const uint16_t*>(t.data());
  igBreakLines(units, static_cast<int32_t>(t.size()), maxWidth, wordBreak, &advance, nullptr, lines);
  std::string out;
  for (const igTextLine& line : lines) {
    if (!out.empty()) out += "|";
    out += "[";
    for (int32_t i = line.start; i < line.end; ++i) out += t[i] < 128 ? char(t[i]) : '?';
    out += "]" + std::to_string(line.width);
  }
  return out;
}

TEST(TextLayout, LinesBreakAtBlanksOverLongWordsAndLineEnds) {
  struct Case {
    const char* text;
    int32_t width;
    bool wordBreak;
    const char* lines;
  };
  const Case cases[] = {
      // Two words in a rectangle narrower than both: two lines, the blank on neither.
      {"ab cd", 30, true, "[ab]20|[cd]20"},
      {"ab cd", 45, true, "[ab cd]45"},
      // Exactly the width still fits; a blank run at the break is dropped whole.
      {"ab   cd", 20, true, "[ab]20|[cd]20"},
      // Trailing blanks neither wrap nor count.
      {"ab   ", 20, true, "[ab]20"},
      // Blanks before a paragraph's first word are kept.
      {"  ab cd", 35, true, "[  ab]30|[cd]20"},
      // A word wider than the rectangle is broken between characters, at least one per line.
      {"abcdefg", 30, true, "[abc]30|[def]30|[g]10"},
      {"abc", 5, true, "[a]10|[b]10|[c]10"},
      {"x abcdefg", 30, true, "[x]10|[abc]30|[def]30|[g]10"},
      // Line feeds, carriage returns and CR LF end lines, with or without word breaking.
      {"ab\ncd\r\nef\rg", 0, false, "[ab]20|[cd]20|[ef]20|[g]10"},
      {"ab\n\ncd", 100, true, "[ab]20|[]0|[cd]20"},
      {"ab\n", 100, true, "[ab]20|[]0"},
      // Without word breaking, or without a width, a line never wraps and blanks count.
      {"ab cd ", 10, false, "[ab cd ]50"},
      {"ab cd", 0, true, "[ab cd]45"},
      {"", 10, true, ""},
      // Tabs are blanks too.
      {"ab\tcd", 30, true, "[ab]20|[cd]20"},
      {"iii iii", 12, true, "[iii]12|[iii]12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width << (c.wordBreak ? " wrapped" : ""));
    EXPECT_EQ(layout(text(c.text), c.width, c.wordBreak), c.lines);
  }
}

TEST(TextLayout, SurrogatePairsAreOneCharacterAndUnpairedOnesAreMissingGlyphs) {
  const std::u16string pair = u"a\U0001F600b";  // a, one pair, b
  ASSERT_EQ(pair.size(), 4u);
  const auto* units = reinterpret_cast<const uint16_t*>(pair.data());
  int32_t n = 0;
  EXPECT_EQ(igDecodeUtf16(units, 4, 1, n), 0x1F600u);
  EXPECT_EQ(n, 2);
  // A pair is never split between lines, and counts once.
  EXPECT_EQ(layout(pair, 25, true), "[a??]20|[b]10");
  const uint16_t lone[] = {0xD83D, 'x', 0xDE00};
  EXPECT_EQ(igDecodeUtf16(lone, 3, 0, n), kUnpairedSurrogate);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(igDecodeUtf16(lone, 3, 2, n), kUnpairedSurrogate);
  // A high surrogate as the last unit reads no further.
  EXPECT_EQ(igDecodeUtf16(lone, 1, 0, n), kUnpairedSurrogate);
}

TEST(TextLayout, TextLengthStopsAtTheCountOrTheFirstZero) {
  const uint16_t t[] = {'a', 'b', 0, 'c'};
  EXPECT_EQ(igTextLength(t, -1), 2);
  EXPECT_EQ(igTextLength(t, 1), 1);
  EXPECT_EQ(igTextLength(t, 4), 2);
  EXPECT_EQ(igTextLength(nullptr, 5), 0);
}

}  // namespace igTextLayoutTest
