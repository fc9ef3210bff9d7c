#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "LoggerTestSupport.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/os/Debugger.h"
#include "platform/os/MessageBox.h"
#include "platform/os/Thread.h"

namespace loggerTest {

using n1test::listFiles;
using n1test::readFile;
using n1test::splitLines;
using n1test::TempFolder;
using n1test::writeFile;

struct Received {
  LogItemSeverityLevel severity;
  int32_t category;
  std::string message;
  int32_t prefixLength;
  std::string channel;
};

std::vector<Received> g_console;
std::vector<std::string> g_events;  // order of outputs and boxes
std::vector<std::string> g_boxes;

void recordConsole(LogItemSeverityLevel severity, int32_t category, const char* message, int32_t prefixLength,
                   const char* channel) {
  g_console.push_back({severity, category, message, prefixLength, channel});
  g_events.push_back("console");
}

void recordDatabase(LogItemSeverityLevel, int32_t, const char*, int32_t, const char*) {
  g_events.push_back("database");
}

void recordPipe(LogItemSeverityLevel, int32_t, const char*, int32_t, const char*) { g_events.push_back("pipe"); }

int recordBox(std::string_view text, std::string_view title, uint32_t type) {
  g_boxes.push_back(std::string(title) + "|" + std::string(text) + "|" + std::to_string(type));
  g_events.push_back("box");
  return qplat::kIDOK;
}

// A console function that logs again on its own thread, as the UI's does.
void loggingConsole(LogItemSeverityLevel severity, int32_t category, const char* message, int32_t prefixLength,
                    const char* channel) {
  recordConsole(severity, category, message, prefixLength, channel);
  theLogger->syslog(LogSevError, Log::UI, "nested %s", message);
}

const std::regex kDate(
    R"(^(Sun|Mon|Tue|Wed|Thu|Fri|Sat) (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3]\d \d\d:\d\d:\d\d \d{4} )");

class LoggerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder.path().empty());
    savedOutput = GetGameOutputPath();
    SetOutputPath(folder.path().c_str());
    logger = new Logger("Vexil", "log");
    theLogger = logger;
    logDir = folder / "log";
    g_console.clear();
    g_events.clear();
    g_boxes.clear();
    qplat::setMessageBoxHook(recordBox);
  }
  void TearDown() override {
    theLogger = nullptr;
    delete logger;
    qplat::setMessageBoxHook(nullptr);
    SetOutputPath(savedOutput.c_str());
  }

  // The lines of channel 0's file with the date stripped (checked when present).
  std::vector<std::string> fileLines(const std::string& name = "Vexil_00001.txt") {
    std::vector<std::string> lines = splitLines(readFile(logDir + "/" + name));
    for (std::string& line : lines) {
      std::smatch m;
      if (std::regex_search(line, m, kDate)) line = m.suffix();
    }
    return lines;
  }

  TempFolder folder;
  std::string savedOutput;
  std::string logDir;
  Logger* logger = nullptr;
};

TEST_F(LoggerTest, StartsWithThePartDefaultsAndWritesNothingBeforeTheFirstLine) {
  EXPECT_EQ(logger->GetConditional(Log::Generic), LogSevDetail);
  EXPECT_EQ(logger->GetConditional(Log::Network), LogSevWarning);
  EXPECT_TRUE(logger->getFlushOnWrite());
  EXPECT_TRUE(logger->getOutputToDebugger());
  EXPECT_FALSE(logger->getBSquelchLogger());
  EXPECT_EQ(logger->getFilePrefix(), "Vexil");
  EXPECT_EQ(logger->getFileName(), "");
  EXPECT_EQ(logger->getLogDirName(), "log");
  EXPECT_EQ(logger->getPipe(), -1);
  EXPECT_TRUE(listFiles(folder.path()).empty());
}

TEST_F(LoggerTest, LinesCarryDateSeverityWordAndCategoryNameAsConfigured) {
  logger->SetConditional(Log::Network, LogSevDetail);
  logger->setConsoleLogFunction(recordConsole);
  const struct {
    Log category;
    LogItemSeverityLevel severity;
    bool levelFlag;
    bool dateFlag;
    const char* expected;
    int32_t prefixLength;
  } cases[] = {
      {Log::Generic, LogSevError, true, true, "ERROR : text", 8},
      {Log::Generic, LogSevInfo, true, true, "text", 0},
      {Log::Generic, LogSevFatal, true, true, "ERROR : text", 8},
      {Log::Network, LogSevWarning, true, true, "WARNING Network: text", 17},
      {Log::Network, LogSevAssert, true, true, "ERROR Network: text", 15},
      {Log::Network, LogSevInfo, true, true, "Network: text", 9},
      {Log::Network, LogSevError, false, true, "Network: text", 9},
      {Log::Network, LogSevDetail, true, false, "Network: text", 9},
  };
  logger->setUseDialogs(false);
  std::vector<bool> dated;
  for (const auto& c : cases) {
    logger->SetConditionalLevelFlag(c.category, c.levelFlag);
    logger->SetConditionalDateFlag(c.category, c.dateFlag);
    logger->syslog(c.severity, c.category, "%s", "text");
    dated.push_back(c.dateFlag);
  }
  const std::vector<std::string> raw = splitLines(readFile(logDir + "/Vexil_00001.txt"));
  const std::vector<std::string> lines = fileLines();
  ASSERT_EQ(lines.size(), std::size(cases));
  ASSERT_EQ(g_console.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].expected);
    EXPECT_EQ(lines[i], cases[i].expected);
    EXPECT_EQ(std::regex_search(raw[i], kDate), dated[i]);
    if (dated[i]) {
      EXPECT_EQ(raw[i].size(), 25 + lines[i].size());
    }
    EXPECT_EQ(g_console[i].message, cases[i].expected);
    EXPECT_EQ(g_console[i].prefixLength, cases[i].prefixLength);
    EXPECT_EQ(g_console[i].channel, "");
  }
}

TEST_F(LoggerTest, ErrorLinesAreFlushedAtOnceOtherLinesOnlyWhenAsked) {
  logger->setFlushOnWrite(false);
  logger->setUseDialogs(false);
  const std::string file = logDir + "/Vexil_00001.txt";

  logger->syslog(LogSevWarning, Log::Network, "held back");
  EXPECT_EQ(readFile(file), "");
  logger->syslog(LogSevError, Log::Network, "pushed out");
  EXPECT_NE(readFile(file).find("pushed out"), std::string::npos);
  EXPECT_NE(readFile(file).find("held back"), std::string::npos);

  // Without its severity word an error line is an ordinary line.
  logger->SetConditionalLevelFlag(Log::Network, false);
  logger->syslog(LogSevError, Log::Network, "plain error");
  EXPECT_EQ(readFile(file).find("plain error"), std::string::npos);

  // Periodic flushing: the last flush lies in the future, then far in the past.
  logger->setSecondsBetweenFlushes(5);
  logger->setLastFlush(INT64_MAX / 2);
  logger->syslog(LogSevWarning, Log::Network, "still held");
  EXPECT_EQ(readFile(file).find("still held"), std::string::npos);
  logger->setLastFlush(0);
  logger->syslog(LogSevWarning, Log::Network, "now written");
  EXPECT_NE(readFile(file).find("now written"), std::string::npos);
  EXPECT_GT(logger->getLastFlush(), 0);

  logger->setSecondsBetweenFlushes(0);
  logger->syslog(LogSevWarning, Log::Network, "unflushed");
  logger->flush();
  EXPECT_NE(readFile(file).find("unflushed"), std::string::npos);
}

TEST_F(LoggerTest, FileNumberIsOneAboveTheHighestOfThePrefix) {
  const struct {
    std::vector<std::string> present;
    const char* expected;
  } cases[] = {
      {{}, "Vexil_00001.txt"},
      {{"Vexil_00007.txt", "vexil_00012.TXT", "Other_00050.txt", "Vexil_00099.log"}, "Vexil_00013.txt"},
      {{"Vexil_notanumber.txt"}, "Vexil_00001.txt"},
      {{"Vexil_99999.txt"}, "Vexil_100000.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    TempFolder output;
    SetOutputPath(output.path().c_str());
    ::mkdir((output / "log").c_str(), 0777);
    for (const std::string& name : c.present) writeFile(output / "log/" + name, "old\n");

    Logger fresh("Vexil", "log");
    fresh.syslog(LogSevError, Log::Generic, "first");
    EXPECT_NE(readFile(output / "log/" + c.expected).find("ERROR : first"), std::string::npos);
    EXPECT_EQ(fresh.getFileName(), output.path() + "\\log\\" + c.expected);
  }
}

TEST_F(LoggerTest, NamedChannelsAndProcessIdGetFilesNumberedOnTheirOwn) {
  logger->setIncludePIDInName(true);
  logger->resetFilePrefix();
  const std::string pid = std::to_string(qplat::currentProcessId());
  EXPECT_EQ(logger->getFilePrefix(), "Vexil_" + pid);

  ::mkdir(logDir.c_str(), 0777);
  writeFile(logDir + "/Chat_Vexil_" + pid + "_00004.txt", "");
  logger->SetConditionalChannel(Log::Chat, "Chat");
  logger->SetConditionalChannel(Log::Chat_Messages, "Chat");  // shared by two categories
  logger->setConsoleLogFunction(recordConsole);

  logger->syslog(LogSevWarning, Log::Chat, "to chat");
  logger->syslog(LogSevWarning, Log::Chat_Messages, "also to chat");
  logger->syslog(LogSevWarning, Log::Network, "to main");

  EXPECT_EQ(listFiles(logDir),
            (std::vector<std::string>{"Chat_Vexil_" + pid + "_00004.txt", "Chat_Vexil_" + pid + "_00005.txt",
                                      "Vexil_" + pid + "_00001.txt"}));
  const auto chat = fileLines("Chat_Vexil_" + pid + "_00005.txt");
  EXPECT_EQ(chat, (std::vector<std::string>{"WARNING Chat: to chat", "WARNING Chat_Messages: also to chat"}));
  EXPECT_EQ(fileLines("Vexil_" + pid + "_00001.txt"), (std::vector<std::string>{"WARNING Network: to main"}));
  ASSERT_EQ(g_console.size(), 3u);
  EXPECT_EQ(g_console[0].channel, "Chat");
  EXPECT_EQ(g_console[2].channel, "");
}

TEST_F(LoggerTest, ChangingPrefixOrFolderMovesTheFileToTheNextNumber) {
  logger->syslog(LogSevWarning, Log::Network, "one");
  writeFile(logDir + "/Other_00004.txt", "");
  logger->setFilePrefix("Other");
  logger->syslog(LogSevWarning, Log::Network, "two");
  EXPECT_EQ(listFiles(logDir), (std::vector<std::string>{"Other_00004.txt", "Other_00005.txt"}));
  EXPECT_EQ(fileLines("Other_00005.txt"), (std::vector<std::string>{"WARNING Network: one", "WARNING Network: two"}));

  TempFolder elsewhere;
  SetOutputPath(elsewhere.path().c_str());
  logger->syslog(LogSevWarning, Log::Network, "three");
  EXPECT_EQ(listFiles(logDir), (std::vector<std::string>{"Other_00004.txt"}));
  logDir = elsewhere / "log";
  EXPECT_EQ(fileLines("Other_00001.txt"),
            (std::vector<std::string>{"WARNING Network: one", "WARNING Network: two", "WARNING Network: three"}));
  EXPECT_EQ(logger->getFileName(), elsewhere.path() + "\\log\\Other_00001.txt");
  SetOutputPath(folder.path().c_str());
}

TEST_F(LoggerTest, AChannelThatCannotOpenItsFileKeepsTheOtherOutputs) {
  writeFile(folder / "log", "a file where the folder should be");
  logger->setConsoleLogFunction(recordConsole);
  logger->syslog(LogSevWarning, Log::Network, "still shown");
  logger->syslog(LogSevWarning, Log::Network, "and again");
  EXPECT_EQ(g_console.size(), 2u);
  EXPECT_EQ(logger->getFileName(), "");
}

TEST_F(LoggerTest, AConsoleFunctionThatLogsDoesNotProduceASecondLine) {
  logger->setConsoleLogFunction(loggingConsole);
  logger->setUseDialogs(false);
  logger->syslog(LogSevError, Log::UI, "outer");
  ASSERT_EQ(g_console.size(), 1u);
  EXPECT_EQ(g_console[0].message, "ERROR UI: outer");
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"ERROR UI: outer"}));

  // The guard is per call: the next line on the same thread is written normally.
  logger->syslog(LogSevError, Log::UI, "again");
  EXPECT_EQ(g_console.size(), 2u);
}

// The box of a fatal line is shown while its thread is still inside the log call, outside the
// locks: a line that another thread logs meanwhile must be written, since the guard is per thread.
int boxThatLogsFromAnotherThread(std::string_view text, std::string_view title, uint32_t type) {
  recordBox(text, title, type);
  std::thread other([] { theLogger->syslog(LogSevWarning, Log::Network, "from another thread"); });
  other.join();
  theLogger->syslog(LogSevWarning, Log::Network, "from the box's own thread");
  return qplat::kIDOK;
}

TEST_F(LoggerTest, TheReentranceGuardDropsOnlyTheSameThreadsLines) {
  logger->setConsoleLogFunction(recordConsole);
  qplat::setMessageBoxHook(boxThatLogsFromAnotherThread);
  logger->syslog(LogSevFatal, Log::Network, "sunk");
  EXPECT_EQ(g_events, (std::vector<std::string>{"console", "box", "console"}));
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"ERROR Network: sunk", "WARNING Network: from another thread"}));
}

TEST_F(LoggerTest, LinesThatReceivedDataTriggerAreWrittenButNeverRaiseABox) {
  logger->setConsoleLogFunction(recordConsole);
  logger->datalog(LogSevAssert, Log::SharedObject, "from a peer");
  logger->datalog(LogSevFatal, Log::SharedObject, "from a peer too");
  EXPECT_EQ(g_events, (std::vector<std::string>{"console", "console"}));
  EXPECT_TRUE(g_boxes.empty());
  logger->syslog(LogSevAssert, Log::SharedObject, "our own");
  EXPECT_EQ(g_boxes.size(), 1u);
}

TEST_F(LoggerTest, SeverityNoneAndSquelchWriteNothingAnywhere) {
  logger->setConsoleLogFunction(recordConsole);
  logger->setDBLogFunction(recordDatabase);
  logger->setPipeLogFunction(recordPipe);
  qplat::setDebuggerOutputEnabled(true);
  ::testing::internal::CaptureStderr();
  logger->syslog(LogSevNone, Log::Generic, "never");
  logger->setBSquelchLogger(true);
  logger->syslog(LogSevFatal, Log::Generic, "squelched");
  logger->debuglog(LogSevFatal, Log::Generic, "squelched");
  logger->screenlog(LogSevFatal, Log::Generic, "squelched");
  const std::string err = ::testing::internal::GetCapturedStderr();
  qplat::setDebuggerOutputEnabled(false);
  EXPECT_EQ(err, "");
  EXPECT_TRUE(g_events.empty());
  EXPECT_TRUE(listFiles(folder.path()).empty());
}

TEST_F(LoggerTest, DebuggerOutputIsTheMessageAndALineEnd) {
  qplat::setDebuggerOutputEnabled(true);
  ::testing::internal::CaptureStderr();
  logger->syslog(LogSevWarning, Log::Network, "to the debugger %d", 7);
  logger->setOutputToDebugger(false);
  logger->syslog(LogSevWarning, Log::Network, "not to the debugger");
  const std::string err = ::testing::internal::GetCapturedStderr();
  qplat::setDebuggerOutputEnabled(false);
  EXPECT_EQ(err, "WARNING Network: to the debugger 7\n");
}

TEST_F(LoggerTest, LocationMaskAndTheLimitedVariantsChooseTheOutputs) {
  logger->setConsoleLogFunction(recordConsole);
  logger->setDBLogFunction(recordDatabase);
  logger->setPipeLogFunction(recordPipe);
  logger->setUseDialogs(false);

  logger->syslog(LogSevWarning, Log::Network, "all");
  EXPECT_EQ(g_events, (std::vector<std::string>{"console", "database", "pipe"}));
  g_events.clear();
  logger->screenlog(LogSevWarning, Log::Network, "screen");
  EXPECT_EQ(g_events, (std::vector<std::string>{"console"}));
  g_events.clear();
  logger->debuglog(LogSevWarning, Log::Network, "debug");
  EXPECT_EQ(g_events, (std::vector<std::string>{"database"}));
  g_events.clear();
  logger->setLogLocationMask(kLogLocationPipe | kLogLocationFile);
  logger->syslog(LogSevWarning, Log::Network, "pipe and file");
  EXPECT_EQ(g_events, (std::vector<std::string>{"pipe"}));
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"WARNING Network: all", "WARNING Network: debug",
                                                   "WARNING Network: pipe and file"}));

  logger->setConsoleLogFunction(nullptr);
  logger->setLogLocationMask(-1);
  g_events.clear();
  logger->syslog(LogSevWarning, Log::Network, "no console any more");
  EXPECT_EQ(g_events, (std::vector<std::string>{"database", "pipe"}));
}

TEST_F(LoggerTest, FatalAndAssertLinesRaiseABoxAfterEveryOutput) {
  logger->setConsoleLogFunction(recordConsole);
  logger->setPipeLogFunction(recordPipe);
  logger->syslog(LogSevFatal, Log::Network, "sunk");
  EXPECT_EQ(g_events, (std::vector<std::string>{"console", "pipe", "box"}));
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0], "Error|ERROR Network: sunk|" + std::to_string(qplat::kMB_ICONERROR));

  logger->syslog(LogSevAssert, Log::Network, "checked");
  logger->syslog(LogSevError, Log::Network, "no box");
  EXPECT_EQ(g_boxes.size(), 2u);
  logger->setUseDialogs(false);
  logger->syslog(LogSevFatal, Log::Network, "quiet");
  EXPECT_EQ(g_boxes.size(), 2u);
}

TEST_F(LoggerTest, LevelsFilterAndCategoriesOutsideTheTableLogAtErrorOnChannelZero) {
  logger->setConsoleLogFunction(recordConsole);
  logger->setUseDialogs(false);
  EXPECT_EQ(logger->GetConditional(500), LogSevError);
  logger->SetConditional(500, LogSevDetail);
  logger->SetConditionalLevelFlag(-1, false);
  EXPECT_EQ(logger->GetConditional(500), LogSevError);
  EXPECT_TRUE(logger->CheckConditional(500, LogSevError));
  EXPECT_FALSE(logger->CheckConditional(500, LogSevWarning));
  EXPECT_FALSE(logger->CheckConditional(Log::Network, LogSevInfo));
  EXPECT_TRUE(logger->CheckConditional(Log::Generic, LogSevDetail));

  logger->syslog(LogSevInfo, Log::Network, "dropped");
  logger->syslog(LogSevWarning, 500, "dropped too");
  logger->syslog(LogSevError, 500, "bare %d", 500);
  logger->SetConditional(Log::Network, LogSevNone);
  logger->syslog(LogSevFatal, Log::Network, "shut");
  ASSERT_EQ(g_console.size(), 1u);
  EXPECT_EQ(g_console[0].message, "bare 500");
  EXPECT_EQ(g_console[0].prefixLength, 0);
  EXPECT_EQ(fileLines(), (std::vector<std::string>{"bare 500"}));
}

TEST_F(LoggerTest, GuardedStatementSkipsArgumentsOfLinesThatWillNotBeWritten) {
  int evaluated = 0;
  auto count = [&evaluated] { return ++evaluated; };
  NETBASE_LOG(LogSevInfo, Log::Network, "%d", count());
  EXPECT_EQ(evaluated, 0);
  NETBASE_LOG(LogSevWarning, Log::Network, "%d", count());
  EXPECT_EQ(evaluated, 1);
  logger->setBSquelchLogger(true);
  NETBASE_LOG(LogSevWarning, Log::Network, "%d", count());
  EXPECT_EQ(evaluated, 1);
  theLogger = nullptr;
  NETBASE_LOG(LogSevFatal, Log::Network, "%d", count());
  EXPECT_EQ(evaluated, 1);
}

// Calls vsyslog with a format the compiler cannot see, as Windows-era texts reach the logger.
void logWithFormat(Logger* logger, const char* format, ...) {
  va_list args;
  va_start(args, format);
  logger->vsyslog(LogSevWarning, Log::Network, format, args);
  va_end(args);
}

TEST_F(LoggerTest, WindowsSizePrefixesPrintAsTheyDidThere) {
  logWithFormat(logger, "id=%I64d mask=%#I64X n=%I32u size=%Iu pct=%%I64d", static_cast<long long>(-5000000000LL),
                static_cast<unsigned long long>(0xABCDEF012ULL), 7u, static_cast<size_t>(12));
  EXPECT_EQ(fileLines(),
            (std::vector<std::string>{"WARNING Network: id=-5000000000 mask=0XABCDEF012 n=7 size=12 pct=%I64d"}));
}

TEST_F(LoggerTest, LongPatternsMessagesAndLinesAreCut) {
  logger->setConsoleLogFunction(recordConsole);
  logger->SetConditionalDateFlag(Log::Network, false);

  // Pattern: 17 prefix characters + format, cut to 1023 in all; a conversion cut in half is
  // left out rather than handed to the formatter.
  const std::string longFormat = std::string(1005, 'p') + "%d%s";
  logWithFormat(logger, longFormat.c_str(), 42, "never read");
  ASSERT_EQ(g_console.size(), 1u);
  EXPECT_EQ(g_console[0].message, "WARNING Network: " + std::string(1005, 'p'));

  // Message: 4095 characters; file line: 4094 characters and the line end.
  const std::string big(5000, 'm');
  logger->syslog(LogSevWarning, Log::Network, "%s", big.c_str());
  ASSERT_EQ(g_console.size(), 2u);
  EXPECT_EQ(g_console[1].message.size(), 4095u);
  const std::vector<std::string> raw = splitLines(readFile(logDir + "/Vexil_00001.txt"));
  ASSERT_EQ(raw.size(), 2u);
  EXPECT_EQ(raw[1].size(), 4094u);

  logger->SetConditionalDateFlag(Log::Network, true);
  logger->syslog(LogSevWarning, Log::Network, "%s", big.c_str());
  const std::vector<std::string> dated = splitLines(readFile(logDir + "/Vexil_00001.txt"));
  ASSERT_EQ(dated.size(), 3u);
  EXPECT_EQ(dated[2].size(), 4094u);
  EXPECT_TRUE(std::regex_search(dated[2], kDate));
}

TEST_F(LoggerTest, ConcurrentThreadsWriteWholeLines) {
  logger->setFlushOnWrite(false);
  constexpr int kThreads = 4;
  constexpr int kLines = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([this, t] {
      for (int i = 0; i < kLines; ++i) logger->syslog(LogSevWarning, Log::Network, "thread %d line %03d end", t, i);
    });
  for (auto& thread : threads) thread.join();
  logger->flush();
  const std::vector<std::string> lines = fileLines();
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
  const std::regex whole(R"(^WARNING Network: thread \d line \d{3} end$)");
  for (const std::string& line : lines) EXPECT_TRUE(std::regex_match(line, whole)) << line;
}

TEST_F(LoggerTest, PipeOpensOnlyAnExistingPipeWithAReader) {
  logger->setPipeName((folder / "missing").c_str());
  EXPECT_EQ(logger->getPipe(), -1);
  writeFile(folder / "plain", "");
  logger->setPipeName((folder / "plain").c_str());
  EXPECT_EQ(logger->getPipe(), -1);

  const std::string fifo = folder / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  logger->setPipeName(fifo.c_str());
  EXPECT_EQ(logger->getPipe(), -1);  // nobody reads it
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  logger->setPipeName(fifo.c_str());
  EXPECT_GE(logger->getPipe(), 0);
  ::close(reader);
}

// Standard error of a forked child that logs into `folder` with files limited to `fileLimit`
// bytes (a full disk, as the logger meets it), or with a file standing where its folder should
// be. Read through a pipe, which no file limit touches.
std::string childLogFailureReport(const std::string& folder, long fileLimit, bool fileForFolder) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    SetOutputPath(folder.c_str());
    if (fileForFolder) writeFile(folder + "/log", "not a folder");
    std::signal(SIGXFSZ, SIG_IGN);
    if (fileLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    Logger logger("Vexil", "log");
    for (int i = 0; i < 20; ++i) logger.syslog(LogSevError, Log::Generic, "line %d of the run", i);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return said;
}

TEST(LoggerFailures, AFileThatCannotBeCreatedOrWrittenIsReportedOnceWithItsReason) {
  const struct {
    const char* what;
    long fileLimit;
    bool fileForFolder;
    const char* line;  // after the folder
  } cases[] = {
      {"a file where the folder should be", -1, true, "/log/Vexil_00001.txt: Not a directory"},
      {"a full disk", 64, false, "/log/Vexil_00001.txt: File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder output;
    const std::string said = childLogFailureReport(output.path(), c.fileLimit, c.fileForFolder);
    const std::string verb = c.fileForFolder ? "create" : "write";
    EXPECT_EQ(said, std::string(program_invocation_short_name) + ": cannot " + verb + " the log file " + output.path() +
                        c.line + "\n");
  }
}

}  // namespace loggerTest
