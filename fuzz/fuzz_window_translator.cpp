// The translator of display events into window messages, on random event sequences: every
// message is one the window procedure knows, focus messages alternate, a key is released only
// after its press, buttons held and the capture agree, and focus loss leaves nothing held.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window/MessageTranslator.h"

namespace fuzzWindowTranslator {

using namespace Zez::Core;

void requireAt(bool ok, int line) {
  if (ok) return;
  std::fprintf(stderr, "check of line %d failed\n", line);
  std::abort();
}
#define require(ok) requireAt((ok), __LINE__)

SDL_Event eventFrom(const uint8_t* p) {
  SDL_Event e{};
  switch (p[0] % 8) {
    case 0:
    case 1:
      e.type = p[0] % 2 ? SDL_KEYUP : SDL_KEYDOWN;
      e.key.repeat = p[1] & 1;
      e.key.keysym.scancode = static_cast<SDL_Scancode>(p[2] % SDL_NUM_SCANCODES);
      e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
      if (p[1] & 2)
        e.key.keysym.sym = static_cast<SDL_Keycode>(p[3] | (p[4] << 8) | ((p[1] & 4) ? SDLK_SCANCODE_MASK : 0));
      e.key.keysym.mod = static_cast<uint16_t>(p[5] | (p[6] << 8));
      break;
    case 2: {
      e.type = SDL_TEXTINPUT;
      const size_t n = p[1] % 7;  // the rest of the 8-byte record
      std::memcpy(e.text.text, p + 2, n);
      e.text.text[n] = 0;
      break;
    }
    case 3:
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<int16_t>(p[1] | (p[2] << 8));
      e.motion.y = static_cast<int16_t>(p[3] | (p[4] << 8));
      break;
    case 4:
    case 5:
      e.type = p[0] % 2 ? SDL_MOUSEBUTTONUP : SDL_MOUSEBUTTONDOWN;
      e.button.button = static_cast<uint8_t>(p[1] % 7);
      e.button.clicks = p[2];
      e.button.x = static_cast<int16_t>(p[3] | (p[4] << 8));
      e.button.y = p[5];
      break;
    case 6: {
      e.type = SDL_MOUSEWHEEL;
      int32_t raw = 0;
      std::memcpy(&raw, p + 1, 4);
      e.wheel.preciseY = static_cast<float>(raw) / 1000.0f;
      e.wheel.y = static_cast<int32_t>(e.wheel.preciseY);
      e.wheel.direction = p[5] & 1;
      break;
    }
    default:
      e.type = SDL_WINDOWEVENT;
      e.window.event = static_cast<uint8_t>(p[1] % 16);
      e.window.data1 = static_cast<int16_t>(p[2] | (p[3] << 8));
      e.window.data2 = static_cast<int16_t>(p[4] | (p[5] << 8));
      break;
  }
  return e;
}

struct Checker {
  bool focused = false;
  bool down[256] = {};
  void check(const qplat::WindowMessage& m) {
    switch (m.message) {
      case WM_SETFOCUS:
        require(!focused);
        focused = true;
        break;
      case WM_KILLFOCUS:
        require(focused);
        focused = false;
        break;
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        down[m.wParam & 0xFF] = true;
        require(m.wParam < 256);
        break;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        require(down[m.wParam & 0xFF]);
        down[m.wParam & 0xFF] = false;
        break;
      case WM_MOUSEWHEEL: {
        const auto delta = static_cast<int16_t>(m.wParam >> 16);
        require(delta != 0 && delta % WHEEL_DELTA == 0);
        break;
      }
      case WM_CHAR:
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_LBUTTONDBLCLK:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
      case WM_RBUTTONDBLCLK:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
      case WM_MBUTTONDBLCLK:
      case WM_XBUTTONDOWN:
      case WM_XBUTTONUP:
      case WM_SIZE:
      case WM_MOVE:
      case WM_ACTIVATE:
      case WM_ACTIVATEAPP:
      case WM_CLOSE:
        break;
      default:
        require(false);
    }
    require(m.text.size() <= 32);
  }
  void afterEvent(const qplat::TranslatorState& s) {
    require(s.capture == (s.buttons != 0));
    require(s.focused == focused);
    for (int vk = 0; vk < 256; ++vk) require(s.keyDown[static_cast<size_t>(vk)] == down[vk] || s.pendingKey);
  }
};

}  // namespace fuzzWindowTranslator

using namespace fuzzWindowTranslator;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qplat::TranslatorState state;
  Checker checker;
  for (size_t at = 0; at + 8 <= size; at += 8) {
    const SDL_Event e = eventFrom(data + at);
    const bool wasFocused = state.focused;
    for (const auto& m : qplat::translateEvent(e, state)) checker.check(m);
    if (wasFocused && !state.focused) {
      require(state.buttons == 0 && !state.capture);
      for (bool d : state.keyDown) require(!d);
    }
    checker.afterEvent(state);
  }
  for (const auto& m : qplat::flushPending(state)) checker.check(m);
  checker.afterEvent(state);
  return 0;
}
