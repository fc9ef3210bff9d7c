#include "platform/engine/system/igTimer.h"

#include "platform/engine/system/igTimerSource.h"

#include <atomic>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Clock.h"

namespace Zez {
inline namespace Core {

namespace timer {

// 0 means "not started"; a real start reading of 0 is impossible on a running system.
std::atomic<int64_t> g_globalStart{0};
std::atomic<int64_t (*)()> g_globalSource{nullptr};

int64_t globalStart() {
  int64_t start = g_globalStart.load(std::memory_order_acquire);
  if (start != 0) return start;
  const int64_t now = qplat::monotonicNanoseconds();
  return g_globalStart.compare_exchange_strong(start, now, std::memory_order_acq_rel) ? now : start;
}

}  // namespace timer

void igTimer::startGlobalTimer() { timer::globalStart(); }

void igSetGlobalTimeSource(int64_t (*source)()) { timer::g_globalSource.store(source, std::memory_order_release); }

int64_t igTimer::getGlobalTimeAsLong() {
  if (int64_t(*source)() = timer::g_globalSource.load(std::memory_order_acquire)) return source();
  const int64_t start = timer::globalStart();
  return qplat::monotonicNanoseconds() - start;
}

double igTimer::getGlobalTime() { return static_cast<double>(getGlobalTimeAsLong()) / 1.0e9; }

IG_IMPLEMENT_CLASS(igLongTimer, igCore, IG_CONCRETE)

void igLongTimer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(resetTime).def(int64_t{0});
}

void igLongTimer::reset() {
  _accumulated = _resetTime;
  _running = false;
}

void igLongTimer::start() {
  if (_running) return;
  _startedAt = getTimeOfDay();
  _running = true;
}

int64_t igLongTimer::getTimeAsLong() {
  if (!_running) return _accumulated;
  return _accumulated + (getTimeOfDay() - _startedAt);
}

int64_t igLongTimer::getResolutionAsLong() { return 1'000'000'000; }

int64_t igLongTimer::getTimeOfDay() { return qplat::monotonicNanoseconds(); }

}  // namespace Core
}  // namespace Zez
