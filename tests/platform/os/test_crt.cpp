#include "platform/os/Crt.h"
#include "platform/os/UpperCase1252.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace crtTest {

int sign(int v) { return (v > 0) - (v < 0); }

TEST(Crt, CaseInsensitiveComparesFoldAsciiToLowerCase) {
  const struct {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"qenString", "QENSTRING", 0},
      {"", "", 0},
      {"abc", "ABD", -1},
      {"abc", "ab", 1},
      {"_", "a", -1},  // '_' < 'a' once both are lower case
      {"_", "A", -1},
      {"[", "a", -1},
      {"\xC9", "\xE9", -1},  // only ASCII folds; other bytes compare unsigned
      {"\xE9", "z", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sign(qplat::_stricmp(c.a, c.b)), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(sign(qplat::_stricmp(c.b, c.a)), -c.expected) << c.b << " vs " << c.a;
  }
  EXPECT_EQ(qplat::_strnicmp("PREFIX_one", "prefix_TWO", 7), 0);
  EXPECT_LT(qplat::_strnicmp("PREFIX_one", "prefix_TWO", 8), 0);
  EXPECT_EQ(qplat::_strnicmp("abc", "ABC", 10), 0);
  EXPECT_EQ(qplat::_strnicmp("x", "y", 0), 0);

  EXPECT_EQ(qplat::_wcsicmp16(u"Cargo", u"CARGO"), 0);
  EXPECT_LT(qplat::_wcsicmp16(u"_", u"a"), 0);
  EXPECT_NE(qplat::_wcsicmp16(u"\u0416", u"\u0436"), 0);  // Cyrillic does not fold
  EXPECT_GT(qplat::_wcsicmp16(u"\uFFFF", u"a"), 0);
  EXPECT_EQ(qplat::_wcsnicmp16(u"abX", u"ABy", 2), 0);
}

TEST(Crt, Atoi64ParsesPrefixAndSaturates) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {"0", 0},
      {"  \t42xyz", 42},
      {"-17", -17},
      {"+8", 8},
      {"", 0},
      {"abc", 0},
      {"- 5", 0},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", INT64_MAX},
      {"-99999999999999999999", INT64_MIN},
      {"18446744073709551617", INT64_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(qplat::_atoi64(c.text), c.value) << c.text;
}

TEST(Crt, I64toaWritesDigitsInAnyRadix) {
  const struct {
    int64_t value;
    int radix;
    const char* text;
  } cases[] = {
      {0, 10, "0"},
      {-42, 10, "-42"},
      {INT64_MIN, 10, "-9223372036854775808"},
      {255, 16, "ff"},
      {-1, 16, "ffffffffffffffff"},
      {5, 2, "101"},
      {35, 36, "z"},
      {7, 1, ""},
  };
  char buffer[66];
  for (const auto& c : cases)
    EXPECT_STREQ(qplat::_i64toa(c.value, buffer, c.radix), c.text) << c.value << " radix " << c.radix;
  EXPECT_STREQ(qplat::_ui64toa(UINT64_MAX, buffer, 10), "18446744073709551615");
  EXPECT_EQ(std::strlen(qplat::_i64toa(INT64_MIN, buffer, 2)), 64u);
}

TEST(Crt, SnprintfTerminatesAndReportsTruncation) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(qplat::_snprintf(buffer, sizeof buffer, "%s-%d", "ab", 12), 5);
  EXPECT_STREQ(buffer, "ab-12");

  EXPECT_EQ(qplat::_snprintf(buffer, sizeof buffer, "%s", "12345678"), -1);  // exactly full
  EXPECT_STREQ(buffer, "1234567");
  EXPECT_EQ(qplat::_snprintf(buffer, sizeof buffer, "%s", "a much longer text"), -1);
  EXPECT_STREQ(buffer, "a much ");
  EXPECT_EQ(qplat::_snprintf(buffer, sizeof buffer, "%s", "1234567"), 7);

  buffer[0] = 'x';
  EXPECT_EQ(qplat::_snprintf(buffer, 0, "%d", 1), -1);
  EXPECT_EQ(buffer[0], 'x');  // nothing written without room
}

TEST(Crt, FormatStringIsNeverCut) {
  const std::string longText(100000, 'q');
  EXPECT_EQ(qplat::formatString("<%s>%d", longText.c_str(), 42), "<" + longText + ">42");
  EXPECT_EQ(qplat::formatString("%s", ""), "");
}

// The code page's own table, never the locale: accented small letters take their capitals,
// and bytes without one (the division sign, German sharp s) stay.
TEST(Crt, UpperCaseFollowsCodePage1252) {
  struct Case {
    unsigned char in, out;
  };
  const Case cases[] = {{'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'1', '1'},   {0xE9, 0xC9},
                        {0xE0, 0xC0}, {0xFE, 0xDE}, {0xF7, 0xF7}, {0xDF, 0xDF}, {0x9A, 0x8A},
                        {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}, {0xC9, 0xC9}, {0x80, 0x80}};
  for (const Case& c : cases) EXPECT_EQ(qplat::toUpper1252(c.in), c.out) << int(c.in);
  EXPECT_EQ(qplat::_strupr1252("b\xE9te.tga"), "B\xC9TE.TGA");
  EXPECT_EQ(qplat::_strupr1252(nullptr), "");
}

}  // namespace crtTest
