#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "coreSample.h"
#include "io/igTestTempDir.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/io/igFile.h"
#include "platform/engine/system/igArkCore.h"
#include "platform/engine/system/igOutput.h"
#include "platform/engine/system/igReport.h"
#include "platform/engine/system/igTimer.h"
#include "platform/os/MessageBox.h"

using namespace Zez;

namespace systemTest {

// A long timer over a hand-driven time source.
class ManualTimer : public igLongTimer {
 public:
  int64_t now = 0;

 protected:
  int64_t getTimeOfDay() override { return now; }
};

// Engine output redirected to a temporary file, boxes captured, all restored afterwards.
class OutputToFile {
 public:
  static inline std::vector<std::string> boxes;

  OutputToFile() {
    file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
    file->fopen((dir / "out.txt").c_str(), "w");
    igOutput::setStandardOutput(file);
    igOutput::setStandardError(file);
    boxes.clear();
    qplat::setMessageBoxHook([](std::string_view text, std::string_view, uint32_t) {
      boxes.emplace_back(text);
      return qplat::kIDOK;
    });
  }
  ~OutputToFile() {
    igOutput::setStandardOutput(nullptr);
    igOutput::setStandardError(nullptr);
    igOutput::setUseDialogBoxForStandardError(true);
    qplat::setMessageBoxHook(nullptr);
  }
  std::string text() {
    file->fflush();
    return dir.read("out.txt");
  }

  igTestTempDir dir;
  igSmartPointer<igFile> file;
};

// Captures what is written to the process's stderr while it lives.
class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    if (pipe2(_pipe, O_NONBLOCK) == 0) {
      _saved = dup(STDERR_FILENO);
      dup2(_pipe[1], STDERR_FILENO);
    }
  }
  ~StderrCapture() {
    restore();
    if (_pipe[0] >= 0) close(_pipe[0]);
  }
  std::string text() {
    restore();
    std::string out;
    char buf[512];
    ssize_t n;
    while (_pipe[0] >= 0 && (n = read(_pipe[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    return out;
  }

 private:
  void restore() {
    if (_saved < 0) return;
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    close(_saved);
    close(_pipe[1]);
    _saved = -1;
  }
  int _pipe[2] = {-1, -1};
  int _saved = -1;
};

TEST(igLongTimer, CountsFromItsResetTimeWhileRunning) {
  ManualTimer t;  // the meta object is not needed to drive the clock by hand
  t.setResetTime(500);
  t.now = 10'000;
  t.reset();
  EXPECT_EQ(t.getTimeAsLong(), 500);  // stopped after reset
  t.now = 20'000;
  EXPECT_EQ(t.getTimeAsLong(), 500);
  t.start();
  t.now = 23'000;
  EXPECT_EQ(t.getTimeAsLong(), 3'500);
  t.start();  // already running: no restart
  t.now = 24'000;
  EXPECT_EQ(t.getTimeAsLong(), 4'500);
  EXPECT_DOUBLE_EQ(t.getTime(), 4.5e-6);
  t.reset();
  EXPECT_FALSE(t.isRunning());
  EXPECT_EQ(t.getTimeAsLong(), 500);
  EXPECT_EQ(t.getResolutionAsLong(), 1'000'000'000);
}

TEST(igTimer, GlobalTimeStartsOnceAndNeverGoesBack) {
  igTimer::startGlobalTimer();
  const int64_t a = igTimer::getGlobalTimeAsLong();
  igTimer::startGlobalTimer();  // a second start does not move the origin
  const int64_t b = igTimer::getGlobalTimeAsLong();
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
  EXPECT_GE(igTimer::getGlobalTime(), static_cast<double>(b) / 1e9);
}

TEST(igReport, HandlerGetsTypeAndFormattedTextAndItsAnswerComesBack) {
  static std::string seen;
  auto previous = igReportHandler::setReportHandlerFunction([](int type, const char* text) {
    seen = std::to_string(type) + ":" + text;
    return 42;
  });
  EXPECT_EQ(igReport(kReportWarning, "%s has %d keys", "Logger", 3), 42);
  EXPECT_EQ(seen, "2:Logger has 3 keys");
  const std::string big(5000, 'x');
  igReport(kReportInfo, "%s", big.c_str());
  EXPECT_EQ(seen.size(), 2 + big.size());

  // nullptr puts the default handler back.
  igReportHandler::setReportHandlerFunction(nullptr);
  EXPECT_EQ(igReportHandler::getReportHandlerFunction(), igReportHandler::getDefaultHandler());
  igReportHandler::setReportHandlerFunction(previous);
}

TEST(igOutput, DefaultReportsGoToTheStandardErrorFileAndItsDialog) {
  OutputToFile out;
  igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction(nullptr);
  igOutput::setUseDialogBoxForStandardError(true);
  EXPECT_EQ(igReport(kReportError, "bad %s", "thing"), 0);
  igOutput::setUseDialogBoxForStandardError(false);
  igReport(kReportDirect, "plain\n");
  igOutput::writeStandardOutput("out\n");
  igReportHandler::setReportHandlerFunction(previous);

  EXPECT_EQ(out.text(), "Error: bad thing\nplain\nout\n");
  EXPECT_EQ(OutputToFile::boxes, (std::vector<std::string>{"Error: bad thing\n"}));
  EXPECT_EQ(igOutput::getStandardOutput(), out.file.get());
}

TEST(igArkCore, KeepsItsPathAndCountsReferences) {
  igArkCore::setAlchemyPath("/srv/game");
  EXPECT_STREQ(igArkCore::getInstance()->getAlchemyPath(), "/srv/game");
  igArkCore::setAlchemyPath(nullptr);
  EXPECT_STREQ(igArkCore::getAlchemyPath(), "");

  const int32_t base = igRefAlchemy(4000);
  EXPECT_GE(base, 1);
  EXPECT_EQ(igRefAlchemy(4000), base + 1);
  EXPECT_EQ(igReleaseAlchemy(), base);
  EXPECT_EQ(igReleaseAlchemy(), base - 1);
  for (int i = 0; i < base + 2; ++i) igReleaseAlchemy();
  EXPECT_EQ(igReleaseAlchemy(), 0);

  // After the first reference the engine classes are registered.
  EXPECT_NE(igMetaObject::findByName("igRegistry"), nullptr);
  igArkRegisterForIGBFiles();
  EXPECT_NE(igMetaObject::findByName("igIntList"), nullptr);
  EXPECT_NE(igMetaObject::findByName("igStringRefList"), nullptr);
}

TEST(igOutput, AnErrorOnTheProcessStreamIsPrintedOnceAndBoxedOnlyWhenADialogCanShow) {
  static std::vector<std::string> boxes;
  const qplat::MessageBoxHook hook = [](std::string_view text, std::string_view, uint32_t) {
    boxes.emplace_back(text);
    return qplat::kIDOK;
  };
  igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction(nullptr);
  igOutput::setStandardError(nullptr);
  igOutput::setUseDialogBoxForStandardError(true);

  const struct {
    bool hookInstalled;
    bool dialogsEnabled;
    size_t boxesShown;
  } cases[] = {
      {false, true, 0},  // the box could only repeat the text on stderr
      {true, true, 1},
      {true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "hook " << c.hookInstalled << ", dialogs " << c.dialogsEnabled);
    boxes.clear();
    qplat::setMessageBoxHook(c.hookInstalled ? hook : nullptr);
    qplat::setDialogsEnabled(c.dialogsEnabled);
    StderrCapture capture;
    EXPECT_EQ(igReport(kReportError, "bad %s", "thing"), 0);
    EXPECT_EQ(capture.text(), "Error: bad thing\n");
    EXPECT_EQ(boxes.size(), c.boxesShown);
  }
  qplat::setDialogsEnabled(true);
  qplat::setMessageBoxHook(nullptr);
  igReportHandler::setReportHandlerFunction(previous);
}

TEST(igArkCore, LastReleaseRunsEachClassDestructorOnce) {
  using coretest::SampleTornDown;
  while (igReleaseAlchemy() > 0) {
  }
  ASSERT_NE(SampleTornDown::getClassTypeSafe(), nullptr);
  ASSERT_EQ(SampleTornDown::s_destructed, 0);

  igRefAlchemy(4000);
  igRefAlchemy(4000);
  EXPECT_EQ(igReleaseAlchemy(), 1);
  EXPECT_EQ(SampleTornDown::s_destructed, 0) << "a reference is still held";
  EXPECT_EQ(igReleaseAlchemy(), 0);
  EXPECT_EQ(SampleTornDown::s_destructed, 1);

  // Classes are torn down once per process; a release with nothing held does nothing.
  igRefAlchemy(4000);
  EXPECT_EQ(igReleaseAlchemy(), 0);
  EXPECT_EQ(igReleaseAlchemy(), 0);
  EXPECT_EQ(SampleTornDown::s_destructed, 1);
}

}  // namespace systemTest
