#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"
#include "tests/RenderKit/RenderKitTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace {

using Messages = std::vector<std::string>;

igSmartPointer<qenWindow> openWindow(int32_t width, int32_t height) {
  igSmartPointer<qenWindow> window = qenWindow::_instantiateRef();
  if (!window->open(10, 20, width, height, false)) return nullptr;
  return window;
}

}  // namespace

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
  EXPECT_EQ(window->getPlatformWindow()->getPlacement().width, 1024);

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
