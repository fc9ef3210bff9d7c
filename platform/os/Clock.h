#pragma once
// Monotonic time sources standing in for the Windows tick and performance counters.
#include <cstdint>

namespace qplat {

// Nanoseconds on CLOCK_MONOTONIC; never goes backwards, unaffected by wall-clock changes.
int64_t monotonicNanoseconds();

// Monotonic milliseconds truncated to 32 bits, so callers' modulo-2^32 arithmetic keeps working.
uint32_t getTickCount();

// The same milliseconds from the kernel's coarse clock (a few milliseconds of resolution, like
// the Windows tick), for statistics taken on hot paths where the precise clock costs too much.
uint32_t getTickCountCoarse();

// Performance counter in nanoseconds; the frequency is therefore fixed at 1e9 per second.
int64_t queryPerformanceCounter();
int64_t queryPerformanceFrequency();

// Sleeps at least `ms` milliseconds; 0 gives up the rest of the time slice instead.
void sleepMilliseconds(uint32_t ms);

}  // namespace qplat
