#include "platform/os/Path.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace pathTest {

std::string readAll(FILE* f) {
  std::string text;
  char buf[256];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  fclose(f);
  return text;
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A scratch tree in its own temporary folder, which is also the working directory while the
// test runs:
//   data/shared/classes.ini   data/World/Rooms/   data/dup/Foo.txt   data/dup/foo.txt
class PathTree : public ::testing::Test {
 protected:
  void SetUp() override {
    _oldCwd = fs::current_path();
    std::string templ = (fs::temp_directory_path() / "qplat-path-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    _root = fs::canonical(templ);
    fs::create_directories(_root / "data/shared");
    fs::create_directories(_root / "data/World/Rooms");
    fs::create_directories(_root / "data/dup");
    writeFile(_root / "data/shared/classes.ini", "[Classes]\r\n");
    writeFile(_root / "data/dup/Foo.txt", "upper");
    writeFile(_root / "data/dup/foo.txt", "lower");
    fs::current_path(_root);
  }

  void TearDown() override {
    fs::current_path(_oldCwd);
    std::error_code ec;
    fs::remove_all(_root, ec);
  }

  fs::path _oldCwd;
  fs::path _root;
};

TEST_F(PathTree, OpensBackslashMixedCasePathRelativeAndAbsolute) {
  FILE* relative = qplat::openFile("data\\Shared\\CLASSES.ini", "rb");
  ASSERT_NE(relative, nullptr);
  EXPECT_EQ(readAll(relative), "[Classes]\r\n");

  FILE* absolute = qplat::openFile(_root.string() + "\\DATA\\shared\\Classes.INI", "rb");
  ASSERT_NE(absolute, nullptr);
  EXPECT_EQ(readAll(absolute), "[Classes]\r\n");

  EXPECT_EQ(qplat::openFile("data\\Shared\\missing.ini", "rb"), nullptr);
}

TEST_F(PathTree, ResolvesEachComponentAndKeepsWhatCannotMatch) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"data\\Shared\\CLASSES.ini", "data/shared/classes.ini"},
      {"data/shared/classes.ini", "data/shared/classes.ini"},
      {"DATA\\world\\ROOMS", "data/World/Rooms"},
      {"DATA\\SHARED\\", "data/shared/"},
      {".\\Data\\.\\Shared\\..\\SHARED\\Classes.ini", "./data/./shared/../shared/classes.ini"},
      {"data//Shared", "data//shared"},
      {"DATA\\Missing\\Classes.ini", "data/Missing/Classes.ini"},  // rest kept once one misses
      {"Nothing\\At\\All.ini", "Nothing/At/All.ini"},
      {"C:\\Program Files\\Tool\\p4.exe", "C:/Program Files/Tool/p4.exe"},
      {"data\\dup\\foo.txt", "data/dup/foo.txt"},  // the exact name wins
      {"data\\dup\\FOO.TXT", "data/dup/Foo.txt"},  // else the first in listing order
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qplat::resolvePath(c.in), c.out) << c.in;
    EXPECT_EQ(qplat::resolvePath(c.in, true), c.out) << c.in << " (writing)";
  }
  EXPECT_EQ(qplat::resolvePath(_root.string() + "/Data\\WORLD"), (_root / "data/World").string());
  EXPECT_EQ(qplat::toForwardSlashes("a\\b/c\\\\d"), "a/b/c//d");
}

TEST_F(PathTree, WritingCreatesWithGivenCaseButNeverDoublesAnExistingFile) {
  FILE* created = qplat::openFile("Data\\Shared\\NewFile.TXT", "w");
  ASSERT_NE(created, nullptr);
  fputs("new", created);
  fclose(created);
  EXPECT_TRUE(fs::exists(_root / "data/shared/NewFile.TXT"));

  FILE* rewritten = qplat::openFile("DATA\\SHARED\\classes.INI", "w");
  ASSERT_NE(rewritten, nullptr);
  fputs("rewritten", rewritten);
  fclose(rewritten);
  FILE* appended = qplat::openFile("data\\shared\\CLASSES.ini", "a");
  ASSERT_NE(appended, nullptr);
  fputs("+more", appended);
  fclose(appended);

  EXPECT_EQ(qplat::listDirectory("data\\shared"), (std::vector<std::string>{".", "..", "classes.ini", "NewFile.TXT"}));
  EXPECT_EQ(readAll(qplat::openFile("Data\\Shared\\Classes.ini", "r")), "rewritten+more");

  // A folder that does not exist in any case cannot be written into.
  EXPECT_EQ(qplat::openFile("data\\NoSuchDir\\x.txt", "w"), nullptr);
}

TEST_F(PathTree, ListingIsCaseInsensitiveWithDotEntries) {
  fs::create_directory("data/list");
  for (const char* name : {"b", "A", "_x", "C.txt", "a2", "a"}) writeFile(_root / "data/list" / name, "");
  // Letters fold to upper case, so '_' sorts after them; names equal when folded keep
  // byte order.
  EXPECT_EQ(qplat::listDirectory("DATA\\List"),
            (std::vector<std::string>{".", "..", "A", "a", "a2", "b", "C.txt", "_x"}));
  EXPECT_TRUE(qplat::listDirectory("data\\nothing").empty());
}

TEST_F(PathTree, ExistenceDirectoriesAndWorkingDirectory) {
  EXPECT_TRUE(qplat::fileExists("DATA\\SHARED\\CLASSES.INI"));
  EXPECT_FALSE(qplat::isDirectory("DATA\\SHARED\\CLASSES.INI"));
  EXPECT_TRUE(qplat::isDirectory("data\\world\\rooms"));
  EXPECT_FALSE(qplat::fileExists("data\\world\\nothing"));

  EXPECT_TRUE(qplat::makeDirectory("Data\\World\\NewDir"));
  EXPECT_TRUE(fs::is_directory(_root / "data/World/NewDir"));
  EXPECT_TRUE(qplat::makeDirectory("data\\world\\newdir"));  // exists: matched, not doubled
  EXPECT_FALSE(fs::exists(_root / "data/World/newdir"));
  EXPECT_FALSE(qplat::makeDirectory("data\\shared\\classes.ini"));  // a file is in the way
  EXPECT_FALSE(qplat::makeDirectory("nope\\deeper"));

  ASSERT_TRUE(qplat::setCurrentDirectory("DATA\\World"));
  EXPECT_EQ(qplat::currentDirectory(), (_root / "data/World").string());
  EXPECT_FALSE(qplat::setCurrentDirectory("no\\such"));
}

TEST_F(PathTree, CachedListingFollowsDirectoryChanges) {
  // An old time stamp lets the listing be cached.
  const timespec old[2] = {{946684800, 0}, {946684800, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, "data/shared", old, 0), 0);
  EXPECT_EQ(qplat::resolvePath("DATA\\SHARED\\LATE.INI"), "data/shared/LATE.INI");

  // A file made behind the resolver's back changes the directory's time stamp.
  writeFile(_root / "data/shared/late.ini", "");
  EXPECT_EQ(qplat::resolvePath("DATA\\SHARED\\LATE.INI"), "data/shared/late.ini");

  // With the time stamp forced back the listing looks unchanged; invalidating rereads it.
  ASSERT_EQ(utimensat(AT_FDCWD, "data/shared", old, 0), 0);
  EXPECT_EQ(qplat::resolvePath("data\\SHARED\\Late.ini"), "data/shared/late.ini");
  writeFile(_root / "data/shared/later.ini", "");
  ASSERT_EQ(utimensat(AT_FDCWD, "data/shared", old, 0), 0);
  qplat::invalidatePathCache();
  EXPECT_EQ(qplat::resolvePath("data\\SHARED\\LATER.ini"), "data/shared/later.ini");
}

// Sets or clears an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = getenv(name)) _old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

 private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST_F(PathTree, DocumentsFolderFromEnvironmentThenUserDirsThenHome) {
  ScopedEnv home("HOME", _root.c_str());
  ScopedEnv config("XDG_CONFIG_HOME", nullptr);
  {
    ScopedEnv docs("XDG_DOCUMENTS_DIR", "/srv/docs/");
    EXPECT_EQ(qplat::documentsFolder(), "/srv/docs");
  }
  ScopedEnv docs("XDG_DOCUMENTS_DIR", nullptr);
  EXPECT_EQ(qplat::documentsFolder(), _root.string() + "/Documents");

  fs::create_directory(_root / ".config");
  writeFile(_root / ".config/user-dirs.dirs",
            "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(qplat::documentsFolder(), _root.string() + "/Dokumente");

  writeFile(_root / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/mnt/shared docs\"\n");
  EXPECT_EQ(qplat::documentsFolder(), "/mnt/shared docs");
}

TEST(Path, ExecutablePathIsThisTestProgram) {
  const std::string exe = qplat::executablePath();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.front(), '/');
  EXPECT_EQ(fs::path(exe).filename(), "platform_os_tests");
}

}  // namespace pathTest
