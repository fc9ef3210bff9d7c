#include "BaseKit/data/qenTimeAndMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "BaseKit/data/qenObjectHelpers.h"
#include "BaseKit/frame/qenLongTimer.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/system/igTimer.h"

namespace Zez::Qen {
namespace timeAndMath {

igSmartPointer<qenLongTimer> g_clock;

// MT19937 state. All zero before the first seeding, so every draw is 0 until then.
constexpr int kStateSize = 624;
constexpr int kMiddle = 397;
constexpr uint32_t kMatrixA = 0x9908B0DFu;
constexpr uint32_t kUpperMask = 0x80000000u;
constexpr uint32_t kLowerMask = 0x7FFFFFFFu;
uint32_t g_state[kStateSize] = {};
int g_index = kStateSize;

uint32_t nextOutput() {
  static constexpr uint32_t mag01[2] = {0u, kMatrixA};
  if (g_index >= kStateSize) {
    int k = 0;
    for (; k < kStateSize - kMiddle; ++k) {
      const uint32_t y = (g_state[k] & kUpperMask) | (g_state[k + 1] & kLowerMask);
      g_state[k] = g_state[k + kMiddle] ^ (y >> 1) ^ mag01[y & 1u];
    }
    for (; k < kStateSize - 1; ++k) {
      const uint32_t y = (g_state[k] & kUpperMask) | (g_state[k + 1] & kLowerMask);
      g_state[k] = g_state[k + (kMiddle - kStateSize)] ^ (y >> 1) ^ mag01[y & 1u];
    }
    const uint32_t y = (g_state[kStateSize - 1] & kUpperMask) | (g_state[0] & kLowerMask);
    g_state[kStateSize - 1] = g_state[kMiddle - 1] ^ (y >> 1) ^ mag01[y & 1u];
    g_index = 0;
  }
  uint32_t y = g_state[g_index++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9D2C5680u;
  y ^= (y << 15) & 0xEFC60000u;
  y ^= y >> 18;
  return y;
}

// Rotation of `angle` radians about `axis`, the way the engine's matrices turn row vectors.
igMatrix44f rotation(const igVec3f& axis, float angle) {
  igMatrix44f m;
  m.makeRotation(axis, angle);
  return m;
}

// The angle between unit vectors a and b, positive when b lies on the far side of `side`.
template <class Vec>
float signedAngle(const Vec& a, const Vec& b, const Vec& side) {
  const float c = a.dot(b);
  if (c <= -1.0f) return qenPi;
  if (c >= 1.0f) return 0.0f;
  const float angle = std::acos(c);
  return side.dot(b) < 0.0f ? angle : -angle;
}

}  // namespace timeAndMath

namespace tmi = timeAndMath;

// --- clocks -------------------------------------------------------------------------------------

double getLocalTime() { return igTimer::getGlobalTime(); }

int64_t getLocalTimeAsLong() { return igTimer::getGlobalTimeAsLong(); }

double getGlobalTime() { return tmi::g_clock ? tmi::g_clock->getTime() : 0.0; }

int64_t getGlobalTimeAsLong() { return tmi::g_clock ? tmi::g_clock->getTimeAsLong() : 0; }

qenLongTimer* getClock() { return tmi::g_clock.get(); }

float getFloatTime(int64_t t) { return static_cast<float>(static_cast<double>(t) / 1.0e9); }

float getTimeDifference(int64_t a, int64_t b) {
  // Wrapping subtraction: stamps far apart must not overflow a signed difference.
  const auto d = static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
  return static_cast<float>(static_cast<double>(d) / 1.0e9);
}

int64_t getLongTime(float seconds) {
  const double ns = static_cast<double>(seconds) * 1.0e9;
  // Out-of-range and NaN inputs would be undefined in the conversion; clamp them.
  if (std::isnan(ns)) return 0;
  if (ns >= 9.2233720368547758e18) return std::numeric_limits<int64_t>::max();
  if (ns <= -9.2233720368547758e18) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(ns);
}

void initTools(unsigned seed) {
  igSmartPointer<qenLongTimer> clock = qenLongTimer::_instantiateRef();
  tmi::g_clock = clock;
  clock->setResetTime(0);
  clock->reset();
  clock->start();
  seedRand(seed);
  if (igMemoryPool::getAllocationFailureCallback() == nullptr)
    igMemoryPool::setAllocationFailureCallback(&memAllocFailed);
}

void cleanupTools() { tmi::g_clock = nullptr; }

// --- random numbers ---------------------------------------------------------------------------------

void seedRand(unsigned seed) {
  uint32_t x = seed;
  for (int i = 0; i < tmi::kStateSize; ++i) {
    tmi::g_state[i] = x & 0xFFFF0000u;
    x = 69069u * x + 1u;
    tmi::g_state[i] |= (x & 0xFFFF0000u) >> 16;
    x = 69069u * x + 1u;
  }
  tmi::g_index = tmi::kStateSize;
}

float frand() { return static_cast<float>(static_cast<double>(tmi::nextOutput()) / 4294967295.0); }

float frand(float a, float b) { return a + frand() * (b - a); }

float bellRand(float a, float b) {
  const float first = frand();
  const float second = frand();
  return a + (first + second) * (b - a) * 0.5f;
}

int irand(int a, int b) {
  const uint32_t lo = static_cast<uint32_t>(std::min(a, b));
  const uint32_t hi = static_cast<uint32_t>(std::max(a, b));
  const uint32_t span = hi - lo + 1u;  // 0 when the range covers all 2^32 values
  const uint32_t out = tmi::nextOutput();
  return static_cast<int>(span == 0u ? lo + out : lo + out % span);
}

// --- angles and vectors --------------------------------------------------------------------------------

float normalizeAngleRadians(float x) {
  const float r = std::fmod(x, qenTwoPi);
  if (r >= qenPi) return r - qenTwoPi;
  if (r < -qenPi) return r + qenTwoPi;
  return r;
}

float computeSignedRadianDistance(float a, float b) {
  const float d = b - a;
  if (std::fabs(d) > qenPi) return d > 0.0f ? d - qenTwoPi : d + qenTwoPi;
  return d;
}

float clampSignedToUnsignedLimit(float x, float limit) {
  if (std::fabs(x) <= limit) return x;
  return x < 0.0f ? -limit : limit;
}

float computeSignedAngle(const igVec3f& a, const igVec3f& b, const igVec3f& side) {
  return tmi::signedAngle(a, b, side);
}

float computeSignedAngle(const igVec2f& a, const igVec2f& b, const igVec2f& side) {
  return tmi::signedAngle(a, b, side);
}

float computeSignedAngle(const igVec3f& a, const igVec3f& b) {
  const igVec3f side = igVec3f{0.0f, 1.0f, 0.0f}.cross(a);
  return computeSignedAngle(a, b, side);
}

float getYRotation(const igMatrix44f& m) {
  const igVec3f v = m.transformVector(igVec3f{0.0f, 0.0f, 1.0f});
  if (v.x == 0.0f && v.z == 0.0f) return 0.0f;
  const float heading = std::acos(std::clamp(v.z / std::sqrt(v.x * v.x + v.z * v.z), -1.0f, 1.0f));
  return v.x < 0.0f ? -heading : heading;
}

void transform2dVec(igVec2f& v, const igVec2f& r) {
  const float x = v.x * r.x - v.y * r.y;
  const float y = r.x * v.y + v.x * r.y;
  v.x = x;
  v.y = y;
}

void rotateVec2f(igVec2f& v, float angle) { transform2dVec(v, igVec2f{std::cos(angle), std::sin(angle)}); }

void convertArray(float* values, int count, float s) {
  if (values == nullptr) return;
  for (int i = 0; i < count; ++i) values[i] *= s;
}

float interpolateClamped(float x, float x0, float x1, float y0, float y1) {
  // An empty range would divide by zero; it is a step at x0 instead.
  if (x1 == x0) return x < x0 ? y0 : y1;
  const float t = std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f);
  return y0 + (y1 - y0) * t;
}

float raySphereIntersectPos(const igVec3f& origin, const igVec3f& dir, const igVec3f& centre, float radius) {
  const igVec3f d = centre - origin;
  const float length = d.length();
  const igVec3f u = d / length;
  const float c = dir.dot(u);
  if (c > 0.0f && radius * radius > length * length * (1.0f / (c * c) - 1.0f)) return length / c;
  return -1.0f;
}

bool rayTriangleIntersection(const igVec3f& origin, const igVec3f& dir, const igVec3f& A, const igVec3f& B,
                             const igVec3f& C, igVec3f& hit) {
  const igVec3f n = (B - A).cross(C - A);
  if (n.lengthSquared() < 1e-7f) return false;
  const igVec3f w = origin - A;
  const float k = n.dot(dir);
  if (std::fabs(k) < 1e-7f) return false;
  const float t = -n.dot(w) / k;
  if (t < 0.0f) return false;
  hit = origin + dir * t;
  const igVec3f corners[3] = {A, B, C};
  for (int e = 0; e < 3; ++e) {
    const igVec3f& p = corners[e];
    const igVec3f& q = corners[(e + 1) % 3];
    if ((q - p).cross(hit - p).dot(n) < 0.0f) return false;
  }
  return true;
}

float getOverlappingRadians(const igVec3f& a, float widthA, const igVec3f& b, float widthB) {
  const float cosine = std::clamp(a.dot(b) / (a.length() * b.length()), -1.0f, 1.0f);
  const float theta = std::acos(cosine);
  const float floorValue = std::max(widthA + widthB - qenTwoPi, 0.0f);
  return std::min(std::max((widthA + widthB) * 0.5f - theta, floorValue), std::min(widthA, widthB));
}

void perterbVectorToCone(igVec3f& v, float angle) {
  const igVec3f u = v.normalized();
  igVec3f axis = std::fabs(u.y) > 0.9f ? u.cross(igVec3f{1.0f, 0.0f, 0.0f}) : u.cross(igVec3f{0.0f, 1.0f, 0.0f});
  axis.normalize();
  const float tilt = angle * frand();
  const float spin = qenTwoPi * frand();
  const igMatrix44f m = tmi::rotation(axis, tilt) * tmi::rotation(u, spin);
  v = m.transformVector(v);
}

// --- colours -----------------------------------------------------------------------------------------------

igVec4f makeVec4fColor(int r, int g, int b) {
  return igVec4f{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

unsigned calcRYGColor(float x) {
  // Whole steps of 1/512; values beyond the 32-bit range (and NaN) would be undefined to convert.
  double steps = std::floor(static_cast<double>(x) * 512.0);
  if (std::isnan(steps)) steps = 0.0;
  steps = std::clamp(steps, -2147483648.0, 2147483647.0);
  const auto n = static_cast<int32_t>(steps);
  uint32_t red = static_cast<uint32_t>(n);
  uint32_t green = static_cast<uint32_t>(512 - static_cast<int64_t>(n));
  if (red >= 255u) red = 255u;
  if (green >= 255u) green = 255u;
  const igVec4f colour{static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, 0.0f, 1.0f};
  return colour.packColor(1);
}

}  // namespace Zez::Qen
