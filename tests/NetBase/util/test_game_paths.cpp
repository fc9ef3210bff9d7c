#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "NetBase/util/GamePaths.h"
#include "logger/LoggerTestSupport.h"
#include "platform/os/Path.h"

namespace gamePathsTest {

using n1test::TempFolder;

// Runs in a mixed-case working directory and puts the process-wide paths back afterwards.
class GamePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedCwd = qplat::currentDirectory();
    savedOutput = GetGameOutputPath();
    savedGame = GetGamePath();
    if (const char* docs = std::getenv("XDG_DOCUMENTS_DIR")) savedDocs = docs;
    ASSERT_EQ(::mkdir((folder / "Games").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((folder / "Games/Live").c_str(), 0777), 0);
    ASSERT_EQ(::chdir((folder / "Games/Live").c_str()), 0);
    live = qplat::currentDirectory();
  }
  void TearDown() override {
    ASSERT_EQ(::chdir(savedCwd.c_str()), 0);
    SetOutputPath(savedOutput.c_str());
    InitRemotePath(savedGame.c_str());
    if (savedDocs.empty())
      ::unsetenv("XDG_DOCUMENTS_DIR");
    else
      ::setenv("XDG_DOCUMENTS_DIR", savedDocs.c_str(), 1);
  }

  TempFolder folder;
  std::string live, savedCwd, savedOutput, savedGame, savedDocs;
};

TEST_F(GamePathsTest, GamePathIsTheWorkingDirectoryInItsOwnCaseAndOpensFilesInAnyCase) {
  InitGamePath(false, nullptr);
  EXPECT_EQ(GetGamePath(), live);
  EXPECT_EQ(GetParentPath(), live.substr(0, live.rfind('/')));
  EXPECT_STREQ(GetRemoteGamePath(), GetGamePath());
  EXPECT_STREQ(GetGameOutputPath(), GetGamePath());

  ASSERT_EQ(::mkdir("Data", 0777), 0);
  n1test::writeFile("Data/Corsa.INI", "x");
  FILE* f = qplat::openFile(GetFullPath("data\\corsa.ini"), "r");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
}

TEST_F(GamePathsTest, DocumentsFolderGivesTheOutputPathAndIsCreated) {
  ASSERT_EQ(::mkdir((folder / "Docs").c_str(), 0777), 0);
  ::setenv("XDG_DOCUMENTS_DIR", (folder / "Docs").c_str(), 1);
  const struct {
    const char* subdir;
    const char* folderName;
  } cases[] = {{nullptr, "Corsa of the Amber Wake"}, {"", "Corsa of the Amber Wake"}, {"Mine", "Mine"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folderName);
    InitGamePath(true, c.subdir);
    EXPECT_EQ(GetGameOutputPath(), folder / "Docs" + "\\" + c.folderName);
    struct stat st {};
    EXPECT_EQ(::stat((folder / "Docs/" + c.folderName).c_str(), &st), 0);
    EXPECT_EQ(GetGamePath(), live);
  }

  // A fresh account: neither the documents folder nor its parent exists yet.
  ::setenv("XDG_DOCUMENTS_DIR", (folder / "Fresh/Home/Documents").c_str(), 1);
  InitGamePath(true, "Mine");
  struct stat st {};
  EXPECT_EQ(::stat((folder / "Fresh/Home/Documents/Mine").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(GamePathsTest, FullOutputAndRelativeNames) {
  InitGamePath(false, nullptr);
  SetOutputPath("/out");
  InitRemotePath("/remote");
  const std::string game = GetGamePath();
  const std::string inGame = game + "\\data\\a.ini";
  const struct {
    std::string (*fn)(const char*);
    const char* in;
    std::string expected;
  } cases[] = {
      {GetFullPath, "data\\a.ini", game + "\\data\\a.ini"},
      {GetFullPath, "C:\\x\\a.ini", "C:\\x\\a.ini"},
      {GetFullPath, "\\\\server\\share", "\\\\server\\share"},
      {GetFullPath, "\\rooted", game + "\\\\rooted"},
      {GetFullPath, "/abs/a.ini", "/abs/a.ini"},
      {GetRemoteFullPath, "data\\a.ini", "/remote\\data\\a.ini"},
      {GetRemoteFullPath, "D:\\a", "D:\\a"},
      {GetOutputPath, "log", "/out\\log"},
      {GetOutputPath, "C:\\logs", "C:\\logs"},
      {GetOutputPath, "\\\\server\\logs", "/out\\\\\\server\\logs"},
      {GetOutputPath, "/var/logs", "/var/logs"},
      {GetRelativePath, inGame.c_str(), "data\\a.ini"},
      {GetRelativePath, "/elsewhere/a.ini", "/elsewhere/a.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(c.fn(c.in), c.expected);
  }
  std::string upper = game + "\\DATA";
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(GetRelativePath(upper.c_str()), "DATA");
  EXPECT_EQ(GetRelativePath(game.c_str()), "");  // nothing after the game path

  EXPECT_EQ(MakeFullPath(nullptr, "f.txt"), game + "\\f.txt");
  EXPECT_EQ(MakeFullPath("data\\shared", "classes.ini"), game + "\\data\\shared\\classes.ini");
  EXPECT_EQ(MakeRemoteFullPath("d", "f"), "/remote\\d\\f");
  EXPECT_EQ(MakeFullRoomPath("port"), game + "\\data\\World\\Rooms\\port\\port");
}

TEST_F(GamePathsTest, PathsLongerThanTheBuffersAreCutTo255Characters) {
  const std::string longPath = "/" + std::string(300, 'a');
  SetOutputPath(longPath.c_str());
  EXPECT_EQ(std::strlen(GetGameOutputPath()), 255u);
  InitRemotePath(longPath.c_str());
  EXPECT_EQ(std::string(GetRemoteGamePath()), longPath.substr(0, 255));
}

TEST(GamePaths, HasExtensionComparesTheTextAfterTheLastDotIgnoringCase) {
  const struct {
    const char* path;
    const char* ext;
    bool expected;
  } cases[] = {
      {"Map.IGB", "igb", true},      {"a.b.txt", "TXT", true}, {"noext", "txt", false},   {"a.txt.bak", "txt", false},
      {"dir.d\\file", "txt", false}, {nullptr, "txt", false},  {"a.txt", nullptr, false}, {"a.", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path ? c.path : "(null)");
    EXPECT_EQ(hasExtension(c.path, c.ext), c.expected);
  }
}

TEST(GamePaths, APlainFileNameHasNoSeparatorDriveOrParentStep) {
  const struct {
    const char* name;
    bool expected;
  } cases[] = {
      {"harbors.xml", true},   {"a.b.xml", true},    {"..\\secret.xml", false},
      {"sub/file.xml", false}, {"sub\\file", false}, {"C:file.xml", false},
      {"a..b", false},         {"", false},          {nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name ? c.name : "(null)");
    EXPECT_EQ(isPlainFileName(c.name), c.expected);
  }
}

TEST(GamePaths, ForceExePathMovesToTheProgramsFolder) {
  const std::string saved = qplat::currentDirectory();
  EXPECT_EQ(ForceExePath(), 0);
  const std::string exe = qplat::executablePath();
  EXPECT_EQ(qplat::currentDirectory(), exe.substr(0, exe.rfind('/')));
  ASSERT_EQ(::chdir(saved.c_str()), 0);
}

}  // namespace gamePathsTest
