// The path engine's class-level side: loading the library, agent shapes per actor type, the
// error handler, and the geometry of slides and contact points.
#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <array>
#include <filesystem>

#include "NavigationTestSupport.h"
#include "tests/platform/pathfinding/GridMesh.h"
#include "platform/os/MessageBox.h"

using namespace Zez;
using namespace Zez::Qen;

class PathEngineTest : public NavigationTest {};

TEST_F(PathEngineTest, OctagonsHandTheLibraryTheirVerticesInOrder) {
  struct Case {
    int32_t radius;
    const char* vertices;
  } cases[] = {
      {25, "0,25 17,17 25,0 17,-17 0,-25 -17,-17 -25,0 -17,17"},
      {100, "0,100 70,70 100,0 70,-70 0,-100 -70,-70 -100,0 -70,70"},
      {3, "0,3 2,2 3,0 2,-2 0,-3 -2,-2 -3,0 -2,2"},
  };
  for (const Case& c : cases) {
    iShape* shape = qenPathEngine::createOctagon(c.radius);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(fakePath::verticesOf(shape), c.vertices) << c.radius;
  }
  // Regular shapes start one step round from the top and go clockwise.
  EXPECT_EQ(fakePath::verticesOf(qenPathEngine::createRegularShape(4, 10)), "10,0 0,-10 -10,0 0,10");
  EXPECT_EQ(qenPathEngine::createRegularShape(0, 10), nullptr);
}

TEST_F(PathEngineTest, TheFirstRadiusAskedForATypeStaysForTheRun) {
  iShape* first = qenPathEngine::createCollisionShape(qenEnums::ACTOR_SHIP, 40);
  log.lines().clear();
  EXPECT_EQ(qenPathEngine::createCollisionShape(qenEnums::ACTOR_SHIP, 90), first);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(fakePath::verticesOf(first).substr(0, 9), "0,40 28,2");
  EXPECT_EQ(qenPathEngine::getCollisionShape(qenEnums::ACTOR_SHIP), first);
  // The pathing table is its own.
  EXPECT_EQ(qenPathEngine::getPathingShape(qenEnums::ACTOR_SHIP), nullptr);
  iShape* pathing = qenPathEngine::createPathingShape(qenEnums::ACTOR_SHIP, 60);
  EXPECT_NE(pathing, first);
  EXPECT_TRUE(log.contains("Creating pathing shape (ACTOR_SHIP, radius 60)")) << log.dump();
}

TEST_F(PathEngineTest, AvatarShapesComeFromTheAvatarConfigurationOnDemand) {
  g_pAvatarConstants = qenAvatarConfig::_instantiateRef();
  g_pAvatarConstants->_collisionRadius = 12;
  g_pAvatarConstants->_pathingRadius = 30;
  iShape* pathing = qenPathEngine::getPathingShape(qenEnums::ACTOR_AVATAR);
  ASSERT_NE(pathing, nullptr);
  EXPECT_EQ(fakePath::verticesOf(pathing).substr(0, 4), "0,30");
  EXPECT_EQ(fakePath::verticesOf(qenPathEngine::getCollisionShape(qenEnums::ACTOR_AVATAR)).substr(0, 4), "0,12");
  EXPECT_TRUE(log.contains("Creating collision shape (Avatar, radius 12)."));
  EXPECT_TRUE(log.contains("Creating pathing shape (Avatar, radius 30)."));
}

TEST_F(PathEngineTest, ActorTypesOutsideTheTablesAreLoggedAndGetNoShape) {
  for (auto type : {qenEnums::ACTOR_NONE, qenEnums::ACTOR_TYPE_MAX, static_cast<qenEnums::ACTOR_TYPE>(77)}) {
    log.lines().clear();
    EXPECT_EQ(qenPathEngine::createCollisionShape(type, 10), nullptr);
    EXPECT_EQ(qenPathEngine::getPathingShape(type), nullptr);
    EXPECT_EQ(log.count(LogSevError), 2) << type;
  }
  EXPECT_EQ(engine.shapes.size(), 0u);
}

TEST_F(PathEngineTest, AgentsDestroyedAfterCleanupAreOnlyForgotten) {
  fakePath::Agent agent(engine.log);
  iAgent* handle = &agent;
  qenPathEngine::deleteAgent(handle);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(engine.log.count("agent.destroy"), 1);
  qenPathEngine::cleanup();
  EXPECT_TRUE(engine.log.has("engine.deleteAllObjects"));
  EXPECT_EQ(qenPathEngine::getInterface(), nullptr);
  handle = &agent;
  qenPathEngine::deleteAgent(handle);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(engine.log.count("agent.destroy"), 1);
}

TEST_F(PathEngineTest, TheErrorHandlerLogsOneLineCutAt2047AndContinues) {
  const char* attributes[] = {"mesh", "room1", "cell", "12", nullptr, nullptr};
  EXPECT_EQ(qenPathEngine::getErrorHandler()->handle("NonFatal", "bad thing", attributes), 0);
  EXPECT_TRUE(log.contains("NonFatal - bad thing :mesh=room1  cell=12  ")) << log.dump();
  EXPECT_EQ(qenPathEngineErrorHandler::formatLine("A", "B", nullptr), "A - B :");
  const std::string longValue(3000, 'v');
  const char* big[] = {"k", longValue.c_str(), "after", "x", nullptr, nullptr};
  const std::string line = qenPathEngineErrorHandler::formatLine("T", "D", big);
  EXPECT_EQ(line.size(), 2047u);
  EXPECT_EQ(line.substr(0, 9), "T - D :k=");
}

TEST(PathEngineSlide, AMoveIsProjectedOntoTheWallAndNudgedOffItsFarSide) {
  struct Case {
    int32_t line[4];
    int32_t x, y;
    float dx, dy;
    float outDX, outDY;
  } cases[] = {
      // Wall along +x: the move keeps its x part; ending on the wall is not beyond it.
      {{0, 0, 100, 0}, 10, 0, 30.0f, 20.0f, 30.0f, 0.0f},
      // Wall along -x from the other side: the end lies beyond, nudged one unit back (lx < 0: y - 1).
      {{100, 0, 0, 0}, 10, 1, 30.0f, 20.0f, 30.0f, -1.0f},
      // A steep wall (|ly| > |lx|) with ly > 0 pushes x down by one.
      {{0, 0, 0, 100}, 2, 10, 5.0f, 40.0f, -1.0f, 40.0f},
      // Diagonal wall, move straight across it: the projection is the half along the wall.
      {{0, 0, 10, 10}, 0, 0, 10.0f, 0.0f, 5.0f, 5.0f},
      // Start off the wall on its far side: c > 0, |ly| == |lx| so y moves.
      {{0, 0, 10, -10}, 0, -5, 4.0f, 0.0f, 2.0f, -1.0f},
  };
  for (const Case& c : cases) {
    float dx = c.dx, dy = c.dy;
    qenPathEngine::slideAgainst(c.line, c.x, c.y, dx, dy);
    EXPECT_FLOAT_EQ(dx, c.outDX) << c.line[0] << "," << c.line[1] << " " << c.line[2] << "," << c.line[3];
    EXPECT_FLOAT_EQ(dy, c.outDY) << c.line[0] << "," << c.line[1] << " " << c.line[2] << "," << c.line[3];
  }
}

TEST_F(PathEngineTest, TheContactPointIsWhereTheMoveMeetsTheWall) {
  igSmartPointer<qenNavMesh> mesh = initialisedMesh();
  fakePath::Mesh* fake = lastFakeMesh();
  fake->endCell = 6;
  iShape* shape = qenPathEngine::createOctagon(5);
  struct Case {
    int32_t line[4];
    float dx, dy;
    cNavPosition end;
    igVec2f fraction;
  } cases[] = {
      {{120, 150, 120, 250}, 40.0f, 20.0f, {120, 210, 6}, {0.0f, 0.0f}},  // vertical wall 20 ahead in x
      {{50, 230, 150, 230}, 0.0f, 60.0f, {100, 230, 6}, {0.0f, 0.0f}},    // vertical move, level wall
      {{100, 210, 110, 200}, 10.0f, 10.0f, {105, 205, 6}, {0.0f, 0.0f}},  // diagonal wall
      {{90, 202, 130, 202}, 5.0f, 20.0f, {100, 202, 6}, {0.5f, 0.0f}},    // a cut-off fraction
  };
  for (const Case& c : cases) {
    std::copy(c.line, c.line + 4, fake->collisionLine);
    fake->hasCollision = true;
    cNavPosition end(1, 1, 1);
    igVec2f fraction;
    ASSERT_TRUE(qenPathEngine::getPositionAlongLine(mesh.get(), mesh->getCollisionContext(), shape,
                                                    cNavPosition(100, 200, 2), c.dx, c.dy, end, &fraction));
    EXPECT_EQ(end, c.end) << c.dx << "," << c.dy;
    EXPECT_NEAR(fraction.x, c.fraction.x, 1e-4f);
    EXPECT_NEAR(fraction.y, c.fraction.y, 1e-4f);
  }
  EXPECT_EQ(engine.log.count("info.destroy"), 4);
  EXPECT_TRUE(engine.log.has("firstCollision context1 100,200,2 to 140,220"));
}

TEST_F(PathEngineTest, TheContactPointIsRefusedForAFreeLineAParallelWallOrAnInvalidStart) {
  igSmartPointer<qenNavMesh> mesh = initialisedMesh();
  fakePath::Mesh* fake = lastFakeMesh();
  iShape* shape = qenPathEngine::createOctagon(5);
  const cNavPosition untouched(1, 2, 3);
  cNavPosition end = untouched;

  fake->hasCollision = false;
  EXPECT_FALSE(
      qenPathEngine::getPositionAlongLine(mesh.get(), nullptr, shape, cNavPosition(0, 0, 1), 10, 0, end, nullptr));
  EXPECT_EQ(end, untouched);

  fake->hasCollision = true;
  for (auto line : {std::array<int32_t, 4>{5, 5, 25, 15}, std::array<int32_t, 4>{3, -9, 3, 9}}) {
    std::copy(line.begin(), line.end(), fake->collisionLine);
    const float dx = line[0] == line[2] ? 0.0f : 10.0f, dy = line[0] == line[2] ? 4.0f : 5.0f;
    log.lines().clear();
    EXPECT_FALSE(
        qenPathEngine::getPositionAlongLine(mesh.get(), nullptr, shape, cNavPosition(0, 0, 1), dx, dy, end, nullptr));
    EXPECT_TRUE(log.contains("path engine reporting a collision between parallel lines")) << log.dump();
    EXPECT_EQ(end, untouched);
  }

  EXPECT_FALSE(
      qenPathEngine::getPositionAlongLine(mesh.get(), nullptr, shape, cNavPosition(4, 5, -1), 10, 0, end, nullptr));
  EXPECT_TRUE(log.contains("Invalid start position 4, 5 (cell -1) in getPositionAlongLine"));
}

TEST(PathEngineGeometry, DistancesAndVectorsAreInWorldUnits) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  mesh->setScale(2.0f);
  const cNavPosition a(0, 0, 0), b(6, 8, 0);
  EXPECT_FLOAT_EQ(qenPathEngine::distance(a, b, mesh.get()), 5.0f);
  EXPECT_EQ(qenPathEngine::vector2(a, b, mesh.get()), (igVec2f{3.0f, 4.0f}));
  EXPECT_EQ(qenPathEngine::vector3(b, a, mesh.get()), (igVec3f{-3.0f, 0.0f, -4.0f}));
}

// --- loading the library ---------------------------------------------------------------------------

namespace pathEngineTest {
std::vector<std::pair<std::string, std::string>>& boxes() {
  static std::vector<std::pair<std::string, std::string>> shown;
  return shown;
}
int recordBox(std::string_view text, std::string_view title, uint32_t) {
  boxes().emplace_back(std::string(text), std::string(title));
  return qplat::kIDOK;
}

class PathEngineLoading : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    previousHook = qplat::getMessageBoxHook();
    qplat::setMessageBoxHook(&recordBox);
    boxes().clear();
  }
  void TearDown() override {
    qplat::setMessageBoxHook(previousHook);
    qenPathEngine::setLibraryFolder("");
    NavigationTest::TearDown();
  }
  qplat::MessageBoxHook previousHook = nullptr;
};

TEST_F(PathEngineLoading, TheLibraryLoadsFromTheProgramsFolderAndAnswersItsInterface) {
  ASSERT_TRUE(std::filesystem::exists(qenPathEngine::getLibraryPath() + ".so") ||
              std::filesystem::exists(std::filesystem::path(qenPathEngine::getLibraryPath()).parent_path() /
                                      "libPathEngine.so"));
  ASSERT_TRUE(qenPathEngine::init()) << (boxes().empty() ? "" : boxes().front().second);
  EXPECT_TRUE(boxes().empty());
  EXPECT_NE(qenPathEngine::getInterface(), &engine);
  EXPECT_TRUE(log.contains("Path Engine loaded:"));
  // The shapes of the previous interface are forgotten.
  EXPECT_EQ(qenPathEngine::getCollisionShape(qenEnums::ACTOR_SHIP), nullptr);
  iShape* octagon = qenPathEngine::createOctagon(25);
  ASSERT_NE(octagon, nullptr);
  EXPECT_EQ(octagon->size(), 8);
  octagon->destroy();
}

TEST_F(PathEngineLoading, AMissingLibraryOrEntryShowsItsBoxAndFails) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("pathengine_load_" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  qenPathEngine::setLibraryFolder(folder.string());
  EXPECT_FALSE(qenPathEngine::init());
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].second, "loadpathengine: LoadLibrary() failed");
  EXPECT_EQ(boxes()[0].first, "GetLastError() returned 126");

  // A library of that name without the entry.
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&qplat::showMessageBox), &info), 0);
  fs::create_symlink(info.dli_fname, folder / "libPathEngine.so");
  EXPECT_FALSE(qenPathEngine::init());
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].second, "loadpathengine: GetProcAddress() failed");
  EXPECT_EQ(boxes()[1].first, "GetLastError() returned 127");
  EXPECT_EQ(qenPathEngine::getInterface(), &engine);
  fs::remove_all(folder);
}

TEST_F(PathEngineLoading, AMeshGoesFromTextThroughTheCacheFileToPathsWithTheRealLibrary) {
  ASSERT_TRUE(qenPathEngine::init());
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("pathengine_mesh_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path text = folder / "rooms.navMesh", cache = folder / "rooms_navmesh.igb";
  {
    FILE* out = std::fopen(text.c_str(), "w");
    ASSERT_NE(out, nullptr);
    std::fputs(gridMesh::twoRooms().c_str(), out);
    std::fclose(out);
  }
  igSmartPointer<qenNavMesh> read = qenNavMesh::_instantiateRef();
  ASSERT_TRUE(read->readXML(text.c_str()));
  // Reading the text loads the library mesh; the preprocess comes with init on a fresh mesh of
  // the same tokens (the client's room drops the loaded one first).
  igSmartPointer<qenNavMesh> built = qenNavMesh::_instantiateRef();
  built->setMeshData(read->getMeshData());
  ASSERT_TRUE(built->init(true));
  EXPECT_GT(built->getCollisionShapeData()->getCount(), 0);
  EXPECT_GT(built->getPathingShapeData()->getCount(), 0);
  ASSERT_TRUE(built->writeToFile(cache.c_str()));

  igSmartPointer<qenNavMesh> mesh = qenNavMesh::readFromFile(cache.c_str());
  ASSERT_NE(mesh, nullptr);
  iShape* pathing = qenPathEngine::getPathingShape(qenEnums::ACTOR_AVATAR);
  EXPECT_TRUE(mesh->shapeCanPathfind(pathing));
  const cNavPosition from = mesh->positionFor3DPoint(igVec3f{250.0f, 25.0f, 150.0f});
  const cNavPosition to = mesh->positionFor3DPoint(igVec3f{850.0f, 85.0f, 150.0f});
  ASSERT_TRUE(from.isValid());
  EXPECT_NEAR(mesh->heightAtPositionF(from), 25.0f, 1e-3f);
  iPath* path = mesh->findShortestPath(pathing, from, to);
  ASSERT_NE(path, nullptr);
  EXPECT_GE(path->size(), 4);  // round the door
  path->destroy();
  iPath* none = mesh->findShortestPath(pathing, from, mesh->positionFor3DPoint(igVec3f{550.0f, 55.0f, 50.0f}));
  EXPECT_EQ(none, nullptr);  // inside the wall
  fs::remove_all(folder);
}

}  // namespace pathEngineTest
