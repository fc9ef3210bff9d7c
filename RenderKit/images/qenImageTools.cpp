#include "RenderKit/images/qenImageTools.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/image/igImage.h"

namespace Zez::Qen {

namespace qenImageTools {

constexpr float kByteToUnit = 1.0f / 255.0f;

uint8_t toByte(float component) {
  if (std::isnan(component)) return 0;
  return static_cast<uint8_t>(std::clamp(component, 0.0f, 1.0f) * 255.0f);
}

bool isThreeByte(const igImage* image) {
  return image && image->getFormat() == IG_IMAGE_FORMAT_RGB_888 && image->getData() != nullptr;
}

}  // namespace qenImageTools

igVec4f getImagePixelRGBA(const igImage* image, int32_t x, int32_t y) {
  uint8_t bgra[4] = {0, 0, 0, 0};
  if (!image || !image->getPixel(x, y, bgra)) return igVec4f{0.0f, 0.0f, 0.0f, 0.0f};
  using qenImageTools::kByteToUnit;
  return igVec4f{bgra[2] * kByteToUnit, bgra[1] * kByteToUnit, bgra[0] * kByteToUnit, bgra[3] * kByteToUnit};
}

void setImagePixelRGBA(igImage* image, int32_t x, int32_t y, const igVec4f& color) {
  if (!image) return;
  using qenImageTools::toByte;
  const uint8_t bgra[4] = {toByte(color.z), toByte(color.y), toByte(color.x), toByte(color.w)};
  image->setPixel(x, y, bgra);
}

igVec4f getImagePixelRGBABilinear(const igImage* image, float u, float v) {
  if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return igVec4f{0.0f, 0.0f, 0.0f, 0.0f};
  u = std::isnan(u) ? 0.0f : std::clamp(u, 0.0f, 1.0f);
  v = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
  const int32_t width = image->getWidth();
  const int32_t height = image->getHeight();
  const float fx = u * static_cast<float>(width - 1);
  const float fy = v * static_cast<float>(height - 1);
  const auto x0 = static_cast<int32_t>(fx);
  const auto y0 = static_cast<int32_t>(fy);
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  const int32_t x1 = std::min(x0 + 1, width - 1);
  const int32_t y1 = std::min(y0 + 1, height - 1);
  const igVec4f top = getImagePixelRGBA(image, x0, y0) * (1.0f - tx) + getImagePixelRGBA(image, x1, y0) * tx;
  const igVec4f bottom = getImagePixelRGBA(image, x0, y1) * (1.0f - tx) + getImagePixelRGBA(image, x1, y1) * tx;
  return top * (1.0f - ty) + bottom * ty;
}

float computeColorLuminance(const igVec3f& color) { return 0.30f * color.x + 0.59f * color.y + 0.11f * color.z; }

float computeColorLuminance(const igVec4f& color) { return computeColorLuminance(igVec3f{color.x, color.y, color.z}); }

void setImageRegionToColor(igImage* image, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color) {
  if (!qenImageTools::isThreeByte(image)) return;
  if (width == -1) width = image->getWidth();
  if (height == -1) height = image->getHeight();
  x = std::max(x, 0);
  y = std::max(y, 0);
  const int32_t right = std::min<int64_t>(int64_t(x) + width, image->getWidth());
  const int32_t bottom = std::min<int64_t>(int64_t(y) + height, image->getHeight());
  for (int32_t row = y; row < bottom; ++row)
    for (int32_t col = x; col < right; ++col) {
      unsigned char* pixel = image->getPixel(col, row);
      pixel[0] = static_cast<unsigned char>(color >> 16);
      pixel[1] = static_cast<unsigned char>(color >> 8);
      pixel[2] = static_cast<unsigned char>(color);
    }
}

void setImageRegionToColor(igImage* image, int32_t x, int32_t y, int32_t width, int32_t height, const igVec3f& color) {
  const auto byte = [](float c) { return static_cast<uint32_t>(static_cast<int32_t>(c * 255.0f)) & 0xFFu; };
  setImageRegionToColor(image, x, y, width, height, (byte(color.z) << 16) | (byte(color.y) << 8) | byte(color.x));
}

void qenTransparentBlt(const igImage* source, const CRect* sourceRect, igImage* destination, int32_t dx, int32_t dy,
                       uint32_t keyColor) {
  if (!sourceRect || !qenImageTools::isThreeByte(source) || !qenImageTools::isThreeByte(destination)) return;
  // Clip the rectangle to the source, then its placement to the destination.
  int64_t left = sourceRect->left;
  int64_t top = sourceRect->top;
  int64_t right = std::min<int64_t>(sourceRect->right, source->getWidth());
  int64_t bottom = std::min<int64_t>(sourceRect->bottom, source->getHeight());
  int64_t toX = dx;
  int64_t toY = dy;
  if (left < 0) {
    toX -= left;
    left = 0;
  }
  if (top < 0) {
    toY -= top;
    top = 0;
  }
  if (toX < 0) {
    left -= toX;
    toX = 0;
  }
  if (toY < 0) {
    top -= toY;
    toY = 0;
  }
  right = std::min<int64_t>(right, left + (destination->getWidth() - toX));
  bottom = std::min<int64_t>(bottom, top + (destination->getHeight() - toY));
  auto* from = const_cast<igImage*>(source);
  for (int64_t row = top; row < bottom; ++row)
    for (int64_t col = left; col < right; ++col) {
      const unsigned char* pixel = from->getPixel(static_cast<int32_t>(col), static_cast<int32_t>(row));
      const uint32_t packed = (uint32_t(pixel[0]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[2];
      if (packed == keyColor) continue;
      unsigned char* target =
          destination->getPixel(static_cast<int32_t>(toX + col - left), static_cast<int32_t>(toY + row - top));
      std::copy(pixel, pixel + 3, target);
    }
}

uint32_t interpolateColor(uint32_t a, uint32_t b, double t) {
  uint32_t result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double from = (a >> shift) & 0xFFu;
    const double to = (b >> shift) & 0xFFu;
    const auto value = static_cast<int64_t>(from + (to - from) * t);
    result |= (static_cast<uint32_t>(value) & 0xFFu) << shift;
  }
  return result;
}

}  // namespace Zez::Qen
