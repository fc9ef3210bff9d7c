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
  _foreground = GetForegroundWindow() != nullptr;
  bufferedKeyboard::g_current = this;
}

BufferedKeyboard::~BufferedKeyboard() {
  BufferedKeyboard* self = this;
  bufferedKeyboard::g_current.compare_exchange_strong(self, nullptr);
}

HRESULT BufferedKeyboard::Acquire() {
  if (!_foreground) return DIERR_NOTACQUIRED;
  _acquired = true;
  _lost = false;
  return DI_OK;
}

HRESULT BufferedKeyboard::Unacquire() {
  _acquired = false;
  return DI_OK;
}

HRESULT BufferedKeyboard::GetDeviceData(DIDEVICEOBJECTDATA* data, uint32_t* count) {
  if (!count) return DIERR_GENERIC;
  if (!_acquired) {
    *count = 0;
    if (_lost) {
      _lost = false;  // said once; afterwards the device is plainly not acquired
      return DIERR_INPUTLOST;
    }
    return DIERR_NOTACQUIRED;
  }
  uint32_t n = 0;
  while (!_events.empty() && n < *count) {
    if (data) data[n] = _events.front();
    _events.pop_front();
    ++n;
  }
  *count = n;
  const bool overflow = _overflow;
  _overflow = false;
  return overflow ? DI_BUFFEROVERFLOW : DI_OK;
}

void BufferedKeyboard::keyEvent(uint8_t scanCode, bool down, uint32_t tick) {
  if (!_acquired || scanCode == 0) return;
  if (_events.size() >= _capacity) {
    _overflow = true;
    return;
  }
  DIDEVICEOBJECTDATA e;
  e.dwOfs = scanCode;
  e.dwData = down ? 0x80 : 0;
  e.dwTimeStamp = tick;
  e.dwSequence = ++_sequence;
  _events.push_back(e);
}

void BufferedKeyboard::focusChanged(bool focused) {
  _foreground = focused;
  if (!focused && _acquired) {
    _acquired = false;
    _lost = true;
    _events.clear();
    _overflow = false;
  }
}

}  // namespace qplat
