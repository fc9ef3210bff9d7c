#pragma once
// Our cursor image files: a PNG whose hot spot is written in a text chunk with the keyword
// "HotSpot" and the value "x,y" (pixels from the top-left; 0,0 when absent). Cursors are at
// most 256 pixels square.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace qplat {

struct CursorImage {
  int32_t width = 0;
  int32_t height = 0;
  int32_t hotX = 0;
  int32_t hotY = 0;
  std::vector<uint8_t> rgba;  // top row first, 4 bytes a pixel
};

constexpr int32_t kMaxCursorSize = 256;

// nullopt for anything that is no readable cursor image.
std::optional<CursorImage> readCursorImage(const uint8_t* data, size_t size);
// The hot spot of the file's "HotSpot" text chunk, if there is a well-formed one.
std::optional<std::pair<int32_t, int32_t>> readCursorHotSpot(const uint8_t* data, size_t size);

}  // namespace qplat
