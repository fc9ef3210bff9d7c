// The image reader of DDS files with their mip chains, at a minimum mip level taken from the input on arbitrary bytes: whatever it accepts must be an image whose
// every pixel reads back inside its block.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzImageSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzzImage::check(data, size, &Zez::igImageCodecs::decodeDds);
}
