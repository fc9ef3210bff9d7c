#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <sstream>

#include "BaseKit/data/qenObjectHelpers.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "platform/engine/core/igMemoryPool.h"
#include "BaseKit/frame/qenLongTimer.h"
#include "platform/engine/core/igMetaObject.h"

using namespace Zez;
using namespace Zez::Qen;

namespace timeAndMathTest {

// Raw generator output: irand over the whole 32-bit range adds it to the lower bound.
uint32_t rawDraw() { return static_cast<uint32_t>(irand(INT_MIN, INT_MAX)) - 0x80000000u; }

// The standard library's MT19937 loaded with the state the classic seeding routine makes:
// upper halves from x, lower halves from the upper half of the next LCG step.
std::mt19937 referenceGenerator(uint32_t seed) {
  std::ostringstream state;
  uint32_t x = seed;
  for (int i = 0; i < 624; ++i) {
    uint32_t word = x & 0xFFFF0000u;
    x = 69069u * x + 1u;
    word |= x >> 16;
    x = 69069u * x + 1u;
    state << word << ' ';
  }
  state << 624;
  std::mt19937 generator;
  std::istringstream in(state.str());
  in >> generator;
  return generator;
}

TEST(RandomNumbers, SequenceIsTheClassicMersenneTwisterWithItsOwnSeeding) {
  for (uint32_t seed : {4357u, 1u, 0xDEADBEEFu}) {
    seedRand(seed);
    std::mt19937 reference = referenceGenerator(seed);
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(rawDraw(), reference()) << "seed " << seed << " draw " << i;
  }
  // The later seeding routine gives another sequence.
  seedRand(4357);
  std::mt19937 later(4357);
  EXPECT_NE(rawDraw(), later());
}

TEST(RandomNumbers, DrawsStayInTheirRangesAndReseedingRepeats) {
  seedRand(99);
  const float first = frand();
  seedRand(99);
  EXPECT_EQ(frand(), first);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(irand(3, 3), 3);
    const int r = irand(5, 2);
    EXPECT_GE(r, 2);
    EXPECT_LE(r, 5);
    const float f = frand();
    EXPECT_GE(f, 0.0f);
    EXPECT_LE(f, 1.0f);
    const float g = frand(-2.0f, 4.0f);
    EXPECT_GE(g, -2.0f);
    EXPECT_LE(g, 4.0f);
    const float b = bellRand(10.0f, 20.0f);
    EXPECT_GE(b, 10.0f);
    EXPECT_LE(b, 20.0f);
  }
  // irand takes the output modulo the span, as unsigned numbers.
  seedRand(7);
  const uint32_t raw = rawDraw();
  seedRand(7);
  EXPECT_EQ(irand(-10, 10), static_cast<int>(static_cast<uint32_t>(-10) + raw % 21u));
}

TEST(TimeConversions, NanosecondsAndSeconds) {
  EXPECT_FLOAT_EQ(getTimeDifference(3'500'000'000LL, 2'500'000'000LL), 1.0f);
  EXPECT_FLOAT_EQ(getTimeDifference(0, 1'000'000'000LL), -1.0f);
  EXPECT_FLOAT_EQ(getFloatTime(2'250'000'000LL), 2.25f);
  EXPECT_EQ(getLongTime(1.5f), 1'500'000'000LL);
  EXPECT_EQ(getLongTime(-0.5f), -500'000'000LL);
  EXPECT_EQ(getLongTime(INFINITY), INT64_MAX);
  EXPECT_EQ(getLongTime(NAN), 0);
}

TEST(Clocks, GlobalClockRunsFromInitToolsAndIsTheHighResolutionTimer) {
  const auto previousCallback = igMemoryPool::getAllocationFailureCallback();
  igMemoryPool::setAllocationFailureCallback(nullptr);
  EXPECT_EQ(getClock(), nullptr);
  EXPECT_EQ(getGlobalTimeAsLong(), 0);
  initTools(4357);
  ASSERT_NE(getClock(), nullptr);
  const int64_t a = getGlobalTimeAsLong();
  const int64_t b = getGlobalTimeAsLong();
  EXPECT_GE(a, 0);
  EXPECT_GE(b, a);
  EXPECT_LT(getGlobalTime(), 60.0);
  EXPECT_EQ(getClock()->getResolutionAsLong(), 1'000'000'000);
  // Once registered, the engine makes its long timers from the high-resolution class.
  igSmartPointer<igObject> engineTimer =
      igSmartPointer<igObject>::adopt(igLongTimer::getClassTypeSafe()->createInstance());
  EXPECT_NE(qenLongTimer::dynamicCast(engineTimer.get()), nullptr);
  const int64_t l1 = getLocalTimeAsLong();
  EXPECT_GE(getLocalTimeAsLong(), l1);
  cleanupTools();
  EXPECT_EQ(getClock(), nullptr);
  // The allocation-failure callback is installed once, and an installed one is kept.
  EXPECT_EQ(igMemoryPool::getAllocationFailureCallback(), &memAllocFailed);
  auto keep = [](igMemoryPool*, uint32_t, igAllocationFailureReason, int32_t) { return false; };
  igMemoryPool::setAllocationFailureCallback(keep);
  initTools(1);
  cleanupTools();
  EXPECT_EQ(igMemoryPool::getAllocationFailureCallback(), +keep);
  igMemoryPool::setAllocationFailureCallback(previousCallback);
  seedRand(4357);
}

TEST(Angles, NormalisingAndDistances) {
  struct Case {
    float in, out;
  } cases[] = {
      {qenPi, -qenPi}, {-qenPi, -qenPi}, {7.0f, 7.0f - qenTwoPi}, {0.5f, 0.5f}, {-7.0f, -7.0f + qenTwoPi},
  };
  for (const Case& c : cases) EXPECT_NEAR(normalizeAngleRadians(c.in), c.out, 1e-5f) << c.in;
  EXPECT_NEAR(computeSignedRadianDistance(3.0f, -3.0f), 0.2831853f, 1e-5f);
  EXPECT_NEAR(computeSignedRadianDistance(-3.0f, 3.0f), -0.2831853f, 1e-5f);
  EXPECT_FLOAT_EQ(computeSignedRadianDistance(1.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(clampSignedToUnsignedLimit(-5.0f, 2.0f), -2.0f);
  EXPECT_FLOAT_EQ(clampSignedToUnsignedLimit(1.5f, 2.0f), 1.5f);
}

TEST(Angles, SignedAnglesAndHeadings) {
  const igVec3f z{0, 0, 1}, x{1, 0, 0}, minusX{-1, 0, 0};
  // side = Y × z = +X: turning from +Z towards -X is positive.
  EXPECT_NEAR(computeSignedAngle(z, minusX), qenPi / 2, 1e-5f);
  EXPECT_NEAR(computeSignedAngle(z, x), -qenPi / 2, 1e-5f);
  EXPECT_FLOAT_EQ(computeSignedAngle(z, z), 0.0f);
  EXPECT_FLOAT_EQ(computeSignedAngle(z, igVec3f{0, 0, -1}), qenPi);
  EXPECT_NEAR(computeSignedAngle(igVec2f{1, 0}, igVec2f{0, 1}, igVec2f{0, -1}), qenPi / 2, 1e-5f);

  igMatrix44f m;
  m.makeRotation(igVec3f{0, 1, 0}, 0.5f);
  const igVec3f dir = m.transformVector(z);
  EXPECT_NEAR(std::fabs(getYRotation(m)), 0.5f, 1e-5f);
  EXPECT_EQ(getYRotation(m) < 0.0f, dir.x < 0.0f);
  igMatrix44f down;
  down.makeRotation(igVec3f{1, 0, 0}, qenPi / 2);
  down.m[2][0] = down.m[2][2] = 0.0f;  // Z maps straight down the Y axis
  EXPECT_FLOAT_EQ(getYRotation(down), 0.0f);

  igVec2f v{1, 0};
  rotateVec2f(v, qenPi / 2);
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v.y, 1.0f, 1e-6f);
  igVec2f w{1, 2};
  transform2dVec(w, igVec2f{3, 4});
  EXPECT_EQ(w, (igVec2f{-5, 10}));
  float values[3] = {1, 2, 3};
  convertArray(values, 3, 2.0f);
  EXPECT_EQ(values[2], 6.0f);
  EXPECT_FLOAT_EQ(interpolateClamped(5, 0, 10, 100, 200), 150.0f);
  EXPECT_FLOAT_EQ(interpolateClamped(-5, 0, 10, 100, 200), 100.0f);
  EXPECT_FLOAT_EQ(interpolateClamped(50, 0, 10, 100, 200), 200.0f);
  EXPECT_FLOAT_EQ(interpolateClamped(1, 1, 1, 100, 200), 200.0f);  // empty range: no NaN
}

TEST(Geometry, RaysSectorsAndCones) {
  const igVec3f o{0, 0, 0};
  EXPECT_FLOAT_EQ(raySphereIntersectPos(o, igVec3f{0, 0, 1}, igVec3f{0, 0, 10}, 1.0f), 10.0f);
  EXPECT_FLOAT_EQ(raySphereIntersectPos(o, igVec3f{0, 0, -1}, igVec3f{0, 0, 10}, 1.0f), -1.0f);
  EXPECT_FLOAT_EQ(raySphereIntersectPos(o, igVec3f{1, 0, 0}, igVec3f{0, 0, 10}, 1.0f), -1.0f);

  const igVec3f A{0, 0, 5}, B{1, 0, 5}, C{0, 1, 5};
  igVec3f hit{};
  EXPECT_TRUE(rayTriangleIntersection(o, igVec3f{0, 0, 1}, A, B, C, hit));  // exactly a corner
  EXPECT_EQ(hit, A);
  hit = {};
  EXPECT_FALSE(rayTriangleIntersection(igVec3f{5, 5, 0}, igVec3f{0, 0, 1}, A, B, C, hit));
  EXPECT_EQ(hit, (igVec3f{5, 5, 5}));  // outside, but the plane point is still written
  EXPECT_FALSE(rayTriangleIntersection(o, igVec3f{0, 0, -1}, A, B, C, hit));  // behind
  EXPECT_FALSE(rayTriangleIntersection(o, igVec3f{1, 0, 0}, A, B, C, hit));   // parallel
  EXPECT_FALSE(rayTriangleIntersection(o, igVec3f{0, 0, 1}, A, A, C, hit));   // degenerate

  const igVec3f fwd{0, 0, 1}, side{1, 0, 0};
  EXPECT_NEAR(getOverlappingRadians(fwd, 1.0f, fwd, 0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(getOverlappingRadians(fwd, 2.0f, side, 2.0f), 2.0f - qenPi / 2, 1e-5f);
  EXPECT_FLOAT_EQ(getOverlappingRadians(fwd, 0.2f, side, 0.2f), 0.0f);
  EXPECT_NEAR(getOverlappingRadians(fwd, 6.0f, igVec3f{0, 0, -1}, 6.0f), 6.0f - qenTwoPi + 6.0f, 1e-4f);

  seedRand(11);
  for (int i = 0; i < 200; ++i) {
    igVec3f v{0, 0, 2};
    perterbVectorToCone(v, 0.3f);
    EXPECT_NEAR(v.length(), 2.0f, 1e-4f);
    EXPECT_LE(std::acos(std::clamp(v.z / 2.0f, -1.0f, 1.0f)), 0.3f + 1e-4f);
  }
}

TEST(Colours, RedYellowGreenScale) {
  auto packed = [](float r, float g) { return igVec4f{r, g, 0, 1}.packColor(1); };
  EXPECT_EQ(calcRYGColor(0.0f), packed(0, 1));
  EXPECT_EQ(calcRYGColor(0.5f), packed(1, 1));
  EXPECT_EQ(calcRYGColor(1.0f), packed(1, 0));
  EXPECT_EQ(calcRYGColor(-1.0f), packed(1, 1));
  EXPECT_EQ(calcRYGColor(2.0f), packed(1, 1));
  EXPECT_EQ(calcRYGColor(0.25f), packed(128.0f / 255.0f, 1));
  EXPECT_EQ(calcRYGColor(1e30f), packed(1, 1));
  const igVec4f c = makeVec4fColor(255, 0, 51);
  EXPECT_EQ(c, (igVec4f{1.0f, 0.0f, 0.2f, 1.0f}));
}

}  // namespace timeAndMathTest
