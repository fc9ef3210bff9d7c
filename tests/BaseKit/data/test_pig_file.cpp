#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ArchiveBuilder.h"
#include "BaseKit/data/qenPigFile.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"

using namespace Zez::Qen;
namespace ab = archive_builder;
using Zez::Core::igFile;
using Zez::Core::igSmartPointer;

namespace pigFileTest {

// Restores the class-wide checksum flag.
struct ChecksumFlag {
  bool saved = qenPigFileInterface::getVerifyChecksums();
  ~ChecksumFlag() { qenPigFileInterface::setVerifyChecksums(saved); }
};

std::string extractEntry(qenPigFileInterface& archive, unsigned i, bool* ok = nullptr) {
  std::string out(archive.getFileSize(i), '\0');
  const bool got = archive.getFile(out.data(), static_cast<unsigned>(out.size()), i);
  if (ok) *ok = got;
  return got ? out : std::string("<failed>");
}

class PigFileTest : public ::testing::Test {
 protected:
  igSmartPointer<qenPigFileInterface> open(const std::string& bytes) {
    const std::string path = dir.write("archive.pig", bytes);
    return qenPigFileInterface::createFromFile(path.c_str());
  }
  LogCapture log;
  TempDir dir;
  ChecksumFlag flag;
};

const std::string kPigText(5000, 'x');

TEST_F(PigFileTest, ListsAndExtractsPlainAndCompressedEntries) {
  std::string big;
  for (int i = 0; i < 100000; ++i) big += static_cast<char>('a' + i % 7);
  auto pig = open(ab::pig({{"data\\shared\\a.txt", "hello"}, {"data\\big.bin", big, true}, {"data\\empty.txt", ""}}));
  ASSERT_TRUE(pig) << LogCapture::dump();
  ASSERT_TRUE(qenPigFile::dynamicCast(pig.get()));
  ASSERT_EQ(pig->getFileCount(), 3u);
  EXPECT_STREQ(pig->getFileName(0), "data\\shared\\a.txt");
  EXPECT_STREQ(pig->getFileName(1), "data\\big.bin");
  EXPECT_EQ(pig->getFileSize(1), big.size());
  EXPECT_EQ(pig->getChecksum(0), ab::checksum("hello"));
  EXPECT_EQ(extractEntry(*pig, 0), "hello");
  EXPECT_EQ(extractEntry(*pig, 1), big);
  EXPECT_TRUE(pig->getFile(nullptr, 0, 2)) << "an empty file needs no buffer";
  char small[4];
  EXPECT_FALSE(pig->getFile(small, sizeof small, 0));
  EXPECT_TRUE(LogCapture::contains("Attempting to read data\\shared\\a.txt (5 bytes) into 4 byte buffer"));
  EXPECT_STREQ(pig->getFileName(3), "");
  EXPECT_FALSE(pig->getFile(small, sizeof small, 3));
}

TEST_F(PigFileTest, ChecksumIsCheckedOnlyWhenEnabled) {
  std::string bytes = ab::pig({{"a.txt", "hello"}, {"b.txt", kPigText, true}});
  bytes[16 + 28] ^= 1;  // first entry's stored checksum
  bytes[16 + 48 + 28] ^= 1;
  auto pig = open(bytes);
  ASSERT_TRUE(pig);
  for (unsigned i = 0; i < 2; ++i) {
    bool ok = false;
    qenPigFileInterface::setVerifyChecksums(false);
    extractEntry(*pig, i, &ok);
    EXPECT_TRUE(ok) << i;
    qenPigFileInterface::setVerifyChecksums(true);
    extractEntry(*pig, i, &ok);
    EXPECT_FALSE(ok) << i;
  }
}

TEST_F(PigFileTest, SlackAfterTheHeaderIsSkipped) {
  auto pig = open(ab::pig({{"a.txt", "hello"}}, 20));
  ASSERT_TRUE(pig);
  EXPECT_TRUE(LogCapture::contains("Skipping 4 slack in pig file " + dir.file("archive.pig")));
  EXPECT_EQ(extractEntry(*pig, 0), "hello");
}

TEST_F(PigFileTest, DamagedArchivesFailWithTheirMessage) {
  const std::string good = ab::pig({{"a.txt", "hello"}});
  auto patch32 = [&](size_t at, uint32_t v) {
    std::string b = good;
    ab::set32(b, at, v);
    return b;
  };
  const std::string name = "archive.pig";
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {good.substr(0, 10), ""},
      {patch32(4, 3u << 16), "Pig file " + dir.file(name) + " is too new"},
      {patch32(8, 48u << 16 | 15), "Header too large on pig file " + dir.file(name)},
      {patch32(8, 47u << 16 | 16), "File header size in " + dir.file(name) + " doesn't match"},
      {patch32(12, 0), "invalid file count 0 in " + dir.file(name)},
      {patch32(12, 0x10000000), "Unable to read 0 file header bytes for " + dir.file(name) + ": 1 read instead"},
      {patch32(16, 0x3457), "Bad flag on fileheader #"},
      {patch32(16 + 4, 0x80000000u), "Bad name id"},
      {patch32(16 + 8, 6), "Fileheader extends past end of .pigg, probably corrupt .pigg file!  #"},
      {patch32(16 + 48, 0x6788), "Mismatched header flags 6789 != 6788"},
      {patch32(16 + 48 + 8, 0x7FFFFFF0),
       "Unable to allocate 2147483632 bytes datapool for " + dir.file(name) + ": number is probably crazy"},
      {patch32(16 + 48 + 4, 2), "Unable to read datapool element size 1 in " + dir.file(name)},
      {patch32(16 + 48 + 12, 200), "Unable to read datapool element data 0 in " + dir.file(name)},
  };
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    EXPECT_FALSE(open(c.bytes)) << c.message;
    if (!c.message.empty()) {
      EXPECT_TRUE(LogCapture::contains(c.message)) << c.message << "\n" << LogCapture::dump();
    }
  }
}

TEST_F(PigFileTest, LastFileMayEndExactlyAtTheArchiveEnd) {
  std::string bytes = ab::pig({{"a.txt", "hello"}});
  EXPECT_TRUE(open(bytes));
  ab::set32(bytes, 16 + 8, 6);
  EXPECT_FALSE(open(bytes));
}

TEST_F(PigFileTest, PoolWhoseRecordsEndBeforeTheBlockEndFails) {
  std::string bytes = ab::pig({{"a.txt", "hello"}});
  // Grow the string pool's block by one byte that no record covers.
  const size_t poolAt = 16 + 48;
  ab::set32(bytes, poolAt + 8, 4 + 6 + 1);
  bytes.insert(poolAt + 12 + 10, 1, '\0');
  ab::set32(bytes, 16 + 16, static_cast<uint32_t>(bytes.size() - 5));
  EXPECT_FALSE(open(bytes));
  EXPECT_TRUE(LogCapture::contains("Unable to read all datapool elements " + dir.file("archive.pig")));
}

TEST_F(PigFileTest, CorruptCompressedStreamFailsExtraction) {
  std::string bytes = ab::pig({{"a.txt", kPigText, true}});
  bytes[bytes.size() - 3] ^= 0x55;  // inside the stream's checksum
  auto pig = open(bytes);
  ASSERT_TRUE(pig);
  bool ok = true;
  extractEntry(*pig, 0, &ok);
  EXPECT_FALSE(ok);
}

TEST_F(PigFileTest, StatedSizeBelowTheStreamCapsTheOutput) {
  std::string bytes = ab::pig({{"a.txt", kPigText, true}});
  ab::set32(bytes, 16 + 8, 100);  // the entry claims fewer bytes than the stream holds
  auto pig = open(bytes);
  ASSERT_TRUE(pig);
  std::string out(200, '#');
  EXPECT_TRUE(pig->getFile(out.data(), 100, 0));
  EXPECT_EQ(out, std::string(100, 'x') + std::string(100, '#'));
}

TEST_F(PigFileTest, UnknownMarkerGivesNullWithoutMessage) {
  EXPECT_FALSE(open("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_TRUE(LogCapture::lines().empty()) << LogCapture::dump();
  EXPECT_FALSE(qenPigFileInterface::createFromFile(dir.file("missing.pig").c_str()));
  EXPECT_TRUE(LogCapture::contains("Unable to open pig file " + dir.file("missing.pig")));
}

// --- hog archives ---------------------------------------------------------------------------

TEST_F(PigFileTest, HogListsVisibleFilesInRawOrder) {
  auto hog = open(ab::hog({{"data\\a.txt", "alpha"},
                           {"data\\gone.txt", "x", false, true},
                           {"data\\b.bin", kPigText, true},
                           {"", "nameless"}}));
  ASSERT_TRUE(hog) << LogCapture::dump();
  ASSERT_TRUE(qenHogFile::dynamicCast(hog.get()));
  ASSERT_EQ(hog->getFileCount(), 3u) << "the free slot and the data-list file are hidden";
  EXPECT_STREQ(hog->getFileName(0), "data\\a.txt");
  EXPECT_STREQ(hog->getFileName(1), "data\\b.bin");
  EXPECT_STREQ(hog->getFileName(2), "");
  EXPECT_EQ(extractEntry(*hog, 0), "alpha");
  EXPECT_EQ(hog->getFileSize(1), kPigText.size());
  EXPECT_EQ(extractEntry(*hog, 1), kPigText);
  EXPECT_EQ(hog->getFileSize(2), 8u);
  EXPECT_EQ(extractEntry(*hog, 2), "nameless");
  EXPECT_EQ(hog->getChecksum(0), ab::checksum("alpha"));
}

TEST_F(PigFileTest, HogJournalSetsClearsAndGrowsRecords) {
  // Three names from the list file; the journal renames record 0, clears record 1, adds
  // record 4 (after growing by its three operations) and ignores an index past the end.
  auto hog = open(ab::hog({{"a", "1"}, {"b", "2"}, {"c", "3"}}, {{1, 0, std::string("renamed", 8)},
                                                                 {2, 1, ""},
                                                                 {1, 4, std::string("four", 5)},
                                                                 {1, 99, std::string("lost", 5)}}));
  ASSERT_TRUE(hog) << LogCapture::dump();
  auto* list = qenHogFile::dynamicCast(hog.get())->getDataList();
  ASSERT_EQ(list->getCount(), 3u + 4u);
  EXPECT_STREQ(hog->getFileName(0), "renamed");
  EXPECT_STREQ(hog->getFileName(1), "");
  EXPECT_TRUE(LogCapture::contains("EA entry 1 has no name in " + dir.file("archive.pig")));
  unsigned length = 1;
  EXPECT_EQ(list->getData(1, &length), nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(list->getData(4)), "four");
  EXPECT_EQ(list->getData(99), nullptr);
}

TEST_F(PigFileTest, HogWithUncompressedExtraAttributesUsesTheStoredSize) {
  auto hog = open(ab::hog({{"plain.txt", "plain data"}}));
  ASSERT_TRUE(hog);
  EXPECT_EQ(hog->getFileSize(0), 10u);
  EXPECT_EQ(extractEntry(*hog, 0), "plain data");
}

TEST_F(PigFileTest, DamagedHogArchivesFail) {
  const std::string good = ab::hog({{"a.txt", "alpha"}});
  auto patch = [&](size_t at, uint32_t v, size_t width = 4) {
    std::string b = good;
    for (size_t i = 0; i < width; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
  };
  // Offsets: 24 header, 8 op journal, 12 data-list journal, file headers at 44, EA at 108.
  const std::string n = dir.file("archive.pig");
  struct Case {
    std::string bytes;
    std::string message;
  } cases[] = {
      {good.substr(0, 20), "Unable to read hog " + n + " header: 20 bytes read instead of 24"},
      {patch(4, 11, 2), "Hog file " + n + " is too new"},
      {patch(8, 31), "invalid file count 0 in " + n},
      {patch(8, 0x7FFFFFE0), "Unable to retreive file headers for " + n},
      {patch(12, 0xFFFFFFF0), "Unable to retreive file headers for " + n},
      {patch(44 + 28, 5), "Invalid EA id 5 in file header 0 in " + n},
      {patch(108 + 12, 1), "Bad EA reference 0 in file header 0 in " + n},
      {patch(44 + 8, 0x7FFFFFFF), "Fileheader for 0 extends past end of " + n + ", probably corrupt file."},
      {patch(44, 0xFFFFFFFF), "Fileheader for 0 extends past end of " + n + ", probably corrupt file."},
      {patch(16, 0xFFFFFFFF), "No '?Datalist' file in " + n},
      {patch(16, 7), "No '?Datalist' file in " + n},
      {patch(32, 1), "Data list journal is corrupt"},
      {patch(36, 1), "Failed to parse data list journal"},
      {patch(44 + 32 + 8, 4), "Could not read '?Datalist' from file 1 in " + n},
  };
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    EXPECT_FALSE(open(c.bytes)) << c.message;
    EXPECT_TRUE(LogCapture::contains(c.message)) << c.message << "\n" << LogCapture::dump();
  }
}

TEST_F(PigFileTest, JournalOperationsMustFillTheirLengthExactly) {
  struct Case {
    std::string ops;
    std::string message;
  } cases[] = {
      {std::string("\x03\0\0\0\0", 5), "Invalid operation for datalist journal element 0"},
      {std::string("\x02\0\0", 3), "Unable to read index of datalist journal element 0"},
      {std::string("\x02\0\0\0\0\x01\0\0\0\0\x05\0", 12), "Unable to read size of datalist journal element 1"},
      {std::string("\x01\0\0\0\0\x09\0\0\0ab", 11), "Unable to read data for datalist journal element 0"},
  };
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    std::string journal;
    ab::put32(journal, 0);
    ab::put32(journal, static_cast<uint32_t>(c.ops.size()));
    ab::put32(journal, 0);
    journal += c.ops;
    auto buffer = igSmartPointer<qenFileBuffer>::adopt(qenFileBuffer::_instantiate());
    TempDir d;
    const std::string p = d.write("j", journal);
    auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
    ASSERT_TRUE(file->fopen(p.c_str(), "rb"));
    auto list = igSmartPointer<qenDataList>::adopt(qenDataList::_instantiate());
    EXPECT_FALSE(list->readFromJournal(qenFileBuffer::createFromFile(*file, 0, static_cast<unsigned>(journal.size()))));
    EXPECT_TRUE(LogCapture::contains(c.message)) << c.message << "\n" << LogCapture::dump();
    EXPECT_TRUE(LogCapture::contains("Failed to parse data list journal"));
    EXPECT_EQ(list->getCount(), 0u);
  }
}

TEST_F(PigFileTest, ExtractionsFromOneArchiveOnSeveralThreadsAreSerialised) {
  std::string big;
  for (int i = 0; i < 70000; ++i) big += static_cast<char>('a' + (i * 7) % 26);
  auto pig = open(ab::pig({{"a.bin", big, true}, {"b.txt", "plain text"}}));
  ASSERT_TRUE(pig);
  std::vector<std::thread> threads;
  std::vector<int> good(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 20; ++round) {
        const unsigned i = static_cast<unsigned>((t + round) % 2);
        if (extractEntry(*pig, i) == (i == 0 ? big : std::string("plain text"))) ++good[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) EXPECT_EQ(good[t], 20) << t;
}

}  // namespace pigFileTest
