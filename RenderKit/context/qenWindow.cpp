#include "RenderKit/context/qenWindow.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenWindow, RenderKit, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenWindow)

qenWindow* qenWindow::s_instance = nullptr;

qenWindow::~qenWindow() {
  if (s_instance == this) s_instance = nullptr;
}

bool qenWindow::open(int32_t x, int32_t y, int32_t width, int32_t height, bool fullScreen) {
  auto window = std::make_unique<qplat::Window>();
  if (!window->open({x, y, width, height, fullScreen})) return false;
  m_window = std::move(window);
  s_instance = this;
  return true;
}

bool qenWindow::isOpen() {
  if (!m_window) return false;
  m_window->pumpEvents();
  return m_window->isOpen();
}

bool qenWindow::isVisible() const { return m_window && m_window->isVisible(); }

bool qenWindow::getFullScreenState() const { return m_window && m_window->getPlacement().fullScreen; }

void qenWindow::setVideoMode2(bool fullScreen, int32_t width, int32_t height, int32_t /*depth*/, int32_t /*refresh*/,
                              float /*gamma*/) {
  if (m_window) m_window->setVideoMode(fullScreen, width, height);
}

void qenWindow::setPosition(int32_t x, int32_t y, bool /*flag*/) {
  if (m_window) m_window->setPosition(x, y);
}

void* qenWindow::getNativeWindowHandle() { return m_window ? m_window->getNativeHandle() : nullptr; }

void qenWindow::setTitle(const std::u16string& title) {
  if (m_window) m_window->setTitle(title);
}

std::u16string qenWindow::getTitle() const { return m_window ? m_window->getTitle() : u""; }

void qenWindow::postClose() {
  if (m_window) m_window->postClose();
}

}  // namespace Zez::Qen
