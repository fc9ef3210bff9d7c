#include "ModelBase/accounts/qenAccountClock.h"

#include "NetBase/util/SharedTools.h"

namespace Zez::Qen::qenAccountClock {

namespace {
Source s_accountClockSource = nullptr;
}  // namespace

int64_t now() { return s_accountClockSource ? s_accountClockSource() : GetSecondsSinceEpoch(); }

Source setSource(Source source) {
  const Source previous = s_accountClockSource;
  s_accountClockSource = source;
  return previous;
}

}  // namespace Zez::Qen::qenAccountClock
