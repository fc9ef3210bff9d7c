#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/SharedTools.h"
#include "logger/LoggerTestSupport.h"

namespace sharedToolsTest {

using n1test::TempFolder;

int64_t systemNow() { return static_cast<int64_t>(std::time(nullptr)); }

// Only the offset matters: compare against the system time read around the call.
TEST(ServerClock, FollowsTheServerOnceSet) {
  SetSecondsSinceEpoch(systemNow() + 1000000);
  const int64_t before = systemNow();
  const int64_t now = GetSecondsSinceEpoch();
  const int64_t after = systemNow();
  EXPECT_GE(now, before + 1000000 - 1);
  EXPECT_LE(now, after + 1000000 + 1);

  cleanupSharedTools();  // the lock goes; the clock recreates it and keeps its offset
  EXPECT_GE(GetSecondsSinceEpoch(), before + 1000000 - 1);

  SetSecondsSinceEpoch(systemNow() - 500);
  EXPECT_LE(GetSecondsSinceEpoch(), systemNow() - 499);
  SetSecondsSinceEpoch(systemNow());
}

TEST(ServerClock, SessionIdIsSecondsOfThreeYearsTimesThirty) {
  const struct {
    int64_t serverNow;
    uint32_t expected;
  } cases[] = {
      {94608000LL * 5 + 100, 100 * 30},
      {94608000LL * 18 - 2, (94608000u - 2) * 30},
  };
  for (const auto& c : cases) {
    SetSecondsSinceEpoch(c.serverNow);
    const uint32_t id = getTimeSessionId();
    EXPECT_GE(id, c.expected);
    EXPECT_LE(id, c.expected + 60);  // a second may pass meanwhile
  }
  SetSecondsSinceEpoch(systemNow());
}

TEST(TextHelpers, IsSetAndAsciiCaseChanges) {
  EXPECT_FALSE(Zez::Qen::isSet(nullptr));
  EXPECT_FALSE(Zez::Qen::isSet(""));
  EXPECT_TRUE(Zez::Qen::isSet(" "));

  char text[] = "Mixed 9_z\xC3\x84";
  makeUpper(text);
  EXPECT_STREQ(text, "MIXED 9_Z\xC3\x84");
  makeLower(text);
  EXPECT_STREQ(text, "mixed 9_z\xC3\x84");
  makeUpper(nullptr);
  makeLower(nullptr);
}

TEST(EnsureDirectory, AcceptsWritableFoldersAndCreatesOneLevel) {
  TempFolder folder;
  EXPECT_TRUE(ensureDirectoryExists(folder.path().c_str()));
  EXPECT_TRUE(ensureDirectoryExists((folder / "New").c_str()));
  struct stat st {};
  EXPECT_EQ(::stat((folder / "New").c_str(), &st), 0);
  EXPECT_TRUE(ensureDirectoryExists((folder / "new").c_str()));  // matched, not created twice
  EXPECT_FALSE(ensureDirectoryExists((folder / "a/b").c_str()));
  EXPECT_FALSE(ensureDirectoryExists(""));
  if (::geteuid() != 0) {
    ASSERT_EQ(::mkdir((folder / "locked").c_str(), 0500), 0);
    EXPECT_FALSE(ensureDirectoryExists((folder / "locked").c_str()));
  }
}

std::vector<std::string> g_sharedToolsLines;
void captureSharedTools(LogItemSeverityLevel severity, int32_t category, const char* message, int32_t, const char*) {
  g_sharedToolsLines.push_back(std::to_string(severity) + "/" + std::to_string(category) + " " + message);
}

TEST(DescribeLastError, LogsTheContextAndTheSystemText) {
  Logger logger("Test", "log");
  logger.setLogLocationMask(kLogLocationConsole);
  logger.setConsoleLogFunction(captureSharedTools);
  theLogger = &logger;
  g_sharedToolsLines.clear();
  errno = ENOENT;
  describeLastError("opening");
  theLogger = nullptr;
  ASSERT_EQ(g_sharedToolsLines.size(), 1u);
  EXPECT_EQ(g_sharedToolsLines[0], "3/0 ERROR : opening: No such file or directory");
}

TEST(SocketBlocking, TogglesNonBlockingMode) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  EXPECT_TRUE(SetSocketBlockingFlag(static_cast<unsigned>(fds[0]), false));
  EXPECT_TRUE(::fcntl(fds[0], F_GETFL) & O_NONBLOCK);
  EXPECT_TRUE(SetSocketBlockingFlag(static_cast<unsigned>(fds[0]), true));
  EXPECT_FALSE(::fcntl(fds[0], F_GETFL) & O_NONBLOCK);
  ::close(fds[0]);
  ::close(fds[1]);
  EXPECT_FALSE(SetSocketBlockingFlag(static_cast<unsigned>(fds[0]), true));
}

}  // namespace sharedToolsTest
