#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenRandomStringList.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"

using namespace Zez::Qen;
using Zez::Core::igSmartPointer;

namespace randomStringListTest {

std::string randomListUtf16(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

igSmartPointer<qenRandomStringList> emptyRandomList() {
  return igSmartPointer<qenRandomStringList>::adopt(qenRandomStringList::_instantiate());
}

std::string allStrings(const qenRandomStringList& list) {
  std::string out;
  for (int i = 0; i < list.getCount(); ++i) out += (i ? "|" : "") + std::string(list.get(i));
  return out;
}

TEST(RandomStringList, LoadKeepsTrimmedNonEmptyLinesAndComments) {
  TempDir dir;
  auto list = emptyRandomList();
  ASSERT_TRUE(list->load(dir.write("names.txt", "  Anne \r\n\r\n;Bonny\r\n\t\r\nMary Read\t\n").c_str()));
  EXPECT_EQ(allStrings(*list), "Anne|;Bonny|Mary Read");
  EXPECT_FALSE(list->load(dir.file("missing.txt").c_str()));
}

TEST(RandomStringList, LoadUnicodeSkipsCommentsAndDropsLongLines) {
  LogCapture log;
  TempDir dir;
  auto list = emptyRandomList();
  const std::string path = dir.write(
      "names.txt",
      randomListUtf16(u"\r\n;comment\r\n   \r\n \x00C9lise \r\n0123456789A\r\n0123456789\r\n\x0416\x0443\r\n"));
  ASSERT_TRUE(list->loadUnicode(path.c_str(), 10));
  EXPECT_EQ(allStrings(*list), "\xC3\x89lise|0123456789|\xD0\x96\xD1\x83");
  EXPECT_TRUE(LogCapture::contains("Removing string 0123456789A because it is 11 characters long (limit 10)"))
      << LogCapture::dump();
  EXPECT_EQ(LogCapture::count(LogSevWarning), 1);
  EXPECT_FALSE(list->loadUnicode(dir.file("missing.txt").c_str(), 10));
}

TEST(RandomStringList, RandomDrawsEveryStringAndErrorWhenEmpty) {
  EXPECT_STREQ(emptyRandomList()->random(), "ERROR");
  auto list = emptyRandomList();
  for (const char* name : {"a", "b", "c"}) list->append(name);
  seedRand(7);
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(list->random());
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace randomStringListTest
