#include "platform/os/Debugger.h"
#include "platform/os/MessageBox.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>

namespace messageBoxDebuggerTest {

// Captures what is written to stderr while it lives.
class StderrCapture {
 public:
  StderrCapture() {
    fflush(stderr);
    if (pipe2(_pipe, O_NONBLOCK) == 0) {
      _saved = dup(STDERR_FILENO);
      dup2(_pipe[1], STDERR_FILENO);
    }
  }
  ~StderrCapture() { restore(); }

  std::string text() {
    restore();
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = read(_pipe[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
  }

 private:
  void restore() {
    if (_saved >= 0) {
      fflush(stderr);
      dup2(_saved, STDERR_FILENO);
      close(_saved);
      close(_pipe[1]);
      _saved = -1;
    }
  }
  int _pipe[2] = {-1, -1};
  int _saved = -1;
};

struct HookLog {
  static inline int calls = 0;
  static inline std::string text, title;
  static inline uint32_t type = 0;
  static int answerNo(std::string_view t, std::string_view ti, uint32_t ty) {
    ++calls;
    text = t;
    title = ti;
    type = ty;
    return qplat::kIDNO;
  }
};

TEST(MessageBox, WithoutHookIsLoggedAndAnsweredWithTheDefaultButton) {
  qplat::setMessageBoxHook(nullptr);
  const struct {
    uint32_t type;
    int answer;
  } cases[] = {
      {qplat::kMB_OK, qplat::kIDOK},
      {qplat::kMB_ICONERROR | qplat::kMB_SERVICE_NOTIFICATION, qplat::kIDOK},
      {qplat::kMB_YESNO, qplat::kIDYES},
      {qplat::kMB_YESNO | qplat::kMB_ICONERROR, qplat::kIDYES},
  };
  for (const auto& c : cases) {
    StderrCapture capture;
    EXPECT_EQ(qplat::showMessageBox("Something failed", "Error", c.type), c.answer);
    const std::string logged = capture.text();
    EXPECT_NE(logged.find("Error"), std::string::npos);
    EXPECT_NE(logged.find("Something failed"), std::string::npos);
  }
}

TEST(MessageBox, HookAnswersUnlessDialogsAreOff) {
  HookLog::calls = 0;
  qplat::setMessageBoxHook(&HookLog::answerNo);
  EXPECT_EQ(qplat::showMessageBox("Quit?", "Confirm", qplat::kMB_YESNO), qplat::kIDNO);
  EXPECT_EQ(HookLog::calls, 1);
  EXPECT_EQ(HookLog::text, "Quit?");
  EXPECT_EQ(HookLog::title, "Confirm");
  EXPECT_EQ(HookLog::type, qplat::kMB_YESNO);

  qplat::setDialogsEnabled(false);
  {
    StderrCapture capture;
    EXPECT_EQ(qplat::showMessageBox("Quit?", "Confirm", qplat::kMB_YESNO), qplat::kIDYES);
  }
  EXPECT_EQ(HookLog::calls, 1);
  qplat::setDialogsEnabled(true);
  qplat::setMessageBoxHook(nullptr);
}

TEST(Debugger, OutputGoesToStderrOnlyWhenEnabled) {
  EXPECT_FALSE(qplat::debuggerOutputEnabled());
  {
    StderrCapture capture;
    qplat::outputDebugString("hidden\n");
    EXPECT_EQ(capture.text(), "");
  }
  qplat::setDebuggerOutputEnabled(true);
  {
    StderrCapture capture;
    qplat::outputDebugString("shown\n");
    EXPECT_EQ(capture.text(), "shown\n");
  }
  qplat::setDebuggerOutputEnabled(false);
}

}  // namespace messageBoxDebuggerTest
