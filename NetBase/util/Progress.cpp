#include "NetBase/util/Progress.h"

#include <cstdarg>
#include <cstdio>

CProgressWindow* CProgressWindow::g_pWindow = nullptr;

namespace cProgress {

constexpr float kFinished = 1.01f;  // a sum of exactly 1.0 does not finish a progress
CProgress* s_innermost = nullptr;

}  // namespace cProgress

CProgress::CProgress() : m_parent(cProgress::s_innermost) {
  if (!cProgress::s_innermost && CProgressWindow::g_pWindow) CProgressWindow::g_pWindow->open();
  cProgress::s_innermost = this;
  if (m_parent) {
    m_parent->getExpected(&m_base, &m_span);
  } else {
    m_base = 0.0f;
    m_span = 1.0f;
  }
  m_stepBase = m_base;
  m_stepSpan = m_span;
  setValue(0.0f);
}

CProgress::~CProgress() {
  cProgress::s_innermost = m_parent;
  CProgressWindow* window = CProgressWindow::g_pWindow;
  if (!window) return;
  if (!m_parent)
    window->close();
  else if (window->isBusy() && m_done >= cProgress::kFinished)
    window->setFinished(false);
}

void CProgress::getExpected(float* base, float* span) const {
  *base = m_stepBase;
  *span = m_stepSpan;
}

void CProgress::setValue(float fraction) {
  CProgressWindow* window = CProgressWindow::g_pWindow;
  if (!window) return;
  if (window->isBusy()) {
    window->whileBusy();
    return;
  }
  if (fraction >= cProgress::kFinished) {
    m_done = cProgress::kFinished;
    window->setFinished(true);
  } else if (fraction <= 0.0f) {
    window->setPosition(m_base);
  } else if (fraction < 1.0f) {
    window->setPosition(m_base + m_span * fraction);
  } else {
    window->setPosition(m_base + m_span);
  }
}

void CProgress::begin(float weight) {
  CProgressWindow* window = CProgressWindow::g_pWindow;
  if (!window) return;
  if (window->isBusy()) {
    window->whileBusy();
    return;
  }
  const float oldDone = m_done;
  m_done += weight;
  if (m_done >= cProgress::kFinished) {
    setValue(cProgress::kFinished);
    return;
  }
  m_stepBase = m_base + m_span * oldDone;
  m_stepSpan = m_span * (m_done - oldDone);
  setValue(oldDone);
}

void CProgress::setStatus(const char* format, ...) {
  CProgressWindow* window = CProgressWindow::g_pWindow;
  if (!window || !format) return;
  char text[2000];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  window->setStatus(text);
}
