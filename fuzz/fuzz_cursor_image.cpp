// The cursor image reader on arbitrary bytes: an accepted cursor has a size within the limit,
// a pixel block of exactly that size and a hot spot inside the image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/window/CursorImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qplat::readCursorHotSpot(data, size);
  const auto image = qplat::readCursorImage(data, size);
  if (!image) return 0;
  if (image->width <= 0 || image->height <= 0 || image->width > qplat::kMaxCursorSize ||
      image->height > qplat::kMaxCursorSize)
    std::abort();
  if (image->rgba.size() != static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 4) std::abort();
  if (image->hotX < 0 || image->hotY < 0 || image->hotX >= image->width || image->hotY >= image->height) std::abort();
  return 0;
}
