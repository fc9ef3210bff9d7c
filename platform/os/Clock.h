#pragma once
// Monotonic time sources standing in for the Windows tick and performance counters.
#include <time.h>

#include <cstdint>

namespace qplat {

// Nanoseconds on CLOCK_MONOTONIC; never goes backwards, unaffected by wall-clock changes.
int64_t monotonicNanoseconds();

// Monotonic milliseconds truncated to 32 bits, so callers' modulo-2^32 arithmetic keeps working.
uint32_t getTickCount();

// The same milliseconds from the kernel's coarse clock (a few milliseconds of resolution, like
// the Windows tick), for statistics taken on hot paths where the precise clock costs too much.
// Inline: it is read twice for every received call.
inline uint32_t getTickCountCoarse() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
  const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1'000'000u;
  return static_cast<uint32_t>(ms);
}

// Performance counter in nanoseconds; the frequency is therefore fixed at 1e9 per second.
int64_t queryPerformanceCounter();
int64_t queryPerformanceFrequency();

// Sleeps at least `ms` milliseconds; 0 gives up the rest of the time slice instead.
void sleepMilliseconds(uint32_t ms);

}  // namespace qplat
