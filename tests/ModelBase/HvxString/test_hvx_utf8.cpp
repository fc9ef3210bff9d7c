#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ModelBase/HvxString/HvxUtf8.h"

namespace hvxUtf8Test {

std::string encoded(int32_t cp) {
  char out[4];
  return std::string(out, static_cast<size_t>(hvxEncodeUtf8(cp, out)));
}

// ---- Encoding and decoding ------------------------------------------------------------------

TEST(HvxUtf8, EncodesOneToFourBytesAndNothingAboveTheRange) {
  struct Row {
    int32_t cp;
    std::string bytes;
    int32_t length;
  } rows[] = {
      {0x41, "A", 1},
      {0xF1, "\xC3\xB1", 2},
      {0x7FF, "\xDF\xBF", 2},
      {0x20AC, "\xE2\x82\xAC", 3},
      {0xFFFF, "\xEF\xBF\xBF", 3},
      {0x10348, "\xF0\x90\x8D\x88", 4},
      {0x1FFFFF, "\xF7\xBF\xBF\xBF", 4},
      {0x200000, "", -2},
      {-5, std::string(1, '\0'), -2},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(encoded(row.cp), row.bytes) << std::hex << row.cp;
    EXPECT_EQ(hvxCodePointLength(row.cp), row.length) << std::hex << row.cp;
    if (row.length > 0) {
      const char* p = row.bytes.c_str();
      EXPECT_EQ(hvxDecodeNext(&p), row.cp);
      EXPECT_EQ(p, row.bytes.c_str() + row.bytes.size());
    }
  }
}

TEST(HvxUtf8, MalformedSequencesDecodeToZeroAndMovePastTheirWellFormedPrefix) {
  struct Row {
    const char* text;
    int32_t moved;   // bytes the cursor moves
    int32_t length;  // hvxCharLength
  } rows[] = {
      {"\xC3(", 1, -10},          // second byte no continuation: stop after the lead
      {"\xE2\x82(", 2, -10},      // three-byte lead with one continuation
      {"\xE2\x82", 2, -10},       // cut by the NUL
      {"\x80\x80\x80x", 3, -2},   // stray continuation bytes go together
      {"\xF8\x80\x80x", 3, -10},  // lead above 0xF7 takes its continuations along
      {"\xC0\x81", 2, 2},         // overlong forms are accepted
  };
  for (const Row& row : rows) {
    const char* p = row.text;
    int32_t cp = hvxDecodeNext(&p);
    EXPECT_EQ(p - row.text, row.moved) << row.text;
    if (row.length < 0) {
      EXPECT_EQ(cp, 0);
    }
    EXPECT_EQ(hvxCharLengthAt(row.text), row.length) << row.text;
    p = row.text;
    EXPECT_EQ(hvxSkipChar(&p), row.length > 0);
  }
  const char* empty = "";
  const char* p = empty;
  EXPECT_EQ(hvxDecodeNext(&p), 0);
  EXPECT_EQ(p, empty);
  EXPECT_FALSE(hvxSkipChar(&p));
  EXPECT_TRUE(hvxSkipValid(&p));
  EXPECT_EQ(p, empty);
  EXPECT_EQ(hvxDecodeNext(static_cast<const char**>(nullptr)), 0);
  EXPECT_EQ(hvxCharLengthAt(""), 0);
  EXPECT_TRUE(hvxIsValidAt("\xE2\x82\xAC"));
  EXPECT_FALSE(hvxIsValidAt("\xE2\x82"));
}

TEST(HvxUtf8, ContinuationCursorAdvancesOneByteButNotPastTheNul) {
  const char* text = "\xC3\xB1";
  const char* p = text;
  EXPECT_FALSE(hvxIsContinuation(&p));
  EXPECT_TRUE(hvxIsContinuation(&p));
  EXPECT_FALSE(hvxIsContinuation(&p));
  EXPECT_EQ(p, text + 2);
  EXPECT_TRUE(hvxIsContinuation(text + 1));
}

TEST(HvxUtf8, SeekForwardLandsOnEndButNotBeyond) {
  const char* text =
      "a\xC3\xB1"
      "b";  // a ñ b
  const char* end = text + 4;
  EXPECT_EQ(hvxSeek(text, end, 0), text);
  EXPECT_EQ(hvxSeek(text, end, 1), text + 1);
  EXPECT_EQ(hvxSeek(text, end, 2), text + 3);
  EXPECT_EQ(hvxSeek(text, end, 3), end);
  EXPECT_EQ(hvxSeek(text, end, 4), nullptr);
  EXPECT_EQ(hvxSeek(text, end, -1), nullptr);
  EXPECT_EQ(hvxSeek(text + 2, text + 1, 0), nullptr);  // end before begin
  EXPECT_EQ(hvxSeek(static_cast<const char*>(nullptr), end, 0), nullptr);
  // An end inside a character: the step would pass it.
  EXPECT_EQ(hvxSeek(text, text + 2, 2), nullptr);
  // A NUL before the n-th step.
  const char withNul[] = "ab\0cd";
  EXPECT_EQ(hvxSeek(withNul, withNul + 5, 3), nullptr);
}

TEST(HvxUtf8, SeekBackFindsCharacterStarts) {
  const char* text =
      "a\xC3\xB1"
      "b";
  const char* end = text + 4;
  EXPECT_EQ(hvxSeekBack(end, text, 0), end);
  EXPECT_EQ(hvxSeekBack(end, text, 1), text + 3);
  EXPECT_EQ(hvxSeekBack(end, text, 2), text + 1);
  EXPECT_EQ(hvxSeekBack(end, text, 3), text);
  EXPECT_EQ(hvxSeekBack(end, text, 4), nullptr);
  EXPECT_EQ(hvxSeekBack(text, text, 1), nullptr);
  const char withNul[] = "a\0b";
  EXPECT_EQ(hvxSeekBack(withNul + 3, withNul, 2), nullptr);
}

TEST(HvxUtf8, CountsCharactersAndConvertsByteOffsets) {
  const char* text =
      "a\xC3\xB1"
      "b";
  EXPECT_EQ(hvxCountChars(text, -1), 3);
  EXPECT_EQ(hvxCountChars(text, 2), 2);
  EXPECT_EQ(hvxCountChars(nullptr, -1), 0);
  EXPECT_EQ(hvxCharIndex(text, 2), -2);
  EXPECT_EQ(hvxCharIndex(text, 3), 2);
  EXPECT_EQ(hvxCharIndex(text, 4), 3);
}

// ---- Property table -------------------------------------------------------------------------

TEST(HvxCharTable, HasTheListedCoverage) {
  ASSERT_EQ(kHvxCharTableCount, 3177);
  for (int32_t i = 1; i < kHvxCharTableCount; ++i)
    ASSERT_LT(kHvxCharTable[i - 1].codePoint, kHvxCharTable[i].codePoint) << i;
  for (int32_t cp = 0; cp < 0x510; ++cp) ASSERT_EQ(kHvxCharTable[cp].codePoint, cp);
  EXPECT_NE(kHvxCharTable[0x510].codePoint, 0x510);

  struct Range {
    int32_t first, last;
  } ranges[] = {{0x1100, 0x11FF}, {0x1E9C, 0x1E9F}, {0x2000, 0x2029}, {0x202F, 0x208F}, {0x20A0, 0x20BF},
                {0x20D0, 0x20EF}, {0x2100, 0x218F}, {0x2E80, 0x2FDF}, {0x2FF0, 0x3040}, {0x3097, 0x3098},
                {0x30A0, 0x30A0}, {0x30FB, 0x30FB}, {0x3100, 0x31BF}, {0x31F0, 0x33FF}, {0xD7A4, 0xD7AF},
                {0xFA2E, 0xFA2F}, {0xFA6B, 0xFA6F}};
  for (const Range& r : ranges)
    for (int32_t cp = r.first; cp <= r.last; ++cp) ASSERT_NE(hvxLookup(cp), nullptr) << std::hex << cp;
  for (int32_t cp : {0x510, 0x10FF, 0x202A, 0x2090, 0x30A1, 0xFFFF, 0x10000, -1})
    EXPECT_EQ(hvxLookup(cp), nullptr) << std::hex << cp;

  int32_t numerals = 0, symbols = 0, letters = 0;
  for (int32_t i = 0; i < kHvxCharTableCount; ++i) {
    const HvxCharRecord& r = kHvxCharTable[i];
    if (r.codePoint < 0x4E00 || r.codePoint > 0x9FFF) continue;
    EXPECT_LE(r.codePoint, 0x9A37);
    numerals += r.classBits == HVX_CLASS_DIGIT;
    symbols += r.classBits == HVX_CLASS_PUNCT;
    letters += r.classBits == HVX_CLASS_OTHER_LETTER;
  }
  EXPECT_EQ(numerals, 17);
  EXPECT_EQ(symbols, 66);
  EXPECT_EQ(letters, 15);
}

TEST(HvxCharTable, TellingRows) {
  struct Row {
    int32_t cp;
    int32_t otherCase;
    int32_t numericCode;
    int32_t classBits;
  } rows[] = {
      {0x0041, 0x0061, 0, 0x80}, {0x0061, 0x0041, 0, 0x08}, {0x0035, 0, 5, 0x04},        {0x0009, 0, 0, 0x42},
      {0x000D, 0, 0, 0x42},      {0x00A0, 0, 0, 0x42},      {0x0020, 0, 0, 0x40},        {0x00DF, 0, 0, 0x08},
      {0x00FF, 0x0178, 0, 0x08}, {0x0130, 0x0131, 0, 0x80}, {0x0131, 0x0130, 0, 0x08},   {0x017F, 0x0053, 0, 0x08},
      {0x00BC, 0, -4, 0x24},     {0x00BD, 0, -8, 0x24},     {0x03C0, 0x03A0, -16, 0x0C}, {0x3000, 0, 0, 0x40},
      {0x4E00, 0, 1, 0x04},      {0x4E07, 0, -21, 0x04},    {0x2160, 0, 1, 0x04},        {0x216E, 0, -17, 0x04},
      {0x02B0, 0, 0, 0x30},      {0x0300, 0, 0, 0x30},      {0x0378, 0, 0, 0x00},        {0x1100, 0, 0, 0x10},
      {0x01C5, 0x01C6, 0, 0x80}, {0x0085, 0, 0, 0x02},
  };
  for (const Row& row : rows) {
    const HvxCharRecord* r = hvxLookup(row.cp);
    ASSERT_NE(r, nullptr) << std::hex << row.cp;
    EXPECT_EQ(r->otherCase, row.otherCase) << std::hex << row.cp;
    EXPECT_EQ(r->numericCode, row.numericCode) << std::hex << row.cp;
    EXPECT_EQ(r->classBits, row.classBits) << std::hex << row.cp;
  }
}

TEST(HvxCharTable, LongSIsTheOnlyCasePairWhoseUtf8LengthsDiffer) {
  int32_t differing = 0;
  for (int32_t i = 0; i < kHvxCharTableCount; ++i) {
    const HvxCharRecord& r = kHvxCharTable[i];
    if (r.otherCase && hvxCodePointLength(r.codePoint) != hvxCodePointLength(r.otherCase)) {
      ++differing;
      EXPECT_EQ(r.codePoint, 0x017F);
    }
  }
  EXPECT_EQ(differing, 1);
}

// ---- Classification -------------------------------------------------------------------------

TEST(HvxClasses, FollowTheCLibraryBelow128AndTheTableAbove) {
  // alnum alpha cntrl digit graph lower print punct space upper xdigit
  struct Row {
    int32_t cp;
    const char* expected;
  } rows[] = {
      {'A', "11001010011"},    {'5', "10011010001"},    {' ', "00000010100"},    {'\t', "00100000100"},
      {'!', "00001011000"},    {0x00E9, "11001110000"}, {0x00C9, "11001010010"}, {0x00A0, "00100000100"},
      {0x3000, "00000010100"}, {0x4E00, "10011010000"}, {0x5000, "11001010000"}, {0x1F600, "11001010000"},
      {0x0378, "00001010000"}, {0x2160, "10011010000"}, {0x00B2, "10011011000"}, {0x0085, "00100000000"},
      {0x02B0, "11001011000"}, {-1, "00000000000"},
  };
  using Test = bool (*)(int32_t);
  const Test tests[] = {hvxIsAlnum, hvxIsAlpha, hvxIsCntrl, hvxIsDigit, hvxIsGraph, hvxIsLower,
                        hvxIsPrint, hvxIsPunct, hvxIsSpace, hvxIsUpper, hvxIsXDigit};
  const char* names[] = {"alnum", "alpha", "cntrl", "digit", "graph", "lower",
                         "print", "punct", "space", "upper", "xdigit"};
  for (const Row& row : rows)
    for (size_t t = 0; t < 11; ++t)
      EXPECT_EQ(tests[t](row.cp), row.expected[t] == '1') << std::hex << row.cp << " " << names[t];
}

TEST(HvxClasses, CaseMapping) {
  struct Row {
    int32_t cp, upper, lower;
  } rows[] = {
      {'a', 'A', 'a'},
      {'Z', 'Z', 'z'},
      {0x00E9, 0x00C9, 0x00E9},
      {0x00C9, 0x00C9, 0x00E9},
      {0x00DF, 0x00DF, 0x00DF},
      {0x0130, 0x0130, 0x0131},
      {0x0131, 0x0130, 0x0131},
      {0x017F, 0x0053, 0x017F},
      {0x00FF, 0x0178, 0x00FF},
      {0x03C3, 0x03A3, 0x03C3},
      {0x212A, 0x212A, 0x212A},
      {0x1E9E, 0x1E9E, 0x1E9E},
      {0x10400, 0x10400, 0x10400},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(hvxToUpper(row.cp), row.upper) << std::hex << row.cp;
    EXPECT_EQ(hvxToLower(row.cp), row.lower) << std::hex << row.cp;
  }
}

TEST(HvxClasses, NumericValues) {
  struct Row {
    int32_t cp;
    double value;
  } rows[] = {
      {'7', 7},
      {'x', -1},
      {0x0041, -1},
      {0x00BD, 0.5},
      {0x00BC, 0.25},
      {0x00BE, 0.75},
      {0x2160, 1},
      {0x216E, 500},
      {0x216F, 1000},
      {0x4E07, 10000},
      {0x4EBF, 1e8},
      {0x00B2, 2},
      {0x03C0, 3.14159265358979},
      {0x5000, -1},
      {0x2150, -1},
  };
  for (const Row& row : rows) EXPECT_DOUBLE_EQ(hvxNumericValue(row.cp), row.value) << std::hex << row.cp;
  // A value the codes cannot hold (one seventh) loses its digit class rather than get a wrong one.
  EXPECT_FALSE(hvxIsDigit(0x2150));
  EXPECT_TRUE(hvxIsPunct(0x2150));
}

TEST(HvxClasses, FoldingToAscii) {
  struct Row {
    int32_t cp, folded;
  } rows[] = {
      {'a', 'a'},       {0x00E9, 'e'}, {0x00C0, 'A'}, {0x00C6, 'A'}, {0x00DF, 'B'}, {0x00F0, 'O'}, {0x00F7, '/'},
      {0x00D7, 'X'},    {0x017F, 'f'}, {0x0149, 'n'}, {0x01A2, '9'}, {0x019A, '1'}, {0x01AE, 'T'}, {0x00B2, 0x00B2},
      {0x00BD, 0x00BD}, {0x0416, 0},   {0x0661, 0},   {0x00A9, 0},   {0x01B0, 0},   {0x1F600, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(hvxFoldToAscii(row.cp), row.folded) << std::hex << row.cp;
}

TEST(HvxClasses, CursorAndPointerFormsRejectNulAndMalformedText) {
  EXPECT_TRUE(hvxIsAlphaAt("\xC3\xA9"));
  EXPECT_FALSE(hvxIsAlphaAt(""));
  EXPECT_FALSE(hvxIsCntrlAt(""));
  EXPECT_FALSE(hvxIsAlphaAt("\xC3("));
  EXPECT_FALSE(hvxIsAlphaAt(nullptr));
  EXPECT_EQ(hvxToUpperAt(""), 0);
  EXPECT_EQ(hvxFoldToAsciiAt(nullptr), 0);
  EXPECT_DOUBLE_EQ(hvxNumericValueAt(""), -1);
  const char* text = "\xC3\xA9x";
  const char* p = text;
  EXPECT_EQ(hvxToUpperNext(&p), 0x00C9);
  EXPECT_EQ(p, text + 2);
  EXPECT_TRUE(hvxIsLowerNext(&p));
  EXPECT_EQ(*p, 0);
}

// ---- Comparing characters -------------------------------------------------------------------

TEST(HvxCompareChars, EqualsNoCase) {
  struct Row {
    int32_t a, b;
    bool equal;
  } rows[] = {
      {'a', 'A', true},       {'A', 'a', true},       {'a', 'b', false},      {0x00C9, 0x00E9, true},
      {0x00E9, 0x00C9, true}, {'e', 0x00E9, false},   {0x0130, 0x0131, true}, {0x0130, 'i', false},
      {0x00DF, 's', false},   {0x5000, 0x5000, true}, {-1, 'a', false},
  };
  for (const Row& row : rows) EXPECT_EQ(hvxEqualsNoCase(row.a, row.b), row.equal) << std::hex << row.a << " " << row.b;
  EXPECT_TRUE(hvxEqualsAt("", 0));
  EXPECT_TRUE(hvxEqualsNoCaseAt("\xC3\x89", 0x00E9));
  EXPECT_FALSE(hvxEqualsAt("\xC3\x89", 0x00E9));
  EXPECT_FALSE(hvxEqualsAt("\xC3(", 0));
}

TEST(HvxCompareChars, SameCharAdvancesBothCursors) {
  const char* a = "Ab";
  const char* b = "ab";
  EXPECT_FALSE(hvxSameChar(&a, &b));
  EXPECT_EQ(*a, 'b');
  EXPECT_EQ(*b, 'b');
  a = "Ab";
  b = "ab";
  EXPECT_TRUE(hvxSameCharNoCase(&a, &b));
  EXPECT_TRUE(hvxSameChar(&a, &b));
  EXPECT_TRUE(hvxSameChar(&a, &b));  // both at NUL
  EXPECT_EQ(*a, 0);

  const char* e1 = "\xC3\xA9z";
  const char* e2 = "\xC3\x89z";
  EXPECT_FALSE(hvxSameChar(&e1, &e2));
  EXPECT_EQ(*e1, 'z');
  e1 = "\xC3\xA9z";
  e2 = "\xC3\x89z";
  EXPECT_TRUE(hvxSameCharNoCase(&e1, &e2));
  EXPECT_EQ(*e2, 'z');

  // A one-byte and a two-byte character: unequal, each moves one character.
  const char* x = "ez";
  const char* y = "\xC3\xA9z";
  EXPECT_FALSE(hvxSameCharNoCase(&x, &y));
  EXPECT_EQ(*x, 'z');
  EXPECT_EQ(*y, 'z');
  EXPECT_TRUE(hvxSameCharAt("\xE2\x82\xAC", "\xE2\x82\xAC"));
}

// ---- Conversions ----------------------------------------------------------------------------

TEST(HvxConversions, CodePage1252WithAndWithoutAsciiSubstitutes) {
  struct Row {
    uint8_t byte;
    int32_t plain, ascii;
  } rows[] = {
      {0x41, 'A', 'A'},    {0x80, 0x20AC, 0x20AC}, {0x81, 0x81, 0x81},   {0x85, 0x2026, '.'},    {0x8B, 0x2039, '<'},
      {0x8D, 0x8D, 0x8D},  {0x91, 0x2018, '\''},   {0x92, 0x2019, '\''}, {0x93, 0x201C, '"'},    {0x94, 0x201D, '"'},
      {0x96, 0x2013, '-'}, {0x97, 0x2014, '-'},    {0x98, 0x02DC, '~'},  {0x99, 0x2122, 0x2122}, {0x9B, 0x203A, '>'},
      {0x9D, 0x9D, 0x9D},  {0x9F, 0x0178, 0x0178}, {0xE9, 0xE9, 0xE9},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(hvxFromCodePage1252(row.byte, 0), row.plain) << std::hex << int(row.byte);
    EXPECT_EQ(hvxFromCodePage1252(row.byte, 1), row.ascii) << std::hex << int(row.byte);
  }
}

TEST(HvxConversions, Utf16ToUtf8StopsBeforeACharacterThatDoesNotFit) {
  const char16_t in[] = {u'a', 0x00F1, 0x20AC, 0};
  char out[16];
  EXPECT_EQ(hvxUtf16ToUtf8(out, sizeof out, in), 6);
  EXPECT_STREQ(out, "a\xC3\xB1\xE2\x82\xAC");
  EXPECT_EQ(hvxUtf16ToUtf8(out, 3, in), 1);  // ñ needs two bytes, one is left
  EXPECT_STREQ(out, "a");
  EXPECT_EQ(hvxUtf16ToUtf8(out, 5, in), 3);
  EXPECT_EQ(hvxUtf16ToUtf8(out, sizeof out, nullptr), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(hvxUtf16ToUtf8(nullptr, 4, in), -1);
  EXPECT_EQ(hvxUtf16ToUtf8(out, 0, in), -1);
}

TEST(HvxConversions, Utf8ToUtf16MapsAstralCodePointsToFFFFAndStopsAtMalformedText) {
  char16_t out[8];
  EXPECT_EQ(hvxUtf8ToUtf16(out, 8, "a\xC3\xB1\xF0\x9F\x98\x80z"), 4);
  EXPECT_EQ(out[0], u'a');
  EXPECT_EQ(out[1], 0x00F1);
  EXPECT_EQ(out[2], 0xFFFF);
  EXPECT_EQ(out[3], u'z');
  EXPECT_EQ(out[4], 0);
  EXPECT_EQ(hvxUtf8ToUtf16(out, 8, "ab\xC3(cd"), 2);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(hvxUtf8ToUtf16(out, 3, "abcdef"), 2);
  EXPECT_EQ(hvxUtf8ToUtf16(nullptr, 3, "a"), -1);
  EXPECT_EQ(hvxUtf8ToUtf16(out, 0, "a"), -1);
}

}  // namespace hvxUtf8Test
