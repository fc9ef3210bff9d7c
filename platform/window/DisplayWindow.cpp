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
  GLSurface(SDL_Window* window, SDL_GLContext context) : m_window(window), m_context(context) {}
  ~GLSurface() override {
    SDL_GL_MakeCurrent(m_window, nullptr);
    SDL_GL_DeleteContext(m_context);
  }
  bool makeCurrent() override {
    if (eglGetCurrentContext() == static_cast<EGLContext>(m_context)) return true;
    // SDL skips the call when it believes its context is still current, which it is not once
    // the offscreen context had a turn: let go first.
    SDL_GL_MakeCurrent(m_window, nullptr);
    return SDL_GL_MakeCurrent(m_window, m_context) == 0;
  }
  void swapBuffers() override { SDL_GL_SwapWindow(m_window); }
  void getDrawableSize(int32_t& width, int32_t& height) const override {
    SDL_GL_GetDrawableSize(m_window, &width, &height);
  }

 private:
  SDL_Window* m_window;
  SDL_GLContext m_context;
};

bool DisplayWindow::displayAvailable() {
  if (!displayWindow::startVideo()) return false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return true;
}

const char* DisplayWindow::lastError() { return SDL_GetError(); }

DisplayWindow::DisplayWindow(Zez::igWin32Window* engineWindow) : m_engine(engineWindow) {}

DisplayWindow::~DisplayWindow() { close(); }

bool DisplayWindow::open() {
  if (m_window) return true;
  if (!m_engine || !m_engine->isOpen()) return false;
  if (!displayWindow::startVideo()) return false;
  m_videoStarted = true;
  // The visual context makes the GL context on this window; it asks for these buffers.
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 4);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 5);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  int32_t width = 0, height = 0;
  m_engine->getSize(width, height);
  const char* title = m_engine->getTitle() ? m_engine->getTitle() : "";
  uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
  if (m_engine->getVideoMode()) flags |= SDL_WINDOW_FULLSCREEN;
  m_window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, flags);
  if (!m_window) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoStarted = false;
    return false;
  }
  SDL_GetWindowPosition(m_window, &m_state.windowX, &m_state.windowY);
  m_state.width = width;
  m_state.height = height;
  SDL_StartTextInput();
  displayWindow::installClipboard();
  std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
  displayWindow::g_windows.push_back(this);
  return true;
}

void DisplayWindow::close() {
  if (!m_window) return;
  {
    std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
    displayWindow::g_windows.erase(std::remove(displayWindow::g_windows.begin(), displayWindow::g_windows.end(), this),
                                   displayWindow::g_windows.end());
  }
  if (m_engine && GetForegroundWindow() == m_engine->getNativeHandle()) setForegroundWindow(nullptr);
  setClipboardBackend({});
  if (m_gl && Zez::igGLBackend::getWindowSurface() == m_gl.get()) Zez::igGLBackend::setWindowSurface(nullptr);
  m_gl.reset();
  SDL_DestroyWindow(m_window);
  m_window = nullptr;
  if (m_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  m_videoStarted = false;
}

Zez::igGLSurface* DisplayWindow::createGLSurface() {
  if (m_gl || !m_window) return m_gl.get();
  Zez::igGLBackend::releaseOffscreenContext();
  SDL_GLContext context = SDL_GL_CreateContext(m_window);
  if (!context) return nullptr;
  m_gl = std::make_unique<GLSurface>(m_window, context);
  return m_gl.get();
}

Zez::igGLSurface* DisplayWindow::getGLSurface() const { return m_gl.get(); }

uint32_t DisplayWindow::getWindowId() const { return m_window ? SDL_GetWindowID(m_window) : 0; }

intptr_t DisplayWindow::deliver(const WindowMessage& m) {
  using namespace Zez::Core;
  if (!m_engine || !m_engine->isOpen()) return 0;
  HWND handle = m_engine->getNativeHandle();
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
  const intptr_t result = m_engine->sendMessage(m.message, m.wParam, m.lParam);
  if (hasText) clearPendingKeyText();
  return result;
}

int32_t DisplayWindow::pump() {
  int32_t delivered = 0;
  if (m_window) {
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
      for (WindowMessage& m : translateEvent(event, m_state)) messages.push_back(std::move(m));
    }
    for (WindowMessage& m : flushPending(m_state)) messages.push_back(std::move(m));
    for (const WindowMessage& m : messages) {
      if (!m_engine->isOpen()) break;
      deliver(m);
      ++delivered;
    }
  }
  if (m_engine && m_engine->isOpen()) delivered += m_engine->pumpMessages();
  if (m_engine && !m_engine->isOpen()) close();
  return delivered;
}

void DisplayWindow::setTitle(const char* title) {
  if (m_window) SDL_SetWindowTitle(m_window, title ? title : "");
}

void DisplayWindow::setPosition(int32_t x, int32_t y) {
  if (m_window) SDL_SetWindowPosition(m_window, x, y);
}

bool DisplayWindow::setFullScreen(bool fullScreen, int32_t width, int32_t height, int32_t refreshRate) {
  if (!m_window) return false;
  if (fullScreen) {
    SDL_DisplayMode wanted{};
    wanted.w = width;
    wanted.h = height;
    wanted.refresh_rate = refreshRate;
    SDL_DisplayMode closest{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(m_window));
    if (!SDL_GetClosestDisplayMode(display, &wanted, &closest)) return false;
    if (closest.w != width || closest.h != height) return false;
    if (SDL_SetWindowDisplayMode(m_window, &closest) != 0) return false;
    return SDL_SetWindowFullscreen(m_window, SDL_WINDOW_FULLSCREEN) == 0;
  }
  if (SDL_SetWindowFullscreen(m_window, 0) != 0) return false;
  if (width > 0 && height > 0) SDL_SetWindowSize(m_window, width, height);
  return true;
}

DisplayWindow* DisplayWindow::forHandle(void* handle) {
  std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
  for (DisplayWindow* w : displayWindow::g_windows)
    if (w->m_engine && w->m_engine->getNativeHandle() == handle) return w;
  return nullptr;
}

DisplayWindow* DisplayWindow::main() {
  std::lock_guard<std::mutex> guard(displayWindow::g_windowsLock);
  return displayWindow::g_windows.empty() ? nullptr : displayWindow::g_windows.front();
}

}  // namespace qplat
