#pragma once
// Window message numbers and the posting call, with the values window procedures compare.
// Only these numbers of the Windows interface exist here; nothing else of it is reproduced.
#include <cstdint>

namespace Zez {
inline namespace Core {

enum igWindowMessage : uint32_t {
  WM_NULL = 0x0000,
  WM_MOVE = 0x0003,
  WM_SIZE = 0x0005,
  WM_ACTIVATE = 0x0006,
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_ACTIVATEAPP = 0x001C,
  WM_SETCURSOR = 0x0020,
  WM_KEYDOWN = 0x0100,
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,
  WM_SYSKEYDOWN = 0x0104,
  WM_SYSKEYUP = 0x0105,
  WM_MENUCHAR = 0x0120,
  WM_MOUSEMOVE = 0x0200,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_RBUTTONDBLCLK = 0x0206,
  WM_MBUTTONDOWN = 0x0207,
  WM_MBUTTONUP = 0x0208,
  WM_MBUTTONDBLCLK = 0x0209,
  WM_MOUSEWHEEL = 0x020A,
  WM_XBUTTONDOWN = 0x020B,
  WM_XBUTTONUP = 0x020C,
  WM_USER = 0x0400,
};

// WM_SIZE size types.
constexpr uintptr_t SIZE_RESTORED = 0;
constexpr uintptr_t SIZE_MINIMIZED = 1;
constexpr uintptr_t SIZE_MAXIMIZED = 2;
// WM_ACTIVATE states.
constexpr uintptr_t WA_INACTIVE = 0;
constexpr uintptr_t WA_ACTIVE = 1;
// Mouse-message wParam: buttons and modifiers held; WM_XBUTTON* name their button in the high word.
constexpr uintptr_t MK_LBUTTON = 0x0001;
constexpr uintptr_t MK_RBUTTON = 0x0002;
constexpr uintptr_t MK_SHIFT = 0x0004;
constexpr uintptr_t MK_CONTROL = 0x0008;
constexpr uintptr_t MK_MBUTTON = 0x0010;
constexpr uintptr_t MK_XBUTTON1 = 0x0020;
constexpr uintptr_t MK_XBUTTON2 = 0x0040;
constexpr uintptr_t XBUTTON1 = 1;
constexpr uintptr_t XBUTTON2 = 2;
// One wheel notch.
constexpr int32_t WHEEL_DELTA = 120;

// A window's native handle.
using HWND = void*;

// Queues a message for the engine window whose handle is given; it is handled when that
// window next pumps its messages. False for a handle that is no open engine window.
bool PostMessageA(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);

}  // namespace Core
}  // namespace Zez
