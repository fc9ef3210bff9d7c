#include "platform/engine/image/igImageCodecs.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igFile.h"

namespace Zez {
inline namespace Core {

namespace imageCodecs {

uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// 5:6:5 colour to blue, green, red bytes.
void expand565(uint16_t c, uint8_t out[4]) {
  const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
  out[0] = static_cast<uint8_t>((b << 3) | (b >> 2));
  out[1] = static_cast<uint8_t>((g << 2) | (g >> 4));
  out[2] = static_cast<uint8_t>((r << 3) | (r >> 2));
  out[3] = 255;
}

void decodeColorBlock(const unsigned char* b, bool allowThreeColor, uint8_t texels[16][4]) {
  const uint16_t c0 = le16(b), c1 = le16(b + 2);
  uint8_t palette[4][4];
  expand565(c0, palette[0]);
  expand565(c1, palette[1]);
  if (c0 > c1 || !allowThreeColor) {
    for (int k = 0; k < 3; ++k) {
      palette[2][k] = static_cast<uint8_t>((2 * palette[0][k] + palette[1][k]) / 3);
      palette[3][k] = static_cast<uint8_t>((palette[0][k] + 2 * palette[1][k]) / 3);
    }
    palette[2][3] = palette[3][3] = 255;
  } else {
    for (int k = 0; k < 3; ++k) palette[2][k] = static_cast<uint8_t>((palette[0][k] + palette[1][k]) / 2);
    palette[2][3] = 255;
    palette[3][0] = palette[3][1] = palette[3][2] = palette[3][3] = 0;  // transparent black
  }
  const uint32_t bits = le32(b + 4);
  for (int i = 0; i < 16; ++i) std::memcpy(texels[i], palette[(bits >> (2 * i)) & 3], 4);
}

}  // namespace imageCodecs

void igImageCodecs::decodeBlock(int32_t format, const unsigned char* block, uint8_t texels[16][4]) {
  using namespace imageCodecs;
  switch (format) {
    case IG_IMAGE_FORMAT_DXT1:
      decodeColorBlock(block, true, texels);
      for (int i = 0; i < 16; ++i) texels[i][3] = 255;  // no alpha in this format
      return;
    case IG_IMAGE_FORMAT_DXT1_ALPHA:
      decodeColorBlock(block, true, texels);
      return;
    case IG_IMAGE_FORMAT_DXT3:
      decodeColorBlock(block + 8, false, texels);
      for (int i = 0; i < 16; ++i) {
        const uint8_t a = (block[i / 2] >> ((i % 2) * 4)) & 15;
        texels[i][3] = static_cast<uint8_t>(a * 17);
      }
      return;
    case IG_IMAGE_FORMAT_DXT5: {
      decodeColorBlock(block + 8, false, texels);
      const uint8_t a0 = block[0], a1 = block[1];
      uint8_t alphas[8] = {a0, a1};
      if (a0 > a1) {
        for (int k = 1; k <= 6; ++k) alphas[k + 1] = static_cast<uint8_t>(((7 - k) * a0 + k * a1) / 7);
      } else {
        for (int k = 1; k <= 4; ++k) alphas[k + 1] = static_cast<uint8_t>(((5 - k) * a0 + k * a1) / 5);
        alphas[6] = 0;
        alphas[7] = 255;
      }
      uint64_t bits = 0;
      for (int k = 0; k < 6; ++k) bits |= uint64_t(block[2 + k]) << (8 * k);
      for (int i = 0; i < 16; ++i) texels[i][3] = alphas[(bits >> (3 * i)) & 7];
      return;
    }
    default:
      std::memset(texels, 0, 16 * 4);
      return;
  }
}

bool igImageCodecs::decodeLevel(int32_t format, const unsigned char* data, int32_t w, int32_t h,
                                std::vector<unsigned char>& out) {
  if (!data || !igImage::isCompressed(format) || igImage::levelSize(format, w, h) == 0) return false;
  const size_t blockBytes = (format == IG_IMAGE_FORMAT_DXT1 || format == IG_IMAGE_FORMAT_DXT1_ALPHA) ? 8 : 16;
  const int32_t bw = (w + 3) / 4, bh = (h + 3) / 4;
  out.assign(static_cast<size_t>(w) * h * 4, 0);
  uint8_t texels[16][4];
  for (int32_t by = 0; by < bh; ++by)
    for (int32_t bx = 0; bx < bw; ++bx) {
      decodeBlock(format, data + (static_cast<size_t>(by) * bw + bx) * blockBytes, texels);
      for (int32_t ty = 0; ty < 4; ++ty)
        for (int32_t tx = 0; tx < 4; ++tx) {
          const int32_t x = bx * 4 + tx, y = by * 4 + ty;
          if (x < w && y < h) std::memcpy(&out[(static_cast<size_t>(y) * w + x) * 4], texels[ty * 4 + tx], 4);
        }
    }
  return true;
}

bool igImageCodecs::decode(const void* data, size_t size, int32_t minimumMipLevel, Decoded& out) {
  const auto* p = static_cast<const unsigned char*>(data);
  if (!p || size < 4) return false;
  if (size >= 8 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0) return decodePng(p, size, out);
  if (std::memcmp(p, "DDS ", 4) == 0) return decodeDds(p, size, minimumMipLevel, out);
  return decodeTga(p, size, out);  // TGA has no magic: its header is checked field by field
}

bool igImageCodecs::decodePng(const unsigned char* data, size_t size, Decoded& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  if (image.width == 0 || image.height == 0 || image.width > uint32_t(igImage::kMaxDimension) ||
      image.height > uint32_t(igImage::kMaxDimension)) {
    png_image_free(&image);
    return false;
  }
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = alpha ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  // Deflate shrinks data at most about a thousandfold: a larger claim is a damaged file, refused
  // before its pixels are allocated.
  const size_t needed = PNG_IMAGE_SIZE(image);
  if (needed > size * 1100) {
    png_image_free(&image);
    return false;
  }
  std::vector<unsigned char> pixels(needed);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  out.format = alpha ? IG_IMAGE_FORMAT_RGBA_8888 : IG_IMAGE_FORMAT_RGB_888;
  out.levels = 1;
  out.pixels = std::move(pixels);
  return true;
}

bool igImageCodecs::decodeTga(const unsigned char* d, size_t size, Decoded& out) {
  using namespace imageCodecs;
  if (size < 18) return false;
  const uint8_t idLength = d[0], colorMapType = d[1], type = d[2];
  const int32_t width = le16(d + 12), height = le16(d + 14);
  const uint8_t depth = d[16], descriptor = d[17];
  const bool rle = type == 10 || type == 11;
  const bool grey = type == 3 || type == 11;
  if (colorMapType != 0 || !(type == 2 || type == 3 || type == 10 || type == 11)) return false;
  if (width <= 0 || height <= 0 || width > igImage::kMaxDimension || height > igImage::kMaxDimension) return false;
  if (grey ? depth != 8 : (depth != 24 && depth != 32)) return false;
  if ((descriptor & 0xC0) != 0) return false;  // interleaved rows are not TGA as written today
  const size_t bpp = depth / 8;
  size_t at = 18 + size_t{idLength};
  if (at > size) return false;
  const size_t pixelCount = static_cast<size_t>(width) * height;
  // The file must be able to hold the pixels (a run packet gives at most 128) before they are
  // allocated.
  if (size - at < (rle ? (pixelCount + 127) / 128 * (1 + bpp) : pixelCount * bpp)) return false;
  std::vector<unsigned char> raw(pixelCount * bpp);
  if (!rle) {
    std::memcpy(raw.data(), d + at, raw.size());
  } else {
    size_t done = 0;
    while (done < pixelCount) {
      if (at >= size) return false;
      const uint8_t head = d[at++];
      const size_t run = (head & 0x7F) + 1u;
      if (run > pixelCount - done) return false;
      if (head & 0x80) {
        if (size - at < bpp) return false;
        for (size_t k = 0; k < run; ++k) std::memcpy(&raw[(done + k) * bpp], d + at, bpp);
        at += bpp;
      } else {
        if ((size - at) / bpp < run) return false;
        std::memcpy(&raw[done * bpp], d + at, run * bpp);
        at += run * bpp;
      }
      done += run;
    }
  }
  const bool topFirst = (descriptor & 0x20) != 0, rightToLeft = (descriptor & 0x10) != 0;
  const bool alpha = depth == 32;
  const size_t outBpp = alpha ? 4 : 3;
  out.width = width;
  out.height = height;
  out.format = alpha ? IG_IMAGE_FORMAT_RGBA_8888 : IG_IMAGE_FORMAT_RGB_888;
  out.levels = 1;
  out.pixels.assign(pixelCount * outBpp, 0);
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const int32_t sy = topFirst ? y : height - 1 - y;
      const int32_t sx = rightToLeft ? width - 1 - x : x;
      const unsigned char* s = &raw[(static_cast<size_t>(sy) * width + sx) * bpp];
      unsigned char* t = &out.pixels[(static_cast<size_t>(y) * width + x) * outBpp];
      if (grey) {
        t[0] = t[1] = t[2] = s[0];
      } else {
        std::memcpy(t, s, outBpp);  // stored blue, green, red (, alpha) like ours
      }
    }
  return true;
}

bool igImageCodecs::decodeDds(const unsigned char* d, size_t size, int32_t minimumMipLevel, Decoded& out) {
  using namespace imageCodecs;
  constexpr size_t kHeader = 4 + 124;
  if (size < kHeader || le32(d + 4) != 124 || le32(d + 4 + 72) != 32) return false;
  const uint32_t flags = le32(d + 8);
  const int64_t height = le32(d + 12), width = le32(d + 16);
  const uint32_t mipCount = le32(d + 28);
  const unsigned char* pf = d + 4 + 72;
  const uint32_t pfFlags = le32(pf + 4), fourCC = le32(pf + 8), bits = le32(pf + 12);
  const uint32_t rMask = le32(pf + 16), aMask = le32(pf + 28);
  if (width <= 0 || height <= 0 || width > igImage::kMaxDimension || height > igImage::kMaxDimension) return false;
  int32_t format = 0;
  if (pfFlags & 0x4) {  // a four-character code
    if (fourCC == le32(reinterpret_cast<const unsigned char*>("DXT1")))
      format = (pfFlags & 0x1) ? IG_IMAGE_FORMAT_DXT1_ALPHA : IG_IMAGE_FORMAT_DXT1;
    else if (fourCC == le32(reinterpret_cast<const unsigned char*>("DXT3")))
      format = IG_IMAGE_FORMAT_DXT3;
    else if (fourCC == le32(reinterpret_cast<const unsigned char*>("DXT5")))
      format = IG_IMAGE_FORMAT_DXT5;
  } else if ((pfFlags & 0x40) && rMask == 0x00FF0000u) {  // plain colour, blue byte first
    if (bits == 24) format = IG_IMAGE_FORMAT_RGB_888;
    if (bits == 32 && (pfFlags & 0x1) && aMask == 0xFF000000u) format = IG_IMAGE_FORMAT_RGBA_8888;
  }
  if (format == 0) return false;
  int32_t levels = (flags & 0x20000) ? static_cast<int32_t>(std::clamp<uint32_t>(mipCount, 1, 31)) : 1;
  // Levels past the file's end are dropped; a file without its full-size level is refused.
  std::vector<size_t> sizes;
  size_t available = size - kHeader, total = 0;
  for (int32_t l = 0; l < levels; ++l) {
    const size_t s = igImage::levelSize(format, std::max<int32_t>(1, int32_t(width) >> l),
                                        std::max<int32_t>(1, int32_t(height) >> l));
    if (s == 0 || s > available - total) break;
    sizes.push_back(s);
    total += s;
  }
  if (sizes.empty()) return false;
  levels = static_cast<int32_t>(sizes.size());
  const int32_t drop = std::clamp(minimumMipLevel, 0, levels - 1);
  size_t skip = 0;
  for (int32_t l = 0; l < drop; ++l) skip += sizes[static_cast<size_t>(l)];
  out.width = std::max<int32_t>(1, int32_t(width) >> drop);
  out.height = std::max<int32_t>(1, int32_t(height) >> drop);
  out.format = format;
  out.levels = levels - drop;
  out.pixels.assign(d + kHeader + skip, d + kHeader + total);
  return true;
}

bool igImageCodecs::writePng(const char* file, int32_t width, int32_t height, int32_t format,
                             const unsigned char* pixels) {
  if (!file || !pixels || (format != IG_IMAGE_FORMAT_RGB_888 && format != IG_IMAGE_FORMAT_RGBA_8888)) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format == IG_IMAGE_FORMAT_RGBA_8888 ? PNG_FORMAT_BGRA : PNG_FORMAT_BGR;
  png_alloc_size_t bytes = 0;
  if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, pixels, 0, nullptr)) return false;
  std::string encoded(bytes, '\0');
  if (!png_image_write_to_memory(&image, encoded.data(), &bytes, 0, pixels, 0, nullptr)) return false;
  auto f = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!f || f->fopen(file, "wb") == nullptr) return false;
  const int written = f->fwrite(encoded.data(), 1, bytes);
  const bool ok = f->fflush() == 0 && written == static_cast<int>(bytes);
  f->fclose();
  return ok;
}

}  // namespace Core
}  // namespace Zez
