#pragma once
// Tests: a source of the system seconds in place of the system clock for GetSecondsSinceEpoch
// (the server offset still applies); null restores the system clock. Kept apart from
// SharedTools.h, which nearly every file includes.
#include <cstdint>

void setSecondsSinceEpochSource(int64_t (*source)());
