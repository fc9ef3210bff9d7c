#include "platform/os/CodePage.h"

#include <gtest/gtest.h>

namespace codePageTest {

using namespace std::string_literals;

TEST(CodePage, Utf8AndUtf16RoundTripIncludingSurrogatePairs) {
  const struct {
    std::string utf8;
    std::u16string utf16;
  } cases[] = {
      {"", u""},
      {"Caribbean", u"Caribbean"},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"\xE2\x82\xAC 5", u"\u20AC 5"},
      {"\xD0\x96", u"\u0416"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},  // one pair
      {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},  // highest code point
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"a\0b"s, u"a\0b"s},  // NUL is plain data
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qplat::utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(qplat::utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
  EXPECT_EQ(qplat::utf8ToUtf16("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(CodePage, MalformedUtf8GivesOneReplacementPerBadSequence) {
  const struct {
    std::string in;
    std::u16string out;
  } cases[] = {
      {"a\x80z", u"a\uFFFDz"},    // stray continuation
      {"\xC3", u"\uFFFD"},        // truncated at the end
      {"\xE2\x82z", u"\uFFFDz"},  // truncated before another char
      {"\xF0\x9F\x98", u"\uFFFD"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong lead never valid
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xFF\xFE", u"\uFFFD\uFFFD"},
      {"\xC3\xA9\xC3", u"\u00E9\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(qplat::utf8ToUtf16(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(CodePage, UnpairedSurrogatesBecomeReplacementInUtf8) {
  const struct {
    std::u16string in;
    std::string out;
  } cases[] = {
      {u"\xD83D"s, "\xEF\xBF\xBD"},
      {u"a\xDE00z"s, "a\xEF\xBF\xBDz"},
      {u"\xDE00\xD83D"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},  // reversed pair
      {u"\xD83D\xD83D\xDE00"s, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) EXPECT_EQ(qplat::utf16ToUtf8(c.in), c.out);
}

TEST(CodePage, Cp1252MapsLikeWindowsIncludingUnassignedBytes) {
  const struct {
    uint8_t byte;
    char32_t cp;
  } cases[] = {
      {0x41, U'A'},   {0x7F, 0x7F},   {0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0xA0, 0x00A0},
      {0xE9, 0x00E9}, {0xFF, 0x00FF}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qplat::cp1252ToUnicode(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(qplat::unicodeToCp1252(c.cp), c.byte) << int(c.byte);
  }
}

TEST(CodePage, Cp1251MapsCyrillic) {
  const struct {
    uint8_t byte;
    char32_t cp;
  } cases[] = {
      {0x41, U'A'},   {0x80, 0x0402}, {0x88, 0x20AC}, {0x98, 0x0098}, {0xA8, 0x0401},
      {0xB9, 0x2116}, {0xC0, 0x0410}, {0xC6, 0x0416}, {0xDF, 0x042F}, {0xFF, 0x044F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qplat::cp1251ToUnicode(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(qplat::unicodeToCp1251(c.cp), c.byte) << int(c.byte);
  }
}

TEST(CodePage, EveryByteRoundTripsAndOtherCodePointsAreRefused) {
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(qplat::unicodeToCp1252(qplat::cp1252ToUnicode(static_cast<uint8_t>(b))), b);
    EXPECT_EQ(qplat::unicodeToCp1251(qplat::cp1251ToUnicode(static_cast<uint8_t>(b))), b);
  }
  for (char32_t cp : {char32_t{0x0416}, char32_t{0x0100}, char32_t{0x4E2D}, char32_t{0x1F600}, char32_t{0x110000}})
    EXPECT_EQ(qplat::unicodeToCp1252(cp), -1) << uint32_t(cp);
  for (char32_t cp : {char32_t{0x00E9}, char32_t{0x0160}, char32_t{0x0081}, char32_t{0x4E2D}})
    EXPECT_EQ(qplat::unicodeToCp1251(cp), -1) << uint32_t(cp);
}

}  // namespace codePageTest
