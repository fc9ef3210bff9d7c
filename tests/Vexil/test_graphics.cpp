#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "RenderKit/context/qenWindow.h"
#include "Vexil/app/VexilGraphics.h"
#include "Vexil/app/qenUberManager.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "platform/os/MessageBox.h"
#include "platform/window/Window.h"
#include "tests/support/LogCapture.h"

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace graphicsTest {

int g_graphicsAnswer = qplat::kIDNO;
std::vector<uint32_t> g_graphicsBoxTypes;

int graphicsBox(std::string_view, std::string_view, uint32_t type) {
  g_graphicsBoxTypes.push_back(type);
  return type == qplat::kMB_YESNO ? g_graphicsAnswer : qplat::kIDOK;
}

// Fresh graphics preferences, a string-key manager (so questions can be asked) and a box
// recorder; all restored afterwards.
class GraphicsStartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    g_graphicsBoxTypes.clear();
    _hook = qplat::getMessageBoxHook();
    _dialogs = qplat::dialogsEnabled();
    qplat::setDialogsEnabled(true);
    qplat::setMessageBoxHook(graphicsBox);
    igSmartPointer<qenGraphicsPreferences> fresh = qenGraphicsPreferences::_instantiateRef();
    qenGraphicsPreferences::setPrefsStatic(fresh.get());
    prefs = qenGraphicsPreferences::getPrefsStatic();
    igSmartPointer<qenStringKeyManagerConfig> cfg = qenStringKeyManagerConfig::_instantiateRef();
    cfg->setLazyKv7Init(true);
    _strings = qenStringKeyManager::_instantiateRef();
    _strings->init(cfg.get());
    app = qenUberManager::_instantiateRef();
    app->_commandLine = qenClientCommandLine::_instantiateRef();
    app->_registry = createInsensitiveRegistry();
    context = qenVisualContext::_instantiateRef();
  }
  void TearDown() override {
    _strings->cleanup();
    qenGraphicsPreferences::setPrefsStatic(nullptr);
    qplat::setMessageBoxHook(_hook);
    qplat::setDialogsEnabled(_dialogs);
    qplat::Window::setFullScreenAllowed(false);
  }

  LogCapture capture;
  qenGraphicsPreferences* prefs = nullptr;
  igSmartPointer<qenVisualContext> context;
  igSmartPointer<qenUberManager> app;

 private:
  qplat::MessageBoxHook _hook = nullptr;
  bool _dialogs = true;
  igSmartPointer<qenStringKeyManager> _strings;
};

TEST_F(GraphicsStartUp, AskOnceAskAlwaysAndNoMeansWindowed) {
  struct Case {
    int32_t ask;
    int answer;
    bool fullScreenBefore;
    int32_t askAfter;
    bool asked;
    bool fullScreenAfter;
  };
  const Case cases[] = {{1, qplat::kIDNO, true, 0, true, false},
                        {2, qplat::kIDNO, true, 2, true, false},
                        {0, qplat::kIDNO, false, 0, false, false},
                        {2, qplat::kIDYES, false, 2, true, true}};
  qplat::Window::setFullScreenAllowed(true);
  for (const Case& c : cases) {
    g_graphicsBoxTypes.clear();
    g_graphicsAnswer = c.answer;
    prefs->_askAboutFullScreen = c.ask;
    prefs->_fullScreen = c.fullScreenBefore;
    auto started = startGraphics(app.get(), context.get());
    ASSERT_TRUE(started.window) << c.ask;
    EXPECT_EQ(prefs->_askAboutFullScreen, c.askAfter);
    EXPECT_EQ(!g_graphicsBoxTypes.empty() && g_graphicsBoxTypes[0] == qplat::kMB_YESNO, c.asked);
    EXPECT_EQ(started.window->getFullScreenState(), c.fullScreenAfter) << c.ask;
  }
}

TEST_F(GraphicsStartUp, FailedModesFallBackToTheWindowSizeThenToTheDefault) {
  app->_commandLine->_skipVideoChecks = true;
  prefs->_fullScreen = true;  // full screen is refused without a display
  prefs->_windowWidth = 800;
  prefs->_windowHeight = 600;
  auto first = startGraphics(app.get(), context.get());
  ASSERT_TRUE(first.window);
  EXPECT_FALSE(prefs->_fullScreen);
  EXPECT_EQ(qenWindow::getInstance()->_width, 800);

  prefs->_fullScreen = true;
  prefs->_windowWidth = -5;  // not repaired, and no window opens at it
  auto second = startGraphics(app.get(), context.get());
  ASSERT_TRUE(second.window);
  EXPECT_EQ(prefs->_windowWidth, kFallbackWidth);
  EXPECT_EQ(prefs->_windowHeight, kFallbackHeight);
}

TEST_F(GraphicsStartUp, EmptySizesAreRepairedWithAWarning) {
  prefs->_windowWidth = 0;
  auto started = startGraphics(app.get(), context.get());
  ASSERT_TRUE(started.window);
  EXPECT_TRUE(LogCapture::contains("Invalid window size 0x768. Using default 1024x768 size instead."))
      << LogCapture::dump();
  EXPECT_EQ(prefs->_windowWidth, 1024);
  EXPECT_EQ(started.window->_x, 10);
}

TEST_F(GraphicsStartUp, DetailLevelFromTheVideoMemory) {
  const std::pair<double, bool> cases[] = {{0.0, true}, {169000000.0, true}, {170000000.0, false}};
  for (const auto& [memory, low] : cases) {
    Zez::igDeviceProfile profile = context->getDeviceProfile();
    profile.videoMemoryBytes = static_cast<uint64_t>(memory);
    context->setDeviceProfile(profile);
    startPreferences(app.get(), context.get());
    EXPECT_EQ(app->getPreferencesManager()->getLoadLowDetailPrefs(), low) << memory;
    app->getPreferencesManager()->cleanupProfile();
  }
}

}  // namespace graphicsTest
