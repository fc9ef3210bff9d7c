#pragma once
// Signalable event with Windows semantics: manual-reset stays set until reset() and releases
// every waiter; auto-reset releases exactly one waiter and clears itself.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace qplat {

// Wait time meaning "no time-out".
inline constexpr uint32_t kInfinite = 0xFFFFFFFFu;

class Event {
 public:
  Event(bool manualReset, bool initiallySet);
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void set();
  void reset();
  // True when the event was signalled within `ms` milliseconds (kInfinite waits forever);
  // an auto-reset event is consumed by the waiter that returns true.
  bool wait(uint32_t ms);

  bool manualReset() const { return _manualReset; }

 private:
  std::mutex _mutex;
  std::condition_variable _cv;
  const bool _manualReset;
  bool _signalled;
};

// Process-wide event shared by name: every caller with the same name gets the same object,
// which lives until the process ends. `manualReset` is taken from the first caller.
Event& namedEvent(const std::string& name, bool manualReset);

}  // namespace qplat
