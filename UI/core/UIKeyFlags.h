#pragma once
// The flag word a UI object's onKey receives with each key: which modifiers were held, whether
// the key is a virtual-key code or a typed character, and the key's repeat count.
#include <cstdint>

namespace uiKeyFlags {

constexpr uint32_t kVirtualKey = 0x80000000u;
constexpr uint32_t kShift = 0x40000000u;
constexpr uint32_t kControl = 0x20000000u;
constexpr uint32_t kAlt = 0x10000000u;
// The repeat count (at most 15).
constexpr uint32_t kRepeatMask = 0x0000000Fu;

}  // namespace uiKeyFlags
