#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "BaseKit/config/qenPreferences.h"
#include "BaseKit/frame/qenMessages.h"
#include "RenderKit/context/qenVisualContext.h"
#include "Vexil/app/qenUberRenderer.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "client/presentation/qenOceanManager.h"
#include "client/shell/qenCamera.h"
#include "client/shell/qenClientMessages.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/system/igTimer.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igMemoryPoolContext;
using Zez::igNode;
using Zez::igSmartPointer;
using Zez::igTimer;
using Zez::igTraversal;

namespace Zez::Qen {

std::vector<std::string>& uberTestTrace() {
  static std::vector<std::string> trace;
  return trace;
}
std::vector<igMemoryPoolContext*>& uberTestOwnPoolContexts() {
  static std::vector<igMemoryPoolContext*> contexts;
  return contexts;
}

std::vector<igMemoryPoolContext*>& uberTestPoolContexts() {
  static std::vector<igMemoryPoolContext*> contexts;
  return contexts;
}

// Records each pass under its tag, the memory-pool context it ran in and, for a game
// renderer, the viewport it saw.
template <class B>
class qenVexilTraced : public B {
 public:
  std::string tag;
  void traverse() override { note("traverse"); }
  void draw() override { note("draw"); }

 private:
  void note(const char* pass) {
    std::string line = tag + " " + pass;
    if constexpr (std::is_base_of_v<qenGameRenderer, B>)
      line += " " + std::to_string(this->getViewportWidth()) + "x" + std::to_string(this->getViewportHeight());
    uberTestTrace().push_back(line);
    uberTestPoolContexts().push_back(igMemoryPoolContext::getCurrentMemoryPoolContext());
    uberTestOwnPoolContexts().push_back(this->getMemoryPoolContext());
  }
};

class qenVexilTracedAvatar : public qenVexilTraced<qenAvatarRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedAvatar, qenVexilTraced<qenAvatarRenderer>)
};
class qenVexilTracedNavMesh : public qenVexilTraced<qenNavMeshRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedNavMesh, qenVexilTraced<qenNavMeshRenderer>)
};
class qenVexilTracedGame : public qenVexilTraced<qenGameRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedGame, qenVexilTraced<qenGameRenderer>)
};
class qenVexilTracedShadow : public qenVexilTraced<qenShadowRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedShadow, qenVexilTraced<qenShadowRenderer>)
};
class qenVexilTracedReflection : public qenVexilTraced<qenReflectionRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedReflection, qenVexilTraced<qenReflectionRenderer>)
};
class qenVexilTracedUI : public qenVexilTraced<qenUIRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedUI, qenVexilTraced<qenUIRenderer>)
};

// A screenshot renderer whose pending shot the test decides.
class qenVexilTracedShot : public qenVexilTraced<qenScreenshotRenderer> {
  IG_DECLARE_CLASS(qenVexilTracedShot, qenVexilTraced<qenScreenshotRenderer>)

 public:
  bool taking = false;
  int32_t sizeWidth = 0, sizeHeight = 0, originalWidth = 0, originalHeight = 0;
  qenGameRenderer* shotGame = nullptr;
  qenReflectionRenderer* shotReflection = nullptr;

  bool isTakingHighResolutionScreenshot() const override { return taking; }
  void getSize(int32_t& width, int32_t& height) const override {
    width = sizeWidth;
    height = sizeHeight;
  }
  void getOriginalSize(int32_t& width, int32_t& height) const override {
    width = originalWidth;
    height = originalHeight;
  }
  void takeCubeMapScreenShot(qenGameRenderer* game, qenReflectionRenderer* reflection) override {
    uberTestTrace().push_back("cube shot");
    shotGame = game;
    shotReflection = reflection;
  }
  void takeBandedHighResolutionScreenShot(qenGameRenderer* game) override {
    uberTestTrace().push_back("banded shot");
    shotGame = game;
  }
};

IG_IMPLEMENT_CLASS(qenVexilTracedAvatar, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedAvatar)
IG_IMPLEMENT_CLASS(qenVexilTracedNavMesh, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedNavMesh)
IG_IMPLEMENT_CLASS(qenVexilTracedGame, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedGame)
IG_IMPLEMENT_CLASS(qenVexilTracedShadow, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedShadow)
IG_IMPLEMENT_CLASS(qenVexilTracedReflection, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedReflection)
IG_IMPLEMENT_CLASS(qenVexilTracedUI, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedUI)
IG_IMPLEMENT_CLASS(qenVexilTracedShot, VexilTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenVexilTracedShot)

}  // namespace Zez::Qen

namespace uberRendererTest {

template <class T>
T* uberTestInstall(igSmartPointer<T>& keep, const char* tag) {
  keep = T::_instantiateRef();
  keep->tag = tag;
  return keep.get();
}

class UberRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qenGraphicsPreferences::setPrefsStatic(prefs.get());
    uberTestTrace().clear();
    uberTestPoolContexts().clear();
    uberTestOwnPoolContexts().clear();
  }
  void TearDown() override {
    qenGraphicsPreferences::setPrefsStatic(nullptr);
    g_traverseEnabled = true;
    g_drawEnabled = true;
    uberTestTrace().clear();
    uberTestPoolContexts().clear();
    uberTestOwnPoolContexts().clear();
  }

  // Every sub-renderer replaced by one that records its passes.
  void installTraced() {
    renderer->_avatarPortraitRenderer = uberTestInstall(portrait, "portrait");
    renderer->_avatarBackgroundRenderer = uberTestInstall(background, "background");
    renderer->_navMeshRenderer = uberTestInstall(navMesh, "navmesh");
    renderer->_shadowRenderer = uberTestInstall(shadow, "shadow");
    renderer->_reflectionRenderer = uberTestInstall(reflection, "reflection");
    renderer->_gameRenderer = uberTestInstall(game, "game");
    renderer->_uiRenderer = uberTestInstall(ui, "ui");
    renderer->_screenshotRenderer = uberTestInstall(shot, "shot");
  }

  std::vector<igTraversal*> timedTraversals() const {
    return {renderer->_avatarPortraitRenderer->getSceneTraversal(),
            renderer->_avatarBackgroundRenderer->getSceneTraversal(),
            renderer->_navMeshRenderer->getSceneTraversal(),
            renderer->_shadowRenderer->getSceneTraversal(),
            renderer->_reflectionRenderer->getSceneTraversal(qenRenderLayer::Main),
            renderer->_gameRenderer->getSceneTraversal(qenRenderLayer::Main)};
  }

  igSmartPointer<qenGraphicsPreferences> prefs = qenGraphicsPreferences::_instantiateRef();
  igSmartPointer<qenUberRenderer> renderer = qenUberRenderer::_instantiateRef();
  igSmartPointer<qenVexilTracedAvatar> portrait, background;
  igSmartPointer<qenVexilTracedNavMesh> navMesh;
  igSmartPointer<qenVexilTracedShadow> shadow;
  igSmartPointer<qenVexilTracedReflection> reflection;
  igSmartPointer<qenVexilTracedGame> game;
  igSmartPointer<qenVexilTracedUI> ui;
  igSmartPointer<qenVexilTracedShot> shot;
};

bool uberTestHolds(const Zez::igGroup* group, const igNode* node) { return group && group->indexOfChild(node) >= 0; }

// --- messages ----------------------------------------------------------------------------------

TEST_F(UberRendererTest, ScenesGoToTheRenderersTheirFlagsAllow) {
  struct Case {
    uint32_t flags;
    qenRenderLayer::Layer layer;
    bool shadowed, reflected;
  };
  const Case cases[] = {{0u, qenRenderLayer::Main, true, true},
                        {0x02000000u, qenRenderLayer::Main, false, true},
                        {0x80000000u, qenRenderLayer::Main, true, false},
                        {0x82000000u, qenRenderLayer::Main, false, false},
                        {0u, qenRenderLayer::Sky, false, true}};
  for (const Case& c : cases) {
    igSmartPointer<igNode> scene = igNode::_instantiateRef();
    scene->setFlags(c.flags);
    igSmartPointer<qenMsgAppendScene> append = qenMsgAppendScene::_instantiateRef();
    append->setScene(scene.get());
    append->setLayer(c.layer);
    renderer->handleMessage(append.get());
    auto* gameLayer = renderer->_gameRenderer->getLayer(c.layer)->getScene();
    auto* reflectionLayer = renderer->_reflectionRenderer->getLayer(c.layer)->getScene();
    auto* shadowScene = renderer->_shadowRenderer->getScene();
    EXPECT_TRUE(uberTestHolds(gameLayer, scene.get())) << std::hex << c.flags;
    EXPECT_EQ(uberTestHolds(shadowScene, scene.get()), c.shadowed) << std::hex << c.flags;
    EXPECT_EQ(uberTestHolds(reflectionLayer, scene.get()), c.reflected) << std::hex << c.flags;
    // Nowhere else in the game renderer.
    EXPECT_FALSE(uberTestHolds(
        renderer->_gameRenderer->getLayer(c.layer == qenRenderLayer::Main ? qenRenderLayer::Sky : qenRenderLayer::Main)
            ->getScene(),
        scene.get()));

    igSmartPointer<qenMsgRemoveScene> remove = qenMsgRemoveScene::_instantiateRef();
    remove->setScene(scene.get());
    remove->setLayer(c.layer);
    renderer->handleMessage(remove.get());
    EXPECT_FALSE(uberTestHolds(gameLayer, scene.get()));
    EXPECT_FALSE(uberTestHolds(shadowScene, scene.get()));
    EXPECT_FALSE(uberTestHolds(reflectionLayer, scene.get()));
  }
}

TEST_F(UberRendererTest, ViewportSizeIsTruncatedAndOceanFollowsTheReflectionPreference) {
  igSmartPointer<qenViewportResizedMessage> resized = qenViewportResizedMessage::_instantiateRef();
  resized->setSize({1023.9f, 767.5f});
  renderer->handleMessage(resized.get());
  EXPECT_EQ(renderer->_gameRenderer->getViewportWidth(), 1023);
  EXPECT_EQ(renderer->_gameRenderer->getViewportHeight(), 767);

  struct Case {
    bool showReflections, show, visible;
  };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    prefs->_showReflections = c.showReflections;
    renderer->_reflectionRenderer->setVisible(!c.visible);
    igSmartPointer<qenMsgShowOcean> ocean = qenMsgShowOcean::_instantiateRef();
    ocean->setShow(c.show);
    renderer->handleMessage(ocean.get());
    EXPECT_EQ(renderer->_reflectionRenderer->getVisible(), c.visible) << c.showReflections << " " << c.show;
  }
  // The game renderer's own visibility is not the ocean's business.
  EXPECT_FALSE(renderer->_gameRenderer->getVisible());
}

TEST_F(UberRendererTest, AnAvatarRequestGoesToThePortraitOrTheBackgroundRenderer) {
  LogCapture log;
  struct Case {
    bool portrait, appearance, description;
  };
  const Case cases[] = {
      {true, true, false}, {false, true, true}, {true, false, true}, {false, false, true}, {true, false, false}};
  for (const Case& c : cases) {
    LogCapture::lines().clear();
    igSmartPointer<qenUberRenderer> fresh = qenUberRenderer::_instantiateRef();
    igSmartPointer<qenAvatarAppearance> appearance = qenAvatarAppearance::_instantiateRef();
    igSmartPointer<qenAvatarInstance> instance = qenAvatarInstance::_instantiateRef();
    igSmartPointer<qenAvatarDesc> description = qenAvatarDesc::_instantiateRef();
    igSmartPointer<qenMsgRenderAvatar> message = qenMsgRenderAvatar::_instantiateRef();
    message->setPortrait(c.portrait);
    message->setFilename("avatar.png");
    message->setAvatarInstance(instance.get());
    if (c.appearance) message->setAvatar(appearance.get());
    if (c.description) message->setAvatarDesc(description.get());
    fresh->handleMessage(message.get());

    const bool any = c.appearance || c.description;
    qenAvatarRenderer* target =
        c.portrait ? fresh->_avatarPortraitRenderer.get() : fresh->_avatarBackgroundRenderer.get();
    qenAvatarRenderer* other =
        c.portrait ? fresh->_avatarBackgroundRenderer.get() : fresh->_avatarPortraitRenderer.get();
    const std::string label = std::to_string(c.portrait) + std::to_string(c.appearance) + std::to_string(c.description);
    EXPECT_STREQ(target->getFilename(), any ? "avatar.png" : "") << label;
    EXPECT_EQ(target->getAvatarAppearance(), c.appearance ? appearance.get() : nullptr) << label;
    EXPECT_EQ(target->getAvatarInstance(), c.appearance ? instance.get() : nullptr) << label;
    // A description alone is built into an appearance, which needs the appearance manager.
    EXPECT_EQ(LogCapture::contains("qenAvatarRenderer: failed to find the qenAvatarAppearanceManager"),
              !c.appearance && c.description)
        << label;
    EXPECT_STREQ(other->getFilename(), "") << label;
    EXPECT_EQ(other->getAvatarAppearance(), nullptr) << label;
  }
}

// The box callback and the log line reach the error output of the child the test forks.
int uberTestBoxToStderr(const char* text, const char* title, uint32_t type) {
  std::fprintf(stderr, "box %s %s %u\n", text, title, static_cast<unsigned>(type));
  return qplat::kIDOK;
}
void uberTestLogToStderr(LogItemSeverityLevel severity, int32_t category, const char* message, int32_t prefixLength,
                         const char*) {
  std::fprintf(stderr, "log %d %s %s\n", static_cast<int>(severity), category == Log::Prefs ? "Prefs" : "other",
               message + prefixLength);
}

void uberTestFailWindowReset(bool withBox) {
  LogCapture log;
  log.logger().setConsoleLogFunction(&uberTestLogToStderr);
  igSmartPointer<qenUberRenderer> renderer = qenUberRenderer::_instantiateRef();
  if (withBox) renderer->_windowsMessageBoxCallback = &uberTestBoxToStderr;
  std::fprintf(stderr, "start\n");
  igSmartPointer<qenMsgWindowResetFailed> failed = qenMsgWindowResetFailed::_instantiateRef();
  renderer->handleMessage(failed.get());
  std::fprintf(stderr, "returned\n");
  std::_Exit(0);
}

TEST(UberRendererDeathTest, AFailedWindowResetShowsTheBoxLogsAndEndsTheProcess) {
  // Crash handling is off in the tests, so the program's exception aborts.
  EXPECT_EXIT(uberTestFailWindowReset(true), ::testing::KilledBySignal(SIGABRT),
              "start\nbox DisplayResetErrorDescription DisplayResetErrorTitle 0\n"
              "log 3 Prefs Display device window reset failed\\. VEXIL will now exit\\.\n");
  EXPECT_EXIT(uberTestFailWindowReset(false), ::testing::KilledBySignal(SIGABRT),
              "start\nlog 3 Prefs Display device window reset failed\\. VEXIL will now exit\\.\n");
}

// --- configure ---------------------------------------------------------------------------------

class UberRendererPrefsTest : public UberRendererTest {
 protected:
  void SetUp() override {
    UberRendererTest::SetUp();
    previous = qenPreferencesManager::getInstance();
    manager = qenPreferencesManager::_instantiateRef();
    manager->_preferenceSets = qenClientPreferenceSetList::_instantiateRef();
    manager->registerToInsight();
  }
  void TearDown() override {
    manager->cleanup();
    if (previous) previous->registerToInsight();
    UberRendererTest::TearDown();
  }

  // Gives the game camera's current configuration a constraint set per type.
  qenCameraConfig* giveCameraConstraints() {
    qenCameraConfig* current = renderer->_gameRenderer->getCamera()->getConfig();
    for (int32_t i = 0; i < qenCameraConfig::CONSTRAINTS_LAST; ++i) {
      igSmartPointer<qenCameraConstraints> set = qenCameraConstraints::_instantiateRef();
      current->setConstraints(i, set.get());
    }
    current->setCurrentConstraints(current->getConstraints(qenCameraConfig::CONSTRAINTS_SHIP));
    return current;
  }

  void expectCopied(const qenCameraConfig* from, const qenCameraConfig* to) {
    EXPECT_EQ(to->getCurrentConstraints(), from->getCurrentConstraints());
    for (int32_t i = 0; i < qenCameraConfig::CONSTRAINTS_LAST; ++i)
      EXPECT_EQ(to->getConstraints(i), from->getConstraints(i)) << i;
  }

  qenPreferencesManager* previous = nullptr;
  igSmartPointer<qenPreferencesManager> manager;
};

TEST_F(UberRendererPrefsTest, AnExistingCameraSetIsReusedAndTakesTheCameraConstraints) {
  igSmartPointer<qenCameraConfig> stored = qenCameraConfig::_instantiateRef();
  stored->setName("PrefCamera");
  manager->_preferenceSets->append(stored.get());
  igSmartPointer<qenCameraConfig> initial = giveCameraConstraints();

  renderer->configure(nullptr, true);
  EXPECT_EQ(manager->_preferenceSets->getCount(), 1);
  EXPECT_EQ(renderer->_gameRenderer->getCamera()->getConfig(), stored.get());
  expectCopied(initial.get(), stored.get());
  EXPECT_NE(stored->getCurrentConstraints(), nullptr);

  // A second configure (on every start-up message) keeps the same set and its constraints.
  renderer->configure(nullptr, false);
  EXPECT_EQ(manager->_preferenceSets->getCount(), 1);
  EXPECT_EQ(renderer->_gameRenderer->getCamera()->getConfig(), stored.get());
  expectCopied(initial.get(), stored.get());
}

TEST_F(UberRendererPrefsTest, ASameNamedSetOfAnotherClassIsLeftAndACameraSetAdded) {
  igSmartPointer<qenGraphicsPreferences> impostor = qenGraphicsPreferences::_instantiateRef();
  impostor->setName("PrefCamera");
  manager->_preferenceSets->append(impostor.get());
  igSmartPointer<qenCameraConfig> initial = giveCameraConstraints();

  renderer->configure(nullptr, true);
  ASSERT_EQ(manager->_preferenceSets->getCount(), 2);
  qenCameraConfig* added = renderer->_gameRenderer->getCamera()->getConfig();
  ASSERT_NE(added, nullptr);
  EXPECT_NE(added, initial.get());
  EXPECT_STREQ(added->getName(), "PrefCamera");
  EXPECT_GE(manager->_preferenceSets->find(added), 0);
  EXPECT_GE(manager->_preferenceSets->find(impostor.get()), 0);
  expectCopied(initial.get(), added);

  // The added set is found again: no third set on the next configure.
  renderer->configure(nullptr, true);
  EXPECT_EQ(manager->_preferenceSets->getCount(), 2);
  EXPECT_EQ(renderer->_gameRenderer->getCamera()->getConfig(), added);
}

TEST_F(UberRendererTest, WithoutPreferenceSetsTheCameraKeepsItsConfiguration) {
  qenPreferencesManager* previous = qenPreferencesManager::getInstance();
  if (previous) previous->cleanup();
  const qenCameraConfig* initial = renderer->_gameRenderer->getCamera()->getConfig();
  renderer->configure(nullptr, true);
  EXPECT_EQ(renderer->_gameRenderer->getCamera()->getConfig(), initial);
  if (previous) previous->registerToInsight();
}

TEST_F(UberRendererTest, ConfigureSwitchesTheSixTraversalsToTheFrameTime) {
  for (igTraversal* traversal : timedTraversals()) EXPECT_FALSE(traversal->getUseExternalTime());
  renderer->configure(nullptr, true);
  for (igTraversal* traversal : timedTraversals()) EXPECT_TRUE(traversal->getUseExternalTime());
  // The screenshot and UI renderers have no traversal of their own to switch.
  EXPECT_STREQ(renderer->_avatarBackgroundRenderer->getName(), "figure");
}

// --- frames ------------------------------------------------------------------------------------

const std::vector<std::string> kUberTraverseOrder = {
    "portrait traverse",       "background traverse", "navmesh traverse", "shadow traverse",
    "reflection traverse 0x0", "game traverse 0x0",   "ui traverse",      "shot traverse"};
const std::vector<std::string> kUberFirstDraws = {"portrait draw", "background draw", "navmesh draw", "shadow draw",
                                                  "reflection draw 0x0"};

std::vector<std::string> uberTestJoin(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(UberRendererTest, AFrameRunsThePassesInOrderAndHandsOneTime) {
  installTraced();
  renderer->configure(nullptr, true);
  const int64_t before = igTimer::getGlobalTimeAsLong();
  renderer->traverse();
  const int64_t after = igTimer::getGlobalTimeAsLong();
  EXPECT_EQ(uberTestTrace(), kUberTraverseOrder);
  const std::vector<igTraversal*> traversals = timedTraversals();
  const int64_t handed = traversals[0]->getTimeAsLong();
  EXPECT_GE(handed, before);
  EXPECT_LE(handed, after);
  for (igTraversal* traversal : traversals) EXPECT_EQ(traversal->getTimeAsLong(), handed);

  uberTestTrace().clear();
  renderer->draw();
  EXPECT_EQ(uberTestTrace(), uberTestJoin(kUberFirstDraws, {"game draw 0x0", "ui draw", "shot draw"}));

  // The two switches turn their pass off.
  uberTestTrace().clear();
  g_traverseEnabled = false;
  renderer->traverse();
  g_drawEnabled = false;
  renderer->draw();
  EXPECT_TRUE(uberTestTrace().empty());
}

TEST_F(UberRendererTest, AHighResolutionShotTakesThePathOfItsKind) {
  installTraced();
  shot->taking = true;
  shot->sizeWidth = 4096;
  shot->sizeHeight = 2304;
  shot->originalWidth = 1600;
  shot->originalHeight = 900;
  game->viewportResized(1600, 900);

  // Cube map: the screenshot renderer draws the game and the reflection itself.
  shot->setCubeMap(true);
  shot->setBandCount(3);
  renderer->traverse();
  renderer->draw();
  EXPECT_EQ(uberTestTrace(), uberTestJoin(uberTestJoin({"portrait traverse", "background traverse", "navmesh traverse",
                                                        "shadow traverse", "reflection traverse 0x0",
                                                        "game traverse 1600x900", "ui traverse", "shot traverse"},
                                                       kUberFirstDraws),
                                          {"cube shot"}));
  EXPECT_EQ(shot->shotGame, game.get());
  EXPECT_EQ(shot->shotReflection, reflection.get());

  // Bands: the game renderer is drawn band by band by the screenshot renderer.
  uberTestTrace().clear();
  shot->setCubeMap(false);
  shot->shotGame = nullptr;
  renderer->draw();
  EXPECT_EQ(uberTestTrace(), uberTestJoin(kUberFirstDraws, {"banded shot"}));
  EXPECT_EQ(shot->shotGame, game.get());
  EXPECT_EQ(game->getViewportWidth(), 1600);

  // One band: the frame is drawn at the shot's size between two screenshot passes, then the
  // viewport goes back to the original size.
  uberTestTrace().clear();
  shot->setBandCount(1);
  renderer->traverse();
  EXPECT_EQ(uberTestTrace()[5], "game traverse 4096x2304");
  uberTestTrace().clear();
  renderer->draw();
  EXPECT_EQ(uberTestTrace(), uberTestJoin(kUberFirstDraws, {"shot draw", "game draw 4096x2304", "shot draw"}));
  EXPECT_EQ(game->getViewportWidth(), 1600);
  EXPECT_EQ(game->getViewportHeight(), 900);
}

TEST_F(UberRendererTest, FramesRunInTheRenderersMemoryPoolContext) {
  installTraced();
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  renderer->initializeDrawing();
  igMemoryPoolContext* outside = igMemoryPoolContext::getCurrentMemoryPoolContext();

  renderer->renderFrame();
  ASSERT_EQ(uberTestPoolContexts().size(), 16u);
  // Each pass runs in its own renderer's context.
  ASSERT_EQ(uberTestOwnPoolContexts().size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(uberTestPoolContexts()[i], uberTestOwnPoolContexts()[i]);
  EXPECT_NE(renderer->getMemoryPoolContext(), outside);
  EXPECT_EQ(igMemoryPoolContext::getCurrentMemoryPoolContext(), outside);
  EXPECT_EQ(renderer->getRenderedFrames(), 1);

  // A device error skips the whole frame.
  uberTestTrace().clear();
  context->setLastError(1);
  renderer->renderFrame();
  EXPECT_TRUE(uberTestTrace().empty());
  EXPECT_EQ(renderer->getRenderedFrames(), 1);
}

}  // namespace uberRendererTest
