#include "platform/engine/device/igWin32Window.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"

namespace Zez {
inline namespace Core {

namespace igWin32WindowRegistry {
std::mutex lock;
std::vector<igWin32Window*>& open() {
  static std::vector<igWin32Window*> windows;
  return windows;
}
}  // namespace igWin32WindowRegistry

IG_IMPLEMENT_CLASS(igWin32Window, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE)
void igWin32Window::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(title).def("");
  IG_F(width).def(640);
  IG_F(height).def(480);
  IG_F(x).def(0);
  IG_F(y).def(0);
  IG_F(fullScreen).def(false);
  IG_F(bitsPerPixel).def(32);
  IG_F(refreshRate).def(0);
}

igWin32Window::~igWin32Window() { close(); }

bool igWin32Window::open() {
  if (_open) return true;
  if (_width <= 0 || _height <= 0) return false;
  if (!_context) {
    igObject* made = igDx9VisualContext::getClassMetaSafe()->createInstance();
    _context = igVisualContext::dynamicCast(made);
    if (!_context) {
      if (made) made->release();
      return false;
    }
  }
  _context->setViewport(0, 0, _width, _height);
  if (auto* dx = igDxVisualContext::dynamicCast(_context)) {
    dx->getPresentParameters().backBufferWidth = _width;
    dx->getPresentParameters().backBufferHeight = _height;
    dx->getPresentParameters().windowed = !_fullScreen;
  }
  // The device comes last: it sizes the window's picture from the presentation parameters.
  if (igVisualContext::getBackendFactory()) _context->attachDefaultBackend();
  _open = true;
  std::lock_guard<std::mutex> guard(igWin32WindowRegistry::lock);
  igWin32WindowRegistry::open().push_back(this);
  return true;
}

void igWin32Window::close() {
  if (_open) {
    std::lock_guard<std::mutex> guard(igWin32WindowRegistry::lock);
    std::erase(igWin32WindowRegistry::open(), this);
  }
  _open = false;
  _queue.clear();
  if (_context) {
    _context->release();
    _context = nullptr;
  }
}

bool igWin32Window::isVisible() { return false; }

void igWin32Window::getSize(int32_t& width, int32_t& height) const {
  width = _width;
  height = _height;
}

void igWin32Window::setPosition(int32_t x, int32_t y) {
  _x = x;
  _y = y;
}

bool igWin32Window::setVideoMode(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel) {
  return setVideoMode2(fullScreen, width, height, bitsPerPixel, _refreshRate, 1.0f);
}

bool igWin32Window::setVideoMode2(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel,
                                  int32_t refreshRate, float) {
  if (width <= 0 || height <= 0) return false;
  auto* dx = igDxVisualContext::dynamicCast(_context);
  if (fullScreen && (dx ? dx->getDeviceProfile() : igDeviceProfile::current()).windowedOnly) return false;
  _fullScreen = fullScreen;
  _width = width;
  _height = height;
  _bitsPerPixel = bitsPerPixel;
  _refreshRate = refreshRate;
  if (dx) {
    dx->getPresentParameters().backBufferWidth = width;
    dx->getPresentParameters().backBufferHeight = height;
    dx->getPresentParameters().windowed = !fullScreen;
  }
  return true;
}

intptr_t igWin32Window::sendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  bool keep = true;
  intptr_t result = 0;
  // The callback may release the last other reference (a close that ends the program).
  igSmartPointer<igWin32Window> self(this);
  if (_callback) result = _callback(getNativeHandle(), message, wParam, lParam, &keep);
  if (keep) result = defaultWindowProc(message, wParam, lParam);
  return result;
}

intptr_t igWin32Window::defaultWindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_CLOSE:
      close();
      return 0;
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) {
        _width = static_cast<int32_t>(lParam & 0xFFFF);
        _height = static_cast<int32_t>((lParam >> 16) & 0xFFFF);
      }
      return 0;
    default:
      return 0;
  }
}

void igWin32Window::postMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  _queue.push_back({message, wParam, lParam});
}

int32_t igWin32Window::pumpMessages() {
  int32_t handled = 0;
  igSmartPointer<igWin32Window> self(this);
  while (!_queue.empty()) {
    const Message m = _queue.front();
    _queue.pop_front();
    sendMessage(m.message, m.wParam, m.lParam);
    ++handled;
  }
  return handled;
}

igWin32Window* igWin32Window::fromHandle(HWND handle) {
  std::lock_guard<std::mutex> guard(igWin32WindowRegistry::lock);
  auto& windows = igWin32WindowRegistry::open();
  auto it = std::find(windows.begin(), windows.end(), static_cast<igWin32Window*>(handle));
  return it == windows.end() ? nullptr : *it;
}

void igWin32Window::userRelease() {
  close();
  igObject::userRelease();
}

bool PostMessageA(HWND window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  igWin32Window* target = igWin32Window::fromHandle(window);
  if (!target) return false;
  target->postMessage(message, wParam, lParam);
  return true;
}

}  // namespace Core
}  // namespace Zez
