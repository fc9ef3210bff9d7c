#pragma once
// The buffered keyboard device: key events (scan code, down bit, time stamp, sequence) kept
// in a buffer of 32 until the game reads them. It answers like the device the game was written
// for: it is acquired only while its window is in the foreground; after the window loses the
// focus a read answers "input lost" once and then "not acquired" until it is acquired again.
#include <cstdint>
#include <deque>
#include <memory>

namespace qplat {

// One buffered event.
struct DIDEVICEOBJECTDATA {
  uint32_t dwOfs = 0;        // scan code, 0x80 added for extended keys
  uint32_t dwData = 0;       // bit 7 set: down
  uint32_t dwTimeStamp = 0;  // tick time of the event
  uint32_t dwSequence = 0;
  uintptr_t uAppData = 0;
};

using HRESULT = int32_t;
constexpr HRESULT DI_OK = 0;
constexpr HRESULT DI_BUFFEROVERFLOW = 1;  // success, but events were lost
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001E);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000C);
constexpr HRESULT DIERR_GENERIC = static_cast<HRESULT>(0x80004005);
constexpr uint32_t kKeyboardBufferSize = 32;
constexpr uint32_t INFINITE_COUNT = 0xFFFFFFFF;

class BufferedKeyboard {
 public:
  // Creates the system keyboard; null while creation is made to fail (tests of the failure).
  static std::unique_ptr<BufferedKeyboard> create();
  static void failCreation(bool fail);

  void setBufferSize(uint32_t size) { _capacity = size; }
  uint32_t getBufferSize() const { return _capacity; }

  // Acquiring succeeds only while the keyboard's window is the foreground window.
  HRESULT Acquire();
  HRESULT Unacquire();
  bool isAcquired() const { return _acquired; }

  // Reads up to *count events into `data`, oldest first, and removes them; with `data` null
  // the events are discarded (INFINITE_COUNT: all of them). *count receives the number read.
  // DI_BUFFEROVERFLOW when events were dropped since the last read.
  HRESULT GetDeviceData(DIDEVICEOBJECTDATA* data, uint32_t* count);

  // Fed by the window layer: a key event with its tick stamp. Dropped unless acquired; when
  // the buffer is full the newest event is lost and the overflow is reported on the next read.
  void keyEvent(uint8_t scanCode, bool down, uint32_t tick);
  // The window gained (foreground) or lost the keyboard focus.
  void focusChanged(bool focused);

  // The keyboard the window layer feeds (set while a device exists).
  static BufferedKeyboard* current();

  BufferedKeyboard();
  ~BufferedKeyboard();
  BufferedKeyboard(const BufferedKeyboard&) = delete;
  BufferedKeyboard& operator=(const BufferedKeyboard&) = delete;

 private:
  std::deque<DIDEVICEOBJECTDATA> _events;
  uint32_t _capacity = kKeyboardBufferSize;
  uint32_t _sequence = 0;
  bool _acquired = false;
  bool _foreground = false;
  bool _lost = false;
  bool _overflow = false;
};

}  // namespace qplat
