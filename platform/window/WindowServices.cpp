#include "platform/window/WindowServices.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/engine/device/igWin32Window.h"
#include "platform/os/Path.h"
#include "platform/window/CursorImage.h"
#include "platform/window/DisplayWindow.h"

namespace qplat {

struct Cursor {
  CursorImage image;
  SDL_Cursor* sdl = nullptr;
  SDL_Surface* surface = nullptr;
};

using namespace Zez::Core;

namespace windowServices {

struct ServicesState {
  std::recursive_mutex lock;
  int showCount = 0;
  HCURSOR current = nullptr;
  POINT offscreenCursor{};
  HWND capture = nullptr;
  std::optional<RECT> clip;
  DEVMODEA offscreenMode{DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY, 32, 1280, 1024, 60};
  bool offscreenFullScreen = false;
};

ServicesState& services() {
  static ServicesState s;
  return s;
}

SDL_Window* displayOf(HWND window) {
  DisplayWindow* w = window ? DisplayWindow::forHandle(window) : DisplayWindow::main();
  return w ? w->getSdlWindow() : nullptr;
}

// The client origin of a window on the screen: the display window's position, else the
// engine window's recorded position.
bool clientOrigin(HWND window, POINT& origin) {
  if (SDL_Window* sdl = displayOf(window)) {
    SDL_GetWindowPosition(sdl, &origin.x, &origin.y);
    return true;
  }
  igWin32Window* engine = igWin32Window::fromHandle(window);
  if (!engine) return false;
  origin = {engine->_x, engine->_y};
  return true;
}

void applyCursor(ServicesState& s) {
  Cursor* c = s.current;
  if (!c || !DisplayWindow::main()) return;
  if (!c->sdl) {
    c->surface = SDL_CreateRGBSurfaceWithFormatFrom(c->image.rgba.data(), c->image.width, c->image.height, 32,
                                                    c->image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (c->surface) c->sdl = SDL_CreateColorCursor(c->surface, c->image.hotX, c->image.hotY);
  }
  if (c->sdl) SDL_SetCursor(c->sdl);
}

void applyClip(ServicesState& s) {
  DisplayWindow* w = DisplayWindow::main();
  if (!w) return;
  if (!s.clip) {
    SDL_SetWindowMouseRect(w->getSdlWindow(), nullptr);
    return;
  }
  POINT origin{};
  SDL_GetWindowPosition(w->getSdlWindow(), &origin.x, &origin.y);
  const SDL_Rect r{s.clip->left - origin.x, s.clip->top - origin.y, s.clip->right - s.clip->left,
                   s.clip->bottom - s.clip->top};
  SDL_SetWindowMouseRect(w->getSdlWindow(), &r);
}

}  // namespace windowServices

intptr_t DefWindowProcA(HWND window, uint32_t message, uintptr_t, intptr_t) {
  if (message == WM_CLOSE) {
    if (igWin32Window* engine = igWin32Window::fromHandle(window)) engine->close();
  }
  return 0;
}

intptr_t DefWindowProcW(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

int ShowCursor(bool show) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  s.showCount += show ? 1 : -1;
  if (DisplayWindow::main()) SDL_ShowCursor(s.showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
  return s.showCount;
}

HCURSOR SetCursor(HCURSOR cursor) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  HCURSOR previous = s.current;
  s.current = cursor;
  windowServices::applyCursor(s);
  return previous;
}

HCURSOR GetCursor() {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  return s.current;
}

HCURSOR LoadImageA(void*, const char* file, uint32_t type, int, int, uint32_t) {
  if (type != IMAGE_CURSOR || !file) return nullptr;
  FILE* f = openFile(file, "rb");
  if (!f) return nullptr;
  std::vector<uint8_t> bytes;
  uint8_t buffer[4096];
  size_t n = 0;
  // Cursor files are small; a file far larger than any cursor is not read to its end.
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0 && bytes.size() < (size_t{4} << 20))
    bytes.insert(bytes.end(), buffer, buffer + n);
  fclose(f);
  std::optional<CursorImage> image = readCursorImage(bytes.data(), bytes.size());
  if (!image) return nullptr;
  auto* cursor = new Cursor;
  cursor->image = std::move(*image);
  return cursor;
}

bool DestroyCursor(HCURSOR cursor) {
  if (!cursor) return false;
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (s.current == cursor) {
    s.current = nullptr;
    if (DisplayWindow::main()) SDL_SetCursor(SDL_GetDefaultCursor());
  }
  if (cursor->sdl) SDL_FreeCursor(cursor->sdl);
  if (cursor->surface) SDL_FreeSurface(cursor->surface);
  delete cursor;
  return true;
}

int32_t getCursorWidth(HCURSOR cursor) { return cursor ? cursor->image.width : 0; }
int32_t getCursorHotX(HCURSOR cursor) { return cursor ? cursor->image.hotX : 0; }
int32_t getCursorHotY(HCURSOR cursor) { return cursor ? cursor->image.hotY : 0; }

bool GetCursorPos(POINT* point) {
  if (!point) return false;
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (DisplayWindow::main()) {
    SDL_GetGlobalMouseState(&point->x, &point->y);
    return true;
  }
  *point = s.offscreenCursor;
  return true;
}

bool SetCursorPos(int32_t x, int32_t y) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (s.clip) {
    x = std::clamp(x, s.clip->left, std::max(s.clip->left, s.clip->right - 1));
    y = std::clamp(y, s.clip->top, std::max(s.clip->top, s.clip->bottom - 1));
  }
  if (DisplayWindow::main()) return SDL_WarpMouseGlobal(x, y) == 0;
  s.offscreenCursor = {x, y};
  return true;
}

bool ClientToScreen(HWND window, POINT* point) {
  POINT origin{};
  if (!point || !windowServices::clientOrigin(window, origin)) return false;
  point->x += origin.x;
  point->y += origin.y;
  return true;
}

bool ScreenToClient(HWND window, POINT* point) {
  POINT origin{};
  if (!point || !windowServices::clientOrigin(window, origin)) return false;
  point->x -= origin.x;
  point->y -= origin.y;
  return true;
}

HWND WindowFromPoint(POINT point) {
  DisplayWindow* w = DisplayWindow::main();
  igWin32Window* engine = w ? w->getEngineWindow() : nullptr;
  if (!engine || !engine->isOpen()) return nullptr;
  POINT local = point;
  if (!ScreenToClient(engine->getNativeHandle(), &local)) return nullptr;
  int32_t width = 0, height = 0;
  SDL_GetWindowSize(w->getSdlWindow(), &width, &height);
  if (local.x < 0 || local.y < 0 || local.x >= width || local.y >= height) return nullptr;
  return engine->getNativeHandle();
}

HWND SetCapture(HWND window) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  HWND previous = s.capture;
  s.capture = window;
  if (DisplayWindow::main()) SDL_CaptureMouse(window ? SDL_TRUE : SDL_FALSE);
  return previous;
}

bool ReleaseCapture() {
  SetCapture(nullptr);
  return true;
}

HWND GetCapture() {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  return s.capture;
}

bool ClipCursor(const RECT* rect) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (rect && (rect->right < rect->left || rect->bottom < rect->top)) return false;
  s.clip = rect ? std::optional<RECT>(*rect) : std::nullopt;
  windowServices::applyClip(s);
  if (s.clip && !DisplayWindow::main()) SetCursorPos(s.offscreenCursor.x, s.offscreenCursor.y);
  return true;
}

bool GetClipCursor(RECT* rect) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  if (!s.clip || !rect) return false;
  *rect = *s.clip;
  return true;
}

bool EnumDisplaySettingsA(const char*, uint32_t index, DEVMODEA* mode) {
  if (!mode) return false;
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  DisplayWindow* w = DisplayWindow::main();
  if (!w) {
    if (index != 0 && index != ENUM_CURRENT_SETTINGS) return false;
    *mode = s.offscreenMode;
    return true;
  }
  const int display = std::max(0, SDL_GetWindowDisplayIndex(w->getSdlWindow()));
  SDL_DisplayMode m{};
  if (index == ENUM_CURRENT_SETTINGS) {
    if (SDL_GetCurrentDisplayMode(display, &m) != 0) return false;
  } else if (static_cast<int>(index) >= SDL_GetNumDisplayModes(display) ||
             SDL_GetDisplayMode(display, static_cast<int>(index), &m) != 0) {
    return false;
  }
  mode->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  mode->dmBitsPerPel = SDL_BITSPERPIXEL(m.format) == 24 ? 32 : SDL_BITSPERPIXEL(m.format);
  mode->dmPelsWidth = static_cast<uint32_t>(m.w);
  mode->dmPelsHeight = static_cast<uint32_t>(m.h);
  mode->dmDisplayFrequency = static_cast<uint32_t>(m.refresh_rate);
  return true;
}

int32_t ChangeDisplaySettingsA(const DEVMODEA* mode, uint32_t) {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  DisplayWindow* w = DisplayWindow::main();
  if (!mode) {
    if (w) w->setFullScreen(false, 0, 0, 0);
    s.offscreenFullScreen = false;
    return DISP_CHANGE_SUCCESSFUL;
  }
  // The mode must be one of the display's.
  for (uint32_t i = 0;; ++i) {
    DEVMODEA listed;
    if (!EnumDisplaySettingsA(nullptr, i, &listed)) return DISP_CHANGE_BADMODE;
    if (listed.dmPelsWidth != mode->dmPelsWidth || listed.dmPelsHeight != mode->dmPelsHeight) continue;
    if ((mode->dmFields & DM_DISPLAYFREQUENCY) && mode->dmDisplayFrequency &&
        listed.dmDisplayFrequency != mode->dmDisplayFrequency)
      continue;
    if (!w) {
      s.offscreenFullScreen = true;
      return DISP_CHANGE_SUCCESSFUL;
    }
    return w->setFullScreen(true, static_cast<int32_t>(listed.dmPelsWidth), static_cast<int32_t>(listed.dmPelsHeight),
                            static_cast<int32_t>(listed.dmDisplayFrequency))
               ? DISP_CHANGE_SUCCESSFUL
               : DISP_CHANGE_FAILED;
  }
}

HMONITOR MonitorFromWindow(HWND window, uint32_t) {
  DisplayWindow* w = window ? DisplayWindow::forHandle(window) : DisplayWindow::main();
  // Display numbers from 1, so that the first display's handle is not null.
  const int display = w ? std::max(0, SDL_GetWindowDisplayIndex(w->getSdlWindow())) : 0;
  return reinterpret_cast<HMONITOR>(static_cast<uintptr_t>(display + 1));
}

bool GetMonitorInfoA(HMONITOR monitor, MONITORINFO* info) {
  if (!monitor || !info) return false;
  const int display = static_cast<int>(reinterpret_cast<uintptr_t>(monitor)) - 1;
  if (!DisplayWindow::main()) {
    if (display != 0) return false;
    const DEVMODEA& m = windowServices::services().offscreenMode;
    info->rcMonitor = {0, 0, static_cast<int32_t>(m.dmPelsWidth), static_cast<int32_t>(m.dmPelsHeight)};
    info->rcWork = info->rcMonitor;
    info->dwFlags = 1;
    return true;
  }
  SDL_Rect bounds{}, usable{};
  if (SDL_GetDisplayBounds(display, &bounds) != 0) return false;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = bounds;
  info->rcMonitor = {bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h};
  info->rcWork = {usable.x, usable.y, usable.x + usable.w, usable.y + usable.h};
  info->dwFlags = display == 0 ? 1 : 0;
  return true;
}

bool GetDeviceGammaRamp(void*, uint16_t ramp[3][256]) {
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < 256; ++i) ramp[c][i] = static_cast<uint16_t>(i * 257);
  return true;
}

bool VerifyVersionInfoA(void*, uint32_t, uint64_t) { return true; }

bool IsWindowVisible(HWND window) {
  if (SDL_Window* sdl = windowServices::displayOf(window)) return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_SHOWN) != 0;
  igWin32Window* engine = igWin32Window::fromHandle(window);
  return engine && engine->isVisible();
}

bool IsIconic(HWND window) {
  if (SDL_Window* sdl = windowServices::displayOf(window)) return (SDL_GetWindowFlags(sdl) & SDL_WINDOW_MINIMIZED) != 0;
  return false;
}

void resetWindowServices() {
  windowServices::ServicesState& s = windowServices::services();
  std::lock_guard<std::recursive_mutex> guard(s.lock);
  s.showCount = 0;
  s.current = nullptr;
  s.offscreenCursor = {};
  s.capture = nullptr;
  s.clip.reset();
  s.offscreenFullScreen = false;
}

}  // namespace qplat
