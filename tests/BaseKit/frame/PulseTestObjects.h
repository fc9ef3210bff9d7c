#pragma once
// Pulse objects that record what the pulse manager does to them, for the frame tests.
#include <functional>
#include <string>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"

namespace Zez::Qen {

// One line per callback: "pulse <name> <interval> <elapsed>", "post <name> <interval>",
// "timer <name> <elapsed>".
std::vector<std::string>& pulseTestEvents();

class qenTestPulseObject : public qenPulseObject {
  IG_DECLARE_CLASS(qenTestPulseObject, qenPulseObject)

 public:
  std::string tag;
  std::function<void(qenTestPulseObject*)> onPulse;
  std::function<void(qenTestPulseObject*)> onTimer;
  float lastElapsed = -1.0f;
  int pulses = 0;
  int timers = 0;

  void pulse(float elapsedSeconds, unsigned char intervalId) override;
  void postPulse(unsigned char intervalId) override;
  void timerExpired(float elapsedSeconds) override;
};

igSmartPointer<qenTestPulseObject> makePulseObject(const std::string& tag);

}  // namespace Zez::Qen
