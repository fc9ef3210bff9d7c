// What the display window shows, read back from the X server (so X11's headers, and this file
// stays out of unity batches).
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <utility>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/device/igWin32Window.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/engine/image/igImage.h"
#include "platform/window/DisplayWindow.h"
#include "tests/support/XvfbServer.h"

namespace xvfbGLTest {

using namespace Zez;

// The window's pixel as the X server holds it (0xRRGGBB); the picture reaches the server
// through another connection, so a few tries are allowed.
uint32_t shownPixel(SDL_Window* window, int x, int y, uint32_t expected) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0xFFFFFFFFu;
  uint32_t pixel = 0xFFFFFFFFu;
  for (int attempt = 0; attempt < 50; ++attempt) {
    XSync(info.info.x11.display, False);
    XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image) {
      pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFFu;
      XDestroyImage(image);
    }
    if (pixel == expected) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return pixel;
}

void clearFrame(igVisualContext* context, const igVec4f& colour) {
  ASSERT_TRUE(context->beginDraw());
  context->setClearColor(colour);
  ASSERT_TRUE(context->clear(IG_CLEAR_COLOR));
  context->endDraw();
}

// The device draws into the window through the display window's context, and an offscreen
// device keeps working beside it (the thread switches between the two kinds of context).
TEST(XvfbGL, TheWindowsContextShowsTheDevicesFramesBesideAnOffscreenDevice) {
  if (!testXvfb::onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine (scripts/setup installs it)";
  // No rasteriser threads: they would outlive the test (see the GL device tests).
  setenv("LP_NUM_THREADS", "0", 0);
  testXvfb::XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  testXvfb::DisplayScope scope(server.display());
  {
    std::unique_ptr<igGLBackend> offscreen = igGLBackend::create();
    if (!offscreen) GTEST_SKIP() << "no OpenGL 4.5 context: " << igGLBackend::getUnavailableReason();
    auto side = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
    side->getPresentParameters().backBufferWidth = 16;
    side->getPresentParameters().backBufferHeight = 16;
    side->setViewport(0, 0, 16, 16);
    side->setBackend(std::move(offscreen));
    clearFrame(side.get(), {0.0f, 0.0f, 1.0f, 1.0f});

    auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
    window->_width = 64;
    window->_height = 48;
    ASSERT_TRUE(window->open());
    qplat::DisplayWindow display(window);
    ASSERT_TRUE(display.open()) << SDL_GetError();
    igGLSurface* surface = display.createGLSurface();
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    EXPECT_EQ(display.createGLSurface(), surface);  // one context per window
    int32_t width = 0, height = 0;
    surface->getDrawableSize(width, height);
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    igGLBackend::setWindowSurface(surface);
    std::unique_ptr<igGLBackend> onWindow = igGLBackend::create();
    ASSERT_NE(onWindow, nullptr) << igGLBackend::getUnavailableReason();
    igGLBackend* device = onWindow.get();
    igVisualContext* context = window->getVisualContext();
    context->setBackend(std::move(onWindow));

    const std::pair<igVec4f, uint32_t> frames[] = {{{1.0f, 0.0f, 0.0f, 1.0f}, 0xFF0000u},
                                                   {{0.0f, 1.0f, 0.0f, 1.0f}, 0x00FF00u}};
    for (const auto& [colour, shown] : frames) {
      clearFrame(context, colour);
      // The offscreen device takes a turn between the window's frame and the next.
      clearFrame(side.get(), {1.0f, 1.0f, 0.0f, 1.0f});
      for (auto [x, y] : {std::pair{0, 0}, std::pair{63, 47}, std::pair{32, 24}})
        EXPECT_EQ(shownPixel(display.getSdlWindow(), x, y, shown), shown) << x << "," << y;
    }
    // The offscreen device's picture is its own; the window's is shown, not kept.
    auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    ASSERT_TRUE(static_cast<igGLBackend*>(side->getBackend())->readPresented(image.get()));
    uint8_t bgra[4] = {};
    ASSERT_TRUE(image->getPixel(8, 8, bgra));
    EXPECT_EQ(bgra[0], 0);
    EXPECT_EQ(bgra[1], 255);
    EXPECT_EQ(bgra[2], 255);
    EXPECT_FALSE(device->readPresented(image.get()));

    context->setBackend(nullptr);
    side->setBackend(nullptr);
    display.close();
    EXPECT_EQ(igGLBackend::getWindowSurface(), nullptr);
  }
  SDL_Quit();
}

}  // namespace xvfbGLTest
