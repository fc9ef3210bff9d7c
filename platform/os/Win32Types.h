#pragma once
// The few Windows types that appear in our function signatures, with fixed widths.
#include <cstdint>
#include <mutex>

namespace qplat {

using DWORD = uint32_t;
using BOOL = int32_t;
using HANDLE = void*;

struct RECT {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct SIZE {
  int32_t cx;
  int32_t cy;
};

// Only so that signatures taking a critical section compile; code locks `m` directly.
struct CRITICAL_SECTION {
  std::recursive_mutex m;
};

}  // namespace qplat
