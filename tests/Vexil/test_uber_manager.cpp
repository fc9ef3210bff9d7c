#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/frame/qenPulseManager.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/shaders/qenShaders.h"
#include "Vexil/app/qenSetSleepTime.h"
#include "Vexil/app/qenUberManager.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igRegistry;
using Zez::igSmartPointer;

namespace Zez::Qen {

void _libVexilTests_Init() {}

// Two extra managers the application object can find by name.
class qenVexilTestExtraA : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenVexilTestExtraA, qenMsgInfoManager)
};
class qenVexilTestExtraB : public qenMsgInfoManager {
  IG_DECLARE_CLASS(qenVexilTestExtraB, qenMsgInfoManager)
};
IG_IMPLEMENT_CLASS(qenVexilTestExtraA, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTestExtraA)
IG_IMPLEMENT_CLASS(qenVexilTestExtraB, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTestExtraB)

}  // namespace Zez::Qen

namespace uberManagerTest {

using Step = std::pair<std::string, std::string>;
std::vector<Step> g_uberSteps;

void recordStep(const char* step, const char* target) { g_uberSteps.emplace_back(step, target); }

std::vector<std::string> targetsOf(const std::string& step) {
  std::vector<std::string> out;
  for (const Step& s : g_uberSteps)
    if (s.first == step) out.push_back(s.second);
  return out;
}

size_t indexOf(const std::string& step, const std::string& target = "") {
  for (size_t i = 0; i < g_uberSteps.size(); ++i)
    if (g_uberSteps[i].first == step && g_uberSteps[i].second == target) return i;
  return g_uberSteps.size();
}

// The application object through its whole life, with every step recorded; the process-wide
// state it touches (messenger, trace, class-name map) is restored afterwards.
class ApplicationObject : public ::testing::Test {
 protected:
  void SetUp() override {
    g_uberSteps.clear();
    _previousMessenger = qenGetMessenger();
    setUberTrace(recordStep);
    qenVexilTestExtraA::getClassTypeSafe();
    qenVexilTestExtraB::getClassTypeSafe();
    _context = qenVisualContext::_instantiateRef();
    registry = createInsensitiveRegistry();
    commandLine = qenClientCommandLine::_instantiateRef();
    app = qenUberManager::_instantiateRef();
    app->initApplication(registry.get(), commandLine.get());
  }
  void TearDown() override {
    app->cleanupCacheInfo();
    app->releaseGlobals();
    app->finalCleanup();
    app = nullptr;
    _context = nullptr;
    setUberTrace(nullptr);
    qenRegisterMessenger(_previousMessenger);
    g_uberSteps.clear();
  }
  void startAll() {
    app->addExtraManager("qenVexilTestExtraA");
    app->addExtraManager("qenVexilTestExtraB");
    app->startApplication(registry.get(), commandLine.get());
    app->getRenderer()->initializeDrawing();
    app->beginManagers();
  }
  void stopAll() {
    app->shutdownManagers();
    app->stopApplication();
  }

  LogCapture capture;
  igSmartPointer<igRegistry> registry;
  igSmartPointer<qenClientCommandLine> commandLine;
  igSmartPointer<qenUberManager> app;

 private:
  qenMessenger* _previousMessenger = nullptr;
  igSmartPointer<qenVisualContext> _context;
};

const std::string CI = "qenClientInfoManager", DN = "qenDayNightManager", SH = "qenCombatantManager",
                  OC = "qenOceanManager", VO = "qenVolleyManager", UI = "qenUIObjectManager", SO = "qenSoundManager",
                  MU = "qenMusicManager", PA = "qenParticleManager", NW = "qenClientNetworkManager",
                  TX = "qenUCTextureManager", AA = "qenAvatarAppearanceManager", AV = "qenAvatarManager",
                  RO = "qenRoomMgr", VP = "qenViewportUIObjectManager", NM = "qenNavMeshRendererManager",
                  XA = "qenVexilTestExtraA", XB = "qenVexilTestExtraB";

TEST_F(ApplicationObject, StartUpOrdersFollowTheTables) {
  startAll();
  using V = std::vector<std::string>;
  EXPECT_EQ(targetsOf("registerToInsight"),
            (V{CI, DN, SH, OC, VO, UI, SO, MU, PA, NW, TX, AA, AV, RO, VP, NM, XA, XB}));
  const V beginOrder{CI, TX, UI, DN, SH, OC, VO, SO, MU, PA, NW, AA, AV, RO, VP, XA, XB};
  EXPECT_EQ(targetsOf("begin"), beginOrder);
  EXPECT_EQ(targetsOf("startupProfile"), beginOrder);
  EXPECT_EQ(targetsOf("initProfile"), (V{CI, UI, DN, SH, OC, VO, SO, MU, PA, NW, TX, AV, AA, RO, VP, XA, XB}));

  // The instance manager starts before any manager begins; the splash screen shows between
  // the UI manager's and the day-night manager's start; its clean-up runs the game
  // initialisation at once, before the step after it.
  EXPECT_LT(indexOf("instanceManagerInit"), indexOf("begin", CI));
  EXPECT_GT(indexOf("splashInit"), indexOf("startupProfile", UI));
  EXPECT_LT(indexOf("splashInit"), indexOf("startupProfile", DN));
  EXPECT_LT(indexOf("rendererConfigure"), indexOf("splashCleanup"));
  EXPECT_GT(indexOf("initProfile", CI), indexOf("splashCleanup"));
  const V modules{"initRvR",  "initChat",      "initTrading", "initEncounter",
                  "initRoom", "initInventory", "initUtils",   "initPregame"};
  // The program's own command is bound between the trading and the encounter modules.
  EXPECT_GT(indexOf("createCommandBinding", "qenSetSleepTime"), indexOf("initTrading"));
  EXPECT_LT(indexOf("createCommandBinding", "qenSetSleepTime"), indexOf("initEncounter"));
  for (size_t i = 1; i < modules.size(); ++i) EXPECT_LT(indexOf(modules[i - 1]), indexOf(modules[i])) << modules[i];
  EXPECT_LT(indexOf("initProfile", XB), indexOf("paletteInit"));
  EXPECT_LT(indexOf("initPregame"), indexOf("chatWindowsInit"));
  EXPECT_LT(indexOf("chatWindowsInit"), indexOf("cacheFinalInit"));
  EXPECT_TRUE(app->getRenderer()->getGameRenderer()->getVisible());

  // The UI configuration's _sdc is off: no metrics, and the debug command is refused.
  for (const char* step :
       {"metricsList", "registerAllManagerMetrics", "registerAllSharedObjectMetrics", "registerAllRpcMetrics"})
    EXPECT_TRUE(targetsOf(step).empty()) << step;
  EXPECT_EQ(app->_UIManager->findCommandBinding("setSleepTime"), nullptr);

  // Managers the application object never begins, starts or initialises.
  for (const char* step : {"begin", "startupProfile", "initProfile"})
    for (const char* name :
         {"qenPreferencesManager", "qenSplashScreen", "qenColorPaletteManager", "qenInstanceManager", NM.c_str()})
      EXPECT_EQ(indexOf(step, name), g_uberSteps.size()) << step << " " << name;

  // Every extra-manager name of this build is still unknown: one error line each, skipped.
  EXPECT_EQ(app->getExtraManagers()->getCount(), 2);
  for (const char* name : kUberExtraManagers)
    EXPECT_TRUE(LogCapture::contains(std::string("Unable to find manager ") + name + " to register it")) << name;
  stopAll();
}

TEST_F(ApplicationObject, DebugSwitchRegistersMetricsAndBindsTheSleepCommand) {
  app->_UIManager->getConfig()->setSdc(true);
  startAll();
  using V = std::vector<std::string>;
  EXPECT_EQ(targetsOf("metricsList"), (V{CI, UI, DN, SH, OC, VO, SO, PA, NW, TX, AV, RO}));
  // After the layouts, then the three families in order, before the static data finishes.
  EXPECT_LT(indexOf("metricsList", RO), indexOf("registerAllManagerMetrics"));
  EXPECT_LT(indexOf("registerAllManagerMetrics"), indexOf("registerAllSharedObjectMetrics"));
  EXPECT_LT(indexOf("registerAllSharedObjectMetrics"), indexOf("registerAllRpcMetrics"));
  EXPECT_LT(indexOf("registerAllRpcMetrics"), indexOf("cacheFinalInit"));
  EXPECT_LT(indexOf("chatWindowsInit"), indexOf("metricsList", CI));

  qenCommandLineBinding* sleep = app->_UIManager->findCommandBinding("setSleepTime");
  ASSERT_NE(sleep, nullptr);
  EXPECT_TRUE(qenSetSleepTime::dynamicCast(sleep));
  EXPECT_TRUE(sleep->isDebug());
  stopAll();
}

TEST_F(ApplicationObject, ShutdownOrdersFollowTheTables) {
  startAll();
  g_uberSteps.clear();
  stopAll();
  using V = std::vector<std::string>;
  EXPECT_EQ(targetsOf("cleanupProfile"), (V{DN, SH, OC, VO, MU, SO, NW, UI, TX, AA, AV, RO, PA, VP, XB, XA, CI}));
  const V endOrder{VP, RO, PA, MU, SO, VO, OC, SH, AA, AV, DN, CI, UI, NW, TX, XB, XA};
  EXPECT_EQ(targetsOf("end"), endOrder);
  V unregisterOrder{VP, RO, PA, MU, SO, VO, OC, SH, AA, AV, DN, CI, UI, NW, TX, NM, XB, XA};
  EXPECT_EQ(targetsOf("unRegisterFromInsight"), unregisterOrder);

  // Windows first; server objects go while every manager is still started; the client
  // information manager cleans up after the instance manager and the palettes.
  EXPECT_EQ(indexOf("chatWindowsCleanup"), 0u);
  EXPECT_LT(indexOf("forceDestroyAllServers"), indexOf("hideAllPopups"));
  EXPECT_LT(indexOf("hideAllPopups"), indexOf("interactCleanup"));
  EXPECT_LT(indexOf("pregameCleanup"), indexOf("cleanupProfile", DN));
  EXPECT_LT(indexOf("cleanupProfile", XA), indexOf("instanceManagerCleanup"));
  EXPECT_LT(indexOf("instanceManagerCleanup"), indexOf("paletteCleanup"));
  EXPECT_LT(indexOf("paletteCleanup"), indexOf("cleanupProfile", CI));
  EXPECT_LT(indexOf("cleanupProfile", CI), indexOf("terminateDrawing"));
  // end and unRegisterFromInsight only after every cleanup.
  EXPECT_LT(indexOf("terminateDrawing"), indexOf("end", VP));
  EXPECT_LT(indexOf("end", XA), indexOf("unRegisterFromInsight", VP));
  // The navigation-mesh renderer manager is unsubscribed but never ended or cleaned up.
  EXPECT_EQ(indexOf("end", NM), g_uberSteps.size());
  EXPECT_EQ(indexOf("cleanupProfile", NM), g_uberSteps.size());

  EXPECT_EQ(qenGetMessenger(), nullptr);
  EXPECT_EQ(qenGetRenderer(), nullptr);
  EXPECT_FALSE(qenBoxMakerExists());
  EXPECT_FALSE(shadersInitialized());
  EXPECT_EQ(app->_msgHandler->getPlugin(), nullptr);
}

TEST_F(ApplicationObject, EverySplashOverRunsTheGameInitialisationAgain) {
  startAll();
  EXPECT_EQ(targetsOf("initProfile").size(), 17u);
  igSmartPointer<qenMsgSplashOver> again = qenMsgSplashOver::_instantiateRef();
  qenSendMessage(again);
  EXPECT_EQ(targetsOf("initProfile").size(), 34u);
  EXPECT_EQ(std::count(g_uberSteps.begin(), g_uberSteps.end(), Step("initPregame", "")), 2);
  stopAll();
}

TEST_F(ApplicationObject, WrongExtraManagersAreLoggedAndSkipped) {
  struct Case {
    const char* name;
    std::string line;
  };
  const Case cases[] = {{"qenNoSuchManagerAnywhere", "Unable to find manager qenNoSuchManagerAnywhere to register it"},
                        {"qenRoomMgrBase", "Could not create instance of manager qenRoomMgrBase"},
                        {"qenSplashScreen", "Manager of type qenSplashScreen was not qenMsgInfoManager"}};
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    app->addExtraManager(c.name);
    EXPECT_TRUE(LogCapture::contains(c.line)) << LogCapture::dump();
    EXPECT_EQ(LogCapture::count(LogSevError), 1) << c.name;
  }
  EXPECT_EQ(app->getExtraManagers()->getCount(), 0);
}

TEST_F(ApplicationObject, LibrariesRegisterInOrder) {
  EXPECT_EQ(targetsOf("registerLibrary"),
            (std::vector<std::string>{"RenderKit", "Vexil", "BaseKit", "ModelBase", "GameModel", "Parley", "QuestDefs",
                                      "AreaDefs", "client", "UI"}));
  EXPECT_LT(indexOf("registerLibrary", "UI"), indexOf("readClassTable"));
}

TEST_F(ApplicationObject, InitialisationSetsTheSharedObjectDefaultsAndSingletons) {
  ASSERT_NE(g_pObjectManager, nullptr);
  EXPECT_EQ(qenSharedMeta::_idOffset, 1000000000u);
  EXPECT_EQ(qenSharedObject::getk_sourceServer()->getDefault(), qenEnums::Client);
  EXPECT_NE(qenPulseManager::getInstance(), nullptr);
  EXPECT_EQ(qenSoundManager::sm_instance, app->_soundManager.get());
  EXPECT_EQ(qenRoomMgrBase::getInstance(), app->_roomManager.get());
  app->releaseGlobals();
  app->finalCleanup();
  EXPECT_EQ(g_pObjectManager, nullptr);
  EXPECT_EQ(qenPulseManager::getInstance(), nullptr);
  EXPECT_EQ(qenRoomMgrBase::getInstance(), nullptr);
  EXPECT_EQ(qenSoundManager::sm_instance, nullptr);
}

}  // namespace uberManagerTest
