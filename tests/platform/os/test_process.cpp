#include "platform/os/Process.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace processTest {

struct Collected {
  std::string text;
  std::vector<size_t> pieces;
};

int run(const std::vector<std::string>& argv, Collected& out, const std::string& dir = {}, uint32_t timeoutMs = 0) {
  return qplat::spawnWithOutput(
      argv, dir,
      [&](std::string_view piece) {
        out.text.append(piece);
        out.pieces.push_back(piece.size());
      },
      timeoutMs);
}

TEST(Process, ArgumentsArriveLiterallyWithoutAShell) {
  Collected out;
  const std::vector<std::string> argv = {"printf", "%s|", "two words", "$HOME", "a;b",
                                         "`id`",   "*",   "'q\"",      "x > y", ""};
  EXPECT_EQ(run(argv, out), 0);
  EXPECT_EQ(out.text, "two words|$HOME|a;b|`id`|*|'q\"|x > y||");
}

TEST(Process, ReportsExitCodeAndCollectsStderr) {
  const struct {
    std::vector<std::string> argv;
    int code;
    const char* text;
  } cases[] = {
      {{"/bin/sh", "-c", "echo out; echo err >&2; exit 3"}, 3, "out\nerr\n"},
      {{"/bin/sh", "-c", "kill -TERM $$"}, 128 + 15, ""},
      {{"true"}, 0, ""},
      {{"false"}, 1, ""},
  };
  for (const auto& c : cases) {
    Collected out;
    EXPECT_EQ(run(c.argv, out), c.code) << c.argv.back();
    EXPECT_EQ(out.text, c.text) << c.argv.back();
  }
}

TEST(Process, ProgramThatCannotStartGivesMinusOne) {
  Collected out;
  EXPECT_EQ(run({"no-such-program-qplat-test"}, out), -1);
  EXPECT_EQ(run({"/nonexistent/dir/prog"}, out), -1);
  EXPECT_EQ(run({}, out), -1);
  EXPECT_EQ(run({"true"}, out, "/nonexistent/dir"), -1);
  EXPECT_TRUE(out.text.empty());
}

TEST(Process, OutputBeyondThePipeBufferArrivesWholeInSmallPieces) {
  // 300000 bytes, far more than a pipe holds, printed before the program ends.
  Collected out;
  EXPECT_EQ(run({"/bin/sh", "-c", "head -c 300000 /dev/zero | tr '\\0' 'x'; printf END"}, out), 0);
  ASSERT_EQ(out.text.size(), 300003u);
  EXPECT_EQ(out.text.find_first_not_of('x'), 300000u);
  for (size_t n : out.pieces) EXPECT_LE(n, 1000u);
}

TEST(Process, RunsInTheGivenDirectoryAndLeavesOursAlone) {
  std::string templ = (fs::temp_directory_path() / "qplat-spawn-XXXXXX").string();
  ASSERT_NE(mkdtemp(templ.data()), nullptr);
  const std::string dir = fs::canonical(templ).string();
  const fs::path before = fs::current_path();

  Collected out;
  EXPECT_EQ(run({"pwd", "-P"}, out, dir), 0);
  EXPECT_EQ(out.text, dir + "\n");
  EXPECT_EQ(fs::current_path(), before);
  fs::remove_all(dir);
}

TEST(Process, TimeOutKillsTheChild) {
  Collected out;
  EXPECT_EQ(run({"/bin/sh", "-c", "echo started; exec sleep 30"}, out, {}, 200), qplat::kSpawnTimedOut);
  EXPECT_EQ(out.text, "started\n");
}

TEST(Process, ChildExitIsSeenWhileAGrandchildHoldsThePipe) {
  Collected out;
  // The background sleep keeps the pipe open after the shell has exited.
  EXPECT_EQ(run({"/bin/sh", "-c", "sleep 5 & echo done; exit 4"}, out, {}, 3000), 4);
  EXPECT_EQ(out.text, "done\n");
}

}  // namespace processTest
