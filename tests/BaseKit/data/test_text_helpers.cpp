#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "BaseKit/data/qenTextHelpers.h"
#include "BaseKit/text/qenString.h"
#include "tests/support/LogCapture.h"
#include "NetBase/util/GamePaths.h"
#include "TempDir.h"
#include "platform/engine/core/igDataList.h"

using namespace Zez;
using namespace Zez::Qen;

namespace textHelpersTest {

std::string textHelpersDb(const std::string& in) {
  std::string out(2 * in.size() + 1, '\xEE');
  const int n = escapeDbString(out.data(), in.data(), static_cast<int>(in.size()));
  EXPECT_EQ(out[static_cast<size_t>(n)], '\0');
  return out.substr(0, static_cast<size_t>(n));
}

std::string textHelpersXml(const std::string& in) {
  std::string out(6 * in.size() + 1, '\xEE');
  const int n = escapeXMLString(out.data(), in.data(), static_cast<int>(in.size()));
  return out.substr(0, static_cast<size_t>(n));
}

std::string textHelpersUrl(const char* in) {
  qenString s;
  escapeURLString(s, in);
  return s.get();
}

TEST(TextHelpers, EscapingTablesByteForByte) {
  EXPECT_EQ(textHelpersDb(std::string("a\0b", 3)), "a\\0b");
  EXPECT_EQ(textHelpersDb("\b\t\n\r\x1A\"'\\x"), "\\b\\t\\n\\r^Z\"\"''\\\\x");
  EXPECT_EQ(textHelpersDb("\x80plain"), "\x80plain");
  EXPECT_EQ(textHelpersXml("<a href='x'>"), "&lt;a href=&apos;x&apos;&gt;");
  EXPECT_EQ(textHelpersXml("\"&\""), "&quot;&amp;&quot;");
  EXPECT_EQ(textHelpersXml(std::string("a\0b", 3)), std::string("a\0b", 3));
  EXPECT_EQ(textHelpersDb(""), "");

  struct {
    const char* in;
    const char* out;
  } urls[] = {
      {"scheme://host/a b", "scheme://host/a%20b"},
      {"scheme:\\\\x y", "scheme://x%20y"},
      {"a b", "a%20b"},
      {"h:/p?q=1&r=/s", "h://p?q=1&r=/s"},
      {"h:#$%:;<>@[\\]^`{|}~", "h://%23%24%25%3A%3B%3C%3E%40%5B%5C%5D%5E%60%7B%7C%7D%7E"},
      {"", ""},
  };
  for (const auto& u : urls) EXPECT_EQ(textHelpersUrl(u.in), u.out) << u.in;

  char small[8];
  EXPECT_EQ(escapeURLString(small, "scheme://host/a b", sizeof small), 19);
  EXPECT_STREQ(small, "scheme:");
}

TEST(TextHelpers, LongTextsEscapeInPiecesToTheSameResult) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "a<'\\"[i % 4];
  qenString s;
  escapeXMLString(s, text.c_str());
  // A fixed-store string keeps what fits; the pieces join exactly where one piece would.
  const std::string whole = textHelpersXml(text);
  EXPECT_EQ(std::string(s.get()), whole.substr(0, std::strlen(s.get())));
  EXPECT_GT(std::strlen(s.get()), 682u);

  qenString d;
  escapeDbString(d, text.substr(0, 600).c_str());
  EXPECT_EQ(std::string(d.get()), textHelpersDb(text.substr(0, 600)));
  escapeDbString(d, nullptr);
  EXPECT_STREQ(d.get(), "");
}

TEST(TextHelpers, HashDataMixesLikeTheReferenceSteps) {
  // len 0 still runs the final mixes, so a state that is not all zero changes.
  uint32_t state[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  hashData("", 0, state);
  EXPECT_NE(state[0], 1u);

  // One byte 0x80 is sign-extended into s0 and its length added to s7 before the mixes:
  // the same as starting from that state with nothing to add.
  uint32_t a[8] = {};
  const char byte = static_cast<char>(0x80);
  hashData(&byte, 1, a);
  uint32_t b[8] = {0xFFFFFF80u, 0, 0, 0, 0, 0, 0, 1};
  hashData("", 0, b);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(a[i], b[i]) << i;

  // Known answers worked out by hand from the steps: a whole block and one tail byte, and a
  // tail of 31 bytes of 0xFF, whose last three land shifted in s7.
  const struct {
    std::string data;
    uint32_t expected[8];
  } cases[] = {
      {[] {
         std::string d;
         for (int i = 1; i <= 33; ++i) d += static_cast<char>(i);
         return d;
       }(),
       {0xf9a27f4cu, 0xcbb6bac6u, 0x0ce29990u, 0x42594c9du, 0x87693c71u, 0x0c161bfbu, 0x77d1d49eu, 0xd0511505u}},
      {std::string(31, '\xFF'),
       {0x943c66cbu, 0xbf3174a7u, 0x7892c697u, 0x5ec710d0u, 0x6a7a8857u, 0x9a65c227u, 0x2b44a397u, 0xa91d8d76u}},
  };
  for (const auto& c : cases) {
    uint32_t st[8] = {};
    hashData(c.data.data(), static_cast<int32_t>(c.data.size()), st);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(st[i], c.expected[i]) << c.data.size() << " word " << i;
  }
}

TEST(TextHelpers, HashFileSumsTheStateOfItsChunks) {
  TempDir dir;
  std::string content(5000, 'x');
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 26);
  const std::string path = dir.write("data.bin", content);
  uint32_t state[8] = {};
  hashData(content.data(), 4096, state);
  hashData(content.data() + 4096, static_cast<int32_t>(content.size() - 4096), state);
  uint32_t sum = 0;
  for (uint32_t w : state) sum += w;
  EXPECT_EQ(hashFile(path.c_str()), sum);

  LogCapture log;
  EXPECT_EQ(hashFile(dir.file("missing.bin").c_str()), 0u);
  EXPECT_TRUE(LogCapture::contains("couldn't open file " + dir.file("missing.bin")));
}

TEST(TextHelpers, SmallConversions) {
  EXPECT_STREQ(qenIPAddrToString(0x7F000001), "127.0.0.1");
  EXPECT_STREQ(qenIPAddrToString(static_cast<int>(0xC0A80A01u)), "192.168.10.1");
  const uint16_t text[] = {u'h', 0x00E9, 0};
  igSmartPointer<igUnsignedShortList> list = qenMakeUSLFromConstPtr(text);
  ASSERT_EQ(list->getCount(), 3);
  EXPECT_EQ(list->get(1), 0x00E9);
  EXPECT_EQ(list->get(2), 0);
}

}  // namespace textHelpersTest
