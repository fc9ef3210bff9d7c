// EGL stays in this file (outside unity batches): its platform header would otherwise bring
// X11's macros along.
#define EGL_NO_X11
#include "platform/window/DisplayWindow.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/device/igWin32Window.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/os/BufferedKeyboard.h"
#include "platform/os/Clipboard.h"
#include "platform/os/CodePage.h"
#include "platform/os/Keyboard.h"

namespace qplat {
namespace displayWindow {

std::mutex g_windowsLock;
std::vector<DisplayWindow*> g_windows;

bool startVideo() {
  // On X11, SDL's GL contexts come from GLX by default; a GLX context cannot be made current on
  // a thread that has had the offscreen EGL context current. Through EGL both take turns.
  // (The environment variable still decides when set.)
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void installClipboard() {
  ClipboardBackend backend;
  backend.setText = [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; };
  backend.getText = []() -> std::optional<std::string> {
    if (!SDL_HasClipboardText()) return std::string();
    char* text = SDL_GetClipboardText();
    if (!text) return std::nullopt;
    std::string out(text);
    SDL_free(text);
    return out;
  };
  setClipboardBackend(std::move(backend));
}

}  // namespace displayWindow

class DisplayWindow::GLSurface : public Zez::igGLSurface {
 public:
  GLSurface(SDL_Window* window, SDL_GLContext context) : _window(window), _context(context) {}
  ~GLSurface() override {
    SDL_GL_MakeCurrent(_window, nullptr);
    SDL_GL_DeleteContext(_context);
  }
  bool makeCurrent() override {
    if (eglGetCurrentContext() == static_cast<EGLContext>(_context)) return true;
    // SDL skips the call when it believes its context is still current, which it is not once
    // the offscreen context had a turn: let go first.
    SDL_GL_MakeCurrent(_window, nullptr);
    return SDL_GL_MakeCurrent(_window, _context) == 0;
  }
  void swapBuffers() override { SDL_GL_SwapWindow(_window); }
  void getDrawableSize(int32_t& width, int32_t& height) const override {
    SDL_GL_GetDrawableSize(_window, &width, &height);
  }

 private:
  SDL_Window* _window;
  SDL_GLContext _context;
};

bool DisplayWindow::displayAvailable() {
  if (!displayWindow::startVideo()) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

const char* DisplayWindow::lastError() { return SDL_GetError(); }

DisplayWindow::DisplayWindow(Zez::igWin32Window* engineWindow) : _engine(engineWindow) {}

DisplayWindow::~DisplayWindow() { close(); }

bool DisplayWindow::open() {
  if (_window) return true;
  if (!_engine || !_engine->isOpen()) return false;
  if (!displayWindow::startVideo()) return false;
  _videoStarted = true;
  // The visual context makes the GL context on this window; it asks for these buffers.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  int32_t width = 0, height = 0;
  _engine->getSize(width, height);
  const char* title = _engine->getTitle() ? _engine->getTitle() : "";
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (_engine->getVideoMode()) flags |= SDL_WINDOW_FULLSCREEN;
  _window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
  if (!_window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _videoStarted = false;
    return false;
  }
  SDL_GetWindowPosition(_window, &_state.windowX, &_state.windowY);
  _state.width = width;
  _state.height = height;
  SDL_StartTextInput();
  displayWindow::installClipboard();
  std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
  displayWindow::g_windows.push_back(this);
  return true;
}

void DisplayWindow::close() {
  if (!_window) return;
  {
    std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
    displayWindow::g_windows.erase(std::remove(displayWindow::g_windows.begin(), displayWindow::g_windows.end(), this),
                                   displayWindow::g_windows.end());
  }
  if (_engine && GetForegroundWindow() == _engine->getNativeHandle()) setForegroundWindow(nullptr);
  setClipboardBackend({});
  if (_gl && Zez::igGLBackend::getWindowSurface() == _gl.get()) Zez::igGLBackend::setWindowSurface(nullptr);
  _gl.reset();
  SDL_DestroyWindow(_window);
  _window = nullptr;
  if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  _videoStarted = false;
}

Zez::igGLSurface* DisplayWindow::createGLSurface() {
  if (_gl || !_window) return _gl.get();
  Zez::igGLBackend::releaseOffscreenContext();
  SDL_GLContext context = SDL_GL_CreateContext(_window);
  if (!context) return nullptr;
  _gl = std::make_unique<GLSurface>(_window, context);
  return _gl.get();
}

Zez::igGLSurface* DisplayWindow::getGLSurface() const { return _gl.get(); }

uint32_t DisplayWindow::getWindowId() const { return _window ? SDL_GetWindowID(_window) : 0; }

intptr_t DisplayWindow::deliver(const WindowMessage& m) {
  using namespace Zez::Core;
  if (!_engine || !_engine->isOpen()) return 0;
  HWND handle = _engine->getNativeHandle();
  if (m.isKey) {
    setKeyDown(m.virtualKey, m.keyDown);
    if (m.virtualKey == VK_SHIFT || m.virtualKey == VK_CONTROL || m.virtualKey == VK_MENU) {
      // The sided codes follow the scan code: right Control and right Alt are extended.
      const bool right = (m.scanCode & kScanExtended) || m.scanCode == 0x36;
      const int base = m.virtualKey == VK_SHIFT ? VK_LSHIFT : m.virtualKey == VK_CONTROL ? VK_LCONTROL : VK_LMENU;
      setKeyDown(base + (right ? 1 : 0), m.keyDown);
    }
    if (BufferedKeyboard* keyboard = BufferedKeyboard::current())
      keyboard->keyEvent(m.scanCode, m.keyDown, GetTickCount());
  }
  if (m.message == WM_SETFOCUS) {
    setForegroundWindow(handle);
    if (BufferedKeyboard* keyboard = BufferedKeyboard::current()) keyboard->focusChanged(true);
  } else if (m.message == WM_KILLFOCUS) {
    setForegroundWindow(nullptr);
    if (BufferedKeyboard* keyboard = BufferedKeyboard::current()) keyboard->focusChanged(false);
  }
  const bool hasText = !m.text.empty();
  if (hasText) setPendingKeyText(m.virtualKey, static_cast<uint8_t>(m.scanCode & 0x7F), m.text);
  const intptr_t result = _engine->sendMessage(m.message, m.wParam, m.lParam);
  if (hasText) clearPendingKeyText();
  return result;
}

int32_t DisplayWindow::pump() {
  int32_t delivered = 0;
  if (_window) {
    const SDL_Keymod mods = SDL_GetModState();
    setKeyToggled(VK_NUMLOCK, (mods & KMOD_NUM) != 0);
    setKeyToggled(VK_CAPITAL, (mods & KMOD_CAPS) != 0);
    const uint32_t id = getWindowId();
    SDL_Event event;
    std::vector<WindowMessage> messages;
    while (SDL_PollEvent(&event)) {
      // Events of other windows and global ones (quit) are not this window's messages.
      uint32_t eventWindow = 0;
      switch (event.type) {
        case SDL_WINDOWEVENT:
          eventWindow = event.window.windowID;
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          eventWindow = event.key.windowID;
          break;
        case SDL_TEXTINPUT:
          eventWindow = event.text.windowID;
          break;
        case SDL_MOUSEMOTION:
          eventWindow = event.motion.windowID;
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          eventWindow = event.button.windowID;
          break;
        case SDL_MOUSEWHEEL:
          eventWindow = event.wheel.windowID;
          break;
        default:
          continue;
      }
      if (eventWindow != id && eventWindow != 0) continue;
      for (WindowMessage& m : translateEvent(event, _state)) messages.push_back(std::move(m));
    }
    for (WindowMessage& m : flushPending(_state)) messages.push_back(std::move(m));
    for (const WindowMessage& m : messages) {
      if (!_engine->isOpen()) break;
      deliver(m);
      ++delivered;
    }
  }
  if (_engine && _engine->isOpen()) delivered += _engine->pumpMessages();
  if (_engine && !_engine->isOpen()) close();
  return delivered;
}

void DisplayWindow::setTitle(const char* title) {
  if (_window) SDL_SetWindowTitle(_window, title ? title : "");
}

void DisplayWindow::setPosition(int32_t x, int32_t y) {
  if (_window) SDL_SetWindowPosition(_window, x, y);
}

bool DisplayWindow::setFullScreen(bool fullScreen, int32_t width, int32_t height, int32_t refreshRate) {
  if (!_window) return false;
  if (fullScreen) {
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    wanted.refresh_rate = refreshRate;
    SDL_DisplayMode closest{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(_window));
    if (!SDL_GetClosestDisplayMode(display, &wanted, &closest)) return false;
    if (closest.w != width || closest.h != height) return false;
    if (SDL_SetWindowDisplayMode(_window, &closest) != 0) return false;
    return SDL_SetWindowFullscreen(_window, SDL_WINDOW_FULLSCREEN) == 0;
  }
  if (SDL_SetWindowFullscreen(_window, 0) != 0) return false;
  if (width > 0 && height > 0) SDL_SetWindowSize(_window, width, height);
  return true;
}

DisplayWindow* DisplayWindow::forHandle(void* handle) {
  std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
  for (DisplayWindow* w : displayWindow::g_windows)
    if (w->_engine && w->_engine->getNativeHandle() == handle) return w;
  return nullptr;
}

DisplayWindow* DisplayWindow::main() {
  std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
  return displayWindow::g_windows.empty() ? nullptr : displayWindow::g_windows.front();
}

}  // namespace qplat
