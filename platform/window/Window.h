#pragma once
// The program's main window. Display output is not drawn yet: a window is created, titled,
// sized and placed as asked, and stays open and invisible until it is asked to close, either
// through postClose (the window-close message) or by SIGINT or SIGTERM once the signal
// watch is installed.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/ModuleResources.h"

namespace qplat {

struct WindowPlacement {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool fullScreen = false;
};

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window; false when it cannot be opened (a size that is not positive, or a
  // full-screen mode while full screen is refused by setFullScreenAllowed).
  bool open(const WindowPlacement& placement);
  bool isOpen() const { return _open; }
  bool isVisible() const { return false; }

  // Handles pending close requests: a posted close or a caught signal closes the window.
  void pumpEvents();
  // Puts a close request on the window's queue; the next pumpEvents closes it.
  void postClose() { _closePosted = true; }
  void close();

  void setTitle(const std::u16string& title) { _title = title; }
  const std::u16string& getTitle() const { return _title; }
  void setPosition(int32_t x, int32_t y);
  void setVideoMode(bool fullScreen, int32_t width, int32_t height);
  const WindowPlacement& getPlacement() const { return _placement; }
  // The icon of the window class the window was opened with; kept for when the window is shown.
  const std::optional<ResourceImage>& getIcon() const { return _icon; }
  // An opaque handle, stable for the window's life.
  void* getNativeHandle() { return this; }

  // Test and platform switch: whether full-screen modes can be entered (no display: false).
  static void setFullScreenAllowed(bool allowed);
  static bool fullScreenAllowed();

 private:
  WindowPlacement _placement;
  std::u16string _title;
  std::optional<ResourceImage> _icon;
  bool _open = false;
  bool _closePosted = false;
};

// The class windows are opened with: its name, class styles and icon.
struct WindowClass {
  std::string name;
  uint32_t styles = 0;
  std::optional<ResourceImage> icon;
};
// Records the class the program registers (one per program); registering again replaces it.
void registerWindowClass(const WindowClass& windowClass);
// Forgets the registered class when it has this name.
void unregisterWindowClass(const char* name);
// The registered class, or nullptr.
const WindowClass* registeredWindowClass();

// From now on SIGINT and SIGTERM ask every window to close (the program ends its frame loop
// and shuts down in order). uninstall restores the previous actions.
void installCloseSignals();
void uninstallCloseSignals();
// Sleeps up to `ms` milliseconds and wakes as soon as a close signal arrives (returns at once
// when one is pending); 0 only yields the processor.
void sleepUnlessCloseSignal(uint32_t ms);
// True once a close signal arrived since the last reset; resetCloseSignal clears it.
bool closeSignalPending();
void resetCloseSignal();
// The same path as a caught signal, for callers and tests.
void raiseCloseSignal();

}  // namespace qplat
