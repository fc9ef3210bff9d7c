#include "platform/os/BufferedKeyboard.h"

#include <atomic>

#include "platform/os/Keyboard.h"

namespace qplat {
namespace bufferedKeyboard {
std::atomic<bool> g_failCreation{false};
std::atomic<BufferedKeyboard*> g_current{nullptr};
}  // namespace bufferedKeyboard

std::unique_ptr<BufferedKeyboard> BufferedKeyboard::create() {
  if (bufferedKeyboard::g_failCreation) return nullptr;
  return std::make_unique<BufferedKeyboard>();
}

void BufferedKeyboard::failCreation(bool fail) { bufferedKeyboard::g_failCreation = fail; }

BufferedKeyboard* BufferedKeyboard::current() { return bufferedKeyboard::g_current; }

BufferedKeyboard::BufferedKeyboard() {
  // A keyboard made while its window holds the focus starts in the foreground.
  m_foreground = GetForegroundWindow() != nullptr;
  bufferedKeyboard::g_current = this;
}

BufferedKeyboard::~BufferedKeyboard() {
  BufferedKeyboard* self = this;
  bufferedKeyboard::g_current.compare_exchange_strong(self, nullptr);
}

HRESULT BufferedKeyboard::Acquire() {
  if (!m_foreground) return DIERR_NOTACQUIRED;
  m_acquired = true;
  m_lost = false;
  return DI_OK;
}

HRESULT BufferedKeyboard::Unacquire() {
  m_acquired = false;
  return DI_OK;
}

HRESULT BufferedKeyboard::GetDeviceData(DIDEVICEOBJECTDATA* data, uint32_t* count) {
  if (!count) return DIERR_GENERIC;
  if (!m_acquired) {
    *count = 0;
    if (m_lost) {
      m_lost = false;  // said once; afterwards the device is plainly not acquired
      return DIERR_INPUTLOST;
    }
    return DIERR_NOTACQUIRED;
  }
  uint32_t n = 0;
  while (!m_events.empty() && n < *count) {
    if (data) data[n] = m_events.front();
    m_events.pop_front();
    ++n;
  }
  *count = n;
  const bool overflow = m_overflow;
  m_overflow = false;
  return overflow ? DI_BUFFEROVERFLOW : DI_OK;
}

void BufferedKeyboard::keyEvent(uint8_t scanCode, bool down, uint32_t tick) {
  if (!m_acquired || scanCode == 0) return;
  if (m_events.size() >= m_capacity) {
    m_overflow = true;
    return;
  }
  DIDEVICEOBJECTDATA e;
  e.dwOfs = scanCode;
  e.dwData = down ? 0x80 : 0;
  e.dwTimeStamp = tick;
  e.dwSequence = ++m_sequence;
  m_events.push_back(e);
}

void BufferedKeyboard::focusChanged(bool focused) {
  m_foreground = focused;
  if (!focused && m_acquired) {
    m_acquired = false;
    m_lost = true;
    m_events.clear();
    m_overflow = false;
  }
}

}  // namespace qplat
