#pragma once
// Keyboard services the game asks of the system: virtual-key and scan-code numbers, the key
// state table, the character of the key press being handled, keyboard layouts, the foreground
// window and the tick clock. The window layer feeds the state from the display's events; tests
// set it directly.
#include <cstdint>
#include <functional>
#include <string>

namespace qplat {

// Virtual-key codes (US layout), the numbers key bindings store.
enum VirtualKey : uint8_t {
  VK_LBUTTON = 0x01,
  VK_RBUTTON = 0x02,
  VK_CANCEL = 0x03,
  VK_MBUTTON = 0x04,
  VK_XBUTTON1 = 0x05,
  VK_XBUTTON2 = 0x06,
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_CLEAR = 0x0C,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_PAUSE = 0x13,
  VK_CAPITAL = 0x14,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_SNAPSHOT = 0x2C,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  // '0'..'9' are 0x30..0x39 and 'A'..'Z' 0x41..0x5A.
  VK_LWIN = 0x5B,
  VK_RWIN = 0x5C,
  VK_APPS = 0x5D,
  VK_NUMPAD0 = 0x60,
  VK_MULTIPLY = 0x6A,
  VK_ADD = 0x6B,
  VK_SUBTRACT = 0x6D,
  VK_DECIMAL = 0x6E,
  VK_DIVIDE = 0x6F,
  VK_F1 = 0x70,
  VK_F24 = 0x87,
  VK_NUMLOCK = 0x90,
  VK_SCROLL = 0x91,
  VK_LSHIFT = 0xA0,
  VK_RSHIFT = 0xA1,
  VK_LCONTROL = 0xA2,
  VK_RCONTROL = 0xA3,
  VK_LMENU = 0xA4,
  VK_RMENU = 0xA5,
  VK_OEM_1 = 0xBA,
  VK_OEM_PLUS = 0xBB,
  VK_OEM_COMMA = 0xBC,
  VK_OEM_MINUS = 0xBD,
  VK_OEM_PERIOD = 0xBE,
  VK_OEM_2 = 0xBF,
  VK_OEM_3 = 0xC0,
  VK_OEM_4 = 0xDB,
  VK_OEM_5 = 0xDC,
  VK_OEM_6 = 0xDD,
  VK_OEM_7 = 0xDE,
};

// Keyboard scan codes: set 1, with 0x80 added for the extended keys (right Control 157, right
// Alt 184, the navigation block 199..211), as the buffered keyboard reports them.
constexpr uint8_t kScanExtended = 0x80;

// The key state table: 256 bytes indexed by virtual key, bit 7 down, bit 0 toggled.
void GetKeyboardState(uint8_t state[256]);
// Bit 15 (the value is negative) while down, bit 0 the toggle state.
int16_t GetKeyState(int virtualKey);
// Bit 15 while down at the time of the call.
int16_t GetAsyncKeyState(int virtualKey);
// Fed by the window layer (and tests): a key goes down or up; the toggle keys (Caps Lock,
// NumLock, Scroll Lock) flip on each press.
void setKeyDown(int virtualKey, bool down);
void setKeyToggled(int virtualKey, bool on);
// Every key up and every toggle off (a test's start, or the loss of the window).
void resetKeyboardState();

// Scan code to virtual key (mapType 1) and back (mapType 0), over the US table; 0 when
// unknown. Other map types answer 0.
uint32_t MapVirtualKeyA(uint32_t code, uint32_t mapType);

// The text that the key press now being handled produced (the display's text input of the
// same press); ToUnicodeEx answers from it.
void setPendingKeyText(uint8_t virtualKey, uint8_t scanCode, const std::u16string& text);
void clearPendingKeyText();
// The characters of the key press (virtualKey, scanCode), at most `capacity` of them; the
// count written, 0 when the press made no text. State, flags and layout are accepted only.
int ToUnicodeEx(uint32_t virtualKey, uint32_t scanCode, const uint8_t* keyState, char16_t* buffer, int capacity,
                uint32_t flags, void* layout);

// Keyboard layouts: the count set from the device profile (one by default).
using HKL = void*;
void setKeyboardLayoutCount(int count);
HKL GetKeyboardLayout(uint32_t threadId);
// Fills up to `capacity` handles (all when `list` is null or capacity 0); the layout count.
int GetKeyboardLayoutList(int capacity, HKL* list);

// The foreground window: the window layer sets its handle while it holds the focus.
using HWND_ = void*;
void setForegroundWindow(HWND_ window);
HWND_ GetForegroundWindow();

// The tick clock the input stamps use: monotonic milliseconds unless a test installs a source.
uint32_t GetTickCount();
void setTickSource(std::function<uint32_t()> source);  // empty: back to the monotonic clock

}  // namespace qplat
