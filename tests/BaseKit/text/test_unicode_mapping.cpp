#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BaseKit/text/qenUnicodeMapping.h"
#include "GamePathScope.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"

using namespace Zez::Qen;

namespace unicodeMappingTest {

std::string unicodeMapFile(const std::u16string& text) {
  std::string bytes = "\xFF\xFE";
  for (char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

// A game folder holding the mapping file (or none), made the game path for the test.
class UnicodeMappingTest : public ::testing::Test {
 protected:
  void writeMap(const std::u16string& text) {
    std::filesystem::create_directories(dir.file("data/shared"));
    dir.write("data/shared/UnicodeMap.txt", unicodeMapFile(text));
  }
  LogCapture log;
  TempDir dir;
  GamePathScope scope{dir.path()};
};

TEST_F(UnicodeMappingTest, CodePageFoldingWithoutAFile) {
  writeMap(u"");
  initUnicodeHashTable();
  struct Case {
    uint16_t in;
    uint16_t out;
  } cases[] = {{0x00E9, 'E'},    {0x0061, 'A'},    {0x0160, 'S'},  {0x0161, 's'},   {0x00C6, 'A'},
               {0x00D7, 'x'},    {0x00DE, 0xDE},   {0x00E6, 0xE6}, {0x0178, 'Y'},   {0x0001, 1},
               {0x3042, 0x3042}, {0x0416, 0x0416}, {0x00A5, 'Y'},  {0x20AC, 0x20AC}};
  for (const Case& c : cases) EXPECT_EQ(mapUnicodeValue(c.in), c.out) << std::hex << c.in;
  uint16_t name[] = {0xE9, 'l', 0x161, 0};
  qenUnicodeMappingNugget::mapUnicodeString(name);
  EXPECT_EQ(name[0], 'E');
  EXPECT_EQ(name[1], 'L');
  EXPECT_EQ(name[2], 's');
}

TEST_F(UnicodeMappingTest, FileRulesOverrideAndBadLinesAreLogged) {
  writeMap(u"; comment\r\n\x00E9->e\r\n\x00E9 -> x\r\n\x0416->Z\r\n\x3042->a\r\n\r\nq\r\n");
  initUnicodeHashTable();
  EXPECT_EQ(mapUnicodeValue(0x00E9), 'e');
  EXPECT_EQ(mapUnicodeValue(0x0416), 'Z');
  EXPECT_EQ(mapUnicodeValue(0x3042), 0x3042) << "sources above the table are ignored";
  EXPECT_TRUE(LogCapture::contains("Unable to parse line 3: \xC3\xA9 -> x in unicode mapping file"))
      << LogCapture::dump();
  EXPECT_TRUE(LogCapture::contains("Unable to parse line 7: q in unicode mapping file"));
}

TEST_F(UnicodeMappingTest, FontCoverageFromBothCodePages) {
  writeMap(u"");
  initUnicodeHashTable();
  struct Case {
    uint16_t c;
    bool shown;
  } cases[] = {{0x0416, true},  {0x0009, false}, {0x0500, false}, {0x0020, true},  {0x00E9, true},
               {0x20AC, false}, {0x0490, true},  {0x0160, true},  {0x001F, false}, {0x0100, false}};
  for (const Case& c : cases) EXPECT_EQ(isUnicodeInFont(c.c), c.shown) << std::hex << c.c;
}

TEST_F(UnicodeMappingTest, MissingFileKeepsTheFontTableAndCodePageMapping) {
  writeMap(u"; the mark line is skipped whole\r\n\x00E9->e\r\n");
  initUnicodeHashTable();
  ASSERT_EQ(mapUnicodeValue(0x00E9), u'e');
  std::filesystem::remove(dir.file("data/shared/UnicodeMap.txt"));
  LogCapture::lines().clear();
  initUnicodeHashTable();
  EXPECT_EQ(mapUnicodeValue(0x00E9), 'E') << "the file's rule is gone";
  EXPECT_TRUE(isUnicodeInFont(0x0416)) << "the font table keeps its contents";
  EXPECT_EQ(LogCapture::lines().size(), 2u) << LogCapture::dump();

  const std::string fallback = dir.write("fallback.txt", unicodeMapFile(u"\r\n\x00E9->f\r\n"));
  setUnicodeMappingFallbackPath(fallback.c_str());
  initUnicodeHashTable();
  setUnicodeMappingFallbackPath(nullptr);
  EXPECT_EQ(mapUnicodeValue(0x00E9), u'f') << LogCapture::dump();
}

}  // namespace unicodeMappingTest
