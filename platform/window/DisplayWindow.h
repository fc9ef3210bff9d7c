#pragma once
// The display window under the engine's window: an SDL window of the engine window's size and
// title, made for OpenGL. On request it makes the window's GL 4.5 core context (through EGL, so
// that it can take turns on the thread with the offscreen EGL context of the GL device) and
// hands it to the device as a surface. pump() translates the display's events into window messages,
// updates the key state and the buffered keyboard, and sends each message to the engine window
// (its callback first, then its own handling); then it delivers the engine window's posted
// messages. When the engine window closes, the display window goes with it.
#include <cstdint>
#include <memory>

#include "platform/window/MessageTranslator.h"

struct SDL_Window;

namespace Zez {
inline namespace Core {
class igWin32Window;
class igGLSurface;
}  // namespace Core
}  // namespace Zez

namespace qplat {

class DisplayWindow {
 public:
  // Whether a display can be used (the video subsystem starts); without one, engine windows
  // stay offscreen.
  static bool displayAvailable();
  // Why the display's last step failed (SDL's text).
  static const char* lastError();

  explicit DisplayWindow(Zez::igWin32Window* engineWindow);
  ~DisplayWindow();
  DisplayWindow(const DisplayWindow&) = delete;
  DisplayWindow& operator=(const DisplayWindow&) = delete;

  bool open();
  // Also ends the window's GL context: the devices made on it are to be gone first.
  void close();
  bool isOpen() const { return _window != nullptr; }
  // Delivers the display's pending events and the posted messages; how many messages.
  int32_t pump();
  // Delivers one translated message as pump does (tests and replays).
  intptr_t deliver(const WindowMessage& message);

  // The window's GL context as a device surface, made at the first call; null when the window
  // is not open or the context cannot be made (SDL's reason is logged by the caller).
  Zez::igGLSurface* createGLSurface();
  Zez::igGLSurface* getGLSurface() const;

  SDL_Window* getSdlWindow() const { return _window; }
  uint32_t getWindowId() const;
  Zez::igWin32Window* getEngineWindow() const { return _engine; }
  const TranslatorState& getTranslatorState() const { return _state; }
  void setTitle(const char* title);
  void setPosition(int32_t x, int32_t y);
  // Full screen at the given size, or back to a window.
  bool setFullScreen(bool fullScreen, int32_t width, int32_t height, int32_t refreshRate);

  // The open display window of an engine window's handle, or null.
  static DisplayWindow* forHandle(void* handle);
  // The open display window, if any (the program has one).
  static DisplayWindow* main();

 private:
  Zez::igWin32Window* _engine;
  class GLSurface;
  SDL_Window* _window = nullptr;
  std::unique_ptr<GLSurface> _gl;
  TranslatorState _state;
  bool _videoStarted = false;
};

}  // namespace qplat
