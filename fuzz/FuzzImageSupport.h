#pragma once
// Shared body of the image reader targets: decode, check the result's shape, load it into an
// engine image and read every pixel of its first level (compressed blocks decoded).
#include <cstddef>
#include <cstdint>

#include "platform/engine/image/igImage.h"
#include "platform/engine/image/igImageCodecs.h"

namespace fuzzImage {

using PngOrTga = bool (*)(const unsigned char*, size_t, Zez::igImageCodecs::Decoded&);
using Dds = bool (*)(const unsigned char*, size_t, int32_t, Zez::igImageCodecs::Decoded&);

inline int checkDecoded(const Zez::igImageCodecs::Decoded& d) {
  using namespace Zez;
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setWidth(d.width);
  image->setHeight(d.height);
  image->setFormat(d.format);
  if (!image->allocateMemory(d.levels) || image->getDataSize() != d.pixels.size()) __builtin_trap();
  std::copy(d.pixels.begin(), d.pixels.end(), image->getData());
  uint8_t px[4];
  for (int32_t y = 0; y < d.height && y < 64; ++y)
    for (int32_t x = 0; x < d.width && x < 64; ++x)
      if (!image->getPixel(x, y, px)) __builtin_trap();
  if (d.width <= 256 && d.height <= 256 && !image->decompress()) __builtin_trap();
  return 0;
}

inline int check(const uint8_t* data, size_t size, PngOrTga decode) {
  Zez::igImageCodecs::Decoded d;
  if (!decode(data, size, d)) return 0;
  return checkDecoded(d);
}

inline int check(const uint8_t* data, size_t size, Dds decode) {
  Zez::igImageCodecs::Decoded d;
  // The first byte picks the minimum mip level; the rest is the file.
  if (size < 1 || !decode(data + 1, size - 1, data[0] % 16, d)) return 0;
  return checkDecoded(d);
}

}  // namespace fuzzImage
