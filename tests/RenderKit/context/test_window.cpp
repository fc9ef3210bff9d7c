#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/engine/image/igImage.h"
#include "platform/window/DisplayWindow.h"
#include "platform/window/Window.h"
#include "tests/RenderKit/RenderKitTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/XvfbServer.h"

using namespace Zez;
using namespace Zez::Qen;

// The display library's session-bus client keeps an allocation for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace windowTest {

using Messages = std::vector<std::string>;

igSmartPointer<qenWindow> openWindow(int32_t width, int32_t height) {
  igSmartPointer<qenWindow> window = qenWindow::_instantiateRef();
  if (!window->open(10, 20, width, height, false)) return nullptr;
  return window;
}

TEST(qenWindowTest, TheEngineCreatesTheGameWindowWithTheGameContext) {
  libRenderKit_arkRegister();  // what puts the game's classes in the engine's place
  auto made = igSmartPointer<igObject>::adopt(igWin32Window::getClassMetaSafe()->createInstance());
  ASSERT_TRUE(made->isExactly(qenWindow::getClassMetaSafe()));
  EXPECT_EQ(qenWindow::getInstance(), made.get());
  made = nullptr;
  EXPECT_EQ(qenWindow::getInstance(), nullptr);

  igSmartPointer<qenWindow> window = openWindow(800, 600);
  ASSERT_TRUE(window);
  ASSERT_NE(window->getQenVisualContext(), nullptr);
  EXPECT_EQ(qenGetVisualContext(), window->getQenVisualContext());
  EXPECT_TRUE(window->isOpen());
  window->postClose();
  EXPECT_FALSE(window->isOpen());
  window = nullptr;
  EXPECT_EQ(qenGetVisualContext(), nullptr);
}

TEST(qenWindowTest, VideoModeChangesAnnounceTheResetFirstAndTheSizeOnlyAfterSuccess) {
  LogCapture capture;
  RenderKitMessages recorded;
  igSmartPointer<qenWindow> window = openWindow(800, 600);
  ASSERT_TRUE(window);
  qenVisualContext* context = window->getQenVisualContext();
  ASSERT_NE(context, nullptr);

  // -1 keeps the current size, which is still announced.
  EXPECT_TRUE(window->setVideoMode2(false, -1, -1, 32, 60, 1.0f));
  EXPECT_EQ(recorded.messages(), (Messages{"reset", "resize 800x600"}));
  EXPECT_EQ(context->getResetCount(), 1);

  recorded.messages().clear();
  EXPECT_TRUE(window->setVideoMode2(false, 1024, 768, 32, 60, 1.0f));
  EXPECT_EQ(recorded.messages(), (Messages{"reset", "resize 1024x768"}));
  int32_t width = 0;
  int32_t height = 0;
  window->getSize(width, height);
  EXPECT_EQ(width, 1024);
  EXPECT_EQ(height, 768);
  EXPECT_EQ(context->getPresentParameters().backBufferHeight, 768);

  // A device that cannot be reset keeps the old mode; only the reset was announced.
  recorded.messages().clear();
  context->simulateDeviceLost(true);
  EXPECT_FALSE(window->setVideoMode2(false, 640, 480, 32, 60, 1.0f));
  EXPECT_EQ(recorded.messages(), Messages{"reset"});
  window->getSize(width, height);
  EXPECT_EQ(width, 1024);
  context->simulateDeviceLost(false);

  // The window refusing the mode (a windowed-only device) ends the same way.
  recorded.messages().clear();
  igDeviceProfile profile = context->getDeviceProfile();
  profile.windowedOnly = true;
  context->setDeviceProfile(profile);
  EXPECT_FALSE(window->setVideoMode2(true, 640, 480, 32, 60, 1.0f));
  EXPECT_EQ(recorded.messages(), Messages{"reset"});
  EXPECT_FALSE(window->getFullScreenState());
}

TEST(qenWindowTest, AnOffscreenWindowIsNeverVisibleNorUnderTheCursor) {
  igSmartPointer<qenWindow> window = openWindow(320, 200);
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(qenWindow::cursorInWindow());
  window = nullptr;
  EXPECT_FALSE(qenWindow::cursorInWindow());
}

TEST(qenWindowTest, ACloseRequestOrACloseSignalClosesTheWindowAtItsNextCheck) {
  for (const bool bySignal : {false, true}) {
    igSmartPointer<qenWindow> window = openWindow(320, 200);
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->isOpen());
    if (bySignal)
      qplat::raiseCloseSignal();
    else
      window->postClose();
    EXPECT_TRUE(window->igWin32Window::isOpen()) << bySignal;  // only asked so far
    EXPECT_FALSE(window->isOpen()) << bySignal;
    EXPECT_EQ(window->getVisualContext(), nullptr);
    qplat::resetCloseSignal();
  }
}

}  // namespace windowTest

namespace qenWindowTest {

struct ShownScope {
  igVisualBackendFactory factory = igVisualContext::getBackendFactory();
  ShownScope() {
    igGLBackend::install();
    qenWindow::setShowOnDisplay(true);
  }
  ~ShownScope() {
    qenWindow::setShowOnDisplay(false);
    igVisualContext::setBackendFactory(factory);
  }
};

}  // namespace qenWindowTest

namespace windowTest {

// The program's window on a display: shown there, drawing with the display window's GL context,
// and gone with its context when it closes.
TEST(qenWindowTest, AShownWindowDrawsWithItsDisplayWindowsContextUntilItCloses) {
  if (!testXvfb::onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine (scripts/setup installs it)";
  setenv("LP_NUM_THREADS", "0", 0);  // no rasteriser threads left at exit
  testXvfb::XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  testXvfb::DisplayScope display(server.display());
  qenWindowTest::ShownScope shown;
  {
    igSmartPointer<qenWindow> window = openWindow(64, 48);
    ASSERT_TRUE(window);
    qplat::DisplayWindow* onDisplay = window->getDisplayWindow();
    ASSERT_NE(onDisplay, nullptr);
    ASSERT_NE(onDisplay->getGLSurface(), nullptr) << qplat::DisplayWindow::lastError();
    EXPECT_EQ(igGLBackend::getWindowSurface(), onDisplay->getGLSurface());
    qenVisualContext* context = window->getQenVisualContext();
    ASSERT_NE(context->getBackend(), nullptr);
    EXPECT_STREQ(context->getBackend()->getName(), "OpenGL");
    EXPECT_TRUE(window->isVisible());

    window->setTitle(u"Sh\u00f6wn");
    EXPECT_EQ(window->getTitle(), u"Sh\u00f6wn");
    EXPECT_STREQ(SDL_GetWindowTitle(onDisplay->getSdlWindow()), "Sh\xC3\xB6wn");

    ASSERT_TRUE(context->beginDraw());
    context->setClearColor({0.0f, 0.5f, 1.0f, 1.0f});
    EXPECT_TRUE(context->clear(IG_CLEAR_COLOR));
    context->endDraw();
    auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    ASSERT_TRUE(context->getBackend()->readPixels(*context, nullptr, image.get(), 0, 0, 64, 48));
    uint8_t bgra[4] = {};
    ASSERT_TRUE(image->getPixel(63, 47, bgra));
    EXPECT_EQ(bgra[0], 255);
    EXPECT_EQ(bgra[2], 0);

    // A close signal closes the window and its display window, and the device goes first.
    qplat::raiseCloseSignal();
    EXPECT_FALSE(window->isOpen());
    qplat::resetCloseSignal();
    EXPECT_EQ(window->getDisplayWindow(), nullptr);
    EXPECT_EQ(igGLBackend::getWindowSurface(), nullptr);
  }
  SDL_Quit();
}

}  // namespace windowTest
