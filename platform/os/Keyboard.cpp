#include "platform/os/Keyboard.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "platform/os/Clock.h"

namespace qplat {
namespace keyboard {

struct KeyboardState {
  std::mutex lock;
  std::array<uint8_t, 256> keys{};
  uint8_t pendingVk = 0;
  uint8_t pendingScan = 0;
  std::u16string pendingText;
  bool pending = false;
  int layoutCount = 1;
  HWND_ foreground = nullptr;
  std::function<uint32_t()> ticks;
};

KeyboardState& keyboardState() {
  static KeyboardState s;
  return s;
}

bool isToggleKey(int vk) { return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL; }

// Set-1 scan code (0x80 marks the extended keys) to virtual key, US layout. The keypad gives
// its navigation keys, as it does with NumLock off.
constexpr std::array<uint8_t, 256> makeScanTable() {
  std::array<uint8_t, 256> t{};
  t[0x01] = VK_ESCAPE;
  const char digits[] = "1234567890";
  for (int i = 0; i < 10; ++i) t[0x02 + i] = static_cast<uint8_t>(digits[i]);
  t[0x0C] = VK_OEM_MINUS;
  t[0x0D] = VK_OEM_PLUS;
  t[0x0E] = VK_BACK;
  t[0x0F] = VK_TAB;
  const char row1[] = "QWERTYUIOP";
  for (int i = 0; i < 10; ++i) t[0x10 + i] = static_cast<uint8_t>(row1[i]);
  t[0x1A] = VK_OEM_4;
  t[0x1B] = VK_OEM_6;
  t[0x1C] = VK_RETURN;
  t[0x1D] = VK_CONTROL;
  const char row2[] = "ASDFGHJKL";
  for (int i = 0; i < 9; ++i) t[0x1E + i] = static_cast<uint8_t>(row2[i]);
  t[0x27] = VK_OEM_1;
  t[0x28] = VK_OEM_7;
  t[0x29] = VK_OEM_3;
  t[0x2A] = VK_SHIFT;
  t[0x2B] = VK_OEM_5;
  const char row3[] = "ZXCVBNM";
  for (int i = 0; i < 7; ++i) t[0x2C + i] = static_cast<uint8_t>(row3[i]);
  t[0x33] = VK_OEM_COMMA;
  t[0x34] = VK_OEM_PERIOD;
  t[0x35] = VK_OEM_2;
  t[0x36] = VK_SHIFT;
  t[0x37] = VK_MULTIPLY;
  t[0x38] = VK_MENU;
  t[0x39] = VK_SPACE;
  t[0x3A] = VK_CAPITAL;
  for (int i = 0; i < 10; ++i) t[0x3B + i] = static_cast<uint8_t>(VK_F1 + i);
  t[0x45] = VK_NUMLOCK;
  t[0x46] = VK_SCROLL;
  t[0x47] = VK_HOME;
  t[0x48] = VK_UP;
  t[0x49] = VK_PRIOR;
  t[0x4A] = VK_SUBTRACT;
  t[0x4B] = VK_LEFT;
  t[0x4C] = VK_CLEAR;
  t[0x4D] = VK_RIGHT;
  t[0x4E] = VK_ADD;
  t[0x4F] = VK_END;
  t[0x50] = VK_DOWN;
  t[0x51] = VK_NEXT;
  t[0x52] = VK_INSERT;
  t[0x53] = VK_DELETE;
  t[0x57] = VK_F1 + 10;
  t[0x58] = VK_F1 + 11;
  t[0x9C] = VK_RETURN;
  t[0x9D] = VK_CONTROL;
  t[0xB5] = VK_DIVIDE;
  t[0xB7] = VK_SNAPSHOT;
  t[0xB8] = VK_MENU;
  t[0xC5] = VK_PAUSE;
  t[0xC7] = VK_HOME;
  t[0xC8] = VK_UP;
  t[0xC9] = VK_PRIOR;
  t[0xCB] = VK_LEFT;
  t[0xCD] = VK_RIGHT;
  t[0xCF] = VK_END;
  t[0xD0] = VK_DOWN;
  t[0xD1] = VK_NEXT;
  t[0xD2] = VK_INSERT;
  t[0xD3] = VK_DELETE;
  t[0xDB] = VK_LWIN;
  t[0xDC] = VK_RWIN;
  t[0xDD] = VK_APPS;
  return t;
}
constexpr std::array<uint8_t, 256> kScanToVk = makeScanTable();

}  // namespace keyboard

void GetKeyboardState(uint8_t out[256]) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  std::copy(s.keys.begin(), s.keys.end(), out);
}

int16_t GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  const uint8_t k = s.keys[static_cast<size_t>(vk)];
  return static_cast<int16_t>(((k & 0x80) ? 0x8000 : 0) | (k & 1));
}

int16_t GetAsyncKeyState(int vk) { return static_cast<int16_t>(GetKeyState(vk) & 0x8000); }

void setKeyDown(int vk, bool down) {
  if (vk < 0 || vk > 255) return;
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  uint8_t& k = s.keys[static_cast<size_t>(vk)];
  if (down && !(k & 0x80) && keyboard::isToggleKey(vk)) k ^= 1;
  k = static_cast<uint8_t>(down ? (k | 0x80) : (k & ~0x80));
}

void setKeyToggled(int vk, bool on) {
  if (vk < 0 || vk > 255) return;
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  uint8_t& k = s.keys[static_cast<size_t>(vk)];
  k = static_cast<uint8_t>(on ? (k | 1) : (k & ~1));
}

void resetKeyboardState() {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.keys.fill(0);
}

uint32_t MapVirtualKeyA(uint32_t code, uint32_t mapType) {
  if (mapType == 1) return code < 256 ? keyboard::kScanToVk[code] : 0;
  if (mapType == 0) {
    // The first (non-extended) scan code that gives the key.
    for (uint32_t scan = 1; scan < 256; ++scan)
      if (keyboard::kScanToVk[scan] == code && code != 0) return scan;
  }
  return 0;
}

void setPendingKeyText(uint8_t vk, uint8_t scan, const std::u16string& text) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.pendingVk = vk;
  s.pendingScan = scan;
  s.pendingText = text;
  s.pending = true;
}

void clearPendingKeyText() {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.pending = false;
  s.pendingText.clear();
}

int ToUnicodeEx(uint32_t vk, uint32_t scan, const uint8_t*, char16_t* buffer, int capacity, uint32_t, void*) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (!s.pending || vk != s.pendingVk || (scan & 0xFF) != s.pendingScan || !buffer || capacity <= 0) return 0;
  const int n = std::min(capacity, static_cast<int>(s.pendingText.size()));
  std::copy_n(s.pendingText.begin(), n, buffer);
  return n;
}

void setKeyboardLayoutCount(int count) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.layoutCount = std::max(1, count);
}

HKL GetKeyboardLayout(uint32_t) { return reinterpret_cast<HKL>(uintptr_t{0x04090409}); }

int GetKeyboardLayoutList(int capacity, HKL* list) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  if (list && capacity > 0)
    for (int i = 0; i < std::min(capacity, s.layoutCount); ++i)
      list[i] = reinterpret_cast<HKL>(uintptr_t{0x04090409} + static_cast<uintptr_t>(i) * 0x10000);
  return s.layoutCount;
}

void setForegroundWindow(HWND_ window) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.foreground = window;
}

HWND_ GetForegroundWindow() {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  return s.foreground;
}

uint32_t GetTickCount() {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::function<uint32_t()> source;
  {
    std::lock_guard<std::mutex> guard(s.lock);
    source = s.ticks;
  }
  return source ? source() : getTickCount();
}

void setTickSource(std::function<uint32_t()> source) {
  keyboard::KeyboardState& s = keyboard::keyboardState();
  std::lock_guard<std::mutex> guard(s.lock);
  s.ticks = std::move(source);
}

}  // namespace qplat
