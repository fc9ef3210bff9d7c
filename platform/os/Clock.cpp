#include "platform/os/Clock.h"

#include <sched.h>
#include <time.h>

#include <cerrno>

namespace qplat {

int64_t monotonicNanoseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

uint32_t getTickCount() { return static_cast<uint32_t>(static_cast<uint64_t>(monotonicNanoseconds() / 1'000'000)); }

int64_t queryPerformanceCounter() { return monotonicNanoseconds(); }

int64_t queryPerformanceFrequency() { return 1'000'000'000; }

void sleepMilliseconds(uint32_t ms) {
  if (ms == 0) {
    sched_yield();
    return;
  }
  timespec req{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1'000'000};
  // Signals interrupt nanosleep; keep sleeping for what is left.
  while (nanosleep(&req, &req) != 0 && errno == EINTR) {
  }
}

}  // namespace qplat
