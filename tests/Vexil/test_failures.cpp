#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "RenderKit/context/qenWindow.h"
#include "Vexil/app/VexilFailures.h"
#include "libOrv/shell/qenSplashScreen.h"
#include "platform/os/MessageBox.h"
#include "platform/window/Window.h"
#include "tests/BaseKit/TempDir.h"

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace failuresTest {

struct ShownBox {
  std::string text;
  std::string title;
  uint32_t type;
};
std::vector<ShownBox> g_testBoxes;

int recordBox(std::string_view text, std::string_view title, uint32_t type) {
  g_testBoxes.push_back({std::string(text), std::string(title), type});
  return type == qplat::kMB_YESNO ? qplat::kIDNO : qplat::kIDOK;
}

// Routes boxes to a recorder and restores the previous hook.
class BoxRecorder : public ::testing::Test {
 protected:
  void SetUp() override {
    g_testBoxes.clear();
    _previous = qplat::getMessageBoxHook();
    _dialogs = qplat::dialogsEnabled();
    qplat::setDialogsEnabled(true);
    qplat::setMessageBoxHook(recordBox);
  }
  void TearDown() override {
    qplat::setMessageBoxHook(_previous);
    qplat::setDialogsEnabled(_dialogs);
    qplat::Window::setFullScreenAllowed(false);
  }

 private:
  qplat::MessageBoxHook _previous = nullptr;
  bool _dialogs = true;
};

TEST(MiniDumpName, VersionPartsPaddedDateAndTimeNot) {
  const DumpTime time{2013, 2, 5, 9, 7, 3};
  EXPECT_EQ(makeMiniDumpName("/out", 2, 12, 3, 456, "", 4242, time, 0x1a2bcu),
            "/out/Vexil_02.12.03.456_4242_2013-2-5_9-7-3_a2bc.dmp");
  EXPECT_EQ(makeMiniDumpName("/out", 1, 0, 0, 7, "D", 5, {2026, 12, 17, 23, 59, 59}, 3u),
            "/out/Vexil_01.00.00.07D_5_2026-12-17_23-59-59_0003.dmp");
  // The same result as the printf pattern the name is defined by.
  char expected[1024];
  std::snprintf(expected, sizeof expected, "%s/Vexil_%.2d.%.2d.%.2d.%.2d%s_%d_%d-%d-%d_%d-%d-%d_%04x.dmp", "/o", 10, 2,
                333, 4, "dbg", 77, 1999, 10, 31, 0, 0, 0, 0xffffu);
  EXPECT_EQ(makeMiniDumpName("/o", 10, 2, 333, 4, "dbg", 77, {1999, 10, 31, 0, 0, 0}, 0xffffu), expected);
}

TEST(PhysicsErrorKey, CodesAboveEightShareTheLastKey) {
  const std::pair<int32_t, const char*> cases[] = {{0, "NxPhysicsLoaded"},
                                                   {1, "NxPhysicsNotFound"},
                                                   {7, "NxPhysicsCardFirmware"},
                                                   {8, "NxPhysicsCardUnknown"},
                                                   {12, "NxPhysicsCardUnknown"}};
  for (const auto& [code, key] : cases) EXPECT_STREQ(physicsErrorKey(code), key) << code;
}

TEST(MiniDumpStream, MalformedDumpsYieldNothing) {
  std::string good("VXDUMP01", 8);
  const uint32_t count = 1, type = kDumpStreamLogName, size = 4;
  good.append(reinterpret_cast<const char*>(&count), 4);
  good.append(reinterpret_cast<const char*>(&type), 4);
  good.append(reinterpret_cast<const char*>(&size), 4);
  good.append("a.l", 4);
  auto read = [](const std::string& data, std::string& out) {
    return readMiniDumpStream(reinterpret_cast<const uint8_t*>(data.data()), data.size(), kDumpStreamLogName, out);
  };
  std::string out;
  ASSERT_TRUE(read(good, out));
  EXPECT_EQ(out, std::string("a.l", 4));

  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string truncated = good.substr(0, good.size() - 1);
  std::string hugeCount = good;
  hugeCount[8] = '\x7f';
  hugeCount.resize(good.size() - 4);
  for (const std::string& bad : {badMagic, truncated, hugeCount, std::string("VXDUMP01")}) EXPECT_FALSE(read(bad, out));
}

TEST(NewestDump, LaterTimeWinsAndTiesKeepTheFirst) {
  EXPECT_EQ(pickNewestDump({}), nullptr);
  const std::vector<FoundDump> dumps = {{"a", 5}, {"b", 9}, {"c", 9}, {"d", 1}};
  ASSERT_NE(pickNewestDump(dumps), nullptr);
  EXPECT_EQ(pickNewestDump(dumps)->name, "b");
}

TEST(SendOldCrashDumps, HandsOnlyTheNewestToTheCrashReportWindow) {
  TempDir dir;
  const std::string previousCwd = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  InitGamePath(false, "");
  qenWSendCrashDump::resetForTests();

  sendOldCrashDumps(nullptr);
  EXPECT_EQ(qenWSendCrashDump::getInitializeCount(), 0);

  const std::string folder = dir.path();
  auto touch = [&](const std::string& name, time_t seconds) {
    const std::string path = folder + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  touch("Vexil_old.dmp", 1000000);
  touch("Vexil_new.dmp", 2000000);
  touch("Other_newest.dmp", 3000000);
  touch("Vexil_newest.txt", 3000000);
  sendOldCrashDumps(nullptr);
  EXPECT_EQ(qenWSendCrashDump::getInitializeCount(), 1);
  std::string handed = qenWSendCrashDump::getLastDumpPath();
  EXPECT_EQ(std::filesystem::path(handed).filename(), "Vexil_new.dmp");
  EXPECT_EQ(qenWSendCrashDump::getLastCrashTime(), (2000000ULL + 11644473600ULL) * 10000000ULL);
  // Nothing is removed.
  EXPECT_TRUE(std::filesystem::exists(folder + "/Vexil_old.dmp"));

  qenWSendCrashDump::resetForTests();
  std::filesystem::current_path(previousCwd);
  InitGamePath(false, "");
}

TEST(CrashHandling, AFaultWritesOneDumpWithTheLogNameAndExitsOne) {
  TempDir dir;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(3);
    InitGamePath(false, "");
    theLogger = new Logger("CrashTest", "log");
    theLogger->SetConditional(Log::Generic, LogSevInfo);
    NETBASE_LOG(LogSevInfo, Log::Generic, "before the fault");
    installCrashHandling();
    std::raise(SIGSEGV);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);

  std::vector<std::string> dumps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
    if (entry.path().extension() == ".dmp") dumps.push_back(entry.path().string());
  ASSERT_EQ(dumps.size(), 1u);
  const std::regex pattern(
      R"(.*/Vexil_\d{2,}\.\d{2,}\.\d{2,}\.\d{2,}[^_]*_\d+_\d{4}-\d{1,2}-\d{1,2}_\d{1,2}-\d{1,2}-\d{1,2}_[0-9a-f]{4}\.dmp)");
  EXPECT_TRUE(std::regex_match(dumps[0], pattern)) << dumps[0];
  const std::string logName = readMiniDumpLogName(dumps[0]);
  EXPECT_FALSE(logName.empty());
  EXPECT_NE(logName.find("CrashTest"), std::string::npos) << logName;
}

TEST_F(BoxRecorder, WithoutStringKeysTheBuiltInTextIsShown) {
  EXPECT_EQ(showMessageBox("PigErrorDescription", "PigErrorTitle", qplat::kMB_OK), qplat::kIDOK);
  ASSERT_EQ(g_testBoxes.size(), 1u);
  EXPECT_EQ(g_testBoxes[0].text, builtInBoxText());
  EXPECT_EQ(g_testBoxes[0].title, "Error in showMessageBox");
  EXPECT_NE(g_testBoxes[0].text.find(kSupportAddress), std::string::npos);
}

TEST_F(BoxRecorder, AQuestionWithoutStringKeysEndsTheProcess) {
  EXPECT_EXIT(showMessageBox("FullScreenMBoxQuestion", "FullScreenMBoxTitle", qplat::kMB_YESNO),
              ::testing::ExitedWithCode(1), "");
}

TEST_F(BoxRecorder, EscapesBecomeLineBreaksAndFullScreenIsLeftFirst) {
  qplat::Window::setFullScreenAllowed(true);
  igSmartPointer<qenWindow> window = qenWindow::_instantiateRef();
  ASSERT_TRUE(window->open(0, 0, 800, 600, true));
  ASSERT_TRUE(window->getFullScreenState());
  showMessageBoxW(u"one\\ntwo\\rthree\\x", u"T", qplat::kMB_OK);
  ASSERT_EQ(g_testBoxes.size(), 1u);
  EXPECT_EQ(g_testBoxes[0].text, "one\ntwo\rthree\\x");
  EXPECT_FALSE(window->getFullScreenState());
  // A text longer than the box buffer is cut to 3999 characters.
  showMessageBoxW(std::u16string(5000, u'x'), u"T", qplat::kMB_OK);
  EXPECT_EQ(g_testBoxes[1].text.size(), kBoxTextSize - 1);
}

TEST(InitializationErrorText, HeadLogNameAndTailWithinTheBuffer) {
  const std::u16string text = initializationErrorText("/tmp/Vexil_00001.txt");
  const std::u16string head = u"The game failed to initialize.";
  EXPECT_EQ(text.compare(0, head.size(), head), 0);
  EXPECT_NE(text.find(u"\n\n/tmp/Vexil_00001.txt\n\n"), std::u16string::npos);
  EXPECT_NE(text.find(u"(https://"), std::u16string::npos);
  const std::u16string cut = initializationErrorText(std::string(5000, 'L'));
  EXPECT_EQ(cut.size(), kBoxTextSize - 1);
}

}  // namespace failuresTest
