#pragma once
// The main window of the client: the engine's window with video-mode changes that reset the
// device and announce the new size. Registering the class makes the engine create it wherever
// it would create its own window; the window instantiated last is the current one.
//
// When the program asks for it and a display exists, the window is shown there (a display
// window under it) and its device draws with the display window's GL context; otherwise it
// stays offscreen. A close request is the window-close message; a close signal (SIGINT,
// SIGTERM) asks the window to close the same way.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/device/igWin32Window.h"

namespace qplat {
class DisplayWindow;
}

namespace Zez::Qen {

class qenVisualContext;

class qenWindow : public igWin32Window {
  IG_DECLARE_CLASS(qenWindow, igWin32Window)

 public:
  static qenWindow* getInstance();
  static void userRegister();
  // True while the cursor is over the visible window itself (not over another window).
  static bool cursorInWindow();
  // Puts the monitor of the window back to its own resolution.
  static void restoreDesktopResolution(HWND window);
  // Whether windows opened from now on are shown on the display when there is one (the
  // program's choice; off by default, so that tests stay offscreen).
  static void setShowOnDisplay(bool show);
  static bool getShowOnDisplay();

  void userInstantiate(bool flag) override;
  void userRelease() override;

  bool isVisible() override;
  bool setVideoMode(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel) override;
  // Announces the device reset first; a width or height of -1 keeps the current size. The new
  // size is announced only after the device and the window took it.
  bool setVideoMode2(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel, int32_t refreshRate,
                     float gamma) override;

  ~qenWindow() override;

  // Opens the engine window with its visual context, and the display window when it is to be
  // shown; false when either cannot be opened. Without a display, a full-screen mode opens only
  // where qplat::Window::fullScreenAllowed says so.
  using igWin32Window::open;
  bool open(int32_t x, int32_t y, int32_t width, int32_t height, bool fullScreen);
  // The device goes first, then the window and its display window.
  void close() override;
  // Handles a pending close signal, the display's events and the posted messages first, so a
  // closed window answers false.
  bool isOpen();
  bool getFullScreenState() const { return _fullScreen; }
  using igWin32Window::setPosition;
  void setPosition(int32_t x, int32_t y, bool flag);
  void* getNativeWindowHandle() { return getNativeHandle(); }
  qenVisualContext* getQenVisualContext() const;
  using igWin32Window::setTitle;
  // The window-text message of the native window.
  void setTitle(const std::u16string& title);
  std::u16string getTitle() const;
  // The window-close message: the window closes when it next handles its events.
  void postClose();
  // The display window the window is shown in, or null offscreen.
  qplat::DisplayWindow* getDisplayWindow() const;

 private:
  bool openDisplay(bool withDevice);
  std::unique_ptr<qplat::DisplayWindow> _display;
};

}  // namespace Zez::Qen
