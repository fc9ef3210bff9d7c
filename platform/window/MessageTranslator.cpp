#include "platform/window/MessageTranslator.h"

#include <algorithm>
#include <cmath>

#include "platform/os/CodePage.h"
#include "platform/os/Keyboard.h"

namespace qplat {
using namespace Zez::Core;

namespace messageTranslator {

intptr_t packPoint(int32_t x, int32_t y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x));
}

uintptr_t modifierBits(const TranslatorState& s) {
  uintptr_t bits = s.buttons;
  if (s.keyDown[VK_SHIFT]) bits |= MK_SHIFT;
  if (s.keyDown[VK_CONTROL]) bits |= MK_CONTROL;
  return bits;
}

struct ScanEntry {
  SDL_Scancode sdl;
  uint8_t scan;
};
// SDL scancodes (USB usages) to set-1 codes; extended keys carry 0x80.
constexpr ScanEntry kScanTable[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},      {SDL_SCANCODE_1, 0x02},           {SDL_SCANCODE_2, 0x03},
    {SDL_SCANCODE_3, 0x04},           {SDL_SCANCODE_4, 0x05},           {SDL_SCANCODE_5, 0x06},
    {SDL_SCANCODE_6, 0x07},           {SDL_SCANCODE_7, 0x08},           {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A},           {SDL_SCANCODE_0, 0x0B},           {SDL_SCANCODE_MINUS, 0x0C},
    {SDL_SCANCODE_EQUALS, 0x0D},      {SDL_SCANCODE_BACKSPACE, 0x0E},   {SDL_SCANCODE_TAB, 0x0F},
    {SDL_SCANCODE_Q, 0x10},           {SDL_SCANCODE_W, 0x11},           {SDL_SCANCODE_E, 0x12},
    {SDL_SCANCODE_R, 0x13},           {SDL_SCANCODE_T, 0x14},           {SDL_SCANCODE_Y, 0x15},
    {SDL_SCANCODE_U, 0x16},           {SDL_SCANCODE_I, 0x17},           {SDL_SCANCODE_O, 0x18},
    {SDL_SCANCODE_P, 0x19},           {SDL_SCANCODE_LEFTBRACKET, 0x1A}, {SDL_SCANCODE_RIGHTBRACKET, 0x1B},
    {SDL_SCANCODE_RETURN, 0x1C},      {SDL_SCANCODE_LCTRL, 0x1D},       {SDL_SCANCODE_A, 0x1E},
    {SDL_SCANCODE_S, 0x1F},           {SDL_SCANCODE_D, 0x20},           {SDL_SCANCODE_F, 0x21},
    {SDL_SCANCODE_G, 0x22},           {SDL_SCANCODE_H, 0x23},           {SDL_SCANCODE_J, 0x24},
    {SDL_SCANCODE_K, 0x25},           {SDL_SCANCODE_L, 0x26},           {SDL_SCANCODE_SEMICOLON, 0x27},
    {SDL_SCANCODE_APOSTROPHE, 0x28},  {SDL_SCANCODE_GRAVE, 0x29},       {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_BACKSLASH, 0x2B},   {SDL_SCANCODE_Z, 0x2C},           {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_C, 0x2E},           {SDL_SCANCODE_V, 0x2F},           {SDL_SCANCODE_B, 0x30},
    {SDL_SCANCODE_N, 0x31},           {SDL_SCANCODE_M, 0x32},           {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},      {SDL_SCANCODE_SLASH, 0x35},       {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_LALT, 0x38},        {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},    {SDL_SCANCODE_F1, 0x3B},          {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},          {SDL_SCANCODE_F4, 0x3E},          {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},          {SDL_SCANCODE_F7, 0x41},          {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},          {SDL_SCANCODE_F10, 0x44},         {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},  {SDL_SCANCODE_KP_7, 0x47},        {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},        {SDL_SCANCODE_KP_MINUS, 0x4A},    {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},        {SDL_SCANCODE_KP_6, 0x4D},        {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},        {SDL_SCANCODE_KP_2, 0x50},        {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},        {SDL_SCANCODE_KP_PERIOD, 0x53},   {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {SDL_SCANCODE_F11, 0x57},         {SDL_SCANCODE_F12, 0x58},         {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},       {SDL_SCANCODE_KP_DIVIDE, 0xB5},   {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},        {SDL_SCANCODE_PAUSE, 0xC5},       {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},          {SDL_SCANCODE_PAGEUP, 0xC9},      {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},       {SDL_SCANCODE_END, 0xCF},         {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},    {SDL_SCANCODE_INSERT, 0xD2},      {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},        {SDL_SCANCODE_RGUI, 0xDC},        {SDL_SCANCODE_APPLICATION, 0xDD},
};

// Keys whose press gives a control character, as the system's translation does.
char16_t controlCharacterOf(uint8_t vk, bool control) {
  switch (vk) {
    case VK_RETURN:
      return u'\r';
    case VK_BACK:
      return u'\b';
    case VK_TAB:
      return u'\t';
    case VK_ESCAPE:
      return 0x1B;
    default:
      break;
  }
  if (control && vk >= 'A' && vk <= 'Z') return static_cast<char16_t>(vk - 'A' + 1);
  return 0;
}

void emit(std::vector<WindowMessage>& out, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  WindowMessage m;
  m.message = message;
  m.wParam = wParam;
  m.lParam = lParam;
  out.push_back(std::move(m));
}

void appendKeyDown(std::vector<WindowMessage>& out, WindowMessage key) {
  const std::u16string text = key.text;
  out.push_back(std::move(key));
  // The editor's procedure reads WM_CHAR; the game's reads the key-down's text.
  for (char16_t c : text) emit(out, WM_CHAR, c, out.back().lParam & 0x7FFFFFFF);
}

void releaseEverything(TranslatorState& s, std::vector<WindowMessage>& out) {
  for (int vk = 0; vk < 256; ++vk) {
    if (!s.keyDown[static_cast<size_t>(vk)]) continue;
    s.keyDown[static_cast<size_t>(vk)] = false;
    WindowMessage up;
    up.message = WM_KEYUP;
    up.wParam = static_cast<uintptr_t>(vk);
    const uint32_t scan = MapVirtualKeyA(static_cast<uint32_t>(vk), 0);
    up.lParam = static_cast<intptr_t>(0xC0000001u | ((scan & 0x7F) << 16));
    up.isKey = true;
    up.virtualKey = static_cast<uint8_t>(vk);
    up.scanCode = static_cast<uint8_t>(scan);
    out.push_back(std::move(up));
  }
  s.buttons = 0;
  s.capture = false;
}

void keyEvent(const SDL_KeyboardEvent& e, TranslatorState& s, std::vector<WindowMessage>& out) {
  const bool down = e.type == SDL_KEYDOWN;
  const bool numLock = (e.keysym.mod & KMOD_NUM) != 0;
  const uint8_t vk = virtualKeyOf(e.keysym.sym, e.keysym.scancode, numLock);
  const uint8_t scan = scanCodeOf(e.keysym.scancode);
  if (vk == 0 && scan == 0) return;
  const bool wasDown = s.keyDown[vk];
  if (!down && !wasDown) return;  // a release whose press went to another window
  s.keyDown[vk] = down;
  const bool alt = s.keyDown[VK_MENU];
  const bool control = s.keyDown[VK_CONTROL];
  uint32_t lParam = 1u | (static_cast<uint32_t>(scan & 0x7F) << 16);
  if (scan & 0x80) lParam |= 1u << 24;
  if (alt) lParam |= 1u << 29;
  if (down && wasDown) lParam |= 1u << 30;
  if (!down) lParam |= (1u << 30) | (1u << 31);
  WindowMessage m;
  const bool system = (alt && !control) || vk == VK_F1 + 9;
  m.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  m.wParam = vk;
  m.lParam = static_cast<intptr_t>(lParam);
  m.isKey = true;
  m.keyDown = down;
  m.virtualKey = vk;
  m.scanCode = scan;
  if (!down) {
    out.push_back(std::move(m));
    return;
  }
  if (const char16_t c = controlCharacterOf(vk, control); c && !alt) {
    m.text.assign(1, c);
    appendKeyDown(out, std::move(m));
    return;
  }
  s.pendingKey = std::move(m);
}

void mouseButton(const SDL_MouseButtonEvent& e, TranslatorState& s, std::vector<WindowMessage>& out) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  const bool dbl = down && e.clicks >= 2 && e.clicks % 2 == 0;
  s.mouseX = e.x;
  s.mouseY = e.y;
  uint32_t message = 0;
  uintptr_t bit = 0;
  uintptr_t high = 0;
  switch (e.button) {
    case SDL_BUTTON_LEFT:
      bit = MK_LBUTTON;
      message = down ? (dbl ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
      break;
    case SDL_BUTTON_RIGHT:
      bit = MK_RBUTTON;
      message = down ? (dbl ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
      break;
    case SDL_BUTTON_MIDDLE:
      bit = MK_MBUTTON;
      message = down ? (dbl ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN) : WM_MBUTTONUP;
      break;
    case SDL_BUTTON_X1:
      bit = MK_XBUTTON1;
      high = XBUTTON1;
      message = down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
      break;
    case SDL_BUTTON_X2:
      bit = MK_XBUTTON2;
      high = XBUTTON2;
      message = down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
      break;
    default:
      return;
  }
  s.buttons = down ? (s.buttons | bit) : (s.buttons & ~bit);
  s.capture = s.buttons != 0;
  emit(out, message, modifierBits(s) | (high << 16), packPoint(e.x, e.y));
}

void mouseWheel(const SDL_MouseWheelEvent& e, TranslatorState& s, std::vector<WindowMessage>& out) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  double travel = std::isfinite(e.preciseY) ? e.preciseY : static_cast<double>(e.y);
  if (e.direction == SDL_MOUSEWHEEL_FLIPPED) travel = -travel;
  // Fine-grained wheels report fractions of a notch: they add up to whole notches.
  s.wheelRemainder = std::clamp(s.wheelRemainder + travel * WHEEL_DELTA, -1e6, 1e6);
  const double notches = std::trunc(s.wheelRemainder / WHEEL_DELTA);
  if (notches == 0) return;
  const int32_t sent = static_cast<int32_t>(std::clamp(notches, -273.0, 273.0));
  s.wheelRemainder -= static_cast<double>(sent) * WHEEL_DELTA;
  const auto delta = static_cast<uint16_t>(static_cast<int16_t>(sent * WHEEL_DELTA));
  emit(out, WM_MOUSEWHEEL, (static_cast<uintptr_t>(delta) << 16) | modifierBits(s),
       packPoint(s.windowX + s.mouseX, s.windowY + s.mouseY));
}

void windowEvent(const SDL_WindowEvent& e, TranslatorState& s, std::vector<WindowMessage>& out) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      s.width = e.data1;
      s.height = e.data2;
      if (!s.minimized) emit(out, WM_SIZE, s.maximized ? SIZE_MAXIMIZED : SIZE_RESTORED, packPoint(e.data1, e.data2));
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      s.minimized = true;
      emit(out, WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case SDL_WINDOWEVENT_MAXIMIZED:
      s.minimized = false;
      s.maximized = true;
      emit(out, WM_SIZE, SIZE_MAXIMIZED, packPoint(s.width, s.height));
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (s.minimized || s.maximized) {
        s.minimized = s.maximized = false;
        emit(out, WM_SIZE, SIZE_RESTORED, packPoint(s.width, s.height));
      }
      break;
    case SDL_WINDOWEVENT_MOVED:
      s.windowX = e.data1;
      s.windowY = e.data2;
      emit(out, WM_MOVE, 0, packPoint(e.data1, e.data2));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (s.focused) break;
      s.focused = true;
      emit(out, WM_ACTIVATEAPP, 1, 0);
      emit(out, WM_ACTIVATE, WA_ACTIVE, 0);
      emit(out, WM_SETFOCUS, 0, 0);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!s.focused) break;
      s.focused = false;
      // Keys and buttons held now will be released elsewhere.
      releaseEverything(s, out);
      emit(out, WM_ACTIVATE, WA_INACTIVE, 0);
      emit(out, WM_ACTIVATEAPP, 0, 0);
      emit(out, WM_KILLFOCUS, 0, 0);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      emit(out, WM_CLOSE, 0, 0);
      break;
    default:
      break;
  }
}

}  // namespace messageTranslator

uint8_t scanCodeOf(SDL_Scancode scancode) {
  for (const messageTranslator::ScanEntry& e : messageTranslator::kScanTable)
    if (e.sdl == scancode) return e.scan;
  return 0;
}

uint8_t virtualKeyOf(SDL_Keycode key, SDL_Scancode scancode, bool numLock) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint8_t>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint8_t>(key);
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint8_t>(VK_F1 + (key - SDLK_F1));
  switch (scancode) {
    case SDL_SCANCODE_KP_0:
      return numLock ? VK_NUMPAD0 : VK_INSERT;
    case SDL_SCANCODE_KP_1:
      return numLock ? VK_NUMPAD0 + 1 : VK_END;
    case SDL_SCANCODE_KP_2:
      return numLock ? VK_NUMPAD0 + 2 : VK_DOWN;
    case SDL_SCANCODE_KP_3:
      return numLock ? VK_NUMPAD0 + 3 : VK_NEXT;
    case SDL_SCANCODE_KP_4:
      return numLock ? VK_NUMPAD0 + 4 : VK_LEFT;
    case SDL_SCANCODE_KP_5:
      return numLock ? VK_NUMPAD0 + 5 : VK_CLEAR;
    case SDL_SCANCODE_KP_6:
      return numLock ? VK_NUMPAD0 + 6 : VK_RIGHT;
    case SDL_SCANCODE_KP_7:
      return numLock ? VK_NUMPAD0 + 7 : VK_HOME;
    case SDL_SCANCODE_KP_8:
      return numLock ? VK_NUMPAD0 + 8 : VK_UP;
    case SDL_SCANCODE_KP_9:
      return numLock ? VK_NUMPAD0 + 9 : VK_PRIOR;
    case SDL_SCANCODE_KP_PERIOD:
      return numLock ? VK_DECIMAL : VK_DELETE;
    case SDL_SCANCODE_KP_ENTER:
      return VK_RETURN;
    case SDL_SCANCODE_KP_DIVIDE:
      return VK_DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY:
      return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS:
      return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS:
      return VK_ADD;
    default:
      break;
  }
  switch (key) {
    case SDLK_RETURN:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_MINUS:
      return VK_OEM_MINUS;
    case SDLK_EQUALS:
      return VK_OEM_PLUS;
    case SDLK_LEFTBRACKET:
      return VK_OEM_4;
    case SDLK_RIGHTBRACKET:
      return VK_OEM_6;
    case SDLK_BACKSLASH:
      return VK_OEM_5;
    case SDLK_SEMICOLON:
      return VK_OEM_1;
    case SDLK_QUOTE:
      return VK_OEM_7;
    case SDLK_BACKQUOTE:
      return VK_OEM_3;
    case SDLK_COMMA:
      return VK_OEM_COMMA;
    case SDLK_PERIOD:
      return VK_OEM_PERIOD;
    case SDLK_SLASH:
      return VK_OEM_2;
    case SDLK_CAPSLOCK:
      return VK_CAPITAL;
    case SDLK_PRINTSCREEN:
      return VK_SNAPSHOT;
    case SDLK_SCROLLLOCK:
      return VK_SCROLL;
    case SDLK_PAUSE:
      return VK_PAUSE;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_END:
      return VK_END;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_UP:
      return VK_UP;
    case SDLK_NUMLOCKCLEAR:
      return VK_NUMLOCK;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_LGUI:
      return VK_LWIN;
    case SDLK_RGUI:
      return VK_RWIN;
    case SDLK_APPLICATION:
      return VK_APPS;
    default:
      break;
  }
  // Keys of other layouts without a US code: the code of the key at that position.
  return static_cast<uint8_t>(MapVirtualKeyA(scanCodeOf(scancode), 1));
}

std::vector<WindowMessage> flushPending(TranslatorState& s) {
  std::vector<WindowMessage> out;
  if (s.pendingKey) {
    messageTranslator::appendKeyDown(out, std::move(*s.pendingKey));
    s.pendingKey.reset();
  }
  return out;
}

std::vector<WindowMessage> translateEvent(const SDL_Event& event, TranslatorState& s) {
  std::vector<WindowMessage> out;
  if (event.type == SDL_TEXTINPUT) {
    const std::u16string text =
        utf8ToUtf16(std::string_view(event.text.text, strnlen(event.text.text, sizeof event.text.text)));
    if (s.pendingKey) {
      WindowMessage key = std::move(*s.pendingKey);
      s.pendingKey.reset();
      key.text = text;
      messageTranslator::appendKeyDown(out, std::move(key));
    } else {
      // Text of the desktop's input method, not of one key press.
      for (char16_t c : text) messageTranslator::emit(out, WM_CHAR, c, 1);
    }
    return out;
  }
  out = flushPending(s);
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      messageTranslator::keyEvent(event.key, s, out);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      s.mouseX = event.motion.x;
      s.mouseY = event.motion.y;
      messageTranslator::emit(out, WM_MOUSEMOVE, messageTranslator::modifierBits(s),
                              messageTranslator::packPoint(s.mouseX, s.mouseY));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      messageTranslator::mouseButton(event.button, s, out);
      break;
    case SDL_MOUSEWHEEL:
      messageTranslator::mouseWheel(event.wheel, s, out);
      break;
    case SDL_WINDOWEVENT:
      messageTranslator::windowEvent(event.window, s, out);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace qplat
