#include "platform/engine/gl/igGLImageRows.h"

#include <algorithm>
#include <cstring>

#include "platform/engine/image/igImage.h"

namespace Zez {
inline namespace Core {

namespace igGLImageRowsBlocks {

// Reverses the first `rows` rows of a 4x4 block in place (rows 0..rows-1 of 4).
void flipBlock(int32_t format, uint8_t* block, int32_t rows) {
  if (rows < 2) return;
  uint8_t* colour = block;
  if (format == IG_IMAGE_FORMAT_DXT3) {
    // Explicit alpha: four rows of two bytes.
    for (int32_t r = 0; r < rows / 2; ++r)
      for (int32_t b = 0; b < 2; ++b) std::swap(block[r * 2 + b], block[(rows - 1 - r) * 2 + b]);
    colour = block + 8;
  } else if (format == IG_IMAGE_FORMAT_DXT5) {
    // Interpolated alpha: two end points, then 48 bits of 3-bit indices, 12 bits per row.
    uint64_t bits = 0;
    for (int32_t i = 0; i < 6; ++i) bits |= uint64_t(block[2 + i]) << (8 * i);
    uint64_t turned = bits;
    for (int32_t r = 0; r < rows; ++r) {
      const uint64_t row = (bits >> (12 * r)) & 0xFFF;
      const int32_t to = rows - 1 - r;
      turned = (turned & ~(uint64_t(0xFFF) << (12 * to))) | (row << (12 * to));
    }
    for (int32_t i = 0; i < 6; ++i) block[2 + i] = static_cast<uint8_t>(turned >> (8 * i));
    colour = block + 8;
  }
  // Colour: two end points, then one byte of 2-bit indices per row.
  for (int32_t r = 0; r < rows / 2; ++r) std::swap(colour[4 + r], colour[4 + rows - 1 - r]);
}

}  // namespace igGLImageRowsBlocks

bool igGLImageRows::flipLevel(int32_t format, int32_t width, int32_t height, const uint8_t* data, size_t size,
                              uint8_t* out) {
  if (!data || !out || width <= 0 || height <= 0 || size != igImage::levelSize(format, width, height)) return false;
  if (!igImage::isCompressed(format)) {
    const size_t row = size / static_cast<size_t>(height);
    for (int32_t r = 0; r < height; ++r) std::memcpy(out + size_t(r) * row, data + size_t(height - 1 - r) * row, row);
    return true;
  }
  if (height > 4 && height % 4 != 0) return false;
  const int32_t blockRows = (height + 3) / 4;
  const size_t rowBytes = size / static_cast<size_t>(blockRows);
  const size_t blockBytes = (format == IG_IMAGE_FORMAT_DXT1 || format == IG_IMAGE_FORMAT_DXT1_ALPHA) ? 8 : 16;
  const int32_t rowsInBlock = std::min(height, 4);
  for (int32_t r = 0; r < blockRows; ++r) {
    uint8_t* to = out + size_t(r) * rowBytes;
    std::memcpy(to, data + size_t(blockRows - 1 - r) * rowBytes, rowBytes);
    for (size_t b = 0; b + blockBytes <= rowBytes; b += blockBytes)
      igGLImageRowsBlocks::flipBlock(format, to + b, rowsInBlock);
  }
  return true;
}

}  // namespace Core
}  // namespace Zez
