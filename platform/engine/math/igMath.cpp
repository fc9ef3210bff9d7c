#include "platform/engine/math/igMath.h"

#include <cmath>

namespace Zez {
inline namespace Math {

namespace math {

template <typename V>
float normalizeVector(V& v) {
  const float len = v.length();
  if (len > 0.0f) v /= len;
  return len;
}

uint32_t channelToByte(float c) {
  if (!(c > 0.0f)) return 0;  // also catches NaN
  if (c >= 1.0f) return 255;
  return static_cast<uint32_t>(std::lround(c * 255.0f));
}

float byteToChannel(uint32_t b) { return static_cast<float>(b & 0xFFu) / 255.0f; }

// Formats 1 and 4 share one layout; any other format packs nothing.
bool knownFormat(int format) { return format == 1 || format == 4; }

uint32_t packArgb(int format, float r, float g, float b, float a) {
  if (!knownFormat(format)) return 0;
  return (channelToByte(a) << 24) | (channelToByte(r) << 16) | (channelToByte(g) << 8) | channelToByte(b);
}

}  // namespace math

float igVec2f::length() const { return std::sqrt(lengthSquared()); }
float igVec2f::normalize() { return math::normalizeVector(*this); }
float igVec3f::length() const { return std::sqrt(lengthSquared()); }
float igVec3f::normalize() { return math::normalizeVector(*this); }
float igVec4f::length() const { return std::sqrt(lengthSquared()); }
float igVec4f::normalize() { return math::normalizeVector(*this); }

uint32_t igVec3f::packColor(int format, float alpha) const { return math::packArgb(format, x, y, z, alpha); }

void igVec3f::unpackColor(int format, uint32_t packed, float* alpha) {
  if (!math::knownFormat(format)) return;
  x = math::byteToChannel(packed >> 16);
  y = math::byteToChannel(packed >> 8);
  z = math::byteToChannel(packed);
  if (alpha) *alpha = math::byteToChannel(packed >> 24);
}

uint32_t igVec4f::packColor(int format) const { return math::packArgb(format, x, y, z, w); }

void igVec4f::unpackColor(int format, uint32_t packed) {
  if (!math::knownFormat(format)) return;
  x = math::byteToChannel(packed >> 16);
  y = math::byteToChannel(packed >> 8);
  z = math::byteToChannel(packed);
  w = math::byteToChannel(packed >> 24);
}

igMatrix44f igMatrix44f::identity() {
  igMatrix44f r;
  r.makeIdentity();
  return r;
}

void igMatrix44f::makeIdentity() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = (i == j) ? 1.0f : 0.0f;
}

bool igMatrix44f::isIdentity() const { return *this == identity(); }

void igMatrix44f::multiply(const igMatrix44f& a, const igMatrix44f& b) {
  igMatrix44f r;  // a or b may be *this
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
      r.m[i][j] = s;
    }
  *this = r;
}

igMatrix44f igMatrix44f::operator*(const igMatrix44f& o) const {
  igMatrix44f r;
  r.multiply(*this, o);
  return r;
}

namespace math {

// Cofactor expansion over 2×2 sub-determinants of the top and bottom row pairs; inv receives the
// adjugate, the return value the determinant.
float adjugate(const float (&a)[4][4], float (&inv)[4][4]) {
  const float s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  const float s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  const float s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  const float s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  const float s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  const float s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  const float c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  const float c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  const float c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  const float c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  const float c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  const float c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];

  inv[0][0] = a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3;
  inv[0][1] = -a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3;
  inv[0][2] = a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3;
  inv[0][3] = -a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3;
  inv[1][0] = -a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1;
  inv[1][1] = a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1;
  inv[1][2] = -a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1;
  inv[1][3] = a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1;
  inv[2][0] = a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0;
  inv[2][1] = -a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0;
  inv[2][2] = a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0;
  inv[2][3] = -a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0;
  inv[3][0] = -a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0;
  inv[3][1] = a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0;
  inv[3][2] = -a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0;
  inv[3][3] = a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0;

  return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

}  // namespace math

float igMatrix44f::determinant() const {
  float inv[4][4];
  return math::adjugate(m, inv);
}

bool igMatrix44f::invert() {
  float inv[4][4];
  const float det = math::adjugate(m, inv);
  const float scale = (det != 0.0f) ? 1.0f / det : 0.0f;
  if (det == 0.0f || !std::isfinite(scale)) {
    makeIdentity();
    return false;
  }
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) m[i][j] = inv[i][j] * scale;
  return true;
}

void igMatrix44f::transpose() {
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j) {
      const float t = m[i][j];
      m[i][j] = m[j][i];
      m[j][i] = t;
    }
}

void igMatrix44f::transpose3x3() {
  for (int i = 0; i < 3; ++i)
    for (int j = i + 1; j < 3; ++j) {
      const float t = m[i][j];
      m[i][j] = m[j][i];
      m[j][i] = t;
    }
}

igVec3f igMatrix44f::transformPoint(const igVec3f& p) const {
  return {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
          p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
          p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

igVec3f igMatrix44f::transformVector(const igVec3f& v) const {
  return {v.x * m[0][0] + v.y * m[1][0] + v.z * m[2][0], v.x * m[0][1] + v.y * m[1][1] + v.z * m[2][1],
          v.x * m[0][2] + v.y * m[1][2] + v.z * m[2][2]};
}

igVec4f igMatrix44f::transform(const igVec4f& v) const {
  float r[4];
  for (int j = 0; j < 4; ++j) r[j] = v.x * m[0][j] + v.y * m[1][j] + v.z * m[2][j] + v.w * m[3][j];
  return {r[0], r[1], r[2], r[3]};
}

void igMatrix44f::makeRotation(const igVec3f& axis, float angle) {
  const igVec3f u = axis.normalized();
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float t = 1.0f - c;
  makeIdentity();
  // Transpose of the column-vector rotation, since points multiply from the left.
  m[0][0] = c + u.x * u.x * t;
  m[0][1] = u.x * u.y * t + u.z * s;
  m[0][2] = u.x * u.z * t - u.y * s;
  m[1][0] = u.x * u.y * t - u.z * s;
  m[1][1] = c + u.y * u.y * t;
  m[1][2] = u.y * u.z * t + u.x * s;
  m[2][0] = u.x * u.z * t + u.y * s;
  m[2][1] = u.y * u.z * t - u.x * s;
  m[2][2] = c + u.z * u.z * t;
}

void igMatrix44f::makeScale(const igVec3f& sc) {
  makeIdentity();
  m[0][0] = sc.x;
  m[1][1] = sc.y;
  m[2][2] = sc.z;
}

void igMatrix44f::makeOrthographicProjection(float left, float right, float bottom, float top, float nearZ,
                                             float farZ) {
  makeIdentity();
  m[0][0] = 2.0f / (right - left);
  m[1][1] = 2.0f / (top - bottom);
  m[2][2] = 1.0f / (farZ - nearZ);
  m[3][0] = (left + right) / (left - right);
  m[3][1] = (top + bottom) / (bottom - top);
  m[3][2] = nearZ / (nearZ - farZ);
}

}  // namespace Math
}  // namespace Zez
