#pragma once
// Small conversions and arithmetic over the engine's vector types.
#include <cmath>

#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

inline igVec4f make4f(const igVec3f& v, float w) { return {v.x, v.y, v.z, w}; }
inline igVec4f make4f(const igVec2f& v, float z, float w) { return {v.x, v.y, z, w}; }
inline igVec3f make3f(const igVec4f& v) { return {v.x, v.y, v.z}; }
inline igVec3f make3f(const igVec2f& v, float z) { return {v.x, v.y, z}; }
inline igVec2f make2f(const igVec3f& v) { return {v.x, v.y}; }
inline igVec2f make2f(const igVec4f& v) { return {v.x, v.y}; }

// Components in 0..255 become 0..1; values outside that range are passed through unclamped.
inline igVec4f makeVec4fColor(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

// True when every one of x, y, z differs by at most `tolerance`; any NaN difference fails.
inline bool almostEqual(const igVec3f& a, const igVec3f& b, float tolerance) {
  const float dx = std::fabs(a.x - b.x);
  const float dy = std::fabs(a.y - b.y);
  const float dz = std::fabs(a.z - b.z);
  return dx <= tolerance && dy <= tolerance && dz <= tolerance;
}

inline float square(float x) { return x * x; }

}  // namespace Zez::Qen
