// Navigation positions: conversions between world and mesh units with the mesh's scale.
#include <cmath>

#include "NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

TEST(NavPosition, ADefaultPositionIsOffTheMeshAndSettingCoordinatesKeepsTheCell) {
  cNavPosition p;
  EXPECT_EQ(p, cNavPosition(0, 0, -1));
  EXPECT_FALSE(p.isValid());
  p.setPosition(igVec3f{10.7f, 5.0f, -3.9f}, nullptr);
  EXPECT_EQ(p, cNavPosition(10, -3, -1));
  p.cell = 4;
  p.setPosition(igVec2f{-0.5f, 2.5f}, nullptr);
  EXPECT_EQ(p, cNavPosition(0, 2, 4));
  EXPECT_NE(p, cNavPosition(0, 2, 5));
  // The library's own position converts both ways by copy.
  const cPosition library = p;
  EXPECT_EQ(cNavPosition(library), p);
}

TEST(NavPosition, WorldToMeshTruncatesTowardZeroAndBackDivides) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  struct Case {
    float scale;
    igVec2f world;
    cNavPosition expected;
    igVec2f precision;
  } cases[] = {
      {1.0f, {2.25f, -1.5f}, {2, -1, -1}, {0.25f, -0.5f}},
      {2.0f, {2.25f, -1.5f}, {4, -3, -1}, {0.5f, 0.0f}},
      {1.0f, {-7.9f, -0.1f}, {-7, 0, -1}, {-0.9f, -0.1f}},
      {0.5f, {-3.0f, 3.0f}, {-1, 1, -1}, {-0.5f, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    mesh->setScale(c.scale);
    cNavPosition p;
    const igVec2f cut = p.setPositionGetPrecision(c.world, mesh.get());
    EXPECT_EQ(p, c.expected);
    EXPECT_NEAR(cut.x, c.precision.x, 1e-5f);
    EXPECT_NEAR(cut.y, c.precision.y, 1e-5f);
    const igVec2f back = p.getPosition2D(mesh.get());
    EXPECT_FLOAT_EQ(back.x, static_cast<float>(c.expected.x) / c.scale);
    EXPECT_FLOAT_EQ(back.y, static_cast<float>(c.expected.y) / c.scale);
    const igVec3f back3 = p.getPosition(mesh.get());
    EXPECT_EQ(back3.y, 0.0f);
    EXPECT_FLOAT_EQ(back3.z, back.y);
  }
  // No mesh: scale 1.
  EXPECT_EQ(cNavPosition(6, -4, 0).getPosition(nullptr), (igVec3f{6.0f, 0.0f, -4.0f}));
}

TEST(NavPosition, SquaredDistanceIsTruncatedBeforeTheRoot) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  const cNavPosition a(0, 0, 1), b(3, 4, 2);
  EXPECT_EQ(a.distance2(nullptr, b), 25);
  EXPECT_EQ(a.distance(nullptr, b), 5);
  mesh->setScale(10.0f);
  EXPECT_EQ(a.distance2(mesh.get(), b), 0);  // 0.25 truncated
  EXPECT_EQ(a.distance(mesh.get(), b), 0);
  EXPECT_EQ(cNavPosition(0, 0, 0).distance2(nullptr, cNavPosition(-3, 2, 0)), 13);
  EXPECT_EQ(cNavPosition(0, 0, 0).distance(nullptr, cNavPosition(-3, 2, 0)), 3);  // sqrt(13) cut
}

class NavPositionOnMesh : public NavigationTest {};

TEST_F(NavPositionOnMesh, AddDividesTheOffsetAndAsksTheCellFromTheOldPosition) {
  igSmartPointer<qenNavMesh> mesh = initialisedMesh(2.0f);
  fakePath::Mesh* fake = lastFakeMesh();
  fake->endCell = 9;
  cNavPosition p(10, 20, 1);
  p.add(igVec3f{5.0f, 100.0f, -3.0f}, mesh.get());
  // x 10 + 5/2, y 20 - 3/2; the walk to the end starts at the old position.
  EXPECT_EQ(p, cNavPosition(12, 18, 9));
  EXPECT_TRUE(engine.log.has("endOfLine 10,20,1 to 25,37")) << engine.log.calls.back();
}

TEST_F(NavPositionOnMesh, PrecisionAndHeightGiveBackThePointAtScaleOne) {
  igSmartPointer<qenNavMesh> mesh = initialisedMesh(1.0f);
  lastFakeMesh()->heightOfCell[2] = 40.0f;
  cNavPosition p(0, 0, 2);
  const igVec2f cut = p.setPositionGetPrecision(igVec2f{-12.75f, 3.5f}, mesh.get());
  const igVec3f back = p.getPositionWithPrecisionAndHeight(mesh.get(), cut);
  EXPECT_FLOAT_EQ(back.x, -12.75f);
  EXPECT_FLOAT_EQ(back.z, 3.5f);
  EXPECT_FLOAT_EQ(back.y, 40.0f);
  EXPECT_FLOAT_EQ(p.getPositionWithHeight(mesh.get()).y, 40.0f);
}
