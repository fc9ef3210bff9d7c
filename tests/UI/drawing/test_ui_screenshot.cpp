// A small UI layout drawn into a window on a private X server and read back from the server
// (X11's headers, so this file stays out of unity batches).
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "RenderKit/context/qenVisualContext.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIRenderer.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/device/igWin32Window.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/window/DisplayWindow.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/XvfbServer.h"

// SDL's session-bus connection keeps a buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace uiScreenshotTest {

using namespace Zez;
using namespace Zez::Qen;

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// The window's pixels (0xRRGGBB, rows from the top) as the X server holds them.
class Screenshot {
 public:
  bool take(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    XSync(info.info.x11.display, False);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image) return false;
    _pixels.assign(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        _pixels[y * kWidth + x] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu;
    XDestroyImage(image);
    return true;
  }
  uint32_t at(int x, int y) const { return _pixels[y * kWidth + x]; }
  // Every pixel of the rectangle (right and bottom exclusive) has the colour.
  ::testing::AssertionResult regionIs(int x0, int y0, int x1, int y1, uint32_t colour) const {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (at(x, y) != colour)
          return ::testing::AssertionFailure()
                 << "pixel " << x << "," << y << " is " << std::hex << at(x, y) << ", expected " << colour;
    return ::testing::AssertionSuccess();
  }

 private:
  std::vector<uint32_t> _pixels;
};

igSmartPointer<qenUIObject> box(const char* name, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour,
                                qenUIObject* parent) {
  igSmartPointer<qenUIObject> node = uitreetest::makeNode(name, x, y, w, h, parent);
  node->setColor(colour);
  return node;
}

// A grey panel holding a red box, a white box and a clip region whose green content reaches
// past it: the picture shows each where the layout puts it, the green cut to the clip.
TEST(UIScreenshot, ASmallLayoutShowsItsRegionsOnTheWindow) {
  if (!testXvfb::onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine (scripts/setup installs it)";
  setenv("LP_NUM_THREADS", "0", 0);  // no rasteriser threads outliving the test
  testXvfb::XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  testXvfb::DisplayScope scope(server.display());
  {
    auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
    window->_width = kWidth;
    window->_height = kHeight;
    ASSERT_TRUE(window->open());
    qplat::DisplayWindow display(window);
    ASSERT_TRUE(display.open()) << SDL_GetError();
    igGLSurface* surface = display.createGLSurface();
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    igGLBackend::setWindowSurface(surface);
    std::unique_ptr<igGLBackend> device = igGLBackend::create();
    if (!device) {
      display.close();
      SDL_Quit();
      GTEST_SKIP() << "no OpenGL 4.5 context: " << igGLBackend::getUnavailableReason();
    }
    // The game's context kind (what the program's window makes) on the window's device.
    igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
    context->getPresentParameters().backBufferWidth = kWidth;
    context->getPresentParameters().backBufferHeight = kHeight;
    context->setBackend(std::move(device));

    {
      uidrawingtest::SharedQuadsScope quads;
      uitreetest::ManagerScope manager;
      qenUIRenderer* renderer = manager->getRenderer();
      renderer->setVisualContext(context.get());
      renderer->initializeDrawing();
      renderer->resize(kWidth, kHeight);
      qenUIObject* root = manager->getRoot();
      root->setColor(0);
      root->resize(kWidth, kHeight);
      renderer->getSceneGraph()->appendChild(root->getAppearance());

      igSmartPointer<qenUIObject> panel = box("panel", 0, 0, kWidth, kHeight, 0xFF404040u, root);
      box("red", 4, 4, 12, 12, 0xFF0000FFu, panel);
      igSmartPointer<qenUIClipRegion> region = uitreetest::makeNode<qenUIClipRegion>("clip", 24, 4, 16, 16, panel);
      box("green", 8, 8, 30, 30, 0xFF00FF00u, region->getScrollTransform());
      box("white", 4, 30, 12, 12, 0xFFFFFFFFu, panel);

      ASSERT_TRUE(context->beginDraw());
      context->setClearColor({0.0f, 0.0f, 0.0f, 1.0f});
      context->clear(IG_CLEAR_COLOR);
      context->endDraw();
      renderer->drawNow();

      Screenshot shot;
      // The picture reaches the server through another connection: a few tries.
      for (int attempt = 0; attempt < 50; ++attempt) {
        ASSERT_TRUE(shot.take(display.getSdlWindow()));
        if (shot.at(10, 10) == 0xFF0000u) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      const uint32_t grey = 0x404040u, red = 0xFF0000u, green = 0x00FF00u;
      EXPECT_TRUE(shot.regionIs(4, 4, 16, 16, red));
      // The green box is cut to the clip region's lower-right part (32..40, 12..20).
      EXPECT_TRUE(shot.regionIs(32, 12, 40, 20, green));
      EXPECT_TRUE(shot.regionIs(24, 4, 32, 12, grey));
      EXPECT_TRUE(shot.regionIs(40, 4, kWidth, 30, grey));  // past the clip's right edge
      EXPECT_TRUE(shot.regionIs(24, 20, 40, 30, grey));     // below the clip
      EXPECT_TRUE(shot.regionIs(0, 0, kWidth, 4, grey));
      EXPECT_TRUE(shot.regionIs(4, 30, 16, 42, 0xFFFFFFu));
      EXPECT_TRUE(shot.regionIs(16, 30, 24, 42, grey));
      renderer->getSceneGraph()->removeAllChildren();
    }
    context->setBackend(nullptr);
    display.close();
  }
  SDL_Quit();
}

}  // namespace uiScreenshotTest
