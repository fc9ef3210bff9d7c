#include "BaseKit/frame/qenLongTimer.h"

#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Clock.h"

namespace Zez::Qen {

double qenLongTimer::_frequency = 0.0;

IG_IMPLEMENT_CLASS(qenLongTimer, BaseKit, IG_CONCRETE | IG_USER_REGISTER(&qenLongTimer::userRegister))
IG_NO_FIELDS(qenLongTimer)

void qenLongTimer::userRegister() {
  igLongTimer::getClassTypeSafe()->setAbstractProxy(&qenLongTimer::getClassTypeSafe);
  _frequency = static_cast<double>(qplat::queryPerformanceFrequency());
}

int64_t qenLongTimer::getTimeOfDay() {
  if (_frequency <= 0.0) return 0;
  const double seconds = static_cast<double>(qplat::queryPerformanceCounter()) / _frequency;
  return static_cast<int64_t>(seconds * 1000000000.0);
}

int64_t qenLongTimer::getResolutionAsLong() { return static_cast<int64_t>(_frequency); }

}  // namespace Zez::Qen
