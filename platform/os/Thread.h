#pragma once
// Thread and process identifiers as 32-bit numbers, the width callers log and store.
#include <cstdint>

namespace qplat {

uint32_t currentThreadId();  // kernel thread id (gettid), unique among live threads
uint32_t currentProcessId();

}  // namespace qplat
