#pragma once
// Tests: the engine's global time in nanoseconds comes from `source` instead of the monotonic
// clock; null restores the clock. Kept apart from igTimer.h, which nearly every file includes.
#include <cstdint>

namespace Zez {
inline namespace Core {

void igSetGlobalTimeSource(int64_t (*source)());

}  // namespace Core
}  // namespace Zez
