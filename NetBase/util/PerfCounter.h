#pragma once
// Scoped timers: each object measures the stretch from its construction to the end of its scope.
#include <atomic>
#include <cstdint>

#include "NetBase/logger/LogCategories.h"
#include "platform/os/Clock.h"

// Adds the elapsed system milliseconds (modulo 2^32) to the caller's total.
class PerfCounter {
 public:
  explicit PerfCounter(uint32_t& total);
  ~PerfCounter();
  PerfCounter(const PerfCounter&) = delete;
  PerfCounter& operator=(const PerfCounter&) = delete;

 private:
  uint32_t m_start;
  uint32_t& m_total;
};

// Adds the elapsed high-resolution time to the caller's total: whole milliseconds, or counter
// ticks when `raw`.
class PrecisionPerfCounter {
 public:
  explicit PrecisionPerfCounter(uint32_t& total, bool raw = false);
  ~PrecisionPerfCounter();
  PrecisionPerfCounter(const PrecisionPerfCounter&) = delete;
  PrecisionPerfCounter& operator=(const PrecisionPerfCounter&) = delete;

 private:
  int64_t m_start;
  uint32_t& m_total;
  bool m_raw;
};

// Adds elapsed whole milliseconds to the caller's total for a stretch timed very often (every
// incoming call): it reads the coarse monotonic clock, a few nanoseconds a read where a precise
// read costs ten times that, so one stretch counts the clock's whole steps (a system tick, a few
// milliseconds) that fell inside it and the sum over many stretches stays right on average.
// With a counter source installed (setPerfTimeSources) it counts exactly as PrecisionPerfCounter.
// Inline, so that a call costs the two clock reads and little else.
class TickPerfCounter {
 public:
  explicit TickPerfCounter(uint32_t& total) : m_total(total), m_precise(s_precise.load(std::memory_order_relaxed)) {
    m_start = m_precise ? startPrecise() : static_cast<int64_t>(qplat::getTickCountCoarse());
  }
  ~TickPerfCounter() {
    if (m_precise)
      finishPrecise();
    else
      m_total += qplat::getTickCountCoarse() - static_cast<uint32_t>(m_start);
  }
  TickPerfCounter(const TickPerfCounter&) = delete;
  TickPerfCounter& operator=(const TickPerfCounter&) = delete;

 private:
  friend void setPerfTimeSources(int64_t (*)(), int64_t (*)(), uint32_t (*)());
  static int64_t startPrecise();
  void finishPrecise();

  // Whether a counter source is installed.
  static std::atomic<bool> s_precise;
  int64_t m_start;
  uint32_t& m_total;
  bool m_precise;
};

// Logs "<name> time=<ms> ms" at info when the stretch took at least `thresholdMs`. Silent, and
// reading no clock, unless the category lets info through when the counter is created.
// `name` is not copied: it must outlive the counter.
class PerfLogCounter {
 public:
  PerfLogCounter(const char* name, Log category, uint32_t thresholdMs);
  ~PerfLogCounter();
  PerfLogCounter(const PerfLogCounter&) = delete;
  PerfLogCounter& operator=(const PerfLogCounter&) = delete;

 private:
  int64_t m_start = 0;
  const char* m_name;
  uint32_t m_threshold;
  Log m_category;
  bool m_started = false;
};

struct FrameEventRecord {
  char name[8];  // cut to 7 characters, always terminated
  uint32_t value;

  void set(const char* eventName, uint32_t eventValue);
};

// A ring of named values; the oldest entries are overwritten.
class FrameEventLog {
 public:
  void init(int count);
  void cleanup();
  void LogEvent(const char* name, uint32_t value);
  // -1: the whole ring, oldest first; n >= 1: from the n-th newest "FRStart" marker to the
  // newest entry. Lines go to debuglog at info on Generic as "<name>: <value>".
  void DumpLog(int frames);

  FrameEventRecord* m_records = nullptr;
  int32_t m_capacity = 0;
  int32_t m_next = 0;
};

extern FrameEventLog gFrameEventLog;

// Records its name and the elapsed whole milliseconds into gFrameEventLog when it ends.
class FrameEventLogger {
 public:
  explicit FrameEventLogger(const char* name);
  ~FrameEventLogger();
  FrameEventLogger(const FrameEventLogger&) = delete;
  FrameEventLogger& operator=(const FrameEventLogger&) = delete;

  // Reads the counter frequency into the divisors below.
  static void init();
  static uint64_t sm_uDivisor;         // counter ticks per millisecond
  static uint64_t sm_uSecondsDivisor;  // counter ticks per second

 private:
  const char* m_name;
  int64_t m_start;
};

// The clocks behind the counters: the high-resolution counter and its frequency, and the
// millisecond tick count. Tests replace them to drive time by hand; null restores the system's.
using PerfCounterSource = int64_t (*)();
using PerfFrequencySource = int64_t (*)();
using PerfTickSource = uint32_t (*)();
void setPerfTimeSources(PerfCounterSource counter, PerfFrequencySource frequency, PerfTickSource tickCount);
// The millisecond tick count through the source above, for budgets measured like the counters.
uint32_t PerfTickCount();
