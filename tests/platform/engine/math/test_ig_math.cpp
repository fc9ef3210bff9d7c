#include "platform/engine/math/igMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace Zez;

namespace mathTest {

constexpr float kEps = 1e-5f;

void expectNear(const igVec3f& a, const igVec3f& b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

void expectNear(const igMatrix44f& a, const igMatrix44f& b, float eps = kEps) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], eps) << "at " << i << "," << j;
}

igMatrix44f fromRows(std::initializer_list<float> v) {
  igMatrix44f r;
  auto it = v.begin();
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = *it++;
  return r;
}

TEST(igMath, VectorsKeepTheirRawLayoutForFilesAndTheWire) {
  // Raw bytes of these types are copied into packed data: components in order, no padding.
  igVec3f v{1.0f, 2.0f, 3.0f};
  float raw[3];
  std::memcpy(raw, &v, sizeof raw);
  EXPECT_EQ(raw[0], 1.0f);
  EXPECT_EQ(raw[2], 3.0f);
  igMatrix44f m = igMatrix44f::identity();
  m.setTranslation({7.0f, 8.0f, 9.0f});
  float mr[16];
  std::memcpy(mr, &m, sizeof mr);
  EXPECT_EQ(mr[12], 7.0f);  // row 3 holds the translation
  EXPECT_EQ(mr[14], 9.0f);
  EXPECT_EQ(mr[15], 1.0f);
}

TEST(igMath, VectorArithmeticDotCrossLengthAndNormalise) {
  const igVec3f a{1.0f, 2.0f, 3.0f}, b{4.0f, -5.0f, 6.0f};
  EXPECT_EQ(a + b, (igVec3f{5.0f, -3.0f, 9.0f}));
  EXPECT_EQ(a - b, (igVec3f{-3.0f, 7.0f, -3.0f}));
  EXPECT_EQ(a * 2.0f, (igVec3f{2.0f, 4.0f, 6.0f}));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(b / 2.0f, (igVec3f{2.0f, -2.5f, 3.0f}));
  EXPECT_FLOAT_EQ(a.dot(b), 12.0f);
  EXPECT_EQ((igVec3f{1, 0, 0}).cross({0, 1, 0}), (igVec3f{0, 0, 1}));
  EXPECT_FLOAT_EQ(a.cross(b).dot(a), 0.0f);

  igVec3f n{3.0f, 0.0f, 4.0f};
  EXPECT_FLOAT_EQ(n.normalize(), 5.0f);
  expectNear(n, {0.6f, 0.0f, 0.8f});
  igVec3f zero;
  EXPECT_EQ(zero.normalize(), 0.0f);
  EXPECT_EQ(zero, igVec3f{});  // no NaN from a zero length

  EXPECT_FLOAT_EQ((igVec2f{3.0f, 4.0f}).length(), 5.0f);
  EXPECT_FLOAT_EQ((igVec4f{1.0f, 1.0f, 1.0f, 1.0f}).normalized().length(), 1.0f);
}

TEST(igMath, InverseOfInvertibleMatricesGivesIdentityProduct) {
  igMatrix44f rot;
  rot.makeRotation({1.0f, 2.0f, 3.0f}, 0.7f);
  rot.setTranslation({4.0f, -5.0f, 6.0f});
  igMatrix44f scale;
  scale.makeScale({2.0f, 0.5f, 4.0f});
  const igMatrix44f cases[] = {
      igMatrix44f::identity(), rot, rot * scale,
      fromRows({2, 0, 0, 1, 0, 3, 1, 0, 1, 0, 4, 0, 0, 2, 0, 5}),  // not affine
  };
  for (const auto& m : cases) {
    igMatrix44f inv = m;
    EXPECT_TRUE(inv.invert());
    expectNear(m * inv, igMatrix44f::identity(), 1e-4f);
    expectNear(inv * m, igMatrix44f::identity(), 1e-4f);
  }
}

TEST(igMath, SingularMatrixInvertsToIdentity) {
  const igMatrix44f cases[] = {
      igMatrix44f{},                                               // all zero
      fromRows({1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 0, 0, 0, 0, 1}),  // two dependent rows
  };
  for (igMatrix44f m : cases) {
    EXPECT_EQ(m.determinant(), 0.0f);
    EXPECT_FALSE(m.invert());
    EXPECT_TRUE(m.isIdentity());
  }
}

TEST(igMath, TransformsUseRowVectorsWithTranslationInRowThree) {
  igMatrix44f m;
  m.makeRotation({0.0f, 0.0f, 1.0f}, std::numbers::pi_v<float> / 2.0f);
  m.setTranslation({10.0f, 20.0f, 30.0f});
  // A quarter turn about z takes x to y (counter-clockwise seen from +z).
  expectNear(m.transformVector({1.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});
  expectNear(m.transformPoint({1.0f, 0.0f, 0.0f}), {10.0f, 21.0f, 30.0f});
  expectNear(m.getTranslation(), {10.0f, 20.0f, 30.0f});

  // a × b applies a first.
  igMatrix44f move;
  move.makeTranslation({1.0f, 0.0f, 0.0f});
  igMatrix44f turn;
  turn.makeRotation({0.0f, 0.0f, 1.0f}, std::numbers::pi_v<float> / 2.0f);
  expectNear((move * turn).transformPoint({}), {0.0f, 1.0f, 0.0f});
  expectNear((turn * move).transformPoint({}), {1.0f, 0.0f, 0.0f});

  // The inverse of a pose undoes it.
  igMatrix44f inv = m.inverse();
  expectNear(inv.transformPoint(m.transformPoint({3.0f, -2.0f, 5.0f})), {3.0f, -2.0f, 5.0f}, 1e-4f);

  // A rotation's transpose is its inverse; the 3×3 transpose leaves the translation alone.
  igMatrix44f r = m;
  r.transpose3x3();
  expectNear(r.getTranslation(), m.getTranslation());
  expectNear(r.transformVector(m.transformVector({0.3f, 0.4f, 0.5f})), {0.3f, 0.4f, 0.5f});
  igMatrix44f t = m;
  t.transpose();
  EXPECT_EQ(t.m[0][3], m.m[3][0]);
  EXPECT_EQ(t.m[2][1], m.m[1][2]);
}

TEST(igMath, ColourPackingIsArgbWithRoundedChannels) {
  struct Case {
    igVec4f colour;
    uint32_t packed;
  };
  const Case cases[] = {
      {{1.0f, 0.0f, 0.0f, 1.0f}, 0xFFFF0000u}, {{0.0f, 1.0f, 0.0f, 0.0f}, 0x0000FF00u},
      {{0.0f, 0.0f, 1.0f, 0.5f}, 0x800000FFu},                                            // 127.5 rounds up
      {{0.2f, 0.4f, 0.6f, 0.8f}, 0xCC336699u}, {{-1.0f, 2.0f, 0.0f, 1.0f}, 0xFF00FF00u},  // out of range clamps
  };
  for (int format : {1, 4}) {
    for (const auto& c : cases) EXPECT_EQ(c.colour.packColor(format), c.packed) << std::hex << c.packed;
  }
  EXPECT_EQ((igVec3f{1.0f, 0.5f, 0.0f}).packColor(4, 1.0f), 0xFFFF8000u);
  EXPECT_EQ((igVec3f{1.0f, 0.5f, 0.0f}).packColor(4, 0.0f), 0x00FF8000u);

  // Every multiple of 1/255 survives a round trip exactly.
  for (uint32_t b = 0; b < 256; ++b) {
    const uint32_t packed = (b << 24) | ((255 - b) << 16) | (b << 8) | ((b * 7) & 0xFF);
    igVec4f v;
    v.unpackColor(1, packed);
    EXPECT_EQ(v.packColor(1), packed);
    igVec3f rgb;
    float alpha = -1.0f;
    rgb.unpackColor(4, packed, &alpha);
    EXPECT_EQ(rgb.packColor(4, alpha), packed);
  }
}

TEST(igMath, OrthographicProjectionMapsItsBoxOntoTheViewportAndDepthRange) {
  igMatrix44f p;
  // A window of 800 x 600 with y downward, as the UI layer sets it.
  p.makeOrthographicProjection(0.0f, 800.0f, 600.0f, 0.0f, -10.0f, 10.0f);
  const igVec4f topLeft = p.transform({0.0f, 0.0f, -10.0f, 1.0f});
  const igVec4f bottomRight = p.transform({800.0f, 600.0f, 10.0f, 1.0f});
  const igVec4f centre = p.transform({400.0f, 300.0f, 0.0f, 1.0f});
  EXPECT_NEAR(topLeft.x, -1.0f, kEps);
  EXPECT_NEAR(topLeft.y, 1.0f, kEps);
  EXPECT_NEAR(topLeft.z, 0.0f, kEps);
  EXPECT_NEAR(bottomRight.x, 1.0f, kEps);
  EXPECT_NEAR(bottomRight.y, -1.0f, kEps);
  EXPECT_NEAR(bottomRight.z, 1.0f, kEps);
  EXPECT_NEAR(centre.x, 0.0f, kEps);
  EXPECT_NEAR(centre.y, 0.0f, kEps);
  EXPECT_NEAR(centre.z, 0.5f, kEps);
  EXPECT_NEAR(centre.w, 1.0f, kEps);
}

}  // namespace mathTest
