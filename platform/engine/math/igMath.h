#pragma once
// Engine math value types. Plain aggregates with the raw layout that reaches files and the wire
// (8/12/16/64 bytes, 4-byte alignment, no SIMD padding). Matrices use the row-vector convention:
// a point is multiplied as p × M and row 3 holds the translation.

#include <cstdint>
#include <type_traits>

namespace Zez {
inline namespace Math {

struct igVec2f {
  float x = 0.0f;
  float y = 0.0f;

  constexpr igVec2f operator+(const igVec2f& o) const { return {x + o.x, y + o.y}; }
  constexpr igVec2f operator-(const igVec2f& o) const { return {x - o.x, y - o.y}; }
  constexpr igVec2f operator-() const { return {-x, -y}; }
  constexpr igVec2f operator*(float s) const { return {x * s, y * s}; }
  constexpr igVec2f operator/(float s) const { return {x / s, y / s}; }
  igVec2f& operator+=(const igVec2f& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  igVec2f& operator-=(const igVec2f& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  igVec2f& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  igVec2f& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
  constexpr bool operator==(const igVec2f&) const = default;

  constexpr float dot(const igVec2f& o) const { return x * o.x + y * o.y; }
  float length() const;
  float lengthSquared() const { return dot(*this); }
  // Returns the length before normalising; a zero vector is left as it is.
  float normalize();
  igVec2f normalized() const {
    igVec2f v = *this;
    v.normalize();
    return v;
  }
};

struct igVec3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr igVec3f operator+(const igVec3f& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr igVec3f operator-(const igVec3f& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr igVec3f operator-() const { return {-x, -y, -z}; }
  constexpr igVec3f operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr igVec3f operator/(float s) const { return {x / s, y / s, z / s}; }
  igVec3f& operator+=(const igVec3f& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  igVec3f& operator-=(const igVec3f& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  igVec3f& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  igVec3f& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
  constexpr bool operator==(const igVec3f&) const = default;

  constexpr float dot(const igVec3f& o) const { return x * o.x + y * o.y + z * o.z; }
  constexpr igVec3f cross(const igVec3f& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float length() const;
  float lengthSquared() const { return dot(*this); }
  float normalize();
  igVec3f normalized() const {
    igVec3f v = *this;
    v.normalize();
    return v;
  }

  // Colour packing: the components are red, green, blue in 0..1; alpha is given separately.
  // Formats 1 and 4 are 0xAARRGGBB with each channel round(c × 255), clamped to 0..1 first.
  uint32_t packColor(int format, float alpha) const;
  // Fills red, green, blue from a packed colour; the alpha channel goes to *alpha when given.
  void unpackColor(int format, uint32_t packed, float* alpha = nullptr);
};

struct igVec4f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr igVec4f operator+(const igVec4f& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr igVec4f operator-(const igVec4f& o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr igVec4f operator-() const { return {-x, -y, -z, -w}; }
  constexpr igVec4f operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr igVec4f operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
  igVec4f& operator+=(const igVec4f& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
  }
  igVec4f& operator-=(const igVec4f& o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    w -= o.w;
    return *this;
  }
  igVec4f& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    w *= s;
    return *this;
  }
  igVec4f& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    w /= s;
    return *this;
  }
  constexpr bool operator==(const igVec4f&) const = default;

  constexpr float dot(const igVec4f& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
  float length() const;
  float lengthSquared() const { return dot(*this); }
  float normalize();
  igVec4f normalized() const {
    igVec4f v = *this;
    v.normalize();
    return v;
  }

  // (x, y, z, w) = (red, green, blue, alpha); same formats as igVec3f::packColor.
  uint32_t packColor(int format) const;
  void unpackColor(int format, uint32_t packed);
};

struct igMatrix44f {
  float m[4][4] = {};

  static igMatrix44f identity();
  void makeIdentity();
  bool isIdentity() const;
  constexpr bool operator==(const igMatrix44f&) const = default;

  // this = a × b (a applied first under the row-vector convention).
  void multiply(const igMatrix44f& a, const igMatrix44f& b);
  igMatrix44f operator*(const igMatrix44f& o) const;

  float determinant() const;
  // Inverts in place; a singular matrix becomes the identity. Returns false in that case.
  bool invert();
  igMatrix44f inverse() const {
    igMatrix44f r = *this;
    r.invert();
    return r;
  }
  void transpose();
  // Transposes the upper-left 3×3 block only, leaving row 3 and column 3 untouched.
  void transpose3x3();

  // p × M including the translation row.
  igVec3f transformPoint(const igVec3f& p) const;
  // v × M without the translation row.
  igVec3f transformVector(const igVec3f& v) const;
  igVec4f transform(const igVec4f& v) const;

  igVec3f getTranslation() const { return {m[3][0], m[3][1], m[3][2]}; }
  void setTranslation(const igVec3f& t) {
    m[3][0] = t.x;
    m[3][1] = t.y;
    m[3][2] = t.z;
  }
  // Rotation by angle radians about axis (normalised here), no translation. Positive angles turn
  // counter-clockwise when looking down the axis towards the origin.
  void makeRotation(const igVec3f& axis, float angle);
  void makeTranslation(const igVec3f& t) {
    makeIdentity();
    setTranslation(t);
  }
  void makeScale(const igVec3f& s);
  // An off-centre orthographic projection: x from left to right and y from bottom to top fill the
  // viewport (-1..1), z from nearZ to farZ the depth range 0..1.
  void makeOrthographicProjection(float left, float right, float bottom, float top, float nearZ, float farZ);
};

static_assert(sizeof(igVec2f) == 8 && alignof(igVec2f) == 4);
static_assert(sizeof(igVec3f) == 12 && alignof(igVec3f) == 4);
static_assert(sizeof(igVec4f) == 16 && alignof(igVec4f) == 4);
static_assert(sizeof(igMatrix44f) == 64 && alignof(igMatrix44f) == 4);
static_assert(std::is_trivially_copyable_v<igVec2f> && std::is_trivially_copyable_v<igVec3f> &&
              std::is_trivially_copyable_v<igVec4f> && std::is_trivially_copyable_v<igMatrix44f>);
static_assert(std::is_standard_layout_v<igVec3f> && std::is_standard_layout_v<igMatrix44f>);

inline igVec2f operator*(float s, const igVec2f& v) { return v * s; }
inline igVec3f operator*(float s, const igVec3f& v) { return v * s; }
inline igVec4f operator*(float s, const igVec4f& v) { return v * s; }

}  // namespace Math
}  // namespace Zez
