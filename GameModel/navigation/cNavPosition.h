#pragma once
// A point on a navigation mesh: two mesh coordinates and the mesh cell holding them (-1 when the
// point is off the mesh).
#include <cstdint>

namespace Zez::Qen {

struct cNavPosition {
  int32_t x = 0;
  int32_t y = 0;
  int32_t cell = -1;

  constexpr bool operator==(const cNavPosition&) const = default;
};

}  // namespace Zez::Qen
