#pragma once
// The clock of login statistics and mute deadlines: the server-following clock unless a test
// installs a source of its own.
#include <cstdint>

namespace Zez::Qen::qenAccountClock {

using Source = int64_t (*)();

// Seconds since the epoch.
int64_t now();
// Installs `source` (null: the server-following clock) and returns the one it replaces.
Source setSource(Source source);

}  // namespace Zez::Qen::qenAccountClock
