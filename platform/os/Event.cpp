#include "platform/os/Event.h"

#include <chrono>
#include <map>
#include <memory>

namespace qplat {

Event::Event(bool manualReset, bool initiallySet) : _manualReset(manualReset), _signalled(initiallySet) {}

void Event::set() {
  {
    std::lock_guard<std::mutex> lock(_mutex);
    _signalled = true;
  }
  if (_manualReset)
    _cv.notify_all();
  else
    _cv.notify_one();
}

void Event::reset() {
  std::lock_guard<std::mutex> lock(_mutex);
  _signalled = false;
}

bool Event::wait(uint32_t ms) {
  std::unique_lock<std::mutex> lock(_mutex);
  const auto signalled = [this] { return _signalled; };
  if (ms == kInfinite)
    _cv.wait(lock, signalled);
  else if (!_cv.wait_for(lock, std::chrono::milliseconds(ms), signalled))
    return false;
  if (!_manualReset) _signalled = false;
  return true;
}

Event& namedEvent(const std::string& name, bool manualReset) {
  // Never destroyed: threads may still wait on these events while statics are torn down.
  static std::mutex* const mapLock = new std::mutex;
  static auto* const events = new std::map<std::string, std::unique_ptr<Event>>;
  std::lock_guard<std::mutex> lock(*mapLock);
  auto& slot = (*events)[name];
  if (!slot) slot = std::make_unique<Event>(manualReset, false);
  return *slot;
}

}  // namespace qplat
