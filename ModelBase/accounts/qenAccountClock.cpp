#include "ModelBase/accounts/qenAccountClock.h"

#include "NetBase/util/SharedTools.h"

namespace Zez::Qen::qenAccountClock {

namespace accountClock {
Source s_accountClockSource = nullptr;
}  // namespace accountClock

int64_t now() {
  return accountClock::s_accountClockSource ? accountClock::s_accountClockSource() : GetSecondsSinceEpoch();
}

Source setSource(Source source) {
  const Source previous = accountClock::s_accountClockSource;
  accountClock::s_accountClockSource = source;
  return previous;
}

}  // namespace Zez::Qen::qenAccountClock
