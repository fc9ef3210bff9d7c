#include <gtest/gtest.h>

#include <cstring>

#include "BaseKit/config/qenMemoryFile.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"

using namespace Zez::Qen;
using Zez::Core::igFile;
using Zez::Core::igSmartPointer;

namespace memoryFileTest {

igSmartPointer<qenMemoryFile> makeMemoryFile(const char* data, int size) {
  auto file = igSmartPointer<qenMemoryFile>::adopt(qenMemoryFile::_instantiate());
  file->init(const_cast<char*>(data), size);
  return file;
}

TEST(MemoryFile, OpensOnlyForReadingAndOnlyWithData) {
  static const char kData[] = "abc";
  struct Case {
    const char* mode;
    bool withData;
    bool opens;
  } cases[] = {{"r", true, true},  {"rb", true, true},  {"rb", false, false},
               {"w", true, false}, {"rt", true, false}, {"r+", true, false}};
  for (const Case& c : cases) {
    auto file = makeMemoryFile(c.withData ? kData : nullptr, c.withData ? 3 : 0);
    EXPECT_EQ(file->fopen("mem.txt", c.mode) != nullptr, c.opens) << c.mode;
    EXPECT_EQ(file->isOpen(), c.opens) << c.mode;
  }
  auto file = makeMemoryFile(kData, 3);
  EXPECT_EQ(file->open(igFile::kWrite), igFile::kFailure);
  file->setOpenMode(igFile::kReadBinary);
  EXPECT_EQ(file->open(igFile::kStoredMode), igFile::kSuccess);
  EXPECT_EQ(file->open(igFile::kWrite), igFile::kSuccess) << "already open";
}

TEST(MemoryFile, ReadsCountWholeElementsAndConsumePartialOnes) {
  static const char kData[] = "0123456789";
  auto file = makeMemoryFile(kData, 10);
  char out[12] = {};
  EXPECT_EQ(file->fread(out, 4, 3), -1) << "not open";
  ASSERT_TRUE(file->fopen("m", "rb"));
  EXPECT_EQ(file->fread(out, 4, 3), 2);
  EXPECT_EQ(std::memcmp(out, kData, 10), 0);
  EXPECT_EQ(file->ftell(), 10);
  EXPECT_EQ(file->fread(out, 1, 1), 0);
  EXPECT_EQ(file->fwrite(out, 1, 1), -1);
  EXPECT_EQ(file->fputc('x'), -1);
  EXPECT_EQ(file->ungetc('x'), -1);
  EXPECT_EQ(file->fputs("x"), -1);
  EXPECT_EQ(file->fprintf("%d", 1), -1);
  EXPECT_EQ(file->fflush(), 0);
}

TEST(MemoryFile, GetcGivesSignedBytesAndMinusOneAtTheEnd) {
  static const unsigned char kData[] = {0x41, 0xFF, 0x80};
  auto file = makeMemoryFile(reinterpret_cast<const char*>(kData), 3);
  EXPECT_EQ(file->fgetc(), -1) << "not open";
  ASSERT_TRUE(file->fopen("m", "rb"));
  EXPECT_EQ(file->fgetc(), 0x41);
  EXPECT_EQ(file->fgetc(), -1);
  EXPECT_EQ(file->fgetc(), -128);
  EXPECT_EQ(file->fgetc(), -1);
  EXPECT_EQ(file->fseek(0, SEEK_END), 0);
  EXPECT_EQ(file->fgetc(), -1);
}

TEST(MemoryFile, GetsStopsAtLineFeedCountOrEnd) {
  static const char kData[] = "ab\ncdefgh";
  auto file = makeMemoryFile(kData, 5);  // a, b, LF, c, d
  ASSERT_TRUE(file->fopen("m", "r"));
  char line[10];
  EXPECT_EQ(file->fgets(line, 10), line);
  EXPECT_STREQ(line, "ab\n");
  EXPECT_EQ(file->fgets(line, 10), nullptr);
  EXPECT_STREQ(line, "cd");
  EXPECT_EQ(file->ftell(), 5);

  auto counted = makeMemoryFile(kData, 9);
  ASSERT_TRUE(counted->fopen("m", "r"));
  ASSERT_EQ(counted->fseek(3, SEEK_SET), 0);
  EXPECT_EQ(counted->fgets(line, 3), line);
  EXPECT_STREQ(line, "cd");
  EXPECT_EQ(counted->ftell(), 5);
}

TEST(MemoryFile, SeekKeepsAnyPositionButReadsNothingOutsideTheBlock) {
  static const char kData[] = "abcd";
  auto file = makeMemoryFile(kData, 4);
  ASSERT_TRUE(file->fopen("m", "rb"));
  struct Case {
    int64_t offset;
    int origin;
    int result;
    int64_t position;
  } cases[] = {{2, SEEK_SET, 0, 2},  {1, SEEK_CUR, 0, 3},  {0, SEEK_END, 0, 4},
               {-4, SEEK_END, 0, 0}, {5, SEEK_SET, -1, 5}, {-1, SEEK_SET, -1, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(file->fseek(c.offset, c.origin), c.result) << c.offset;
    EXPECT_EQ(file->ftell(), c.position) << c.offset;
  }
  char out[8];
  EXPECT_EQ(file->fgetc(), -1);
  EXPECT_EQ(file->fread(out, 1, 4), 0);
  EXPECT_EQ(file->fgets(out, 8), nullptr);
  file->fclose();
  EXPECT_FALSE(file->isOpen());
  EXPECT_EQ(file->ftell(), -1) << "closing keeps the position";
}

TEST(FileBuffer, ReadsARangeAndRestoresThePosition) {
  LogCapture log;
  TempDir dir;
  const std::string path = dir.write("data.bin", "0123456789");
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  ASSERT_TRUE(file->fopen(path.c_str(), "rb"));
  ASSERT_EQ(file->fseek(7, SEEK_SET), 0);

  auto buffer = qenFileBuffer::createFromFile(*file, 2, 5);
  ASSERT_TRUE(buffer);
  EXPECT_EQ(buffer->getSize(), 5u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer->getData()), 5), "23456");
  EXPECT_EQ(file->ftell(), 7);

  EXPECT_FALSE(qenFileBuffer::createFromFile(*file, 8, 5));
  EXPECT_TRUE(LogCapture::contains("qenFileBuffer: Could not read 5 bytes from " + path + "; read 2 instead"));
  EXPECT_EQ(file->ftell(), 7);

  EXPECT_FALSE(qenFileBuffer::createFromFile(*file, 0, 0));
  EXPECT_TRUE(LogCapture::contains("qenFileBuffer: Invalid size to read from " + path));
}

}  // namespace memoryFileTest
