#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/os/Keyboard.h"
#include "platform/window/MessageTranslator.h"

namespace messageTranslatorTests {

using namespace Zez::Core;
using qplat::WindowMessage;

SDL_Event key(bool down, SDL_Keycode sym, SDL_Scancode code, uint16_t mod = 0, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  return e;
}
SDL_Event text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
  return e;
}
SDL_Event button(bool down, uint8_t which, int x, int y, uint8_t clicks = 1) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = which;
  e.button.x = x;
  e.button.y = y;
  e.button.clicks = clicks;
  return e;
}
SDL_Event wheel(float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = y;
  e.wheel.y = static_cast<int>(y);
  return e;
}
SDL_Event window(uint8_t what, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

struct Msg {
  uint32_t message;
  uintptr_t wParam;
  intptr_t lParam;
  std::u16string text = {};
  bool operator==(const Msg& o) const {
    return message == o.message && wParam == o.wParam && lParam == o.lParam && text == o.text;
  }
};
std::ostream& operator<<(std::ostream& os, const Msg& m) {
  return os << std::hex << "{0x" << m.message << ", 0x" << m.wParam << ", 0x" << m.lParam << ", " << m.text.size()
            << " chars}";
}

std::vector<Msg> run(const std::vector<SDL_Event>& events, qplat::TranslatorState& state) {
  std::vector<Msg> out;
  auto add = [&](const std::vector<WindowMessage>& ms) {
    for (const auto& m : ms) out.push_back({m.message, m.wParam, m.lParam, m.text});
  };
  for (const auto& e : events) add(qplat::translateEvent(e, state));
  add(qplat::flushPending(state));
  return out;
}

TEST(MessageTranslator, TurnsEventSequencesIntoTheMessagesAndEncodings) {
  const struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<Msg> expected;
  } cases[] = {
      {"Shift+letter: key-down with its character, then WM_CHAR",
       {key(true, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), key(true, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT),
        text("A"), key(false, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT)},
       {{WM_KEYDOWN, 0x10, 0x002A0001},
        {WM_KEYDOWN, 'A', 0x001E0001, u"A"},
        {WM_CHAR, 'A', 0x001E0001},
        {WM_KEYUP, 'A', static_cast<intptr_t>(0xC01E0001u)}}},
      {"a key without text is sent when the next event shows none came",
       {key(true, SDLK_F5, SDL_SCANCODE_F5), key(false, SDLK_F5, SDL_SCANCODE_F5)},
       {{WM_KEYDOWN, 0x74, 0x003F0001}, {WM_KEYUP, 0x74, static_cast<intptr_t>(0xC03F0001u)}}},
      {"extended keys set bit 24; repeats set bit 30",
       {key(true, SDLK_UP, SDL_SCANCODE_UP), key(true, SDLK_UP, SDL_SCANCODE_UP, 0, true),
        key(true, SDLK_RCTRL, SDL_SCANCODE_RCTRL)},
       {{WM_KEYDOWN, 0x26, 0x01480001}, {WM_KEYDOWN, 0x26, 0x41480001}, {WM_KEYDOWN, 0x11, 0x011D0001}}},
      {"keypad by NumLock; Enter gives a carriage return at once",
       {key(true, SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM), key(true, SDLK_KP_7, SDL_SCANCODE_KP_7),
        key(true, SDLK_RETURN, SDL_SCANCODE_RETURN)},
       {{WM_KEYDOWN, 103, 0x00470001},
        {WM_KEYDOWN, 36, 0x00470001},
        {WM_KEYDOWN, 0x0D, 0x001C0001, u"\r"},
        {WM_CHAR, '\r', 0x001C0001}}},
      {"Alt makes system keys with the context bit",
       {key(true, SDLK_LALT, SDL_SCANCODE_LALT), key(true, SDLK_x, SDL_SCANCODE_X)},
       {{WM_SYSKEYDOWN, 0x12, 0x20380001}, {WM_SYSKEYDOWN, 'X', 0x202D0001}}},
      {"a release whose press went elsewhere is dropped; input-method text is WM_CHAR only",
       {key(false, SDLK_q, SDL_SCANCODE_Q), text("\xC3\xA9")},
       {{WM_CHAR, 0xE9, 1}}},
      {"buttons carry MK bits and coordinates; even click counts are double clicks",
       {button(true, SDL_BUTTON_LEFT, 10, 20), button(false, SDL_BUTTON_LEFT, 10, 20),
        button(true, SDL_BUTTON_LEFT, 10, 20, 2), button(true, SDL_BUTTON_RIGHT, -3, 5)},
       {{WM_LBUTTONDOWN, MK_LBUTTON, 0x0014000A},
        {WM_LBUTTONUP, 0, 0x0014000A},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, 0x0014000A},
        {WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, 0x0005FFFD}}},
      {"X buttons name themselves in the high word",
       {button(true, SDL_BUTTON_X2, 1, 1), button(false, SDL_BUTTON_X2, 1, 1)},
       {{WM_XBUTTONDOWN, (XBUTTON2 << 16) | MK_XBUTTON2, 0x00010001}, {WM_XBUTTONUP, XBUTTON2 << 16, 0x00010001}}},
      {"small wheel steps add up to whole notches",
       {wheel(0.25f), wheel(0.25f), wheel(0.25f), wheel(0.5f), wheel(-3.0f)},
       {{WM_MOUSEWHEEL, 120u << 16, 0}, {WM_MOUSEWHEEL, static_cast<uintptr_t>(static_cast<uint16_t>(-240)) << 16, 0}}},
      {"focus gain and loss, size, move and close",
       {window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600),
        window(SDL_WINDOWEVENT_MOVED, 5, 7), window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_RESTORED),
        window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_CLOSE)},
       {{WM_ACTIVATEAPP, 1, 0},
        {WM_ACTIVATE, WA_ACTIVE, 0},
        {WM_SETFOCUS, 0, 0},
        {WM_SIZE, SIZE_RESTORED, 0x02580320},
        {WM_MOVE, 0, 0x00070005},
        {WM_SIZE, SIZE_MINIMIZED, 0},
        {WM_SIZE, SIZE_RESTORED, 0x02580320},
        {WM_ACTIVATE, WA_INACTIVE, 0},
        {WM_ACTIVATEAPP, 0, 0},
        {WM_KILLFOCUS, 0, 0},
        {WM_CLOSE, 0, 0}}},
  };
  for (const Case& c : cases) {
    qplat::TranslatorState state;
    EXPECT_EQ(run(c.events, state), c.expected) << c.name;
  }
}

TEST(MessageTranslator, FocusLossReleasesHeldKeysAndTheCapture) {
  qplat::TranslatorState state;
  run({window(SDL_WINDOWEVENT_FOCUS_GAINED), key(true, SDLK_w, SDL_SCANCODE_W), text("w"),
       button(true, SDL_BUTTON_LEFT, 3, 4)},
      state);
  EXPECT_TRUE(state.capture);
  const auto out = run({window(SDL_WINDOWEVENT_FOCUS_LOST)}, state);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.front(), (Msg{WM_KEYUP, 'W', static_cast<intptr_t>(0xC0110001u)}));
  EXPECT_FALSE(state.capture);
  EXPECT_EQ(state.buttons, 0u);
  // The release that arrives later is not sent twice.
  EXPECT_TRUE(run({key(false, SDLK_w, SDL_SCANCODE_W)}, state).empty());
}

TEST(MessageTranslator, WheelPositionIsInScreenCoordinates) {
  qplat::TranslatorState state;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 40;
  const auto out = run({window(SDL_WINDOWEVENT_MOVED, 100, 200), motion, wheel(1.0f)}, state);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[2], (Msg{WM_MOUSEWHEEL, 120u << 16, (240 << 16) | 130}));
}

}  // namespace messageTranslatorTests
