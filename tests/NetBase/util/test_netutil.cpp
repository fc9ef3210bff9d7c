#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "NetBase/util/NetUtil.h"
#include "platform/os/Win32Types.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace netutilTest {

TEST(NetUtilNumbers, ParseLikeTheCLibraryAndKeepTheLowBits) {
  EXPECT_EQ(stringToInt64("  -42xyz"), -42);
  EXPECT_EQ(stringToInt64("12345", 3), 123);
  EXPECT_EQ(stringToInt64("7", 10), 7);  // a length past the end stops at the terminator
  EXPECT_EQ(stringToInt64("abc"), 0);
  EXPECT_EQ(stringToInt64(nullptr), 0);
  EXPECT_EQ(stringToInt32("4294967297"), 1);  // 2^32 + 1
  EXPECT_EQ(stringToInt16("65537"), 1);
  EXPECT_EQ(stringToInt8("257", 3), 1);
  EXPECT_EQ(stringToUint32("4294967295"), 4294967295u);
  EXPECT_EQ(stringToUint16("65535"), 65535);
  EXPECT_DOUBLE_EQ(stringToFloat("2.5e1"), 25.0);
  EXPECT_DOUBLE_EQ(stringToFloat("1.25", 3), 1.2);
}

TEST(NetUtilNumbers, UnsignedSixtyFourBitTextIsReadExactly) {
  const char* max = "18446744073709551615";
  EXPECT_EQ(stringToUint64(max), UINT64_MAX);
  EXPECT_EQ(stringToUint64(max, 20), UINT64_MAX);
  EXPECT_EQ(stringToUint64(max, -1), UINT64_MAX);
  EXPECT_EQ(stringToUint64("9223372036854775808"), 9223372036854775808ull);
  EXPECT_EQ(stringToUint64("123456789012345"), 123456789012345ull);  // 15 digits: one parse
  EXPECT_EQ(stringToUint64("1234567890123456", 16), 1234567890123456ull);
  EXPECT_EQ(stringToUint64("12345678901234567890", 16), 1234567890123456ull);
}

TEST(NetUtilNumbers, TextFromNumbers) {
  EXPECT_EQ(int64ToString(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(uint64ToString(UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(boolToString(true), "true");
  EXPECT_EQ(boolToString(false), "false");
  // Seventeen significant digits read back to the same double.
  for (const double v : {0.1, 1.0 / 3.0, 1e300, -2.5, 0.0}) {
    const std::string text = floatToString(v);
    EXPECT_EQ(std::stod(text), v) << text;
  }
  EXPECT_EQ(floatToString(0.1), "0.10000000000000001");
  EXPECT_EQ(floatToString(2.5), "2.5");
}

TEST(NetUtilStrings, TrimsPathsAndWideBytes) {
  EXPECT_EQ(strLTrim(" \t a b \t"), "a b \t");
  EXPECT_EQ(strRTrim(" \t a b \t"), " \t a b");
  EXPECT_EQ(strTrim(" \t a b \t"), "a b");
  EXPECT_EQ(strTrim(" \t "), "");

  EXPECT_EQ(removePath("data\\World\\room.igb"), "room.igb");
  EXPECT_EQ(removePath("a/b/c.txt"), "c.txt");
  EXPECT_EQ(removePath("data\\World\\"), "");
  EXPECT_EQ(removePath("plain.txt"), "plain.txt");
  EXPECT_EQ(removeExtension("a.b.c"), "a.b");
  EXPECT_EQ(removeExtension("noext"), "noext");
  std::string path = "map.igb";
  replaceExtension(path, "xml");
  EXPECT_EQ(path, "map.xml");
  path = "noext";
  replaceExtension(path, "ini");
  EXPECT_EQ(path, "noext.ini");

  std::u16string wide;
  string2wstring(wide, std::string("A\xE9", 2));
  EXPECT_EQ(wide, (std::u16string{u'A', static_cast<char16_t>(0xE9)}));
  std::string narrow;
  wstring2string(narrow, std::u16string{u'x', static_cast<char16_t>(0xFF), static_cast<char16_t>(0x263A)});
  EXPECT_EQ(narrow, std::string("x\xFF ", 3));
}

TEST(NetUtilMath, AnglesRatiosAndPowers) {
  struct RotationCase {
    float in, period, out;
  };
  for (const RotationCase& c :
       {RotationCase{370, 360, 10}, {-370, 360, -10}, {360, 360, 360}, {-360, 360, -360}, {1090, 360, 10}}) {
    float a = c.in;
    validateRotation(a, c.period);
    EXPECT_FLOAT_EQ(a, c.out) << c.in;
  }
  float huge = 1e30f;  // a period no longer changes it: must still finish
  validateRotation(huge, 360.0f);
  EXPECT_LE(std::fabs(huge), 360.0f);
  float infinite = INFINITY;
  validateRotation(infinite, 360.0f);  // must return

  float clamp = 5.0f;
  constrainAngle(clamp, 2.0f);
  EXPECT_EQ(clamp, 2.0f);
  clamp = -5.0f;
  constrainAngle(clamp, 2.0f);
  EXPECT_EQ(clamp, -2.0f);

  EXPECT_EQ(Zez::Qen::roundf(2.5f), 3.0f);
  EXPECT_EQ(Zez::Qen::roundf(-2.5f), -2.0f);
  EXPECT_EQ(Zez::Qen::round(1.49f), 1);
  EXPECT_EQ(interpolate(2.0f, 4.0f, 0.25f), 2.5f);
  EXPECT_EQ(lerp(0.25f, 2.0f, 4.0f), 2.5f);
  EXPECT_EQ(caribbeanAngleToWorld(1.5f), -1.5f);
  EXPECT_EQ(worldAngleToCaribbean(-1.5f), 1.5f);

  EXPECT_FLOAT_EQ(makeRatioSShaped(0.5f), 0.5f);
  EXPECT_NEAR(makeRatioSShaped(1.0f), 0.36f * std::atan(0.5f / 0.09f) + 0.5f, 1e-6);
  EXPECT_EQ(makeRatioSShaped(-10.0f), 0.0f);

  const int powers[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {6, 4}, {7, 8}, {12, 8}, {8192, 8192}, {8193, 8192}};
  for (const auto& p : powers) EXPECT_EQ(closestPowerOfTwo(p[0]), p[1]) << p[0];
}

TEST(NetUtilMath, ChanceOfAtLeastOneSuccess) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  EXPECT_FLOAT_EQ(getChance(0.5f, 1.0f, 2.0f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(getChance(1.0f, 1.0f, 2.0f, 1.0f), 1.0f);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FLOAT_EQ(getChance(-0.1f, 1.0f, 2.0f, 1.0f), 0.0f);
  EXPECT_TRUE(log.has("fChancePerUnit is -0.100000.  It's valid range is [0,1.000000)."));
}

TEST(NetUtilProcess, LogsEverythingTheChildPrintsInPiecesOfAtMost1000Bytes) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  const std::string big(3000, 'x');  // more than one piece, short enough for one log line
  EXPECT_EQ(spawnWithLoggedOutputV("printf", "%s", big.c_str(), nullptr), 0);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_TRUE(log.lines().front().text == "printf %s " + big);  // the command line first
  std::string printed;
  for (size_t i = 1; i < log.lines().size(); ++i) {
    EXPECT_LE(log.lines()[i].text.size(), 1000u);
    printed += log.lines()[i].text;
  }
  EXPECT_GE(log.lines().size(), 4u);
  EXPECT_TRUE(printed == big) << printed.size();

  log.clear();
  EXPECT_EQ(spawnWithLoggedOutput("sh", {"-c", "exit 3"}), 3);
  EXPECT_EQ(spawnWithLoggedOutput("/no/such/program", {"a"}), -1);
  EXPECT_TRUE(log.has(
      "spawnWithLoggedOutput: Failed to execute \"/no/such/program\" with command line \"/no/such/program a\"."));
}

TEST(NetUtilProcess, PerforceCallsRunTheConfiguredClientWithThePathAsOneArgument) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  setPerforceProgram("true");
  EXPECT_TRUE(PerforceCheckoutFile("data\\some file.ini"));
  EXPECT_TRUE(log.has("true edit data\\some file.ini"));
  EXPECT_FALSE(log.has("Failed to run"));

  setPerforceProgram("false");
  EXPECT_FALSE(PerforceCheckoutFile("a.ini"));
  EXPECT_TRUE(log.has("Failed to run 'p4 edit a.ini': "));
  PerforceRevertFile("b.ini");
  EXPECT_TRUE(log.has("Failed to run 'p4 revert b.ini': "));
  PerforceAddFileNoQuotes("c.ini");
  EXPECT_TRUE(log.has("Failed to run 'p4 add c.ini': "));
  setPerforceProgram(nullptr);
  EXPECT_STREQ(getPerforceProgram(), "p4");
}

TEST(NetUtilProcess, ProcessorMasks) {
  const uint64_t mask = GetProcessAffinityMask();
  EXPECT_NE(mask, 0u);
  const uint64_t one = ChooseRandomProcessor();
  if (mask < 2) {
    EXPECT_EQ(one, mask);
  } else {
    EXPECT_EQ(__builtin_popcountll(one), 1);
    EXPECT_EQ(one & mask, one);
  }
  qplat::RECT on{0, 0, 10, 10}, empty{5, 5, 5, 5};
  EXPECT_NE(rectIsOnDesktop(&on), 0);
  EXPECT_EQ(rectIsOnDesktop(&empty), 0);
  EXPECT_EQ(rectIsOnDesktop(nullptr), 0);
}

}  // namespace netutilTest
