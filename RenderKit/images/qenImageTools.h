#pragma once
// Pixel tools over the engine's images: RGBA reads and writes (bytes blue, green, red, alpha),
// a bilinear read, luminance, a region fill and a colour-keyed copy on 3-byte images, and
// colour interpolation. Packed 24-bit colours are 0x00BBGGRR (red in the low byte).
#include <cstdint>

#include "platform/engine/math/igMath.h"
#include "platform/os/Win32Types.h"

namespace Zez {
inline namespace Core {
class igImage;
}  // namespace Core

namespace Qen {

using CRect = qplat::RECT;

// Components 0..1; black outside the image.
igVec4f getImagePixelRGBA(const igImage* image, int32_t x, int32_t y);
// Components are clamped to 0..1 (NaN to 0); nothing happens outside the image.
void setImagePixelRGBA(igImage* image, int32_t x, int32_t y, const igVec4f& color);
// u and v in 0..1 over the pixel centres of the first and last columns and rows.
igVec4f getImagePixelRGBABilinear(const igImage* image, float u, float v);

float computeColorLuminance(const igVec3f& color);
float computeColorLuminance(const igVec4f& color);

// On 3-byte images only; -1 means the full width or height, and the region is clipped.
void setImageRegionToColor(igImage* image, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t color);
void setImageRegionToColor(igImage* image, int32_t x, int32_t y, int32_t width, int32_t height, const igVec3f& color);
// Copies the source rectangle to (dx, dy), leaving pixels of the key colour out; both images
// 3-byte, the rectangle clipped to both.
void qenTransparentBlt(const igImage* source, const CRect* sourceRect, igImage* destination, int32_t dx, int32_t dy,
                       uint32_t keyColor);
// Each of the four bytes moved by t toward b, truncated.
uint32_t interpolateColor(uint32_t a, uint32_t b, double t);

}  // namespace Qen
}  // namespace Zez
