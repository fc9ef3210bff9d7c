// Agent shapes on the library's ground: collision preprocess, point and line tests, the first
// obstruction of a move, agents in a context, paths round corners, and the saved preprocess.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GridMesh.h"
#include "platform/pathfinding/iPathEngine.h"

extern "C" iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler);

namespace collisionPathsTest {

struct Destroy {
  template <class T>
  void operator()(T* object) const {
    object->destroy();
  }
};
template <class T>
using Owned = std::unique_ptr<T, Destroy>;

class Collision : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = DllExport_GetIPathEngine(nullptr);
    const std::string text = gridMesh::twoRooms();
    mesh.reset(engine->loadMeshFromBuffer("xml", text.data(), static_cast<uint32_t>(text.size()), nullptr));
    ASSERT_NE(mesh, nullptr);
  }
  Owned<iShape> octagon(int32_t r) {
    const int32_t d = r * 707 / 1000;
    const int32_t v[16] = {0, r, d, d, r, 0, d, -d, 0, -r, -d, -d, -r, 0, -d, d};
    return Owned<iShape>(engine->newShape(8, v));
  }
  cPosition at(int32_t x, int32_t y) {
    const int32_t p[3] = {x, y, 0};
    return mesh->positionFor3DPoint(p);
  }
  iPathEngine* engine = nullptr;
  Owned<iMesh> mesh;
};

TEST_F(Collision, ShapesMustBeConvexRoundTheirOrigin) {
  const int32_t square[8] = {-5, -5, 5, -5, 5, 5, -5, 5};
  const int32_t offside[8] = {1, 1, 5, 1, 5, 5, 1, 5};
  const int32_t bent[10] = {-5, -5, 5, -5, 0, 0, 5, 5, -5, 5};
  const int32_t line[6] = {-5, 0, 0, 0, 5, 0};
  EXPECT_TRUE(engine->shapeIsValid(4, square));
  EXPECT_FALSE(engine->shapeIsValid(4, offside));
  EXPECT_FALSE(engine->shapeIsValid(5, bent));
  EXPECT_FALSE(engine->shapeIsValid(3, line));
  EXPECT_FALSE(engine->shapeIsValid(2, square));
  EXPECT_EQ(engine->newShape(4, offside), nullptr);
  Owned<iShape> shape(engine->newShape(4, square));
  ASSERT_NE(shape, nullptr);
  int32_t x = 0, y = 0;
  shape->vertex(2, x, y);
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(5, 5));
}

TEST_F(Collision, PointsAndLinesCollideWithTheInflatedWalls) {
  Owned<iShape> shape = octagon(20);
  EXPECT_FALSE(mesh->shapeCanCollide(shape.get()));
  mesh->generateCollisionPreprocessFor(shape.get(), nullptr);
  EXPECT_TRUE(mesh->shapeCanCollide(shape.get()));
  struct Case {
    int32_t x, y;
    bool collides;
  } cases[] = {{150, 350, false}, {30, 350, false},  {10, 350, true},  {490, 100, true},
               {470, 100, false}, {550, 350, false}, {550, 215, true}, {550, 50, true}};
  for (const Case& c : cases)
    EXPECT_EQ(mesh->testPointCollision(shape.get(), nullptr, at(c.x, c.y)), c.collides) << c.x << "," << c.y;
  EXPECT_FALSE(mesh->testLineCollision(shape.get(), nullptr, at(150, 350), at(1050, 350)));
  EXPECT_TRUE(mesh->testLineCollision(shape.get(), nullptr, at(150, 100), at(1050, 100)));
}

TEST_F(Collision, TheFirstObstructionGivesTheWallLineAndTheEndCell) {
  Owned<iShape> shape = octagon(20);
  mesh->generateCollisionPreprocessFor(shape.get(), nullptr);
  int32_t cell = -2;
  Owned<iCollisionInfo> info(mesh->firstCollision(shape.get(), nullptr, at(150, 100), 1050, 100, cell));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(cell, -1);  // the straight line leaves the ground at the wall
  int32_t line[4];
  info->getCollidingLine(line);
  // The wall face at x 500, pushed out by the radius: a vertical line at x 480.
  EXPECT_EQ(line[0], 480);
  EXPECT_EQ(line[2], 480);
  EXPECT_EQ(info->getCollidingAgent(), nullptr);
  EXPECT_EQ(mesh->firstCollision(shape.get(), nullptr, at(150, 100), 400, 100, cell), nullptr);
  EXPECT_TRUE(mesh->positionIsValid(cPosition{400, 100, cell}));
}

TEST_F(Collision, AgentsInAContextObstructEachOther) {
  Owned<iShape> shape = octagon(20);
  mesh->generateCollisionPreprocessFor(shape.get(), nullptr);
  Owned<iCollisionContext> context(mesh->newContext());
  Owned<iAgent> blocker(mesh->placeAgent(shape.get(), at(300, 350)));
  Owned<iAgent> mover(mesh->placeAgent(shape.get(), at(100, 350)));
  context->addAgent(blocker.get());
  context->addAgent(mover.get());
  EXPECT_EQ(context->getNumberOfAgents(), 2);
  EXPECT_TRUE(mesh->testPointCollision(shape.get(), context.get(), at(290, 350)));
  EXPECT_FALSE(mesh->testPointCollision(shape.get(), nullptr, at(290, 350)));
  int32_t cell = -2;
  Owned<iCollisionInfo> info(mover->firstCollisionTo(context.get(), 450, 350, cell));
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getCollidingAgent(), blocker.get());
  EXPECT_TRUE(mesh->positionIsValid(cPosition{450, 350, cell}));
  context->removeAgent(blocker.get());
  EXPECT_EQ(mover->firstCollisionTo(context.get(), 450, 350, cell), nullptr);
  // An agent destroyed while in a context leaves it.
  context->addAgent(blocker.get());
  blocker.reset();
  EXPECT_EQ(context->getNumberOfAgents(), 1);
}

TEST_F(Collision, PathsBendRoundTheDoorForTwoRadiiAndATooWideShapeFindsNone) {
  for (int32_t radius : {20, 100}) {
    SCOPED_TRACE(radius);
    Owned<iShape> shape = octagon(radius);
    mesh->generateCollisionPreprocessFor(shape.get(), nullptr);
    mesh->generatePathfindPreprocessFor(shape.get(), nullptr);
    EXPECT_TRUE(mesh->shapeCanPathfind(shape.get()));
    const cPosition from = at(250, 150), to = at(850, 150);
    Owned<iPath> path(mesh->findShortestPath(shape.get(), nullptr, from, to));
    ASSERT_NE(path, nullptr);
    ASSERT_GE(path->size(), 4);  // start, two corners of the door, goal
    EXPECT_EQ(path->position(0).x, 250);
    EXPECT_EQ(path->position(path->size() - 1).x, 850);
    int32_t lowestInDoor = 1 << 30;
    for (int32_t i = 0; i < path->size(); ++i) {
      const cPosition p = path->position(i);
      EXPECT_TRUE(mesh->positionIsValid(p)) << i;
      if (i > 0) {
        EXPECT_FALSE(mesh->testLineCollision(shape.get(), nullptr, path->position(i - 1), p)) << i;
      }
      if (p.x >= 500 - radius && p.x <= 600 + radius) lowestInDoor = std::min(lowestInDoor, p.y);
    }
    // The path rounds the door's lower corners just clear of them.
    EXPECT_GE(lowestInDoor, 200 + radius * 707 / 1000);
    EXPECT_LE(lowestInDoor, 200 + radius + 6);
    const double straight = 600.0;
    EXPECT_GT(path->getLength(), straight);
    EXPECT_LT(path->getLength(), straight + 2 * (50 + radius) + 50);
  }
  Owned<iShape> wide = octagon(200);
  EXPECT_EQ(mesh->findShortestPath(wide.get(), nullptr, at(250, 350), at(850, 350)), nullptr);
  // A free straight line is a path of two points.
  Owned<iShape> small = octagon(20);
  Owned<iPath> direct(mesh->findShortestPath(small.get(), nullptr, at(150, 150), at(400, 600)));
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->size(), 2);
  EXPECT_EQ(direct->getLength(), 514u);  // sqrt(250 * 250 + 450 * 450), truncated
}

TEST_F(Collision, SavedPreprocessLoadsBackForTheSameShapeOnly) {
  Owned<iShape> shape = octagon(20);
  mesh->generateCollisionPreprocessFor(shape.get(), nullptr);
  mesh->generatePathfindPreprocessFor(shape.get(), nullptr);
  gridMesh::ByteStream collision, pathfind;
  mesh->saveCollisionPreprocessFor(shape.get(), &collision);
  mesh->savePathfindPreprocessFor(shape.get(), &pathfind);
  ASSERT_GT(collision.bytes.size(), 8u);
  ASSERT_GT(pathfind.bytes.size(), 8u);

  gridMesh::ByteStream tok;
  mesh->saveGround("tok", true, &tok);
  Owned<iMesh> copy(
      engine->loadMeshFromBuffer("tok", tok.bytes.data(), static_cast<uint32_t>(tok.bytes.size()), nullptr));
  ASSERT_NE(copy, nullptr);
  Owned<iShape> same = octagon(20), other = octagon(21);
  EXPECT_FALSE(
      copy->loadPathfindPreprocessFor(same.get(), pathfind.bytes.data(), static_cast<uint32_t>(pathfind.bytes.size())))
      << "path finding needs the collision preprocess first";
  EXPECT_FALSE(copy->loadCollisionPreprocessFor(other.get(), collision.bytes.data(),
                                                static_cast<uint32_t>(collision.bytes.size())));
  const std::string damaged = collision.bytes.substr(0, collision.bytes.size() - 3);
  EXPECT_FALSE(copy->loadCollisionPreprocessFor(same.get(), damaged.data(), static_cast<uint32_t>(damaged.size())));
  EXPECT_FALSE(copy->shapeCanCollide(same.get()));
  ASSERT_TRUE(copy->loadCollisionPreprocessFor(same.get(), collision.bytes.data(),
                                               static_cast<uint32_t>(collision.bytes.size())));
  ASSERT_TRUE(
      copy->loadPathfindPreprocessFor(same.get(), pathfind.bytes.data(), static_cast<uint32_t>(pathfind.bytes.size())));
  EXPECT_TRUE(copy->shapeCanPathfind(same.get()));

  Owned<iPath> original(mesh->findShortestPath(shape.get(), nullptr, at(150, 150), at(1050, 150)));
  const int32_t p0[3] = {150, 150, 0}, p1[3] = {1050, 150, 0};
  Owned<iPath> loaded(
      copy->findShortestPath(same.get(), nullptr, copy->positionFor3DPoint(p0), copy->positionFor3DPoint(p1)));
  ASSERT_NE(original, nullptr);
  ASSERT_NE(loaded, nullptr);
  ASSERT_EQ(loaded->size(), original->size());
  for (int32_t i = 0; i < original->size(); ++i) {
    EXPECT_EQ(loaded->position(i).x, original->position(i).x);
    EXPECT_EQ(loaded->position(i).y, original->position(i).y);
  }
  // Saved again, the bytes are the same.
  gridMesh::ByteStream again;
  copy->saveCollisionPreprocessFor(same.get(), &again);
  EXPECT_EQ(again.bytes, collision.bytes);
  copy->releaseAllPreprocessFor(same.get());
  EXPECT_FALSE(copy->shapeCanCollide(same.get()));
  EXPECT_FALSE(copy->shapeCanPathfind(same.get()));
}

TEST_F(Collision, FreePlacesAndPathsAwayAreFoundWithinTheirRanges) {
  Owned<iShape> shape = octagon(20);
  mesh->generateCollisionPreprocessFor(shape.get(), nullptr);
  const cPosition free = mesh->findClosestUnobstructedPosition(shape.get(), nullptr, at(10, 350), 100);
  ASSERT_NE(free.cell, -1);
  EXPECT_FALSE(mesh->testPointCollision(shape.get(), nullptr, free));
  EXPECT_LE(std::hypot(free.x - 10.0, free.y - 350.0), 100.0);
  EXPECT_EQ(mesh->findClosestUnobstructedPosition(shape.get(), nullptr, at(10, 350), 5).cell, -1);
  const cPosition there = at(150, 350);
  EXPECT_EQ(mesh->findClosestUnobstructedPosition(shape.get(), nullptr, there, 5).x, 150);

  Owned<iPath> away(mesh->findPathAway(shape.get(), nullptr, at(250, 350), at(150, 350), 200));
  ASSERT_NE(away, nullptr);
  const cPosition end = away->position(away->size() - 1);
  EXPECT_GT(end.x, 250);

  // A curved path keeps the base path's points and cuts long sections.
  Owned<iPath> base(mesh->findShortestPath(shape.get(), nullptr, at(150, 150), at(450, 150)));
  ASSERT_NE(base, nullptr);
  Owned<iPath> curved(mesh->generateCurvedPath(shape.get(), base.get(), nullptr, 1, 0, 100, 0.5f, 0.5f));
  ASSERT_NE(curved, nullptr);
  EXPECT_EQ(curved->size(), 4);
  EXPECT_EQ(curved->position(1).x, 250);
}

}  // namespace collisionPathsTest
