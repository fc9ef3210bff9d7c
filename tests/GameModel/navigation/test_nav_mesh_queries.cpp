// The queries of an initialised navigation mesh: unit conversions on the way to the library,
// the position look-up order, height fall-backs, surface types, slides and spawn points.
#include <cmath>
#include <limits>

#include "NavigationTestSupport.h"
#include "tests/GameModel/world/WorldTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace navMeshQueriesTest {
class NavMeshQueries : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    mesh = initialisedMesh(2.0f);
    fake = lastFakeMesh();
  }
  void TearDown() override {
    mesh = nullptr;
    NavigationTest::TearDown();
  }
  std::vector<std::string> lookups() const {
    std::vector<std::string> out;
    for (const std::string& call : engine.log.calls)
      if (call.rfind("near", 0) == 0 || call.rfind("at", 0) == 0) out.push_back(call);
    return out;
  }
  // Surface types 0 (ships), 2 (avatars) and 4 (avatars, not for players) in the manager.
  void installSurfaceTypes() {
    withDataFile(qenSurfaceTypeManager::kFileName,
                 "[Water]\nid = 0\nspawnType = ACTOR_SHIP\n"
                 "[Sand]\nid = 2\nspawnType = ACTOR_AVATAR\n"
                 "[Lava]\nid = 4\nspawnType = ACTOR_AVATAR\nvalidForPlayers = false\n",
                 [] { qenSurfaceTypeManager::init(); });
  }
  igSmartPointer<qenNavMesh> mesh;
  fakePath::Mesh* fake = nullptr;
};

TEST_F(NavMeshQueries, GetPositionWidensTheVerticalRangeByPowersOfTenThenGoesUnranged) {
  // Scale 2: h 100 -> 200, v 1000 -> 2000; ranges 100, 1000, 2000, then no range.
  mesh->setScale(1.0f);
  cNavPosition out;
  mesh->getPosition(igVec3f{10.5f, 7.0f, -3.25f}, out, nullptr, 100, 1000);
  EXPECT_EQ(lookups(), (std::vector<std::string>{"near 10,-3,7 h100 v100", "near 10,-3,7 h100 v1000", "at 10,-3,7"}));
  EXPECT_TRUE(log.contains("Never found a position near 10.50 7.00 -3.25")) << log.dump();

  engine.log.calls.clear();
  mesh->setScale(2.0f);
  fake->near = [](const int32_t* p, int32_t, int32_t v) { return cPosition{p[0], p[1], v >= 2000 ? 5 : -1}; };
  igVec2f fraction;
  mesh->getPosition(igVec3f{10.75f, 7.0f, -3.25f}, out, &fraction, 100, 1000);
  EXPECT_EQ(lookups(), (std::vector<std::string>{"near 21,-6,14 h200 v100", "near 21,-6,14 h200 v1000",
                                                 "near 21,-6,14 h200 v2000"}));
  EXPECT_EQ(out, cNavPosition(21, -6, 5));
  // The fraction subtracts the mesh coordinates from the world ones as they stand.
  EXPECT_FLOAT_EQ(fraction.x, 10.75f - 21.0f);
  EXPECT_FLOAT_EQ(fraction.y, -3.25f + 6.0f);

  engine.log.calls.clear();
  fake->near = nullptr;
  fake->at = [](const int32_t* p) { return cPosition{p[0], p[1], 1}; };
  mesh->getPosition(igVec3f{0.0f, 0.0f, 0.0f}, out, nullptr, 100, 5);
  EXPECT_EQ(lookups(), (std::vector<std::string>{"at 0,0,0"}));  // v 10: log10 is 1, no ranged look-up
  EXPECT_TRUE(log.contains("Found a position near 0.00 0.00 0.00 with invalid vertical range."));
}

TEST_F(NavMeshQueries, SurfaceTypeOfAWorldPointUsesTheRangesOfTheLookUp) {
  installSurfaceTypes();
  mesh->setScale(1.0f);
  fake->near = [](const int32_t* p, int32_t, int32_t v) { return cPosition{p[0], p[1], v == 1000 ? 8 : -1}; };
  fake->surfaceOfCell[8] = 2;
  qenSurfaceType* type = mesh->getSurfaceTypeAtPosition(igVec3f{1.0f, 2.0f, 3.0f});
  ASSERT_NE(type, nullptr);
  EXPECT_STREQ(type->getName(), "Sand");
  EXPECT_EQ(lookups(), (std::vector<std::string>{"near 1,3,2 h100 v100", "near 1,3,2 h100 v1000"}));
  EXPECT_EQ(mesh->getSurfaceTypeAtPosition(cNavPosition(0, 0, -1)), nullptr);
  EXPECT_TRUE(log.contains("location is invalid for this nav mesh"));
  fake->surfaceOfCell[9] = 3;  // a number no type has
  EXPECT_EQ(mesh->getSurfaceTypeAtPosition(cNavPosition(0, 0, 9)), nullptr);
}

TEST_F(NavMeshQueries, CheckSurfaceTypeAsksThePlayerFlagAndTheControlType) {
  installSurfaceTypes();
  fake->surfaceOfCell = {{1, 0}, {2, 2}, {3, 4}};
  igSmartPointer<qenTestZoneObject> npc = qenTestZoneObject::_instantiateRef();
  igSmartPointer<qenTestZoneObject> player = qenTestZoneObject::_instantiateRef();
  player->setInteractionType(qenEnums::INTERACTION_PLAYER);
  // Test zone objects have no control type (-1), which every ground admits.
  EXPECT_TRUE(mesh->checkSurfaceType(cNavPosition(0, 0, 1), npc.get()));
  EXPECT_TRUE(mesh->checkSurfaceType(cNavPosition(0, 0, 3), npc.get()));
  EXPECT_FALSE(mesh->checkSurfaceType(cNavPosition(0, 0, 3), player.get()));
  EXPECT_TRUE(mesh->checkSurfaceType(cNavPosition(0, 0, 2), player.get()));
  EXPECT_FALSE(mesh->checkSurfaceType(cNavPosition(0, 0, 7), npc.get()));
}

TEST_F(NavMeshQueries, HeightsDivideByTheScaleAndFallBackForInvalidPositions) {
  fake->heightOfCell = {{4, 90.0f}, {6, 30.0f}};
  fake->valid = [](const cPosition& p) { return p.cell == 4 || p.cell == 6; };
  EXPECT_FLOAT_EQ(mesh->heightAtPositionF(cNavPosition(8, 8, 4)), 45.0f);
  EXPECT_EQ(mesh->getPosFromNav(cNavPosition(8, -4, 4)), (igVec3f{4.0f, 45.0f, -2.0f}));

  // Invalid: the cell number is taken as the height of a fresh look-up.
  fake->at = [](const int32_t* p) { return cPosition{p[0], p[1], p[2] == 11 ? 6 : -1}; };
  EXPECT_FLOAT_EQ(mesh->heightAtPositionF(cNavPosition(8, 8, 11)), 15.0f);
  EXPECT_TRUE(engine.log.has("at 8,8,11"));
  EXPECT_TRUE(log.contains("Nav position (4, 4) (cell 11) in heightAtPositionF is invalid for the current mesh."));
  EXPECT_FLOAT_EQ(mesh->heightAtPositionF(cNavPosition(8, 8, 12)), 0.0f);
  EXPECT_FLOAT_EQ(mesh->heightAtPositionWithPrecision(cNavPosition(8, 8, 11), 0.25f, 0.5f), 15.0f);
  EXPECT_TRUE(engine.log.has("precision 0.250000,0.500000"));
  EXPECT_TRUE(
      log.contains("Nav position (4, 4) (cell 11) in heightAtPositionWithPrecision is invalid for the current mesh."));
}

TEST_F(NavMeshQueries, PositionIsValidAtOrBelowZeroLooksAtTheHeight) {
  fake->heightOfCell = {{1, 0.5f}, {2, 0.0f}, {3, -4.0f}, {4, std::numeric_limits<float>::quiet_NaN()}};
  struct Case {
    int32_t cell;
    bool plain, belowZero;
  } cases[] = {{1, true, false}, {2, true, true}, {3, true, true}, {4, true, false}, {-1, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(mesh->positionIsValid(cNavPosition(0, 0, c.cell), false), c.plain) << c.cell;
    EXPECT_EQ(mesh->positionIsValid(cNavPosition(0, 0, c.cell), true), c.belowZero) << c.cell;
  }
}

TEST_F(NavMeshQueries, DistancesAreConvertedToMeshUnitsOnTheWayIn) {
  iShape* shape = qenPathEngine::createOctagon(10);
  EXPECT_EQ(mesh->findPathAway(shape, cNavPosition(), cNavPosition(), 12.7f), nullptr);
  mesh->findClosestUnobstructedPoint(shape, cNavPosition(), 0.1f);  // 0.2 mesh units: at least 1
  mesh->generateCurvedPath(shape, nullptr, 3, -4, 50.0f, 0.5f, 0.25f);
  mesh->positionNear3DPoint(igVec3f{1.0f, 2.0f, 3.0f}, 10.0f, 20.0f);
  EXPECT_EQ(mesh->getCellForEndOfLine(cNavPosition(1, 1, 0), 5.5f, -2.5f), fake->endCell);
  for (const char* call :
       {"away 25", "closest 1", "curved 3,-4 100 0.500000 0.250000", "near 2,6,4 h20 v40", "endOfLine 1,1,0 to 11,-5"})
    EXPECT_TRUE(engine.log.has(call)) << call;
  cNavPosition end(4, 4, -1);
  EXPECT_EQ(mesh->getCellForEndOfLine(cNavPosition(1, 1, 0), end), fake->endCell);
  EXPECT_EQ(end.cell, fake->endCell);
}

TEST_F(NavMeshQueries, CollisionQueriesUseTheMeshContext) {
  iShape* shape = qenPathEngine::createOctagon(10);
  fake->lineCollides = true;
  EXPECT_EQ(mesh->testLineCollision(shape, cNavPosition(), cNavPosition()), mesh->getCollisionContext());
  fake->lineCollides = false;
  EXPECT_EQ(mesh->testLineCollision(shape, cNavPosition(), cNavPosition()), nullptr);
  iAgent* agent = mesh->placeAgent(shape, cNavPosition(3, 4, 1));
  mesh->addAgent(agent);
  mesh->removeAgent(agent);
  EXPECT_TRUE(engine.log.has("context1.addAgent"));
  EXPECT_TRUE(engine.log.has("context1.removeAgent"));
  mesh->moveAgent(agent, cNavPosition(6, 8, 2));
  fake->heightOfCell[2] = 12.0f;
  EXPECT_FLOAT_EQ(mesh->heightAtPositionF(agent), 6.0f);
  cNavPosition to(9, 9, -1);
  EXPECT_EQ(mesh->firstCollisionTo(agent, to), nullptr);
  EXPECT_EQ(to.cell, 7);
  cNavPosition target(20, 0, -1);
  mesh->firstCollision(shape, mesh->getCollisionContext(), cNavPosition(0, 0, 1), target);
  EXPECT_EQ(target.cell, fake->endCell);
}

TEST_F(NavMeshQueries, CopyPathNeedsAtLeastOnePointAndDropsConnections) {
  fakePath::Path empty({});
  EXPECT_EQ(mesh->copyPath(&empty), nullptr);
  EXPECT_EQ(mesh->copyPath(nullptr), nullptr);
  fakePath::Path two({cPosition{1, 2, 3}, cPosition{4, 5, 6}});
  iPath* copy = mesh->copyPath(&two);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->size(), 2);
  EXPECT_EQ(copy->position(1).y, 5);
  EXPECT_TRUE(engine.log.has("construct 2 without connections"));
  copy->destroy();
}

TEST_F(NavMeshQueries, SlidingAlongAWallGivesTheRemaindersAndTheWorldMove) {
  // Wall along x through y = 0; a move from (10, 5) to (40, -15) keeps only its part along the wall.
  int32_t line[4] = {0, 0, 100, 0};
  fakePath::CollisionInfo* info = new fakePath::CollisionInfo(engine.log, line);
  cNavPosition to(40, -15, -1);
  float outDX = 0, outDY = 0;
  const igVec2f remainder = mesh->slideAgainst(info, cNavPosition(10, 5, 1), to, outDX, outDY);
  EXPECT_EQ(to, cNavPosition(40, 5, fake->endCell));
  EXPECT_FLOAT_EQ(outDX, 15.0f);  // 30 mesh units at scale 2
  EXPECT_FLOAT_EQ(outDY, 0.0f);
  EXPECT_EQ(remainder, (igVec2f{0.0f, 0.0f}));
  EXPECT_TRUE(engine.log.has("endOfLine 10,5,1 to 40,5"));
  info->destroy();
}

TEST_F(NavMeshQueries, GridPointsCoverAvatarGroundOnlyAndStopAtTheLimit) {
  installSurfaceTypes();
  mesh->setScale(1.0f);
  // One avatar triangle over x, z in [0, 100), one ship triangle, one of an unknown type.
  fake->faces = {{{0, 100, 0}, {0, 0, 100}, {5, 5, 5}, 2},
                 {{0, 100, 0}, {0, 0, 100}, {5, 5, 5}, 0},
                 {{0, 100, 0}, {0, 0, 100}, {5, 5, 5}, 9},
                 {{0, 100, 0}, {0, 0, 100}, {5, 5, 5}, 4}};
  igSmartPointer<igVec3fList> points = igVec3fList::_instantiateRef();
  EXPECT_TRUE(mesh->generateGridPoints(50.0f, 50.0f, points.get(), 100));
  // Grid points (0,0), (0,50), (50,0) lie in the triangle; (50,50) is on its edge.
  ASSERT_EQ(points->getCount(), 4);
  EXPECT_EQ(points->get(0), (igVec3f{0.0f, 5.0f, 0.0f}));
  EXPECT_EQ(points->get(3), (igVec3f{50.0f, 5.0f, 50.0f}));
  points->removeAll();
  EXPECT_FALSE(mesh->generateGridPoints(50.0f, 50.0f, points.get(), 2));
  EXPECT_EQ(points->getCount(), 2);
}

}  // namespace navMeshQueriesTest
