// The program started as a player starts it, in surroundings that went wrong: a damaged data
// cache, preferences that cannot be written, missing or odd folders, a damaged main ini file.
// It must not crash, must lose nothing, and must say on standard error why it fails.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenCacheInfo.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "Vexil/app/qenUberManager.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igReport.h"
#include "tests/Vexil/ProgramRun.h"

namespace damagedSurroundingsTest {

namespace fs = std::filesystem;
using vexil_program_run::countOf;
using vexil_program_run::LowerCaseDir;
using vexil_program_run::readFile;
using vexil_program_run::readLog;
using vexil_program_run::startProgram;
using vexil_program_run::waitExit;

// A start-up that loads one small data set, so that its cache is small.
std::string baseIni(const std::string& loginMode = "LOGIN_MODE_INTERNAL", const std::string& extra = "") {
  return "[CommandLine]\n"
         "loginMode=" +
         loginMode +
         "\n"
         "loadOptions=StartupXML\n"
         "cacheFile=cache.igb\n"
         "nuggetList=qenStringKeyManager\n"
         "noDialogs=1\n"
         "useMyDocuments=0\n" +
         extra +
         "[Logger]\n"
         "Generic=info\n"
         "Startup=info\n"
         "Prefs=info\n"
         "Nuggets=info\n"
         "flushOnWrite=1\n"
         "[ClientConfig]\n"
         "maxFrameRate=50\n";
}

// The login mode that stops the program right after its logger exists: a short run that still
// takes every path-related start-up step.
const char* const kStopEarly = "LOGIN_MODE_NOWHERE";

// Standard error of a child run, kept beside (not inside) the folder the program runs in.
class StandardError {
 public:
  explicit StandardError(const LowerCaseDir& dir) : _path(dir.path() + ".stderr") {}
  ~StandardError() { std::remove(_path.c_str()); }
  StandardError(const StandardError&) = delete;
  StandardError& operator=(const StandardError&) = delete;
  const std::string& path() const { return _path; }
  std::string text() const { return readFile(_path); }

 private:
  std::string _path;
};

// Waits (bounded) for the frame loop to run, then asks the program to stop; its exit code.
int stopOnceRunning(const std::string& folder, pid_t child) {
  for (int i = 0; i < 400 && countOf(readLog(folder), "Prefs video card") == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(child, SIGTERM);
  return waitExit(child);
}

uint32_t le32At(const std::string& bytes, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// Offset of the last byte of the object index stored in the reference field `field`.
size_t referenceHighByte(const std::string& cache, const std::string& field) {
  size_t at = 8;
  const uint32_t count = le32At(cache, at);
  at += 4;
  uint32_t index = Zez::igIGBFile::kNone;
  for (uint32_t i = 0; i < count && at + 4 <= cache.size(); ++i) {
    const uint32_t length = le32At(cache, at);
    at += 4;
    if (cache.compare(at, length, field) == 0) index = i;
    at += length;
  }
  std::string pattern;
  for (const uint32_t v : {index})
    pattern.append(
        {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)});
  pattern += static_cast<char>(Zez::igFieldKind::ObjectRef);
  pattern.append({'\x04', '\0', '\0', '\0'});
  const size_t found = cache.find(pattern, at);
  return found == std::string::npos ? found : found + pattern.size() + 3;
}

// Builds the data cache in the folder with the program itself; its bytes.
std::string buildCache(const LowerCaseDir& dir) {
  dir.write("corsa.ini", baseIni());
  EXPECT_EQ(waitExit(startProgram(dir.path(), {"-loadOptions", "3"})), 0);
  return readFile(dir.file("cache.igb"));
}

TEST(DamagedSurroundings, ADamagedCacheIsRefusedAndTheStartUpFallsBackOrStops) {
  const struct {
    const char* loadOptions;
    bool runs;  // fell back to the sources and reached the frame loop
    int exitCode;
    const char* line;
  } cases[] = {
      {"1", true, 0, "Falling back to XML"},
      {"2", false, 1, "Failed to initialize nuggets"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loadOptions);
    LowerCaseDir dir;
    std::string cache = buildCache(dir);
    // The index of the string-key manager's configuration object, as one changed byte leaves it.
    const size_t at = referenceHighByte(cache, "_config");
    ASSERT_LT(at, cache.size());
    cache[at] = static_cast<char>(0xE0);
    const std::string named = "object " + std::to_string(le32At(cache, at - 3)) + " referenced";
    dir.write("cache.igb", cache);
    fs::remove_all(dir.file("log"));

    StandardError err(dir);
    const pid_t child = startProgram(dir.path(), {"-loadOptions", c.loadOptions}, nullptr, err.path());
    EXPECT_EQ(c.runs ? stopOnceRunning(dir.path(), child) : waitExit(child), c.exitCode);
    // Without dialogs the initialisation-error box goes to standard error; it names the log.
    EXPECT_EQ(countOf(err.text(), "Initialization Error") == 1, !c.runs) << err.text();
    if (!c.runs) EXPECT_EQ(countOf(err.text(), dir.path() + "/log/Vexil_00001.txt"), 1u) << err.text();
    const std::string log = readLog(dir.path());
    EXPECT_EQ(countOf(log, "ERROR Alchemy: object archive cache.igb is damaged: " + named), 1u) << log;
    EXPECT_EQ(countOf(log, "Failed to read cache file"), 1u);
    EXPECT_EQ(countOf(log, c.line), 1u);
    EXPECT_EQ(readFile(dir.file("cache.igb")), cache) << "a failed load leaves the cache as it was";
  }
}

int quietReports(int, const char*) { return 0; }

TEST(DamagedSurroundings, EveryByteOfASmallCacheChangedOnceLoadsOrIsRefusedWithoutHarm) {
  LowerCaseDir dir;
  const std::string cache = buildCache(dir);
  ASSERT_GT(cache.size(), 100u);
  ASSERT_LT(cache.size(), 20000u);

  // One child loads every variant as the program loads its cache: a crash or a sanitizer
  // report ends it before its exit code.
  const pid_t child = fork();
  if (child == 0) {
    using namespace Zez::Qen;
    if (chdir(dir.path().c_str()) != 0) _exit(100);
    InitGamePath(false, nullptr);
    libBaseKit_arkRegister();
    Zez::igReportHandler::setReportHandlerFunction(&quietReports);
    Zez::igSmartPointer<Zez::igRegistry> registry = Zez::igRegistry::_instantiateRef();
    if (!registry->load("corsa.ini")) _exit(101);
    int refused = 0;
    for (size_t i = 0; i <= cache.size(); ++i) {
      std::string variant = cache;
      if (i < cache.size()) variant[i] = static_cast<char>(variant[i] ^ 0xE0);  // the last: unchanged
      std::ofstream("variant.igb", std::ios::binary | std::ios::trunc) << variant;
      Zez::igSmartPointer<qenCacheInfo> info =
          qenCacheInfo::initialize(StartupUseCacheNoFallback, registry.get(), "variant.igb", "", "");
      if (info) {
        info->cleanup();
      } else if (i < cache.size()) {
        ++refused;
      } else {
        _exit(102);  // the unchanged cache must load
      }
    }
    _exit(refused > 0 ? 0 : 103);
  }
  EXPECT_EQ(waitExit(child), 0);
}

// Simulates a full disk, or a crash, at the moment the program saves the preferences: files
// may grow no further, and the log is silenced so that it does not meet the limit first.
bool g_saveCrashes = false;
std::string g_saveStderrPath;

void limitFilesAtSave(const char* step, const char*) {
  if (std::string(step) != "savePreferences") return;
  theLogger->setBSquelchLogger(true);
  // Standard error goes to a fresh file, so the line about the failure fits under the limit.
  const int fd = ::open(g_saveStderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) {
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  std::signal(SIGXFSZ, g_saveCrashes ? SIG_DFL : SIG_IGN);
  const rlimit limit{200, 200};
  setrlimit(RLIMIT_FSIZE, &limit);
}

void prepareFailingSave(const std::string&) { Zez::Qen::setUberTrace(limitFilesAtSave); }

TEST(DamagedSurroundings, PreferencesAreReplacedWholeOrNotAtAll) {
  const struct {
    const char* when;
    bool crashes;
  } cases[] = {{"the disk is full", false}, {"the program dies while saving", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    LowerCaseDir dir;
    vexil_program_run::copySampleData(dir.path());
    // The player's file: the defaults with every set, a valid file the run would rewrite.
    const std::string mine = readFile(dir.file("prefsDefaultLow.xml")) + "<!-- the player's -->\n";
    dir.write("prefs.xml", mine);
    g_saveCrashes = c.crashes;
    g_saveStderrPath = dir.path() + ".save-stderr";

    const pid_t child = startProgram(dir.path(), {}, prepareFailingSave);
    const int exitCode = stopOnceRunning(dir.path(), child);
    const std::string said = readFile(g_saveStderrPath);
    std::remove(g_saveStderrPath.c_str());
    if (c.crashes) {
      EXPECT_EQ(exitCode, -1000) << "the file limit ends the program";
    } else {
      EXPECT_EQ(exitCode, 0);
      EXPECT_EQ(said.rfind(std::string(program_invocation_short_name) + ": cannot save the preferences", 0), 0u)
          << said;
    }
    EXPECT_EQ(readFile(dir.file("prefs.xml")), mine);
    if (!c.crashes) {
      for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".tmp") << "left behind: " << entry.path();
    }
  }
}

TEST(DamagedSurroundings, UnreadableDefaultPreferencesLeaveThePlayersFileAsItWas) {
  LowerCaseDir dir;
  vexil_program_run::copySampleData(dir.path());
  const std::string mine = readFile(dir.file("prefsDefaultLow.xml"));
  dir.write("prefs.xml", mine);
  for (const char* defaults : {"prefsDefault.xml", "prefsDefaultLow.xml"})
    dir.write(defaults, std::string("\x01\0<qenClientPreferenceSetList><broken", 37));

  EXPECT_EQ(stopOnceRunning(dir.path(), startProgram(dir.path(), {})), 0);
  EXPECT_EQ(readFile(dir.file("prefs.xml")), mine);
  const std::string log = readLog(dir.path());
  EXPECT_EQ(countOf(log, "Missing default preferences XML file"), 1u) << log;
  EXPECT_EQ(countOf(log, "is kept as it is and not saved"), 1u);
}

TEST(DamagedSurroundings, ALogFileThatCannotBeCreatedIsReportedOnceWithItsReason) {
  const struct {
    const char* what;
    const char* docs;     // the documents folder, under the test folder; empty: not used
    const char* blocker;  // a file standing where a folder should be
    const char* logFile;  // the log file named on standard error, under the test folder
    const char* reason;
  } cases[] = {
      {"a file where the log folder should be", "", "log", "/log/Vexil_00001.txt", "Not a directory"},
      {"a file where the output folder should be", "docs/Documents", "docs", "/docs/Documents/Sea/log/Vexil_00001.txt",
       "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LowerCaseDir dir;
    const bool documents = *c.docs != '\0';
    dir.write("corsa.ini", baseIni(kStopEarly, documents ? "useMyDocuments=1\noutputSubdir=Sea\n" : ""));
    dir.write(c.blocker, "not a folder");
    StandardError err(dir);
    static std::string s_docs;
    s_docs = documents ? dir.file(c.docs) : std::string();
    const pid_t child = startProgram(
        dir.path(), {},
        [](const std::string&) {
          if (!s_docs.empty()) setenv("XDG_DOCUMENTS_DIR", s_docs.c_str(), 1);
        },
        err.path());
    EXPECT_EQ(waitExit(child), 255);
    const std::string said = err.text();
    EXPECT_EQ(countOf(said, "cannot create the log file"), 1u) << said;
    EXPECT_NE(said.find("cannot create the log file " + dir.path() + c.logFile + ": " + c.reason), std::string::npos)
        << said;
    EXPECT_EQ(countOf(said, "Unknown login mode"), 1u);
  }
}

TEST(DamagedSurroundings, AMissingDocumentsFolderIsCreatedWithItsParents) {
  LowerCaseDir dir;
  dir.write("corsa.ini", baseIni(kStopEarly, "useMyDocuments=1\noutputSubdir=Sea\n"));
  StandardError err(dir);
  static std::string s_docs;
  s_docs = dir.file("home/player/Documents");
  const pid_t child = startProgram(
      dir.path(), {}, [](const std::string&) { setenv("XDG_DOCUMENTS_DIR", s_docs.c_str(), 1); }, err.path());
  EXPECT_EQ(waitExit(child), 255);
  const std::string log = readLog(s_docs + "/Sea");
  EXPECT_EQ(countOf(log, "Unknown login mode. Client will exit."), 1u) << err.text();
  EXPECT_EQ(countOf(err.text(), "cannot create"), 0u) << err.text();
}

TEST(DamagedSurroundings, TheFolderTheProgramRunsInKeepsItsCase) {
  LowerCaseDir dir;
  fs::create_directories(dir.file("E2/Data"));
  fs::create_directories(dir.file("E2/data"));
  std::ofstream(dir.file("E2/Data/corsa.ini")) << baseIni(kStopEarly);
  EXPECT_EQ(waitExit(startProgram(dir.file("E2/Data"), {})), 255);
  EXPECT_EQ(countOf(readLog(dir.file("E2/Data")), "Unknown login mode"), 1u);
  EXPECT_TRUE(fs::is_empty(dir.file("E2/data"))) << "the sibling in another case was written";
}

TEST(DamagedSurroundings, WithoutTheMainIniFileTheFolderLookedInIsNamed) {
  LowerCaseDir dir;
  StandardError err(dir);
  EXPECT_EQ(waitExit(startProgram(dir.path(), {}, nullptr, err.path())), 255);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  EXPECT_EQ(err.text(), std::string(program_invocation_short_name) + ": cannot read corsa.ini in " + dir.path() + "\n");
}

TEST(DamagedSurroundings, ABinaryMainIniFileIsEchoedEscapedAndCut) {
  LowerCaseDir dir;
  std::string ini = "\x1b[2J\x1b]0;owned\x07=1\n";   // clears the screen, retitles the terminal
  ini += "long=" + std::string(100000, 'v') + "\n";  // a value no terminal line holds
  for (int b = 0; b < 256; ++b)
    if (b != '\n' && b != '=' && b != '[') ini += static_cast<char>(b);
  ini += "\n" + baseIni(kStopEarly);
  dir.write("corsa.ini", ini);
  StandardError err(dir);
  EXPECT_EQ(waitExit(startProgram(dir.path(), {}, nullptr, err.path())), 255);

  const std::string said = err.text();
  EXPECT_EQ(countOf(said, "key outside any section"), 2u) << said.substr(0, 2000);
  EXPECT_NE(said.find("\\x1B[2J\\x1B]0;owned\\x07"), std::string::npos) << said.substr(0, 2000);
  EXPECT_NE(said.find("vvv\xE2\x80\xA6"), std::string::npos);
  for (const char control : {'\x1b', '\x07', '\x00', '\x7f', '\r'})
    EXPECT_EQ(said.find(control), std::string::npos) << static_cast<int>(control);
  std::istringstream lines(said);
  std::string line;
  while (std::getline(lines, line)) EXPECT_LT(line.size(), 400u) << line.substr(0, 100);
  EXPECT_EQ(countOf(said, "Unknown login mode"), 1u);
}

}  // namespace damagedSurroundingsTest
