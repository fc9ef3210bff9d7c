#pragma once
// Engine images: pixels in one of the engine's formats, with an optional chain of mip levels,
// read from PNG, TGA and DDS files (found along the file search path) and written as PNG.
//
// Rows are kept top row first, whatever the file's order: row 0 is the image's top, which
// texture coordinates address as V = 1 (V = 0 is the bottom row).
// Formats and pixel bytes:
//   5  24-bit colour, three bytes per pixel: blue, green, red
//   7  32-bit colour with alpha, four bytes: blue, green, red, alpha
//   13 DXT1 without alpha, 14 DXT1 with one-bit alpha, 15 DXT3, 16 DXT5 (4x4 blocks of 8 or
//      16 bytes, rows of blocks top first)
// Mip level i is (width >> i) by (height >> i), at least 1 by 1; levels follow one another in
// the pixel block. A minimum mip level m set before loading drops the m largest levels of a
// file that has more (the smallest level is always kept).
#include <cstddef>
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {

enum igImageFormat : int32_t {
  IG_IMAGE_FORMAT_INVALID = 0,
  IG_IMAGE_FORMAT_RGB_888 = 5,
  IG_IMAGE_FORMAT_RGBA_8888 = 7,
  IG_IMAGE_FORMAT_DXT1 = 13,
  IG_IMAGE_FORMAT_DXT1_ALPHA = 14,
  IG_IMAGE_FORMAT_DXT3 = 15,
  IG_IMAGE_FORMAT_DXT5 = 16,
};

enum igImageComponent : int32_t { IG_IMAGE_RED, IG_IMAGE_GREEN, IG_IMAGE_BLUE, IG_IMAGE_ALPHA };

class igImage : public igNamedObject {
  IG_DECLARE_CLASS(igImage, igNamedObject)

 public:
  static constexpr int32_t kMaxDimension = 16384;
  static constexpr int64_t kMaxFileBytes = int64_t(1) << 30;

  IG_FIELD(int32_t, width);
  IG_FIELD(int32_t, height);
  IG_FIELD(int32_t, format);
  IG_FIELD(int32_t, levelCount);  // levels held, the full-size one included (1: no mips)
  IG_FIELD(igSmartPointer<igUnsignedCharList>, pixels);
  IG_FIELD(igStringRef, fileName);  // where the pixels came from
  IG_FIELD(bool, external);         // saved by file name; the pixels are read again on load
  IG_GETSET(width, Width)
  IG_GETSET(height, Height)
  IG_GETSET(format, Format)
  IG_GETSET(fileName, FileName)
  IG_GETSET(external, External)
  int32_t getMipLevelCount() const { return _levelCount; }

  static bool isCompressed(int32_t format);
  static bool formatHasAlpha(int32_t format);
  bool hasAlpha() const { return formatHasAlpha(_format); }
  // Bits of one component in the format (DXT formats: as decoded, 5/6/5 and their alpha).
  static int32_t getComponentBits(int32_t format, igImageComponent component);
  int32_t getComponentBits(igImageComponent component) const { return getComponentBits(_format, component); }
  // Bytes of a level of w x h pixels in the format; 0 for an unknown format or a bad size.
  static size_t levelSize(int32_t format, int32_t width, int32_t height);
  size_t getLevelSize(int32_t level) const;
  // Bytes of every level.
  size_t getDataSize() const;
  int32_t getLevelWidth(int32_t level) const;
  int32_t getLevelHeight(int32_t level) const;

  // Sizes the pixel block for the current format, size and level count (zeros). False for a
  // format, size or level count the engine does not take.
  bool allocateMemory(int32_t levels = 1);
  unsigned char* getData() { return _pixels ? _pixels->getData() : nullptr; }
  const unsigned char* getData() const { return _pixels ? _pixels->getData() : nullptr; }
  unsigned char* getLevelData(int32_t level);
  const unsigned char* getLevelData(int32_t level) const;
  // True when the pixel block holds exactly what format, size and levels ask.
  bool isConsistent() const;

  // A pixel of level 0 as blue, green, red, alpha bytes (opaque when the format has no alpha),
  // decoding compressed blocks; false outside the image or without pixels.
  bool getPixel(int32_t x, int32_t y, uint8_t bgra[4]) const;
  // The pixel's own bytes in formats 5 and 7; null otherwise.
  unsigned char* getPixel(int32_t x, int32_t y);
  // Writes a pixel of level 0 in formats 5 and 7 (alpha ignored in 5); false otherwise.
  bool setPixel(int32_t x, int32_t y, const uint8_t bgra[4]);
  // Turns a compressed image into format 7 (every level); other formats are left alone.
  bool decompress();

  // Reads an image file (PNG, TGA or DDS, told apart by their contents), looking along the
  // file search path when the name is not found as given. Replaces pixels, size, format and
  // levels; on failure the image is left as it was.
  virtual bool load(const char* file);
  bool loadFromMemory(const void* data, size_t size);
  // Writes level 0 as PNG (formats 5 and 7, and compressed ones decoded); false on failure.
  bool saveAsPNG(const char* file) const;

  // Keeps the file name only: a scene file saved now refers to the image by name, and reading
  // it loads the pixels again through the resource's image information.
  void makeExternal();

  // How many of the largest mip levels loading drops.
  static void setMinimumMipLevel(int32_t level);
  static int32_t getMinimumMipLevel();

  void postFileRead() override;

 private:
  bool takeDecoded(int32_t width, int32_t height, int32_t format, int32_t levels, const unsigned char* data,
                   size_t size);
  friend struct igImageCodecs;
};

class igImageList : public igTObjectList<igImage> {
  IG_DECLARE_CLASS(igImageList, igTObjectList<igImage>)
};

// Images as the device holds them; their mip count is 0 without mip levels.
class igDxImage : public igImage {
  IG_DECLARE_CLASS(igDxImage, igImage)

 public:
  int32_t getDxMipCount() const { return _levelCount > 1 ? _levelCount : 0; }
};

class igDx9Image : public igDxImage {
  IG_DECLARE_CLASS(igDx9Image, igDxImage)
};

}  // namespace Core
}  // namespace Zez
