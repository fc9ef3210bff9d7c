#include "PulseTestObjects.h"

#include <cstdio>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

std::vector<std::string>& pulseTestEvents() {
  static std::vector<std::string> events;
  return events;
}

IG_IMPLEMENT_CLASS(qenTestPulseObject, BaseKitTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestPulseObject)

namespace pulseTestObjects {
std::string pulseTestNumber(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}
}  // namespace pulseTestObjects

using namespace pulseTestObjects;

void qenTestPulseObject::pulse(float elapsedSeconds, unsigned char intervalId) {
  ++pulses;
  lastElapsed = elapsedSeconds;
  pulseTestEvents().push_back("pulse " + tag + " " + std::to_string(intervalId) + " " +
                              pulseTestNumber(elapsedSeconds));
  if (onPulse) onPulse(this);
}

void qenTestPulseObject::postPulse(unsigned char intervalId) {
  pulseTestEvents().push_back("post " + tag + " " + std::to_string(intervalId));
}

void qenTestPulseObject::timerExpired(float elapsedSeconds) {
  ++timers;
  lastElapsed = elapsedSeconds;
  pulseTestEvents().push_back("timer " + tag + " " + pulseTestNumber(elapsedSeconds));
  if (onTimer) onTimer(this);
}

igSmartPointer<qenTestPulseObject> makePulseObject(const std::string& tag) {
  igSmartPointer<qenTestPulseObject> o = qenTestPulseObject::_instantiateRef();
  o->tag = tag;
  return o;
}

}  // namespace Zez::Qen
