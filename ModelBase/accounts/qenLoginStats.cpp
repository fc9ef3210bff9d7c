#include "ModelBase/accounts/qenLoginStats.h"

#include "ModelBase/accounts/qenAccountClock.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenLoginStats, ModelBase, IG_CONCRETE)
void qenLoginStats::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(firstLoginDate).def(int64_t{0});
  IG_F(lastLoginDate).def(int64_t{0});
  IG_F(lastLogoutDate).def(int64_t{0});
  IG_F(sessionCount).def(0);
  IG_F(totalTime).def(int64_t{0});
}

void qenLoginStats::startSession() {
  const int64_t now = qenAccountClock::now();
  if (_firstLoginDate == 0) _firstLoginDate = now;
  ++_sessionCount;
  _lastLoginDate = now;
  markDirty();
}

void qenLoginStats::endSession() {
  const int64_t now = qenAccountClock::now();
  // A clock that went backwards gives a negative duration; it is added as it is.
  if (_lastLoginDate > 0 && _lastLogoutDate <= _lastLoginDate) _totalTime += now - _lastLoginDate;
  _lastLogoutDate = now;
  markDirty();
}

}  // namespace Zez::Qen
