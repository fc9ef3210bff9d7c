#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BaseKit/frame/qenMessages.h"
#include "Vexil/app/VexilFrameLoop.h"
#include "Vexil/app/qenUberManager.h"
#include "client/presentation/qenGraphicsPreferences.h"
#include "platform/os/MessageBox.h"

using namespace Zez::Qen;
using Zez::igSmartPointer;

namespace launcherAndRendererTest {
int g_launcherBoxes = 0;
int countLauncherBox(std::string_view, std::string_view, uint32_t) {
  ++g_launcherBoxes;
  return qplat::kIDOK;
}

TEST(LauncherSession, OnlyALauncherLoginWithoutSessionIsRefused) {
  const qplat::MessageBoxHook previous = qplat::getMessageBoxHook();
  const bool dialogs = qplat::dialogsEnabled();
  qplat::setDialogsEnabled(true);
  qplat::setMessageBoxHook(countLauncherBox);
  struct Case {
    const char* mode;
    const char* session;
    bool testLoginUI;
    bool passes;
  };
  const Case cases[] = {{"LOGIN_MODE_MARQUEE", " \t ", false, false}, {"login_mode_marquee", "", false, false},
                        {"LOGIN_MODE_MARQUEE", "abc", false, true},   {"LOGIN_MODE_MARQUEE", "", true, true},
                        {"LOGIN_MODE_INTERNAL", "", false, true},     {"LOGIN_MODE_AUTH_SERVER", "", false, true}};
  for (const Case& c : cases) {
    g_launcherBoxes = 0;
    igSmartPointer<qenUberManager> app = qenUberManager::_instantiateRef();
    igSmartPointer<qenClientCommandLine> commandLine = qenClientCommandLine::_instantiateRef();
    commandLine->_loginMode = c.mode;
    commandLine->_sessionId = c.session;
    commandLine->_testLoginUI = c.testLoginUI;
    app->_clientInfoManager->setCommandLine(commandLine.get());
    EXPECT_EQ(checkLauncherSession(app.get()), c.passes) << c.mode << " '" << c.session << "'";
    EXPECT_EQ(g_launcherBoxes, c.passes ? 0 : 1) << c.mode;
  }
  qplat::setMessageBoxHook(previous);
  qplat::setDialogsEnabled(dialogs);
}

TEST(LoginMode, TranslationIgnoresCaseAndRefusesAnythingElse) {
  const std::pair<const char*, int32_t> cases[] = {{"LOGIN_MODE_INTERNAL", 0},
                                                   {"Login_Mode_Auth_Server", 1},
                                                   {"LOGIN_MODE_MARQUEE", 2},
                                                   {"LOGIN_MODE_", -1},
                                                   {"", -1},
                                                   {nullptr, -1}};
  for (const auto& [text, mode] : cases)
    EXPECT_EQ(qenClientInfoManager::translateLoginMode(text), mode) << (text ? text : "null");
}

TEST(UberRenderer, MessagesReachTheRenderersAndPreferences) {
  igSmartPointer<qenGraphicsPreferences> prefs = qenGraphicsPreferences::_instantiateRef();
  qenGraphicsPreferences::setPrefsStatic(prefs.get());
  igSmartPointer<qenUberManager> app = qenUberManager::_instantiateRef();
  qenUberRenderer* renderer = app->getRenderer();
  EXPECT_FALSE(renderer->getGameRenderer()->getVisible());
  igSmartPointer<qenMsgSplashOver> splash = qenMsgSplashOver::_instantiateRef();
  renderer->handleMessage(splash.get());
  EXPECT_TRUE(renderer->getGameRenderer()->getVisible());

  igSmartPointer<qenMsgWMMove> move = qenMsgWMMove::_instantiateRef();
  move->setLeft(33);
  move->setTop(44);
  renderer->handleMessage(move.get());
  EXPECT_EQ(prefs->_windowLeft, 33);
  EXPECT_EQ(prefs->_windowTop, 44);

  igSmartPointer<qenMsgStartup> startup = qenMsgStartup::_instantiateRef();
  renderer->handleMessage(startup.get());
  EXPECT_STREQ(renderer->_avatarBackgroundRenderer->getName(), "figure");
  qenGraphicsPreferences::setPrefsStatic(nullptr);
}

}  // namespace launcherAndRendererTest
