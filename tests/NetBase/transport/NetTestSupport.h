#pragma once
// Helpers for the transport, remote-call and utility tests: bounded pumping of loopback
// connections (their log capture is tests/support/LogCapture.h).
#include <functional>
#include <string>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "platform/os/Clock.h"

namespace n2test {

// Calls `step` until `done` holds or `timeoutMs` of monotonic time has passed; true when done.
inline bool pumpUntil(const std::function<bool()>& done, const std::function<void()>& step, uint32_t timeoutMs = 5000) {
  const int64_t deadline = qplat::monotonicNanoseconds() + int64_t(timeoutMs) * 1000000;
  while (!done()) {
    if (qplat::monotonicNanoseconds() > deadline) return false;
    step();
    qplat::sleepMilliseconds(0);
  }
  return true;
}

}  // namespace n2test
