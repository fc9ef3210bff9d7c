#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "RenderKit/context/qenWindow.h"
#include "Vexil/app/VexilGraphics.h"
#include "Vexil/app/VexilStartup.h"
#include "Vexil/app/qenUberManager.h"
#include "platform/engine/device/igVisualBackend.h"
#include "platform/engine/device/igVisualContext.h"
#include "tests/Vexil/ProgramRun.h"
#include "tests/support/XvfbServer.h"

namespace Zez::Qen {

// A shared object that refuses one of the two start-up checks of the loaded objects.
class qenVexilTestRefusingObject : public qenSharedObject {
  IG_DECLARE_CLASS(qenVexilTestRefusingObject, qenSharedObject)
 public:
  static inline bool s_refuseReplacement = false;
  igSmartPointer<qenSharedObject> getReplacementObject() override {
    return s_refuseReplacement ? nullptr : qenSharedObject::getReplacementObject();
  }
  bool postObjectsInit() override { return s_refuseReplacement; }
};
IG_IMPLEMENT_CLASS(qenVexilTestRefusingObject, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTestRefusingObject)

}  // namespace Zez::Qen

namespace startupTest {

using vexil_program_run::countOf;
using vexil_program_run::LowerCaseDir;
using vexil_program_run::readLog;
using vexil_program_run::startProgram;
using vexil_program_run::waitExit;

const char* const kStartupBaseIni =
    "[CommandLine]\n"
    "loginMode=LOGIN_MODE_INTERNAL\n"
    "loadOptions=StartupXML\n"
    "cacheFile=cache.igb\n"
    "nuggetList=\n"
    "noDialogs=1\n"
    "useMyDocuments=0\n"
    "[Logger]\n"
    "Generic=info\n"
    "Startup=info\n"
    "Login=info\n"
    "Memory=info\n"
    "Prefs=info\n"
    "Nuggets=info\n"
    "flushOnWrite=1\n"
    "[ClientConfig]\n"
    "maxFrameRate=50\n";

// The application object's steps of a child run, one "step target" line each.
std::string g_startupTracePath;

void traceStartupStep(const char* step, const char* target) {
  std::ofstream(g_startupTracePath, std::ios::app) << step << " " << target << "\n";
}

// Runs the program in a child whose object manager already holds one refusing object, as
// if the static data had loaded it.
pid_t startProgramWithRefusingObject(const std::string& folder, bool refuseReplacement) {
  const pid_t child = fork();
  if (child != 0) return child;
  using namespace Zez::Qen;
  g_startupTracePath = folder + "/trace.txt";
  setUberTrace(traceStartupStep);
  qenVexilTestRefusingObject::s_refuseReplacement = refuseReplacement;
  if (!qenSharedObject::registerClass(900, qenVexilTestRefusingObject::getClassMetaSafe(), qenEnums::Unknown_Server,
                                      qenEnums::Unknown_Server))
    _exit(101);
  g_pObjectManager = new SharedObjectManager();
  // Held by the child until it exits: the manager keeps no reference.
  static Zez::igSmartPointer<qenVexilTestRefusingObject> s_object = qenVexilTestRefusingObject::_instantiateRef();
  if (s_object->addToDatabase(-1) != ErrorCode::None) _exit(102);
  if (chdir(folder.c_str()) != 0) _exit(100);
  const char* const argv[] = {"Vexil"};
  _exit(vexilMain(1, argv) & 0xff);
}

// A child run on a display: where its main window is, and which device draws it.
std::string g_displayName;
std::string g_displayTracePath;
void traceDisplayStep(const char*, const char*) {
  using namespace Zez::Qen;
  qenWindow* window = qenWindow::getInstance();
  if (!window || !window->igWin32Window::isOpen()) return;  // steps after the close do not count
  Zez::igVisualContext* context = window->getVisualContext();
  std::ofstream(g_displayTracePath, std::ios::trunc)
      << (window->getDisplayWindow() ? "shown " : "offscreen ")
      << (context && context->getBackend() ? context->getBackend()->getName() : "null");
}
void prepareDisplayRun(const std::string& folder) {
  g_displayTracePath = folder + "/display.txt";
  setenv("DISPLAY", g_displayName.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("LP_NUM_THREADS", "0", 0);
  Zez::Qen::setUberTrace(traceDisplayStep);
  Zez::Qen::useDisplayAndOpenGL();
}

TEST(ProgramStart, WithoutTheMainIniFileExitsMinusOneAndWritesNothing) {
  LowerCaseDir dir;
  EXPECT_EQ(waitExit(startProgram(dir.path(), {})), 255);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ProgramStart, AnUnknownLoginModeExitsMinusOneAfterOneLine) {
  LowerCaseDir dir;
  std::string ini = kStartupBaseIni;
  ini.replace(ini.find("LOGIN_MODE_INTERNAL"), 19, "LOGIN_MODE_NOWHERE");
  dir.write("corsa.ini", ini);
  EXPECT_EQ(waitExit(startProgram(dir.path(), {})), 255);
  const std::string log = readLog(dir.path());
  EXPECT_EQ(countOf(log, "Unknown login mode. Client will exit."), 1u) << log;
  EXPECT_EQ(countOf(log, "Prefs video card"), 0u);
}

TEST(ProgramStart, BuildingTheDataCacheExitsZeroBeforeAnyWindow) {
  LowerCaseDir dir;
  dir.write("corsa.ini", kStartupBaseIni);
  EXPECT_EQ(waitExit(startProgram(dir.path(), {"-loadOptions", "3"})), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("cache.igb")));
  EXPECT_EQ(countOf(readLog(dir.path()), "Prefs video card"), 0u);
}

TEST(ProgramStart, StaticDataThatFailsExitsOne) {
  LowerCaseDir dir;
  std::string ini = kStartupBaseIni;
  ini.replace(ini.find("nuggetList="), 11, "nuggetList=qenNoSuchNugget");
  dir.write("corsa.ini", ini);
  EXPECT_EQ(waitExit(startProgram(dir.path(), {})), 1);
  EXPECT_EQ(countOf(readLog(dir.path()), "Failed to initialize nuggets"), 1u);
}

TEST(ProgramStart, OnADisplayTheWindowIsShownDrawnWithOpenGLAndClosedBySigterm) {
  if (!testXvfb::onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine (scripts/setup installs it)";
  testXvfb::XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  g_displayName = server.display();
  LowerCaseDir dir;
  dir.write("corsa.ini", kStartupBaseIni);
  const pid_t child = startProgram(dir.path(), {}, prepareDisplayRun);
  ASSERT_GT(child, 0);
  const std::string tracePath = dir.file("display.txt");
  bool started = false;
  for (int i = 0; i < 600 && !started; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    started = countOf(readLog(dir.path()), "Prefs video card") > 0 && std::filesystem::exists(tracePath);
  }
  // A few frames drawn and shown before the signal.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(child, SIGTERM);
  EXPECT_TRUE(started);
  EXPECT_EQ(waitExit(child), 0) << readLog(dir.path());
  const std::string trace = vexil_program_run::readFile(tracePath);
  if (trace == "shown null") GTEST_SKIP() << "no OpenGL 4.5 context on the display";
  EXPECT_EQ(trace, "shown OpenGL") << readLog(dir.path());
}

TEST(ProgramStart, HeadlessRunStopsInOrderOnSigterm) {
  LowerCaseDir dir;
  dir.write("corsa.ini", kStartupBaseIni);
  const pid_t child = startProgram(dir.path(), {});
  ASSERT_GT(child, 0);
  // The frame loop runs once the window is open; wait for its start-up line, bounded.
  bool started = false;
  for (int i = 0; i < 400 && !started; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    started = countOf(readLog(dir.path()), "Prefs video card") > 0;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  kill(child, SIGTERM);
  EXPECT_TRUE(started);
  EXPECT_EQ(waitExit(child), 0);
  const std::string log = readLog(dir.path());
  // The video memory is the default device profile's 512 MiB.
  const std::vector<std::string> order = {"Reporting from GMT", "Prefs video card: mem=536870912, detail=high",
                                          "Unable to find manager qenZoneObjectManager",
                                          // no default preferences here, so the player's file is kept
                                          "Preferences not saved to", "systemMemIsFull() returned true 0 times."};
  size_t at = 0;
  for (const std::string& line : order) {
    const size_t found = log.find(line, at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << log;
    at = found;
  }
}

TEST(ProgramStart, RefusedLoadedObjectsExitTwoAfterTheNormalCleanUp) {
  const struct {
    bool refuseReplacement;
    const char* line;
    const char* otherLine;
  } cases[] = {
      {true, "gameModelReplacement returned false", "gameModelPostInit returned false"},
      {false, "gameModelPostInit returned false", "gameModelReplacement returned false"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.line);
    LowerCaseDir dir;
    dir.write("corsa.ini", kStartupBaseIni);
    EXPECT_EQ(waitExit(startProgramWithRefusingObject(dir.path(), entry.refuseReplacement)),
              Zez::Qen::kExitObjectInitFailed);
    const std::string log = readLog(dir.path());
    EXPECT_EQ(countOf(log, entry.line), 1u) << log;
    EXPECT_EQ(countOf(log, entry.otherLine), 0u);
    EXPECT_EQ(countOf(log, "Prefs video card"), 0u);  // no window was attempted
    EXPECT_EQ(countOf(log, "systemMemIsFull() returned false"), 1u);

    std::ifstream in(dir.file("trace.txt"));
    std::stringstream trace;
    trace << in.rdbuf();
    const std::string steps = trace.str();
    const size_t cache = steps.find("cleanupCacheInfo");
    const size_t globals = steps.find("releaseGlobals");
    const size_t last = steps.find("finalCleanup");
    ASSERT_NE(cache, std::string::npos) << steps;
    ASSERT_NE(globals, std::string::npos) << steps;
    ASSERT_NE(last, std::string::npos) << steps;
    EXPECT_LT(cache, globals);
    EXPECT_LT(globals, last);
    EXPECT_EQ(countOf(steps, "registerToInsight"), 0u);
  }
}

}  // namespace startupTest
