#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/logging/qenFileDumper.h"
#include "tests/support/LogCapture.h"
#include "LoggingTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fileDumperTest {

// A started dumper (initFromNugget and finalInit) that is cleaned up at the end of the test.
struct DumperScope {
  DumperScope(igRegistry* registry, const char* streams) {
    dumper = qenFileDumper::_instantiateRef();
    dumper->_param = streams;
    started = dumper->initFromNugget(registry) && dumper->finalInit(registry);
  }
  ~DumperScope() { dumper->cleanup(); }
  igSmartPointer<qenFileDumper> dumper;
  bool started = false;
};

std::string dumperExpectedLines(int from, int to) {
  std::string text;
  for (int i = from; i < to; ++i) text += "line " + std::to_string(i) + "\n";
  return text;
}

TEST(FileDumper, BatchesGoToNumberedFilesNamedAfterTheProcessId) {
  LoggingOutputFolder out;
  LoggingPulseScope pulses;
  auto registry = loggingRegistry(out.dir(), "[ServerInstance]\npuid=1234\n[FileDumper_Flog]\nmaxLines=3\n");
  DumperScope scope(registry, "Flog");
  ASSERT_TRUE(scope.started);
  ASSERT_EQ(qenFileDumper::getInstance(), scope.dumper.get());
  const int id = qenFileDumper::getStreamId("FLOG");
  ASSERT_EQ(id, 0);
  for (int i = 0; i < 5; ++i) qenFileDumper::dumpString(id, ("line " + std::to_string(i)).c_str());
  EXPECT_TRUE(out.list("Misc").empty()) << "nothing is written when a line arrives";
  pulses.advance(5.0);  // the "FileDumper" interval: 5 lines >= 3
  EXPECT_EQ(out.list("Misc"), std::vector<std::string>{"1234_0.sql"});
  EXPECT_EQ(LoggingOutputFolder::read(out.file("Misc/1234_0.sql")), dumperExpectedLines(0, 5));
  qenFileDumper::dumpString("flog", "line 5");
  scope.dumper->cleanup();  // writes what is pending
  EXPECT_EQ(out.list("Misc"), (std::vector<std::string>{"1234_0.sql", "1234_1.sql"}));
  EXPECT_EQ(LoggingOutputFolder::read(out.file("Misc/1234_1.sql")), dumperExpectedLines(5, 6));
  EXPECT_EQ(qenFileDumper::getInstance(), nullptr);
}

TEST(FileDumper, ABatchIsWrittenAtTheFirstCheckAfterReachingItsAge) {
  struct Case {
    const char* settings;
    double writtenAfter;  // seconds of frames until the file appears; 0: only at cleanup
  } cases[] = {
      {"maxLines=1000\nmaxTime=300\n", 300.0},
      {"maxLines=0\nmaxTime=0\n", 0.0},
      {"maxLines=0\nmaxTime=12\n", 15.0},  // checks every 5 s: 5, 10, 15
  };
  for (const Case& c : cases) {
    LoggingOutputFolder out;
    LoggingPulseScope pulses;
    auto registry = loggingRegistry(out.dir(), std::string("[ServerInstance]\npuid=7\n[FileDumper_A]\n") + c.settings);
    DumperScope scope(registry, "A");
    ASSERT_TRUE(scope.started);
    pulses.advance(5.0);  // an empty batch does not age
    for (int i = 0; i < 999; ++i) qenFileDumper::dumpString("A", "x");
    double waited = 0;
    while (out.list("Misc").empty() && waited < 400) {
      pulses.advance(1.0);
      waited += 1.0;
    }
    if (c.writtenAfter > 0) {
      EXPECT_EQ(waited, c.writtenAfter) << c.settings;
    } else {
      EXPECT_TRUE(out.list("Misc").empty()) << c.settings;
      scope.dumper->cleanup();
      EXPECT_EQ(out.list("Misc"), std::vector<std::string>{"7_0.sql"}) << c.settings;
    }
  }
}

TEST(FileDumper, StreamSettingsChooseFolderExtensionSuffixAndWhetherItRuns) {
  LoggingOutputFolder out;
  LoggingPulseScope pulses;
  auto registry = loggingRegistry(out.dir(),
                                  "[ServerInstance]\npuid=42\n"
                                  "[FileDumper_Flog]\nfolder=flog\nfileExtension=txt\nlineSuffix=;\n"
                                  "[FileDumper_Off]\nenabled=0\n");
  LogCapture capture;
  DumperScope scope(registry, "Flog,Off");
  ASSERT_TRUE(scope.started);
  EXPECT_EQ(qenFileDumper::getStreamId("Off"), -1) << "a disabled stream is never found";
  EXPECT_FALSE(qenFileDumper::dumpString("Off", "dropped"));
  EXPECT_TRUE(LogCapture::contains("Attempt to dump to stream Off, which was not found: dropped"));
  qenFileDumper::dumpString("Flog", "EXEC a");
  qenFileDumper::dumpString("Flog", "EXEC b");
  scope.dumper->cleanup();
  EXPECT_EQ(LoggingOutputFolder::read(out.file("flog/42_0.txt")), "EXEC a;\nEXEC b;\n");
  EXPECT_TRUE(out.list("Misc").empty());
}

TEST(FileDumper, ARestartContinuesAfterTheBatchesAlreadyThere) {
  LoggingOutputFolder out;
  LoggingPulseScope pulses;
  auto registry = loggingRegistry(out.dir(), "[ServerInstance]\npuid=9\n");
  std::filesystem::create_directories(out.file("Misc"));
  out.dir().write("Misc/9_0.sql", "old 0\n");
  out.dir().write("Misc/9_7.sql", "old 7\n");
  out.dir().write("Misc/19_12.sql", "another process\n");
  out.dir().write("Misc/9_x.sql", "not a batch\n");
  DumperScope scope(registry, "S");
  ASSERT_TRUE(scope.started);
  qenFileDumper::dumpString("S", "new");
  scope.dumper->cleanup();
  EXPECT_EQ(LoggingOutputFolder::read(out.file("Misc/9_8.sql")), "new\n");
  EXPECT_EQ(LoggingOutputFolder::read(out.file("Misc/9_0.sql")), "old 0\n");
  EXPECT_EQ(LoggingOutputFolder::read(out.file("Misc/9_7.sql")), "old 7\n");
}

TEST(FileDumper, RefusesToStartWithoutStreamsOrProcessId) {
  struct Case {
    const char* ini;
    const char* streams;
    const char* message;
  } cases[] = {
      {"[ServerInstance]\npuid=1\n", "",
       "Nugget qenFileDumper must be given a list of streams to initialize as a parameter"},
      {"[ServerInstance]\nclusterId=1\n", "Flog", "qenFileDumper nugget can't be used on a server with no puid."},
  };
  for (const Case& c : cases) {
    LoggingOutputFolder out;
    LoggingPulseScope pulses;
    LogCapture capture;
    auto registry = loggingRegistry(out.dir(), c.ini);
    DumperScope scope(registry, c.streams);
    EXPECT_FALSE(scope.started);
    EXPECT_EQ(qenFileDumper::getInstance(), nullptr);
    EXPECT_TRUE(LogCapture::contains(c.message)) << LogCapture::dump();
    EXPECT_EQ(qenFileDumper::getStreamId("Flog"), -1);
  }
}

TEST(FileDumper, AFileThatCannotBeOpenedKeepsItsLinesForTheNextNumber) {
  LoggingOutputFolder out;
  LoggingPulseScope pulses;
  LogCapture capture;
  auto registry = loggingRegistry(out.dir(), "[ServerInstance]\npuid=5\n");
  DumperScope scope(registry, "S");
  ASSERT_TRUE(scope.started);
  qenFileDumperStream* stream = scope.dumper->getStream(0);
  qenFileDumper::dumpString("S", "kept");
  // A folder standing where the batch file should go cannot be opened as a file.
  std::filesystem::create_directories(out.file("Misc/blocker"));
  stream->init("S", out.file("Misc/blocker/sub").c_str(), "5");
  EXPECT_FALSE(stream->flush());
  EXPECT_FALSE(stream->isFlushed());
  EXPECT_EQ(LogCapture::count(LogSevWarning), 1) << LogCapture::dump();
  stream->init("S", out.file("Misc").c_str(), "5");
  EXPECT_TRUE(stream->flush());
  EXPECT_EQ(LoggingOutputFolder::read(out.file("Misc/5_0.sql")), "kept\n");
}

}  // namespace fileDumperTest
