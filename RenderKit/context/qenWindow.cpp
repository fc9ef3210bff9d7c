#include "RenderKit/context/qenWindow.h"

#include <cstdlib>

#include "BaseKit/frame/qenMessages.h"
#include "BaseKit/frame/qenMessenger.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "RenderKit/context/qenVisualContext.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/CodePage.h"
#include "platform/window/DisplayWindow.h"
#include "platform/window/WindowServices.h"

namespace Zez::Qen {

namespace qenWindowState {
qenWindow* g_current = nullptr;
}  // namespace qenWindowState

IG_IMPLEMENT_CLASS(qenWindow, RenderKit, IG_CONCRETE | IG_NOT_PERSISTABLE | IG_USER_REGISTER(&qenWindow::userRegister))
IG_NO_FIELDS(qenWindow)

void qenWindow::userRegister() {
  igWin32Window::getClassMetaSafe()->setAbstractProxy(&qenWindow::getClassMetaSafe);
  // The window's context is the game's.
  qenVisualContext::arkRegister();
}

qenWindow* qenWindow::getInstance() { return qenWindowState::g_current; }

void qenWindow::userInstantiate(bool flag) {
  igWin32Window::userInstantiate(flag);
  qenWindowState::g_current = this;
}

void qenWindow::userRelease() {
  if (qenWindowState::g_current == this) qenWindowState::g_current = nullptr;
  if (m_window) m_window->close();
  m_window.reset();
  igWin32Window::userRelease();
}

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
  if (m_window) m_window->setVideoMode(fullScreen, width, height);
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
  auto window = std::make_unique<qplat::Window>();
  if (!window->open({x, y, width, height, fullScreen})) return false;
  const qplat::WindowPlacement& placement = window->getPlacement();
  _x = placement.x;
  _y = placement.y;
  _width = placement.width;
  _height = placement.height;
  _fullScreen = placement.fullScreen;
  if (!igWin32Window::open()) return false;
  m_window = std::move(window);
  qenWindowState::g_current = this;
  return true;
}

bool qenWindow::isOpen() {
  if (!m_window) return false;
  m_window->pumpEvents();
  pumpMessages();
  if (!m_window->isOpen() && igWin32Window::isOpen()) close();
  return m_window->isOpen() && igWin32Window::isOpen();
}

void qenWindow::setPosition(int32_t x, int32_t y, bool /*flag*/) {
  igWin32Window::setPosition(x, y);
  if (m_window) m_window->setPosition(x, y);
}

qenVisualContext* qenWindow::getQenVisualContext() const { return qenVisualContext::dynamicCast(getVisualContext()); }

void qenWindow::setTitle(const std::u16string& title) {
  setTitle(igStringRef(qplat::utf16ToUtf8(title).c_str()));
  if (m_window) m_window->setTitle(title);
}

std::u16string qenWindow::getTitle() const { return m_window ? m_window->getTitle() : u""; }

void qenWindow::postClose() {
  if (m_window) m_window->postClose();
}

}  // namespace Zez::Qen
