#include <gtest/gtest.h>

#include "NetBase/transport/PackedData.h"
#include "NetBase/util/Version.h"
#include "tests/support/LogCapture.h"
#include "transport/NetTestSupport.h"

namespace versionTest {

using Zez::Qen::Version;

TEST(Version, OrdersPartByPart) {
  const Version v(3, 4, 27, 0);
  EXPECT_GT(v, Version(3, 4, 5, 100));  // minor2 decides before build
  EXPECT_LT(v, Version(3, 5, 0, 0));
  EXPECT_LE(v, Version(3, 4, 27, 0));
  EXPECT_GE(v, Version(3, 4, 27, 0));
  EXPECT_EQ(v, Version(3, 4, 27, 0));
  EXPECT_NE(v, Version(3, 4, 27, 1));
  EXPECT_GT(Version(65535, 0, 0, 0), Version(1, 65535, 65535, 65535));
  EXPECT_FALSE(Version().isValid());
  EXPECT_TRUE(Version(0, 0, 0, 1).isValid());
}

TEST(Version, ToIntReadsEachLowByteAsASignedByte) {
  struct Case {
    Version v;
    int32_t expected;
  };
  const Case cases[] = {
      {Version(1, 2, 3, 4), 0x01020304},
      {Version(0, 0, 0, 200), -56},  // 200 is -56 as a signed byte
      {Version(0, 0, 1, 255), 256 - 1},
      {Version(0x0102, 0, 0, 0), 0x02000000},  // only the low byte counts
      {Version(128, 0, 0, 0), -128 * 256 * 256 * 256},
      {Version(255, 255, 255, 255), -0x01010101},
      {Version(128, 128, 128, 128), 0x7F7F7F80},  // below the 32-bit range: wraps
  };
  for (const Case& c : cases) EXPECT_EQ(c.v.toInt(), c.expected);
}

TEST(Version, PacksAsFourSixteenBitValues) {
  for (const bool debug : {false, true}) {
    CPackedData out;
    out.setDebug(debug);
    Version(3, 4, 27, 0).pack(out);
    EXPECT_EQ(out.size(), debug ? 13u : 9u);
    CPackedData in(out.readData(), static_cast<int>(out.size()));
    Version back;
    back.unpack(in);
    EXPECT_EQ(back, Version(3, 4, 27, 0));
    EXPECT_FALSE(in.getReadErrorFlag());
  }
}

TEST(Version, FindOnAFileWithoutVersionResourceLogsAndAnswersZero) {
  LogCapture log(LogCapture::kSyslogAndDebug);
  const char* self = "/proc/self/exe";
  EXPECT_FALSE(Version::find(self).isValid());
  EXPECT_TRUE(log.has(std::string(self) + ": ")) << (log.lines().empty() ? "" : log.lines()[0].text);
  EXPECT_FALSE(Version::find("/no/such/file").isValid());
  EXPECT_TRUE(log.has("/no/such/file: "));
}

}  // namespace versionTest
