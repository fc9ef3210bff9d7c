#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/device/igWin32Window.h"
#include "platform/os/Clipboard.h"
#include "platform/window/DisplayWindow.h"
#include "platform/window/WindowServices.h"
#include "tests/support/XvfbServer.h"

// The display library's session-bus client keeps an allocation for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace xvfbDisplayTests {

using namespace Zez;
using testXvfb::onPath;
using testXvfb::XvfbServer;

struct Seen {
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
};
std::vector<Seen> g_seen;
intptr_t record(HWND, uint32_t message, uintptr_t wParam, intptr_t lParam, bool*) {
  g_seen.push_back({message, wParam, lParam});
  return 0;
}

TEST(XvfbDisplay, PushedDisplayEventsArriveAsWindowMessages) {
  if (!onPath("Xvfb")) GTEST_SKIP() << "no Xvfb on this machine (scripts/setup installs it)";
  XvfbServer server;
  ASSERT_TRUE(server.start()) << "Xvfb did not start";
  const char* oldDisplay = std::getenv("DISPLAY");
  const std::optional<std::string> savedDisplay = oldDisplay ? std::optional<std::string>(oldDisplay) : std::nullopt;
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  {
    auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
    window->_width = 640;
    window->_height = 480;
    window->setTitle("xvfb test");
    ASSERT_TRUE(window->open());
    window->setMessageCallback(&record);
    qplat::DisplayWindow display(window);
    ASSERT_TRUE(display.open()) << SDL_GetError();
    display.pump();
    g_seen.clear();

    const uint32_t id = display.getWindowId();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id;
    e.key.keysym.sym = SDLK_a;
    e.key.keysym.scancode = SDL_SCANCODE_A;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = id;
    e.text.text[0] = 'a';
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.clicks = 1;
    e.button.x = 12;
    e.button.y = 34;
    SDL_PushEvent(&e);
    ASSERT_TRUE(PostMessageA(window->getNativeHandle(), WM_USER + 1, 7, 0));
    display.pump();

    std::vector<Seen> ours;
    for (const Seen& s : g_seen)
      if (s.message == WM_KEYDOWN || s.message == WM_CHAR || s.message == WM_LBUTTONDOWN || s.message == WM_USER + 1)
        ours.push_back(s);
    ASSERT_EQ(ours.size(), 4u);
    EXPECT_EQ(ours[0].message, uint32_t{WM_KEYDOWN});
    EXPECT_EQ(ours[0].wParam, uintptr_t{'A'});
    EXPECT_EQ(ours[0].lParam, 0x001E0001);
    EXPECT_EQ(ours[1].message, uint32_t{WM_CHAR});
    EXPECT_EQ(ours[2].message, uint32_t{WM_LBUTTONDOWN});
    EXPECT_EQ(ours[2].lParam, (34 << 16) | 12);
    EXPECT_EQ(ours[3].message, uint32_t{WM_USER + 1});  // posted messages after the display's

    // The desktop's clipboard carries our text, and one display mode is offered.
    ASSERT_TRUE(qplat::OpenClipboard(nullptr));
    qplat::EmptyClipboard();
    const std::u16string text = u"\u00e5\u00e4\u00f6";
    qplat::SetClipboardData(qplat::CF_UNICODETEXT, text.c_str(), (text.size() + 1) * 2);
    qplat::CloseClipboard();
    char* desktop = SDL_GetClipboardText();
    ASSERT_NE(desktop, nullptr);
    EXPECT_STREQ(desktop, "\xC3\xA5\xC3\xA4\xC3\xB6");
    SDL_free(desktop);
    qplat::DEVMODEA mode;
    ASSERT_TRUE(qplat::EnumDisplaySettingsA(nullptr, qplat::ENUM_CURRENT_SETTINGS, &mode));
    EXPECT_EQ(mode.dmPelsWidth, 1280u);
    EXPECT_EQ(mode.dmPelsHeight, 1024u);

    // Closing the engine window takes the display window with it.
    ASSERT_TRUE(PostMessageA(window->getNativeHandle(), WM_CLOSE, 0, 0));
    display.pump();
    EXPECT_FALSE(display.isOpen());
  }
  if (savedDisplay)
    setenv("DISPLAY", savedDisplay->c_str(), 1);
  else
    unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  SDL_Quit();
}

}  // namespace xvfbDisplayTests
