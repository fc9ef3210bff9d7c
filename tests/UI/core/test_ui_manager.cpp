// The UI manager's life cycle, roots and windows, resizing, layout cache and autoload, the update
// walk, away and idle detection on an injected clock, tracked events and the small services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/EpochSource.h"
#include "UI/UILibrary.h"
#include "UI/core/qenUIMessages.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUITextureManager.h"
#include "platform/engine/system/igTimerSource.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/MetaMapScope.h"
#include "tests/BaseKit/TempDir.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {

// Records the UI manager's messages as text, in the order they arrive.
class qenUITestManagerReceiver : public qenMessageReceiver {
  IG_DECLARE_CLASS(qenUITestManagerReceiver, qenMessageReceiver)

 public:
  std::vector<std::string> seen;
  void messageHandler(qenMessage* message) override {
    if (auto* afk = qenMsgAFKChanged::dynamicCast(message))
      seen.push_back(afk->getStatus() ? "afk on" : "afk off");
    else if (auto* idle = qenMsgPlayerIdleChanged::dynamicCast(message))
      seen.push_back(idle->getStatus() ? "idle on" : "idle off");
    else if (auto* event = qenMsgServerUIEvent::dynamicCast(message))
      seen.push_back(std::string("event ") + event->getEvent());
    else if (auto* line = qenMsgLogToConsole::dynamicCast(message))
      seen.push_back(std::string("console ") + line->getMessage());
  }
};
IG_IMPLEMENT_CLASS(qenUITestManagerReceiver, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestManagerReceiver)

// Counts the periodic update walk.
class qenUITestUpdateCounter : public qenUIObject {
  IG_DECLARE_CLASS(qenUITestUpdateCounter, qenUIObject)

 public:
  int32_t updates = 0;
  void update() override { ++updates; }
};
IG_IMPLEMENT_CLASS(qenUITestUpdateCounter, UITests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenUITestUpdateCounter)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace uiManagerTest {

int64_t g_seconds = 0;
int64_t g_nanoseconds = 0;
int64_t testSeconds() { return g_seconds; }
int64_t testNanoseconds() { return g_nanoseconds; }

// A manager of the test's own (the previous one comes back after), both clocks injected, a
// messenger that records the manager's messages and a game folder of its own.
class UIManager : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seconds = 1000000;
    g_nanoseconds = 0;
    setSecondsSinceEpochSource(&testSeconds);
    igSetGlobalTimeSource(&testNanoseconds);
    _previousMessenger = qenGetMessenger();
    _messenger = qenMessenger::_instantiateRef();
    qenRegisterMessenger(_messenger.get());
    _receiver = qenUITestManagerReceiver::_instantiateRef();
    for (igMetaObject* meta : {qenMsgAFKChanged::getClassMetaSafe(), qenMsgPlayerIdleChanged::getClassMetaSafe(),
                               qenMsgServerUIEvent::getClassMetaSafe(), qenMsgLogToConsole::getClassMetaSafe()})
      _messenger->registerReceiver(_receiver.get(), meta);
    _hadTextures = qenUITextureManager::getInstance() != nullptr;
    LogCapture::clear();
  }
  void TearDown() override {
    // registerToInsight starts the process's texture manager; a later test starts its own.
    if (!_hadTextures) qenUITextureManager::cleanup();
    _messenger->unregisterReceiver(_receiver.get());
    qenRegisterMessenger(_previousMessenger.get());
    igSetGlobalTimeSource(nullptr);
    setSecondsSinceEpochSource(nullptr);
  }

  std::vector<std::string>& seen() { return _receiver->seen; }

  LogCapture log;
  TempDir dir;
  GamePathScope game{dir.path()};
  uitreetest::ManagerScope manager;

 private:
  igSmartPointer<qenMessenger> _previousMessenger;
  igSmartPointer<qenMessenger> _messenger;
  igSmartPointer<qenUITestManagerReceiver> _receiver;
  bool _hadTextures = false;
};

// --- life cycle ---------------------------------------------------------------------------------

TEST_F(UIManager, LifeCycleStepsRunInTheirFixedOrder) {
  std::vector<std::string> steps;
  qenUIObjectManager::setLifeCycleTrace(&steps);
  manager->registerToInsight();
  manager->startup(nullptr, nullptr, true);
  manager->initGame(nullptr, nullptr, true);
  manager->cleanup();
  manager->unRegisterFromInsight();
  qenUIObjectManager::setLifeCycleTrace(nullptr);

  const std::vector<std::string> expected = {
      // registerToInsight
      "root", "qenUITextureManager::init", "animationMgr", "qenFontManager::init", "registerForMessages",
      // startup, with initialize's steps
      "qenUIAppearance::init", "schedule", "readFromRegistry", "createDragInfos", "initialize", "memoryPool",
      "appendCursor", "rendererSize", "windowProc", "appendRoot", "loadAllUIImages", "readCommandAliases", "setCursor",
      "initializeDirectInput", "AFKCheck", "multipleHKL", "featuredRmtItemCache", "featuredRmtItemConnection",
      // initGame in game mode (the configuration asks for the console hook by default)
      "bindAll", "consoleHook", "initHotKeys", "scenes", "initialResize", "qenUIHoverText::startup",
      "qenUIPlacementPrefs::getPrefs", "showCursor",
      // cleanup
      "featuredRmtItemConnection", "consoleHook", "qenUIObjectCacheManager::cleanup", "s_pInstance", "hotKeyList",
      "qenUITextureManager::cleanup", "qenUIHoverText::cleanup", "release", "releaseDirectInput",
      "qenUIAppearance::cleanup", "unschedule"};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(qenUIObjectManager::s_pInstance, nullptr);
  EXPECT_EQ(manager->getRoot(), nullptr);
}

TEST_F(UIManager, TheInstanceIsSetWhenMadeAndClearedByCleanupOrRelease) {
  qenUIObjectManager* before = qenUIObjectManager::s_pInstance;
  {
    igSmartPointer<qenUIObjectManager> other = qenUIObjectManager::_instantiateRef();
    EXPECT_EQ(qenUIObjectManager::getInstance(), other.get());
    EXPECT_EQ(other->getUpdateRoot(), other->getRoot());
    EXPECT_EQ(other->getFocus(), nullptr);
  }
  // A manager let go without its clean-up leaves nothing behind.
  EXPECT_EQ(qenUIObjectManager::s_pInstance, nullptr);
  qenUIObjectManager::s_pInstance = before;
}

TEST_F(UIManager, InitGameHangsTheTwoHiddenScenesUnderTheRootAndSizesTheRoot) {
  EXPECT_EQ(manager->getGameRoot(), nullptr);
  EXPECT_EQ(manager->getPregameRoot(), nullptr);
  manager->registerToInsight();
  manager->getRenderer()->resize(800, 600);
  manager->initGame(nullptr, nullptr, false);

  qenUIScene* root = manager->getRoot();
  EXPECT_STREQ(root->getName(), "Root");
  ASSERT_EQ(root->getChildCount(), 2);
  EXPECT_STREQ(root->getChild(0)->getName(), "GameUI");
  EXPECT_STREQ(root->getChild(1)->getName(), "PreGameUI");
  EXPECT_EQ(manager->getGameRoot(), root->getChild(0));
  EXPECT_EQ(manager->getPregameRoot(), root->getChild(1));
  for (int32_t i = 0; i < 2; ++i) {
    qenUIObject* scene = root->getChild(i);
    EXPECT_NE(qenUIScene::dynamicCast(scene), nullptr);
    EXPECT_FALSE(scene->getState(VISIBLE));
    EXPECT_TRUE(scene->getPegWidth());
    EXPECT_TRUE(scene->getPegHeight());
  }
  EXPECT_EQ(root->getWidth(), 800);
  EXPECT_EQ(root->getHeight(), 600);
  // Editor mode binds no commands and leaves the game flag alone.
  EXPECT_FALSE(manager->getGameInitted());
  manager->unRegisterFromInsight();
}

TEST_F(UIManager, InGameModeConsoleLinesBecomeMessagesUntilCleanup) {
  manager->initGame(nullptr, nullptr, true);
  EXPECT_TRUE(manager->getGameInitted());
  // Start-up's own cursor lines come first; the warning is the last line seen.
  seen().clear();
  NETBASE_LOG(LogSevWarning, Log::UI, "sails torn");
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_NE(seen()[0].find("sails torn"), std::string::npos);
  EXPECT_EQ(seen()[0].rfind("console ", 0), 0u);
  manager->cleanup();
  seen().clear();
  NETBASE_LOG(LogSevWarning, Log::UI, "sails mended");
  EXPECT_TRUE(seen().empty());
}

// --- resizing -----------------------------------------------------------------------------------

TEST_F(UIManager, ResizingMovesTheRootOnlyAfterTheFirstLayoutAndNotBelow640By480) {
  struct Step {
    bool initialised;
    int32_t width, height;
    int32_t rootWidth, rootHeight;
  };
  const Step steps[] = {
      {false, 1280, 1024, 1024, 768},  // before initialResize only the renderer follows
      {true, 1280, 1024, 1280, 1024}, {true, 600, 400, 1280, 1024},   {true, 640, 479, 1280, 1024},
      {true, 640, 480, 640, 480},     {true, 1920, 1080, 1920, 1080},
  };
  manager->registerToInsight();
  for (const Step& step : steps) {
    if (step.initialised && !manager->getInitialResizeComplete()) manager->initGame(nullptr, nullptr, false);
    igSmartPointer<qenMsgWMResize> message = qenMsgWMResize::_instantiateRef();
    message->setWidth(step.width);
    message->setHeight(step.height);
    qenSendMessage(message);
    EXPECT_EQ(manager->getScreenWidth(), step.width);
    EXPECT_EQ(manager->getScreenHeight(), step.height);
    EXPECT_EQ(manager->getRoot()->getWidth(), step.rootWidth) << step.width << "x" << step.height;
    EXPECT_EQ(manager->getRoot()->getHeight(), step.rootHeight) << step.width << "x" << step.height;
  }
  manager->unRegisterFromInsight();
}

// --- windows ------------------------------------------------------------------------------------

TEST_F(UIManager, WindowsAreFoundUnderTheGameRootAndShownHiddenOrToggled) {
  manager->addWindow(uitreetest::makeNode("Lost", 0, 0, 5, 5));  // no game root yet: dropped
  EXPECT_FALSE(manager->toggleWindow("Lost"));
  manager->initGame(nullptr, nullptr, false);
  auto window = uitreetest::makeNode("Chart", 0, 0, 50, 50);
  window->setState(VISIBLE, false);
  manager->addWindow(window);
  EXPECT_EQ(manager->findWindow("chart"), window.get());

  EXPECT_TRUE(manager->toggleWindow("CHART"));
  EXPECT_TRUE(window->getState(VISIBLE));
  EXPECT_TRUE(manager->toggleWindow("Chart"));
  EXPECT_FALSE(window->getState(VISIBLE));
  EXPECT_TRUE(manager->showWindow("Chart"));
  EXPECT_TRUE(manager->showWindow("Chart"));
  EXPECT_TRUE(window->getState(VISIBLE));
  EXPECT_TRUE(manager->hideWindow("Chart"));
  EXPECT_FALSE(window->getState(VISIBLE));

  LogCapture::clear();
  EXPECT_FALSE(manager->showWindow("Nowhere"));
  EXPECT_TRUE(log.contains("setWindowVisibility: Can't find specified window: Nowhere"));
}

// --- layouts ------------------------------------------------------------------------------------

const char* const kWindowLayout =
    "<qenUIDescriptor><name>Window</name><width>200</width><height>100</height></qenUIDescriptor>\n";

// The library registered before the meta map is built, so the reader finds the UI classes.
bool registerUILibrary() {
  uilib_arkRegister();
  return true;
}

class UIManagerLayouts : public UIManager {
 protected:
  void SetUp() override {
    UIManager::SetUp();
    std::filesystem::create_directories(dir.file("data/UI/XML/auto"));
  }
  bool registered = registerUILibrary();
  MetaMapScope metaMap;
};

TEST_F(UIManagerLayouts, ALayoutIsReadOnceWhateverTheCaseAndAFailureIsTriedAgain) {
  dir.write("data/UI/XML/Window.xml", kWindowLayout);
  igSmartPointer<qenUIDescriptor> first = qenUIObjectManager::getUIDescFromXML("Window.xml");
  ASSERT_NE(first, nullptr) << LogCapture::dump();
  std::filesystem::remove(dir.file("data/UI/XML/Window.xml"));
  EXPECT_EQ(qenUIObjectManager::getUIDescFromXML("WINDOW.XML"), first);
  igSmartPointer<qenUIObject> made = qenUIObjectManager::instantiateUIFromXML("window.xml");
  ASSERT_NE(made, nullptr);
  EXPECT_STREQ(made->getName(), "Window");
  EXPECT_EQ(manager->getDescriptorFiles()->getCount(), 1);

  for (int i = 0; i < 2; ++i) {
    LogCapture::clear();
    EXPECT_EQ(qenUIObjectManager::getUIDescFromXML("Later.xml"), nullptr);
    EXPECT_EQ(LogCapture::count("Cannot find UI file: Later.xml"), 1);
  }
  dir.write("data/UI/XML/Later.xml", kWindowLayout);
  EXPECT_NE(qenUIObjectManager::getUIDescFromXML("Later.xml"), nullptr);
  EXPECT_EQ(manager->getDescriptorFiles()->getCount(), 2);
}

TEST_F(UIManagerLayouts, AutoloadBuildsEveryXmlLayoutInListingOrderAndGoesOnAfterAFailure) {
  dir.write("data/UI/XML/auto/b_second.XML",
            "<qenUIDescriptor><name>Second</name><width>100</width><height>50</height>"
            "<pegWidth>true</pegWidth></qenUIDescriptor>\n");
  dir.write("data/UI/XML/auto/a_first.xml", "<qenUIDescriptor><name>First</name></qenUIDescriptor>\n");
  dir.write("data/UI/XML/auto/aa_broken.xml", "<igObject></igObject>\n");
  dir.write("data/UI/XML/auto/c_notes.txt", "<qenUIDescriptor><name>Notes</name></qenUIDescriptor>\n");
  auto parent = uitreetest::makeNode("parent", 0, 0, 1224, 768);

  manager->loadAllFromDirectory("data\\UI\\XML\\auto", parent);
  ASSERT_EQ(parent->getChildCount(), 2);
  EXPECT_STREQ(parent->getChild(0)->getName(), "First");
  EXPECT_STREQ(parent->getChild(1)->getName(), "Second");
  // Pegged to the width: laid out against the 1024-wide design size.
  EXPECT_EQ(parent->getChild(1)->getWidth(), 300);
  EXPECT_TRUE(log.contains("Unable to load descriptor from aa_broken.xml"));
  // Autoloaded layouts stay out of the cache.
  EXPECT_EQ(manager->getDescriptorFiles()->getCount(), 0);

  LogCapture::clear();
  manager->loadAllFromDirectory("data\\UI\\XML\\none", parent);
  EXPECT_TRUE(LogCapture::has("Unable to load any XML files from from "));
  EXPECT_EQ(LogCapture::count(LogSevWarning) + LogCapture::count(LogSevError), 0);
}

// --- the update walk ----------------------------------------------------------------------------

TEST_F(UIManager, TheUpdateWalkRunsAtTheButtonIntervalOnceTheGameStarted) {
  auto counter = igSmartPointer<qenUITestUpdateCounter>::adopt(qenUITestUpdateCounter::_instantiate());
  auto child = igSmartPointer<qenUITestUpdateCounter>::adopt(qenUITestUpdateCounter::_instantiate());
  child->setState(VISIBLE, false);  // hidden objects are walked too
  counter->addChild(child, -1);
  manager->addUIObject(counter);

  g_nanoseconds = 2'000'000'000;
  manager->userUpdate();
  EXPECT_EQ(counter->updates, 0);  // not before the game starts

  manager->setGameInitted(true);
  const struct {
    int64_t milliseconds;
    int32_t updates;
  } frames[] = {{2000, 1}, {2300, 1}, {2500, 1}, {2501, 2}, {2600, 2}};
  for (const auto& frame : frames) {
    g_nanoseconds = frame.milliseconds * 1'000'000;
    manager->userUpdate();
    EXPECT_EQ(counter->updates, frame.updates) << frame.milliseconds;
    EXPECT_EQ(child->updates, frame.updates) << frame.milliseconds;
    EXPECT_DOUBLE_EQ(manager->getLastUpdateTime(), frame.milliseconds / 1000.0);
  }

  // A new update root runs the walk on the next frame; a null one is logged and means the root.
  manager->setUpdateRoot(child);
  manager->userUpdate();
  EXPECT_EQ(child->updates, 3);
  EXPECT_EQ(counter->updates, 2);
  LogCapture::clear();
  manager->setUpdateRoot(nullptr);
  EXPECT_EQ(manager->getUpdateRoot(), manager->getRoot());
  EXPECT_TRUE(LogCapture::has("qenUIObjectManager::setUpdateRoot: Got invalid update root, setting to default."));
  manager->userUpdate();
  EXPECT_EQ(counter->updates, 3);
}

// --- away and idle ------------------------------------------------------------------------------

TEST_F(UIManager, WithoutTheCheckSwitchedOnNothingIsEverSent) {
  manager->setAFK();
  g_seconds += 5000;
  manager->checkAFK();
  EXPECT_TRUE(seen().empty());
  EXPECT_FALSE(manager->getAfk());
}

TEST_F(UIManager, AwayAndIdleEachStartOnceAtTheirThresholdsAndEndTogetherOnInput) {
  manager->setAFKChecking(true);
  const int64_t start = g_seconds;
  // Checks as the pulse object makes them; one row is input instead of a check.
  const struct {
    int64_t at;
    bool input;
    std::vector<std::string> sent;
  } checks[] = {
      {0, false, {}},
      {299, false, {}},
      {300, false, {"afk on"}},
      {303, false, {}},
      {899, false, {}},
      {900, false, {"idle on"}},
      {1500, false, {}},
      {1501, true, {"afk off", "idle off"}},  // input while away: both end at once
      {1503, false, {}},
      {1800, false, {}},
      {1801, false, {"afk on"}},
  };
  for (const auto& check : checks) {
    seen().clear();
    g_seconds = start + check.at;
    if (check.input)
      manager->setAFKChecking(true);  // switching the check on counts as input
    else
      manager->checkAFK();
    EXPECT_EQ(seen(), check.sent) << check.at;
  }
}

TEST_F(UIManager, AskingToBeAwaySendsBothAtOnceAndIgnoresInputForTheGrace) {
  manager->setAFKChecking(true);
  manager->checkAFK();
  seen().clear();
  manager->setAFK();
  EXPECT_EQ(seen(), (std::vector<std::string>{"afk on", "idle on"}));
  manager->setAFK();  // already away: nothing more
  EXPECT_EQ(seen().size(), 2u);

  seen().clear();
  g_seconds += 4;
  manager->setAFKChecking(true);  // input within the grace
  manager->checkAFK();
  EXPECT_TRUE(seen().empty());
  EXPECT_TRUE(manager->getAfk());

  g_seconds += 1;
  manager->setAFKChecking(true);  // the grace is over: both end, away first
  EXPECT_EQ(seen(), (std::vector<std::string>{"afk off", "idle off"}));
  EXPECT_FALSE(manager->getAfk());
  EXPECT_FALSE(manager->getPlayerIdle());
  EXPECT_EQ(manager->getRecentEventIgnoreStartTime(), 0);
}

// --- small services -----------------------------------------------------------------------------

TEST_F(UIManager, TrackedEventsNameTheSourceByItsHelpName) {
  auto button = uitreetest::makeNode("ok", 0, 0, 5, 5);
  manager->serverUIEvent("clicked", button);  // not tracking
  manager->setTrackServerUIEvents(true);
  manager->serverUIEvent("clicked", button);  // no help name
  button->setHelpName("okButton");
  manager->serverUIEvent("clicked", button);
  EXPECT_EQ(seen(), (std::vector<std::string>{"event clicked_okButton"}));
}

TEST_F(UIManager, TheWaitCountNeverGoesBelowZero) {
  qenUIObjectManager::endWaitCursor();
  EXPECT_EQ(manager->getWaitCount(), 0);
  qenUIObjectManager::beginWaitCursor();
  qenUIObjectManager::beginWaitCursor();
  EXPECT_EQ(manager->getWaitCount(), 2);
  for (int i = 0; i < 3; ++i) qenUIObjectManager::endWaitCursor();
  EXPECT_EQ(manager->getWaitCount(), 0);
}

TEST_F(UIManager, TheTutorialHighlightsFollowHelpNames) {
  manager->initGame(nullptr, nullptr, false);
  auto target = uitreetest::makeNode("target", 40, 30, 20, 10, manager->getRoot());
  target->setHelpName("sailButton");
  manager->setGlowObjectByHelpName("sailButton");
  qenUIStyle* box = manager->getGlowBox();
  EXPECT_TRUE(box->getState(VISIBLE));
  EXPECT_EQ(box->getWidth(), 30);
  EXPECT_EQ(box->getHeight(), 20);
  EXPECT_EQ(box->getZOrder(), 127);

  LogCapture::clear();
  manager->setArrowObjectByHelpName("nothing");
  EXPECT_TRUE(log.contains("qenUIObjectManager couldn't find the object with helpname nothing"));
  manager->setArrowObjectByHelpName("sailButton");
  EXPECT_EQ(manager->getGlowTarget(), target.get());
  EXPECT_TRUE(manager->getGlowArrow()->getState(VISIBLE));

  manager->exitRoomCleanup();
  EXPECT_FALSE(box->getState(VISIBLE));
  EXPECT_FALSE(manager->getGlowArrow()->getState(VISIBLE));
  EXPECT_EQ(manager->getGlowTarget(), nullptr);
}

TEST_F(UIManager, LogLevelsAreSetByChannelAndSeverityName) {
  EXPECT_TRUE(qenUIObjectManager::setLogLevel("ui", "detail"));
  EXPECT_EQ(qenUIObjectManager::getLogLevel("UI"), static_cast<int32_t>(LogSevDetail));
  EXPECT_TRUE(qenUIObjectManager::setLogLevel("UI", "Warning"));
  EXPECT_EQ(qenUIObjectManager::getLogLevel("UI"), static_cast<int32_t>(LogSevWarning));
  EXPECT_FALSE(qenUIObjectManager::setLogLevel("NoSuchChannel", "info"));
  EXPECT_FALSE(qenUIObjectManager::setLogLevel("UI", "loud"));
  EXPECT_EQ(qenUIObjectManager::getLogLevel("NoSuchChannel"), -1);
  EXPECT_FLOAT_EQ(qenUIObjectManager::degreesToRadians(180.0f), 3.14159265f);
  EXPECT_FLOAT_EQ(qenUIObjectManager::radiansToDegrees(3.14159265f / 2.0f), 90.0f);
}

}  // namespace uiManagerTest
