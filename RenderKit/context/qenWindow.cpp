#include "RenderKit/context/qenWindow.h"

#include <cstdlib>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "RenderKit/context/qenVisualContext.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/os/CodePage.h"
#include "platform/window/DisplayWindow.h"
#include "platform/window/Window.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

namespace window {
qenWindow* g_current = nullptr;
bool g_showOnDisplay = false;
}  // namespace window

IG_IMPLEMENT_CLASS(qenWindow, RenderKit, IG_CONCRETE | IG_NOT_PERSISTABLE | IG_USER_REGISTER(&qenWindow::userRegister))
IG_NO_FIELDS(qenWindow)

void qenWindow::userRegister() {
  igWin32Window::getClassMetaSafe()->setAbstractProxy(&qenWindow::getClassMetaSafe);
  // The window's context is the game's.
  qenVisualContext::arkRegister();
}

qenWindow* qenWindow::getInstance() { return window::g_current; }

void qenWindow::userInstantiate(bool flag) {
  igWin32Window::userInstantiate(flag);
  window::g_current = this;
}

void qenWindow::userRelease() {
  if (window::g_current == this) window::g_current = nullptr;
  igWin32Window::userRelease();
  _display.reset();
}

qenWindow::~qenWindow() = default;

void qenWindow::setShowOnDisplay(bool show) { window::g_showOnDisplay = show; }

bool qenWindow::getShowOnDisplay() { return window::g_showOnDisplay; }

bool qenWindow::isVisible() {
  // Offscreen the system's answer would come back here.
  if (!qplat::DisplayWindow::forHandle(getNativeHandle())) return igWin32Window::isVisible();
  if (!qplat::IsWindowVisible(getNativeHandle())) return false;
  return !qplat::IsIconic(getNativeHandle());
}

bool qenWindow::cursorInWindow() {
  qenWindow* window = getInstance();
  if (!window || !window->isVisible()) return false;
  qplat::POINT point;
  if (!qplat::GetCursorPos(&point)) return false;
  return qplat::WindowFromPoint(point) == window->getNativeHandle();
}

bool qenWindow::setVideoMode(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel) {
  return igWin32Window::setVideoMode(fullScreen, width, height, bitsPerPixel);
}

bool qenWindow::setVideoMode2(bool fullScreen, int32_t width, int32_t height, int32_t bitsPerPixel, int32_t refreshRate,
                              float gamma) {
  qenSendMessage(
      igSmartPointer<qenMessage>(igSmartPointer<qenMsgVCDeviceReset>(qenMsgVCDeviceReset::_instantiateRef()).get()));
  const bool wasFullScreen = getVideoMode();
  qenVisualContext* context = getQenVisualContext();
  if (width == -1 || height == -1) getSize(width, height);
  if (!context || !context->setDeviceParametersAndResetDevice(width, height)) return false;
  if (!igWin32Window::setVideoMode2(fullScreen, width, height, bitsPerPixel, refreshRate, gamma)) return false;
  if (_display && _display->isOpen() && !_display->setFullScreen(fullScreen, width, height, refreshRate)) return false;
  // A window is never kept on top here, so only the desktop's resolution needs restoring.
  if (!fullScreen && wasFullScreen) restoreDesktopResolution(getNativeHandle());
  igSmartPointer<qenMsgWMResize> resize = qenMsgWMResize::_instantiateRef();
  resize->setWidth(width);
  resize->setHeight(height);
  qenSendMessage(igSmartPointer<qenMessage>(resize.get()));
  return true;
}

void qenWindow::restoreDesktopResolution(HWND window) {
  constexpr uint32_t kDefaultToPrimary = 1;
  qplat::HMONITOR monitor = qplat::MonitorFromWindow(window, kDefaultToPrimary);
  qplat::MONITORINFO info;
  qplat::DEVMODEA settings;
  if (!monitor || !qplat::GetMonitorInfoA(monitor, &info) ||
      !qplat::EnumDisplaySettingsA(nullptr, qplat::ENUM_CURRENT_SETTINGS, &settings)) {
    describeLastError("Fullscreen/Windowed");
    return;
  }
  const int32_t wantedWidth = std::abs(info.rcMonitor.right - info.rcMonitor.left);
  const int32_t wantedHeight = std::abs(info.rcMonitor.bottom - info.rcMonitor.top);
  const auto currentWidth = static_cast<int32_t>(settings.dmPelsWidth);
  const auto currentHeight = static_cast<int32_t>(settings.dmPelsHeight);
  if (wantedWidth != currentWidth || wantedHeight != currentHeight) {
    NETBASE_LOG(LogSevWarning, Log::Generic,
                "Fullscreen/Windowed: trying to change display resolution to %dx%d (from %dx%d)", wantedWidth,
                wantedHeight, currentWidth, currentHeight);
    settings.dmPelsWidth = static_cast<uint32_t>(wantedWidth);
    settings.dmPelsHeight = static_cast<uint32_t>(wantedHeight);
  }
  if (qplat::ChangeDisplaySettingsA(&settings, qplat::CDS_RESET) != qplat::DISP_CHANGE_SUCCESSFUL)
    NETBASE_LOG(LogSevError, Log::Generic, "Fullscreen/Windowed: can't reset display resolution to %dx%d", wantedWidth,
                wantedHeight);
}

bool qenWindow::open(int32_t x, int32_t y, int32_t width, int32_t height, bool fullScreen) {
  if (width <= 0 || height <= 0) return false;
  const bool shown = window::g_showOnDisplay && qplat::DisplayWindow::displayAvailable();
  if (fullScreen && !shown && !qplat::Window::fullScreenAllowed()) return false;
  _x = x;
  _y = y;
  _width = width;
  _height = height;
  _fullScreen = fullScreen;
  // A shown window's device is made once the display window's GL context exists.
  const igVisualBackendFactory factory = igVisualContext::getBackendFactory();
  if (shown) igVisualContext::setBackendFactory(nullptr);
  const bool opened = igWin32Window::open();
  if (shown) igVisualContext::setBackendFactory(factory);
  if (!opened) return false;
  if (shown && !openDisplay(factory != nullptr)) {
    close();
    return false;
  }
  window::g_current = this;
  return true;
}

bool qenWindow::openDisplay(bool withDevice) {
  _display = std::make_unique<qplat::DisplayWindow>(this);
  if (!_display->open()) {
    NETBASE_LOG(LogSevError, Log::Startup, "Could not show the window on the display (%s).",
                qplat::DisplayWindow::lastError());
    return false;
  }
  _display->setPosition(_x, _y);
  if (!withDevice) return true;
  igGLSurface* surface = _display->createGLSurface();
  if (!surface) {
    // The window stays a null device: it shows nothing, but the program runs.
    NETBASE_LOG(LogSevWarning, Log::Startup, "No OpenGL context on the window (%s).",
                qplat::DisplayWindow::lastError());
    return true;
  }
  igGLBackend::setWindowSurface(surface);
  if (igVisualContext* context = getVisualContext()) context->attachDefaultBackend();
  return true;
}

void qenWindow::close() {
  // The device draws with the display window's GL context, which closes with it.
  if (igVisualContext* context = getVisualContext()) context->setBackend(nullptr);
  igWin32Window::close();
  // Not destroyed here: the display window may be the one delivering the close message.
  if (_display) _display->close();
}

bool qenWindow::isOpen() {
  if (!igWin32Window::isOpen()) return false;
  if (qplat::closeSignalPending()) PostMessageA(getNativeHandle(), WM_CLOSE, 0, 0);
  if (_display && _display->isOpen())
    _display->pump();
  else
    pumpMessages();
  return igWin32Window::isOpen();
}

void qenWindow::setPosition(int32_t x, int32_t y, bool /*flag*/) {
  igWin32Window::setPosition(x, y);
  if (_display) _display->setPosition(x, y);
}

qplat::DisplayWindow* qenWindow::getDisplayWindow() const {
  return _display && _display->isOpen() ? _display.get() : nullptr;
}

qenVisualContext* qenWindow::getQenVisualContext() const { return qenVisualContext::dynamicCast(getVisualContext()); }

void qenWindow::setTitle(const std::u16string& title) {
  const std::string text = qplat::utf16ToUtf8(title);
  setTitle(igStringRef(text.c_str()));
  if (_display) _display->setTitle(text.c_str());
}

std::u16string qenWindow::getTitle() const {
  const char* title = igWin32Window::getTitle();
  return qplat::utf8ToUtf16(title ? title : "");
}

void qenWindow::postClose() {
  if (igWin32Window::isOpen()) PostMessageA(getNativeHandle(), WM_CLOSE, 0, 0);
}

}  // namespace Zez::Qen
