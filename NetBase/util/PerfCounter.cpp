#include "NetBase/util/PerfCounter.h"

#include <atomic>
#include <cstring>

#include "NetBase/logger/Logger.h"
#include "platform/os/Clock.h"

uint64_t FrameEventLogger::sm_uDivisor = 0;
uint64_t FrameEventLogger::sm_uSecondsDivisor = 0;

FrameEventLog gFrameEventLog;

namespace perfCounter {

std::atomic<PerfCounterSource> s_counter{nullptr};
std::atomic<PerfFrequencySource> s_frequency{nullptr};
std::atomic<PerfTickSource> s_tickCount{nullptr};

int64_t readCounter() {
  const PerfCounterSource source = s_counter.load(std::memory_order_relaxed);
  return source ? source() : qplat::queryPerformanceCounter();
}

int64_t readFrequency() {
  const PerfFrequencySource source = s_frequency.load(std::memory_order_relaxed);
  return source ? source() : qplat::queryPerformanceFrequency();
}

uint32_t readTickCount() {
  const PerfTickSource source = s_tickCount.load(std::memory_order_relaxed);
  return source ? source() : qplat::getTickCount();
}

uint64_t ticksPerMillisecond() {
  if (FrameEventLogger::sm_uDivisor == 0) FrameEventLogger::init();
  return FrameEventLogger::sm_uDivisor;
}

}  // namespace perfCounter

void setPerfTimeSources(PerfCounterSource counter, PerfFrequencySource frequency, PerfTickSource tickCount) {
  perfCounter::s_counter.store(counter);
  perfCounter::s_frequency.store(frequency);
  perfCounter::s_tickCount.store(tickCount);
  TickPerfCounter::s_precise.store(counter != nullptr);
  FrameEventLogger::sm_uDivisor = 0;  // re-read the frequency on next use
  FrameEventLogger::sm_uSecondsDivisor = 0;
}

uint32_t PerfTickCount() { return perfCounter::readTickCount(); }

void FrameEventLogger::init() {
  const int64_t frequency = perfCounter::readFrequency();
  if (frequency <= 0) {
    sm_uDivisor = 1;
    return;
  }
  sm_uSecondsDivisor = static_cast<uint64_t>(frequency);
  sm_uDivisor = static_cast<uint64_t>(frequency) / 1000;
  if (sm_uDivisor == 0) sm_uDivisor = 1;  // a counter slower than 1 kHz would divide by 0
}

PerfCounter::PerfCounter(uint32_t& total) : m_start(perfCounter::readTickCount()), m_total(total) {}

PerfCounter::~PerfCounter() { m_total += perfCounter::readTickCount() - m_start; }

PrecisionPerfCounter::PrecisionPerfCounter(uint32_t& total, bool raw)
    : m_start(perfCounter::readCounter()), m_total(total), m_raw(raw) {
  perfCounter::ticksPerMillisecond();
}

PrecisionPerfCounter::~PrecisionPerfCounter() {
  const int64_t elapsed = perfCounter::readCounter() - m_start;
  if (m_raw)
    m_total += static_cast<uint32_t>(elapsed);
  else
    m_total += static_cast<uint32_t>(elapsed / static_cast<int64_t>(perfCounter::ticksPerMillisecond()));
}

std::atomic<bool> TickPerfCounter::s_precise{false};

int64_t TickPerfCounter::startPrecise() {
  perfCounter::ticksPerMillisecond();
  return perfCounter::readCounter();
}

void TickPerfCounter::finishPrecise() {
  m_total += static_cast<uint32_t>((perfCounter::readCounter() - m_start) /
                                   static_cast<int64_t>(perfCounter::ticksPerMillisecond()));
}

PerfLogCounter::PerfLogCounter(const char* name, Log category, uint32_t thresholdMs)
    : m_name(name), m_threshold(thresholdMs), m_category(category) {
  if (theLogger && theLogger->CheckConditional(category, LogSevInfo)) {
    perfCounter::ticksPerMillisecond();
    m_start = perfCounter::readCounter();
    m_started = true;
  }
}

PerfLogCounter::~PerfLogCounter() {
  if (!m_started || !theLogger || !theLogger->CheckConditional(m_category, LogSevInfo)) return;
  const int64_t elapsed = perfCounter::readCounter() - m_start;
  const int64_t perMs = static_cast<int64_t>(perfCounter::ticksPerMillisecond());
  if (elapsed / perMs < static_cast<int64_t>(m_threshold) || theLogger->getBSquelchLogger()) return;
  theLogger->debuglog(LogSevInfo, m_category, "%s time=%.4lf ms", m_name ? m_name : "",
                      static_cast<double>(elapsed) / static_cast<double>(perMs));
}

void FrameEventRecord::set(const char* eventName, uint32_t eventValue) {
  std::strncpy(name, eventName ? eventName : "", sizeof name - 1);
  name[sizeof name - 1] = '\0';
  value = eventValue;
}

void FrameEventLog::init(int count) {
  cleanup();
  if (count <= 0) return;
  m_records = new FrameEventRecord[count]();
  m_capacity = count;
  m_next = 0;
}

void FrameEventLog::cleanup() {
  delete[] m_records;
  m_records = nullptr;
  m_capacity = 0;
  m_next = 0;
}

void FrameEventLog::LogEvent(const char* name, uint32_t value) {
  if (!m_records) return;
  m_records[m_next].set(name, value);
  if (++m_next >= m_capacity) m_next = 0;
}

void FrameEventLog::DumpLog(int frames) {
  if (!m_records || frames == 0 || frames < -1) return;
  const int newest = (m_next + m_capacity - 1) % m_capacity;
  int start = m_next;  // the oldest entry of a full ring
  int count = m_capacity;
  if (frames > 0) {
    // Walk back from the newest entry to the n-th frame marker; with fewer markers in the
    // ring, dump nothing rather than guess.
    int seen = 0;
    int slot = newest;
    int walked = 0;
    for (; walked < m_capacity; ++walked) {
      if (std::strcmp(m_records[slot].name, "FRStart") == 0 && ++seen == frames) break;
      slot = (slot + m_capacity - 1) % m_capacity;
    }
    if (seen < frames) return;
    start = slot;
    count = walked + 1;
  }
  for (int i = 0; i < count; ++i) {
    const FrameEventRecord& record = m_records[(start + i) % m_capacity];
    if (theLogger) theLogger->debuglog(LogSevInfo, Log::Generic, "%s: %d", record.name, static_cast<int>(record.value));
  }
}

FrameEventLogger::FrameEventLogger(const char* name) : m_name(name), m_start(perfCounter::readCounter()) {
  perfCounter::ticksPerMillisecond();
}

FrameEventLogger::~FrameEventLogger() {
  const uint64_t elapsed = static_cast<uint64_t>(perfCounter::readCounter() - m_start);
  gFrameEventLog.LogEvent(m_name, static_cast<uint32_t>(elapsed / perfCounter::ticksPerMillisecond()));
}
