#include "platform/window/Window.h"

#include <atomic>
#include <csignal>
#include <cerrno>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <unistd.h>

#include "platform/os/Clock.h"

namespace qplat {

namespace window {
std::atomic<bool> g_windowCloseSignal{false};
std::atomic<bool> g_windowFullScreenAllowed{false};
WindowClass g_windowClass;
bool g_windowClassRegistered = false;
struct sigaction g_windowOldInt {};
struct sigaction g_windowOldTerm {};
bool g_windowSignalsInstalled = false;

// Written by the signal handler so that a sleeping frame loop wakes at once (the signal may be
// delivered to any thread, so the sleeping one is not always interrupted).
int g_windowWakeRead = -1;
int g_windowWakeWrite = -1;

extern "C" void windowOnCloseSignal(int) {
  g_windowCloseSignal.store(true);
  if (g_windowWakeWrite >= 0) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_windowWakeWrite, &byte, 1);
    errno = saved;
  }
}
}  // namespace window

Window::~Window() { close(); }

bool Window::open(const WindowPlacement& placement) {
  if (placement.width <= 0 || placement.height <= 0) return false;
  if (placement.fullScreen && !fullScreenAllowed()) return false;
  _placement = placement;
  _icon = window::g_windowClassRegistered ? window::g_windowClass.icon : std::nullopt;
  _open = true;
  _closePosted = false;
  return true;
}

void Window::pumpEvents() {
  if (!_open) return;
  if (_closePosted || window::g_windowCloseSignal.load()) close();
}

void Window::close() {
  _open = false;
  _closePosted = false;
}

void Window::setPosition(int32_t x, int32_t y) {
  _placement.x = x;
  _placement.y = y;
}

void Window::setVideoMode(bool fullScreen, int32_t width, int32_t height) {
  _placement.fullScreen = fullScreen && fullScreenAllowed();
  if (width > 0) _placement.width = width;
  if (height > 0) _placement.height = height;
}

void Window::setFullScreenAllowed(bool allowed) { window::g_windowFullScreenAllowed.store(allowed); }
bool Window::fullScreenAllowed() { return window::g_windowFullScreenAllowed.load(); }

void registerWindowClass(const WindowClass& windowClass) {
  window::g_windowClass = windowClass;
  window::g_windowClassRegistered = true;
}

void unregisterWindowClass(const char* name) {
  if (window::g_windowClassRegistered && name && window::g_windowClass.name == name) {
    window::g_windowClass = WindowClass();
    window::g_windowClassRegistered = false;
  }
}

const WindowClass* registeredWindowClass() {
  return window::g_windowClassRegistered ? &window::g_windowClass : nullptr;
}

void installCloseSignals() {
  if (window::g_windowSignalsInstalled) return;
  if (window::g_windowWakeRead < 0) {
    int fds[2];
    if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
      window::g_windowWakeRead = fds[0];
      window::g_windowWakeWrite = fds[1];
    }
  }
  struct sigaction action {};
  action.sa_handler = window::windowOnCloseSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &window::g_windowOldInt);
  sigaction(SIGTERM, &action, &window::g_windowOldTerm);
  window::g_windowSignalsInstalled = true;
}

void uninstallCloseSignals() {
  if (!window::g_windowSignalsInstalled) return;
  sigaction(SIGINT, &window::g_windowOldInt, nullptr);
  sigaction(SIGTERM, &window::g_windowOldTerm, nullptr);
  window::g_windowSignalsInstalled = false;
}

bool closeSignalPending() { return window::g_windowCloseSignal.load(); }

void sleepUnlessCloseSignal(uint32_t ms) {
  if (ms == 0 || window::g_windowCloseSignal.load()) {
    if (ms == 0) sched_yield();
    return;
  }
  if (window::g_windowWakeRead < 0) {
    sleepMilliseconds(ms);
    return;
  }
  const int64_t deadline = monotonicNanoseconds() + static_cast<int64_t>(ms) * 1'000'000;
  for (;;) {
    const int64_t left = deadline - monotonicNanoseconds();
    if (left <= 0 || window::g_windowCloseSignal.load()) break;
    pollfd wake{window::g_windowWakeRead, POLLIN, 0};
    const int ready = ::poll(&wake, 1, static_cast<int>((left + 999'999) / 1'000'000));
    if (ready > 0) {
      char drain[64];
      while (::read(window::g_windowWakeRead, drain, sizeof drain) > 0) {
      }
    }
  }
}
void resetCloseSignal() { window::g_windowCloseSignal.store(false); }
void raiseCloseSignal() { window::windowOnCloseSignal(SIGTERM); }

}  // namespace qplat
