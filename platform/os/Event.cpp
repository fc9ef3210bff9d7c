#include "platform/os/Event.h"

#include <chrono>
#include <map>
#include <memory>

namespace qplat {

Event::Event(bool manualReset, bool initiallySet) : m_manualReset(manualReset), m_signalled(initiallySet) {}

void Event::set() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = true;
  }
  if (m_manualReset)
    m_cv.notify_all();
  else
    m_cv.notify_one();
}

void Event::reset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_signalled = false;
}

bool Event::wait(uint32_t ms) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const auto signalled = [this] { return m_signalled; };
  if (ms == kInfinite)
    m_cv.wait(lock, signalled);
  else if (!m_cv.wait_for(lock, std::chrono::milliseconds(ms), signalled))
    return false;
  if (!m_manualReset) m_signalled = false;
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
