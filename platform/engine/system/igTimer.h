#pragma once
// Engine clocks. The global timer counts monotonic nanoseconds from the engine's start (the
// first igRefAlchemy, or the first reading when that comes earlier). igLongTimer is a
// resettable stopwatch over a replaceable time source.

#include <cstdint>

#include "platform/engine/core/igObject.h"

namespace Zez {
inline namespace Core {

class igTimer {
 public:
  static int64_t getGlobalTimeAsLong();  // nanoseconds
  static double getGlobalTime();         // seconds
  // Fixes the start of the global timer now, unless it has already started.
  static void startGlobalTimer();
};

class igLongTimer : public igObject {
  IG_DECLARE_CLASS(igLongTimer, igObject)

 public:
  // The reading right after reset(), in nanoseconds.
  IG_FIELD(int64_t, resetTime)
  IG_GETSET(resetTime, ResetTime)

  // Back to the reset time, stopped.
  void reset();
  // Runs on from the current reading.
  void start();
  bool isRunning() const { return _running; }
  // The reading in nanoseconds, and in seconds.
  int64_t getTimeAsLong();
  double getTime() { return static_cast<double>(getTimeAsLong()) / 1.0e9; }
  // Ticks per second of the time source.
  virtual int64_t getResolutionAsLong();

 protected:
  // The time source in nanoseconds; monotonic.
  virtual int64_t getTimeOfDay();

 private:
  int64_t _accumulated = 0;  // reading when last started or reset
  int64_t _startedAt = 0;    // time source value at start()
  bool _running = false;
};

}  // namespace Core
}  // namespace Zez
