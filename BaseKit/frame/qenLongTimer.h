#pragma once
// The high-resolution clock that the engine's long timers use once this class is registered.
#include <cstdint>

#include "platform/engine/system/igTimer.h"

namespace Zez::Qen {

class qenLongTimer : public igLongTimer {
  IG_DECLARE_CLASS(qenLongTimer, igLongTimer)

 public:
  // Performance-counter ticks per second, read when the class registers.
  static double _frequency;

  // Run when the class registers: engine long timers are made as this class from then on.
  static void userRegister();

  int64_t getResolutionAsLong() override;

 protected:
  // Nanoseconds of the performance counter; safe from any thread.
  int64_t getTimeOfDay() override;
};

}  // namespace Zez::Qen
