#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/device/igWin32Window.h"
#include "platform/engine/image/igImageCodecs.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Keyboard.h"
#include "platform/window/CursorImage.h"
#include "platform/window/DisplayWindow.h"
#include "platform/window/WindowServices.h"

namespace windowServicesTests {

using namespace Zez;

uint32_t crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// A PNG cursor of w x h with a "HotSpot" text chunk (when given) after the header chunk.
std::vector<uint8_t> cursorPng(int w, int h, const char* hotSpot) {
  char name[] = "/tmp/cursorXXXXXX";
  const int fd = mkstemp(name);
  close(fd);
  std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4), 0x80);
  EXPECT_TRUE(igImageCodecs::writePng(name, w, h, 7, pixels.data()));
  std::ifstream in(name, std::ios::binary);
  std::vector<uint8_t> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  unlink(name);
  if (!hotSpot) return png;
  std::vector<uint8_t> chunk;
  const std::string body = std::string("HotSpot") + '\0' + hotSpot;
  const auto len = static_cast<uint32_t>(body.size());
  for (int s = 24; s >= 0; s -= 8) chunk.push_back(static_cast<uint8_t>(len >> s));
  chunk.insert(chunk.end(), {'t', 'E', 'X', 't'});
  chunk.insert(chunk.end(), body.begin(), body.end());
  const uint32_t crc = crc32(chunk.data() + 4, chunk.size() - 4);
  for (int s = 24; s >= 0; s -= 8) chunk.push_back(static_cast<uint8_t>(crc >> s));
  png.insert(png.begin() + 33, chunk.begin(), chunk.end());  // signature 8 + header chunk 25
  return png;
}

struct Services : ::testing::Test {
  void TearDown() override { qplat::resetWindowServices(); }
};

TEST_F(Services, ShowCountIsARealCounter) {
  EXPECT_EQ(qplat::ShowCursor(false), -1);
  EXPECT_EQ(qplat::ShowCursor(false), -2);
  EXPECT_EQ(qplat::ShowCursor(true), -1);  // still hidden: two hides need two shows
  EXPECT_EQ(qplat::ShowCursor(true), 0);
  EXPECT_EQ(qplat::ShowCursor(true), 1);
}

TEST_F(Services, CursorFilesCarryTheirHotSpotAndHandlesRelease) {
  const struct {
    const char* hot;
    int32_t x, y;
    bool readable;
    int size;
  } cases[] = {{"5,7", 5, 7, true, 32},
               {nullptr, 0, 0, true, 32},
               {"99,2", 31, 2, true, 32},
               {"5;7", 0, 0, true, 32},
               {"1,1", 0, 0, false, 300}};
  for (const auto& c : cases) {
    const auto png = cursorPng(c.size, c.size, c.hot);
    auto image = qplat::readCursorImage(png.data(), png.size());
    ASSERT_EQ(image.has_value(), c.readable) << (c.hot ? c.hot : "none");
    if (!image) continue;
    EXPECT_EQ(image->hotX, c.x);
    EXPECT_EQ(image->hotY, c.y);
    EXPECT_EQ(image->rgba.size(), static_cast<size_t>(c.size * c.size * 4));
  }
  const auto png = cursorPng(32, 32, "3,4");
  const std::string path = testing::TempDir() + "cursor_test.png";
  {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  qplat::CursorHandle cursor(
      qplat::LoadImageA(nullptr, path.c_str(), qplat::IMAGE_CURSOR, 0, 0, qplat::LR_LOADFROMFILE));
  ASSERT_TRUE(cursor);
  EXPECT_EQ(qplat::getCursorHotX(cursor.get()), 3);
  EXPECT_EQ(qplat::LoadImageA(nullptr, path.c_str(), 0, 0, 0, qplat::LR_LOADFROMFILE), nullptr);  // a bitmap
  EXPECT_EQ(qplat::LoadImageA(nullptr, "/nonexistent.png", qplat::IMAGE_CURSOR, 0, 0, 0), nullptr);
  EXPECT_EQ(qplat::SetCursor(cursor.get()), nullptr);
  EXPECT_EQ(qplat::GetCursor(), cursor.get());
  cursor.reset();
  EXPECT_EQ(qplat::GetCursor(), nullptr);  // a released cursor is no longer current
  unlink(path.c_str());
}

TEST_F(Services, PositionCaptureAndConfinementOffscreen) {
  auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
  window->_width = 640;
  window->_height = 480;
  window->setPosition(100, 50);
  ASSERT_TRUE(window->open());
  qplat::POINT p{10, 20};
  ASSERT_TRUE(qplat::ClientToScreen(window->getNativeHandle(), &p));
  EXPECT_EQ(p.x, 110);
  EXPECT_EQ(p.y, 70);
  ASSERT_TRUE(qplat::ScreenToClient(window->getNativeHandle(), &p));
  EXPECT_EQ(p.x, 10);
  const qplat::RECT clip{100, 50, 200, 150};
  ASSERT_TRUE(qplat::ClipCursor(&clip));
  qplat::SetCursorPos(500, 10);
  qplat::GetCursorPos(&p);
  EXPECT_EQ(p.x, 199);
  EXPECT_EQ(p.y, 50);
  qplat::ClipCursor(nullptr);
  qplat::SetCursorPos(500, 10);
  qplat::GetCursorPos(&p);
  EXPECT_EQ(p.x, 500);
  EXPECT_EQ(qplat::SetCapture(window->getNativeHandle()), nullptr);
  EXPECT_EQ(qplat::GetCapture(), window->getNativeHandle());
  qplat::ReleaseCapture();
  EXPECT_EQ(qplat::GetCapture(), nullptr);
}

TEST_F(Services, DisplayModesGammaAndVersionOffscreen) {
  qplat::DEVMODEA mode;
  ASSERT_TRUE(qplat::EnumDisplaySettingsA(nullptr, 0, &mode));
  EXPECT_EQ(mode.dmPelsWidth, 1280u);
  EXPECT_FALSE(qplat::EnumDisplaySettingsA(nullptr, 1, &mode));
  ASSERT_TRUE(qplat::EnumDisplaySettingsA(nullptr, qplat::ENUM_CURRENT_SETTINGS, &mode));
  EXPECT_EQ(qplat::ChangeDisplaySettingsA(&mode, qplat::CDS_FULLSCREEN), qplat::DISP_CHANGE_SUCCESSFUL);
  mode.dmPelsWidth = 1000;
  EXPECT_EQ(qplat::ChangeDisplaySettingsA(&mode, qplat::CDS_FULLSCREEN), qplat::DISP_CHANGE_BADMODE);
  EXPECT_EQ(qplat::ChangeDisplaySettingsA(nullptr, qplat::CDS_RESET), qplat::DISP_CHANGE_SUCCESSFUL);
  uint16_t ramp[3][256];
  ASSERT_TRUE(qplat::GetDeviceGammaRamp(nullptr, ramp));
  EXPECT_EQ(ramp[0][0], 0);
  EXPECT_EQ(ramp[1][128], 128 * 257);
  EXPECT_EQ(ramp[2][255], 0xFFFF);
  EXPECT_TRUE(qplat::VerifyVersionInfoA(nullptr, 0, 0));
  qplat::MONITORINFO info;
  ASSERT_TRUE(qplat::GetMonitorInfoA(qplat::MonitorFromWindow(nullptr, 0), &info));
  EXPECT_EQ(info.rcMonitor.right, 1280);
}

// The window procedure as the game writes one: it reads the character with ToUnicodeEx while
// handling the key-down, and vetoes a close when asked to.
struct Proc {
  static inline std::vector<std::pair<uint32_t, char16_t>> seen;
  static inline bool veto = false;
  static intptr_t proc(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam, bool* keep) {
    char16_t c = 0;
    if (message == WM_KEYDOWN) {
      uint8_t state[256];
      qplat::GetKeyboardState(state);
      EXPECT_EQ(state[wParam] & 0x80, 0x80);  // the key state is current when the message arrives
      qplat::ToUnicodeEx(static_cast<uint32_t>(wParam), static_cast<uint32_t>((lParam >> 16) & 0xFF), state, &c, 1, 0,
                         qplat::GetKeyboardLayout(0));
    }
    seen.emplace_back(message, c);
    if (message == WM_CLOSE) {
      *keep = false;
      if (!veto) return qplat::DefWindowProcA(window, message, wParam, lParam);
    }
    return 0;
  }
};

TEST(DisplayWindowDelivery, KeysReachStateBufferAndProcedureAndCloseCanBeVetoed) {
  qplat::resetKeyboardState();
  auto window = igSmartPointer<igWin32Window>::adopt(igWin32Window::_instantiate());
  window->_width = 320;
  window->_height = 200;
  ASSERT_TRUE(window->open());
  window->setMessageCallback(&Proc::proc);
  qplat::DisplayWindow display(window);  // not opened: messages are delivered as the pump would
  auto keyboard = qplat::BufferedKeyboard::create();
  qplat::TranslatorState state;
  auto deliver = [&](const std::vector<qplat::WindowMessage>& ms) {
    for (const auto& m : ms) display.deliver(m);
  };
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  deliver(qplat::translateEvent(e, state));
  EXPECT_EQ(qplat::GetForegroundWindow(), window->getNativeHandle());
  ASSERT_EQ(keyboard->Acquire(), qplat::DI_OK);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_e;
  e.key.keysym.scancode = SDL_SCANCODE_E;
  deliver(qplat::translateEvent(e, state));
  e = {};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "\xC3\xA9");
  deliver(qplat::translateEvent(e, state));
  ASSERT_GE(Proc::seen.size(), 5u);
  EXPECT_EQ(Proc::seen[3], std::make_pair(uint32_t{WM_KEYDOWN}, u'\u00e9'));
  EXPECT_EQ(Proc::seen[4], std::make_pair(uint32_t{WM_CHAR}, char16_t{0}));
  qplat::DIDEVICEOBJECTDATA data[4];
  uint32_t count = 4;
  ASSERT_EQ(keyboard->GetDeviceData(data, &count), qplat::DI_OK);
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(data[0].dwOfs, 0x12u);
  EXPECT_EQ(data[0].dwData, 0x80u);
  // A vetoed close leaves the window open; an allowed one closes it through the default.
  Proc::veto = true;
  ASSERT_TRUE(PostMessageA(window->getNativeHandle(), WM_CLOSE, 0, 0));
  display.pump();
  EXPECT_TRUE(window->isOpen());
  Proc::veto = false;
  ASSERT_TRUE(PostMessageA(window->getNativeHandle(), WM_CLOSE, 0, 0));
  display.pump();
  EXPECT_FALSE(window->isOpen());
  qplat::setForegroundWindow(nullptr);
  qplat::resetKeyboardState();
}

}  // namespace windowServicesTests
