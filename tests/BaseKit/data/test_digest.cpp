#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

#include <filesystem>
#include <fstream>

#include "BaseKit/data/qenDigest.h"
#include "tests/support/LogCapture.h"
#include "TempDir.h"

using namespace Zez::Qen;

namespace digestTest {

// Sets a file's write time, so tests choose which of two files is newer.
void setDigestTestWriteTime(const std::string& path, time_t seconds) {
  timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

TEST(Digest, PathsSitInTheFolderBesideTheDataFile) {
  struct Case {
    const char* data;
    const char* folder;
    const char* digest;
  } cases[] = {
      {"data\\rooms\\dock.igb", "data\\rooms\\VARA", "data\\rooms\\VARA\\dock.igb.md5"},
      {"data\\rooms\\vara\\dock.igb", "data\\rooms\\vara", "data\\rooms\\vara\\dock.igb.md5"},
      {"data\\rooms\\VARA", "data\\rooms\\VARA", "data\\rooms\\VARA\\VARA.md5"},
      {"/tmp/x/dock.igb", "/tmp/x/VARA", "/tmp/x/VARA/dock.igb.md5"},
      {"dock.igb", "VARA", "VARA\\dock.igb.md5"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(getDigestDirectoryPath(c.data).get(), c.folder) << c.data;
    EXPECT_STREQ(getDigestPath(c.data).get(), c.digest) << c.data;
  }
}

TEST(Digest, HashesTextAndFilesAsHexDigests) {
  LogCapture log;
  TempDir dir;
  unsigned char digest[16];
  md5_hash("abc", digest);
  EXPECT_STREQ(md5_string(digest).get(), "900150983cd24fb0d6963f7d28e17f72");
  const std::string path = dir.write("abc.txt", "abc");
  unsigned char fromFile[16] = {};
  ASSERT_TRUE(md5_hashFile(path.c_str(), fromFile));
  EXPECT_EQ(std::memcmp(digest, fromFile, 16), 0);
  EXPECT_FALSE(md5_hashFile(dir.file("none").c_str(), fromFile));
  EXPECT_TRUE(LogCapture::contains("could not open file \"" + dir.file("none") + "\" to compute md5 hash"));
}

TEST(Digest, AnswersChangedUntilSavedThenComparesTimesAndBytes) {
  LogCapture log;
  TempDir dir;
  const std::string data = dir.write("dock.igb", "scene bytes");
  setDigestTestWriteTime(data, 1000);
  EXPECT_TRUE(qenDigest(data.c_str()).fileHasChanged()) << "no digest file yet";

  ASSERT_TRUE(qenDigest(data.c_str()).save());
  const std::string digestPath = dir.file("VARA/dock.igb.md5");
  ASSERT_EQ(std::filesystem::file_size(digestPath), 16u);
  setDigestTestWriteTime(digestPath, 2000);
  EXPECT_FALSE(qenDigest(data.c_str()).fileHasChanged()) << "digest newer than the data";

  setDigestTestWriteTime(data, 3000);  // touched, same bytes
  EXPECT_FALSE(qenDigest(data.c_str()).fileHasChanged());

  dir.write("dock.igb", "scene bytez");
  setDigestTestWriteTime(data, 3000);
  qenDigest changed(data.c_str());
  EXPECT_TRUE(changed.fileHasChanged());
  EXPECT_TRUE(changed.fileHasChanged()) << "asked again from what it kept";

  std::ofstream(digestPath, std::ios::binary | std::ios::trunc) << "short";
  setDigestTestWriteTime(digestPath, 4000);
  EXPECT_TRUE(qenDigest(data.c_str()).fileHasChanged()) << "a short digest file";
}

TEST(Digest, MissingDataFileIsLoggedAndCannotBeSaved) {
  LogCapture log;
  TempDir dir;
  const std::string data = dir.file("gone.igb");
  qenDigest digest(data.c_str());
  EXPECT_TRUE(LogCapture::contains("File \"" + data + "\" not found."));
  EXPECT_TRUE(digest.fileHasChanged());
  EXPECT_FALSE(digest.save());
  EXPECT_FALSE(std::filesystem::exists(dir.file("VARA/gone.igb.md5")));
}

}  // namespace digestTest
