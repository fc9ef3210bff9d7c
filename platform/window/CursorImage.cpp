#include "platform/window/CursorImage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/engine/image/igImage.h"
#include "platform/engine/image/igImageCodecs.h"

namespace qplat {
namespace cursorImage {
uint32_t bigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool parseCoordinate(const std::string& text, size_t& pos, int32_t& out) {
  const size_t start = pos;
  int64_t v = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 6) v = v * 10 + (text[pos++] - '0');
  out = static_cast<int32_t>(v);
  return pos > start;
}
}  // namespace cursorImage

std::optional<std::pair<int32_t, int32_t>> readCursorHotSpot(const uint8_t* data, size_t size) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!data || size < 8 || std::memcmp(data, kSignature, 8) != 0) return std::nullopt;
  size_t pos = 8;
  while (size - pos >= 12) {
    const uint32_t length = cursorImage::bigEndian32(data + pos);
    if (length > size - pos - 12) return std::nullopt;
    const uint8_t* type = data + pos + 4;
    const uint8_t* body = data + pos + 8;
    if (std::memcmp(type, "tEXt", 4) == 0 && length > 8 && std::memcmp(body, "HotSpot\0", 8) == 0) {
      const std::string value(reinterpret_cast<const char*>(body + 8), length - 8);
      size_t p = 0;
      int32_t x = 0, y = 0;
      if (cursorImage::parseCoordinate(value, p, x) && p < value.size() && value[p] == ',' &&
          cursorImage::parseCoordinate(value, ++p, y) && p == value.size())
        return std::make_pair(x, y);
      return std::nullopt;
    }
    if (std::memcmp(type, "IEND", 4) == 0) break;
    pos += 12 + length;
  }
  return std::nullopt;
}

std::optional<CursorImage> readCursorImage(const uint8_t* data, size_t size) {
  // The header chunk follows the signature; a cursor too large is refused before decoding.
  if (!data || size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
  const uint32_t claimedWidth = cursorImage::bigEndian32(data + 16);
  const uint32_t claimedHeight = cursorImage::bigEndian32(data + 20);
  if (claimedWidth == 0 || claimedHeight == 0 || claimedWidth > kMaxCursorSize || claimedHeight > kMaxCursorSize)
    return std::nullopt;
  // Every chunk must lie inside the file: a chunk claiming more than the file holds is refused
  // here, before the decoder sizes a buffer by the claim.
  for (size_t pos = 8; pos < size;) {
    if (size - pos < 12) return std::nullopt;
    const uint32_t length = cursorImage::bigEndian32(data + pos);
    if (length > size - pos - 12) return std::nullopt;
    if (std::memcmp(data + pos + 4, "IEND", 4) == 0) break;
    pos += 12 + length;
  }
  Zez::igImageCodecs::Decoded decoded;
  if (!Zez::igImageCodecs::decodePng(data, size, decoded)) return std::nullopt;
  if (decoded.width <= 0 || decoded.height <= 0 || decoded.width > kMaxCursorSize || decoded.height > kMaxCursorSize)
    return std::nullopt;
  const size_t pixels = static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height);
  CursorImage image;
  image.width = decoded.width;
  image.height = decoded.height;
  image.rgba.resize(pixels * 4);
  if (decoded.format == Zez::IG_IMAGE_FORMAT_RGBA_8888 && decoded.pixels.size() >= pixels * 4) {
    std::copy_n(decoded.pixels.begin(), pixels * 4, image.rgba.begin());
  } else if (decoded.format == Zez::IG_IMAGE_FORMAT_RGB_888 && decoded.pixels.size() >= pixels * 3) {
    for (size_t i = 0; i < pixels; ++i) {
      std::copy_n(decoded.pixels.begin() + static_cast<ptrdiff_t>(i * 3), 3,
                  image.rgba.begin() + static_cast<ptrdiff_t>(i * 4));
      image.rgba[i * 4 + 3] = 0xFF;
    }
  } else {
    return std::nullopt;
  }
  if (auto hot = readCursorHotSpot(data, size)) {
    image.hotX = std::min(hot->first, image.width - 1);
    image.hotY = std::min(hot->second, image.height - 1);
  }
  return image;
}

}  // namespace qplat
