#pragma once
// Readers and writers of image files: PNG (through libpng), TGA and DDS (ours), and the DXT
// block decoder. Every size, count and offset of a file is checked before it is used.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Zez {
inline namespace Core {

struct igImageCodecs {
  struct Decoded {
    int32_t width = 0, height = 0, format = 0, levels = 1;
    std::vector<unsigned char> pixels;  // every level, top row first
  };
  // Tells the format from the contents; false for anything unreadable. DDS files drop up to
  // `minimumMipLevel` of their largest levels (keeping the smallest).
  static bool decode(const void* data, size_t size, int32_t minimumMipLevel, Decoded& out);
  static bool decodePng(const unsigned char* data, size_t size, Decoded& out);
  static bool decodeTga(const unsigned char* data, size_t size, Decoded& out);
  static bool decodeDds(const unsigned char* data, size_t size, int32_t minimumMipLevel, Decoded& out);
  // One 4x4 block of a DXT format to 16 texels of blue, green, red, alpha (rows top first).
  static void decodeBlock(int32_t format, const unsigned char* block, uint8_t texels[16][4]);
  // A whole level of a DXT format to format 7 pixels.
  static bool decodeLevel(int32_t format, const unsigned char* data, int32_t width, int32_t height,
                          std::vector<unsigned char>& out);
  // Writes pixels of format 5 or 7 as PNG.
  static bool writePng(const char* file, int32_t width, int32_t height, int32_t format, const unsigned char* pixels);
};

}  // namespace Core
}  // namespace Zez
