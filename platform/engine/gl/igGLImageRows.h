#pragma once
// Turns a mip level of an engine image upside down, for the device: images keep their top row
// first, GL textures their bottom row first (so that V = 1 stays the image's top). Compressed
// levels are turned block row by block row, and each 4x4 block's rows are turned inside it.
#include <cstddef>
#include <cstdint>

namespace Zez {
inline namespace Core {

struct igGLImageRows {
  // Writes the level (format 5, 7 or 13-16, width x height pixels, `size` bytes) into `out` of
  // the same size, rows reversed. False for a format or size it cannot turn (a compressed level
  // more than four rows high whose height is not a multiple of four).
  static bool flipLevel(int32_t format, int32_t width, int32_t height, const uint8_t* data, size_t size, uint8_t* out);
};

}  // namespace Core
}  // namespace Zez
