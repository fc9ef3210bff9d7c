#pragma once
// The window services the game calls by their system names: the default window procedure,
// the cursor (show count, shape, position, capture, confinement), client and screen
// coordinates, display modes, monitors, the desktop gamma ramp and the version test. With a
// display window open they act on it; offscreen they keep their state in the process.
#include <cstdint>
#include <memory>

#include "platform/engine/device/igWindowMessages.h"
#include "platform/os/Win32Types.h"

namespace qplat {

using Zez::Core::HWND;

struct POINT {
  int32_t x = 0;
  int32_t y = 0;
};

// Closing closes the window (so a window procedure's veto, by not passing the close on, works);
// everything else has no default action. The wide form is the same.
intptr_t DefWindowProcA(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);
intptr_t DefWindowProcW(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Cursors. A cursor is shown while the show count is 0 or more; the count starts at 0.
struct Cursor;
using HCURSOR = Cursor*;
constexpr uint32_t IMAGE_CURSOR = 2;
constexpr uint32_t LR_LOADFROMFILE = 0x10;
int ShowCursor(bool show);
HCURSOR SetCursor(HCURSOR cursor);  // the previous cursor
HCURSOR GetCursor();
// A cursor image file (our PNG with its hot spot); null for another type or an unreadable
// file. The size arguments are accepted only.
HCURSOR LoadImageA(void* instance, const char* file, uint32_t type, int cx, int cy, uint32_t flags);
bool DestroyCursor(HCURSOR cursor);  // the current cursor stays current until replaced
int32_t getCursorWidth(HCURSOR cursor);
int32_t getCursorHotX(HCURSOR cursor);
int32_t getCursorHotY(HCURSOR cursor);
// An owning cursor handle for records that keep one.
struct CursorRelease {
  void operator()(Cursor* cursor) const { DestroyCursor(cursor); }
};
using CursorHandle = std::unique_ptr<Cursor, CursorRelease>;

// Position in screen coordinates; conversion with the window's client origin.
bool GetCursorPos(POINT* point);
bool SetCursorPos(int32_t x, int32_t y);
bool ClientToScreen(HWND window, POINT* point);
bool ScreenToClient(HWND window, POINT* point);
// The window under a screen point: the display window when the point lies on its client area.
HWND WindowFromPoint(POINT point);
HWND SetCapture(HWND window);  // the previous capture
bool ReleaseCapture();
HWND GetCapture();
// Confines the cursor to a screen rectangle; null frees it.
bool ClipCursor(const RECT* rect);
bool GetClipCursor(RECT* rect);  // false when the cursor is free

// Display modes.
struct DEVMODEA {
  uint32_t dmFields = 0;
  uint32_t dmBitsPerPel = 0;
  uint32_t dmPelsWidth = 0;
  uint32_t dmPelsHeight = 0;
  uint32_t dmDisplayFrequency = 0;
};
constexpr uint32_t DM_BITSPERPEL = 0x00040000;
constexpr uint32_t DM_PELSWIDTH = 0x00080000;
constexpr uint32_t DM_PELSHEIGHT = 0x00100000;
constexpr uint32_t DM_DISPLAYFREQUENCY = 0x00400000;
constexpr uint32_t ENUM_CURRENT_SETTINGS = 0xFFFFFFFF;
constexpr uint32_t CDS_FULLSCREEN = 0x00000004;
constexpr uint32_t CDS_RESET = 0x40000000;
constexpr int32_t DISP_CHANGE_SUCCESSFUL = 0;
constexpr int32_t DISP_CHANGE_FAILED = -1;
constexpr int32_t DISP_CHANGE_BADMODE = -2;
// Mode `index` of the display (ENUM_CURRENT_SETTINGS: the mode in use); false past the last.
// Offscreen there is one mode, 1280 x 1024, 32 bits, 60 Hz.
bool EnumDisplaySettingsA(const char* device, uint32_t index, DEVMODEA* mode);
// A listed mode becomes the display window's full-screen mode; null (or CDS_RESET with null)
// returns to the desktop's mode.
int32_t ChangeDisplaySettingsA(const DEVMODEA* mode, uint32_t flags);

struct MONITORINFO {
  uint32_t cbSize = sizeof(MONITORINFO);
  RECT rcMonitor{};
  RECT rcWork{};
  uint32_t dwFlags = 0;
};
using HMONITOR = void*;
HMONITOR MonitorFromWindow(HWND window, uint32_t flags);
bool GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info);

// The desktop's gamma ramp: the identity (gamma is applied in the window, not the desktop).
bool GetDeviceGammaRamp(void* deviceContext, uint16_t ramp[3][256]);
// The system-version test the game makes: always met.
bool VerifyVersionInfoA(void* versionInfo, uint32_t typeMask, uint64_t conditionMask);

bool IsWindowVisible(HWND window);
bool IsIconic(HWND window);

// Test support: offscreen state back to its start (count 0, no cursor, no capture, no clip).
void resetWindowServices();

}  // namespace qplat
