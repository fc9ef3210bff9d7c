// Loading, caching and saving a navigation mesh through the library.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "NavigationTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace navMeshTest {
std::string listBytes(const igCharList* list) {
  return std::string(reinterpret_cast<const char*>(list->getData()), static_cast<size_t>(list->getCount()));
}
void setBytes(igCharList* list, const std::string& text) {
  list->setCount(static_cast<int32_t>(text.size()));
  std::memcpy(list->getData(), text.data(), text.size());
}
constexpr const char* kAvatarCollision = "0,25 17,17 25,0 17,-17 0,-25 -17,-17 -25,0 -17,17";
constexpr const char* kAvatarPathing = "0,50 35,35 50,0 35,-35 0,-50 -35,-35 -50,0 -35,35";

class NavMeshTest : public NavigationTest {};

TEST_F(NavMeshTest, InitLoadsTheTokenBytesAndMakesTwoContextsOnce) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  setBytes(mesh->getMeshData(), "TOKENS");
  setBytes(mesh->getCollisionShapeData(), "c1");
  EXPECT_FALSE(mesh->getInitialized());
  ASSERT_TRUE(mesh->init(false));
  EXPECT_EQ(engine.lastLoaded, "tok:TOKENS");
  EXPECT_TRUE(mesh->getInitialized());
  EXPECT_EQ(mesh->getCollisionContext(), &lastFakeMesh()->context1);
  EXPECT_EQ(mesh->getCameraCollisionContext(), &lastFakeMesh()->context2);
  EXPECT_TRUE(log.contains("Nav mesh (6 bytes) loaded"));
  ASSERT_TRUE(mesh->init(true));
  EXPECT_EQ(engine.log.count("load "), 1);
  EXPECT_EQ(engine.log.count("newContext"), 2);
}

TEST_F(NavMeshTest, InitWithOnlyTheAvatarCollisionBufferLoadsItAndWritesNothing) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  setBytes(mesh->getCollisionShapeData(), "cached");
  ASSERT_TRUE(mesh->init(false));
  EXPECT_TRUE(engine.log.has(std::string("loadCollision ") + kAvatarCollision + " cached")) << engine.log.calls.size();
  EXPECT_EQ(engine.log.count("loadPathfind"), 0);
  EXPECT_EQ(engine.log.count("save"), 0);
  EXPECT_EQ(engine.log.count("generate"), 0);
  EXPECT_EQ(mesh->getPathingCollisionShapeData()->getCount(), 0);
  EXPECT_TRUE(log.contains("Loading avatar collision info."));
}

TEST_F(NavMeshTest, InitWithGenerationFillsTheMissingAvatarPathingPreprocess) {
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  setBytes(mesh->getCollisionShapeData(), "cached");
  ASSERT_TRUE(mesh->init(true));
  EXPECT_TRUE(log.contains("Saving avatar pathing info."));
  EXPECT_EQ(listBytes(mesh->getPathingCollisionShapeData()), std::string("C[") + kAvatarPathing + "]");
  EXPECT_EQ(listBytes(mesh->getPathingShapeData()), std::string("P[") + kAvatarPathing + "]");
  EXPECT_GE(mesh->getPathingShapeData()->getCapacity(), 1024);
}

TEST_F(NavMeshTest, InitOfAFreshMeshStoresAvatarAndShipPreprocess) {
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_SHIP] = 30.0f;
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_SAILINGMAP] = 8.0f;
  publishShipTypes({"Sloop", "Frigate"});
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  ASSERT_TRUE(mesh->init(true));
  EXPECT_EQ(listBytes(mesh->getCollisionShapeData()), std::string("C[") + kAvatarCollision + "]");
  EXPECT_EQ(listBytes(mesh->getPathingShapeData()), std::string("P[") + kAvatarPathing + "]");
  // Every ship type yields the same radii, so one entry per (radius, pathing radius) pair.
  qenShipShapeDataList* ships = mesh->getShipShapeData();
  ASSERT_EQ(ships->getCount(), 2);
  EXPECT_EQ(ships->get(0)->getRadius(), 30);
  EXPECT_EQ(ships->get(0)->getPathingRadius(), 30);
  EXPECT_EQ(ships->get(1)->getPathingRadius(), 8);
  EXPECT_EQ(listBytes(ships->get(1)->getPathingData()).substr(0, 7), "P[0,8 5");
  EXPECT_EQ(mesh->findShipShape(30, 8), ships->get(1));
  EXPECT_EQ(mesh->findShipShape(30, 9), nullptr);
  EXPECT_TRUE(log.contains("Saving Sloop collision info. (radius 30)"));
  EXPECT_FALSE(log.contains("Saving Frigate collision info. (radius 30)"));
}

TEST_F(NavMeshTest, SurfaceTypesUsedDecideWhichPreprocessIsStored) {
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_SHIP] = 30.0f;
  publishShipTypes({"Sloop"});
  struct Case {
    std::vector<uint32_t> used;
    bool avatars;
    int shipEntries;
  } cases[] = {{{2}, true, 0}, {{0}, false, 1}, {{1}, false, 0}, {{2, 0}, true, 1}};
  for (const Case& c : cases) {
    igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
    for (uint32_t type : c.used) mesh->getSurfaceTypesUsed()->append(type);
    ASSERT_TRUE(mesh->init(true));
    EXPECT_EQ(mesh->getCollisionShapeData()->getCount() > 0, c.avatars) << c.used.size();
    EXPECT_EQ(mesh->getShipShapeData()->getCount(), c.shipEntries) << c.used.size();
  }
}

TEST_F(NavMeshTest, ProcessShapeLoadsStoredShipPreprocessOrGeneratesIt) {
  g_pAIConfig = qenAIConfig::_instantiateRef();
  g_pAIConfig->_pathfindShapeRadius[qenEnums::ACTOR_SHIP] = 30.0f;
  publishShipTypes({"Sloop"});
  igSmartPointer<qenNavMesh> mesh = initialisedMesh();
  igSmartPointer<qenShipShapeData> stored = qenShipShapeData::_instantiateRef();
  stored->setRadius(30);
  stored->setPathingRadius(30);
  setBytes(stored->getCollisionData(), "ship-c");
  setBytes(stored->getPathingCollisionData(), "ship-pc");
  mesh->getShipShapeData()->append(stored.get());
  iShape* collision = qenStaticCombatantConstants::getCollisionShape(1.0f, qenEnums::ACTOR_SHIP);
  iShape* pathing = qenStaticCombatantConstants::getPathingShape(1.0f, qenEnums::ACTOR_SHIP);
  mesh->processShape(qenEnums::ACTOR_SHIP, collision, pathing);
  fakePath::Mesh* fake = lastFakeMesh();
  EXPECT_EQ(fake->loadedCollision[collision], "ship-c");
  EXPECT_EQ(fake->loadedCollision[pathing], "ship-pc");
  EXPECT_TRUE(engine.log.has("generatePathfind " + fakePath::verticesOf(pathing)));
  EXPECT_TRUE(log.contains("\tLoading collision preprocess (Sloop, radius 30)."));

  // A shape no ship type uses is generated.
  iShape* other = qenPathEngine::createOctagon(77);
  mesh->processShape(qenEnums::ACTOR_FORT, other, nullptr);
  EXPECT_TRUE(engine.log.has("generateCollision " + fakePath::verticesOf(other)));
  EXPECT_TRUE(log.contains("\tGenerating collision preprocess for ACTOR_FORT."));
}

TEST_F(NavMeshTest, ReleasingShapeDataEmptiesTheCachesButKeepsThePathBytes) {
  igSmartPointer<qenNavMesh> mesh = initialisedMesh();
  setBytes(mesh->getPathingCollisionShapeData(), "pc");
  setBytes(mesh->getPathingShapeData(), "p");
  igSmartPointer<qenShipShapeData> entry = qenShipShapeData::_instantiateRef();
  mesh->getShipShapeData()->append(entry.get());
  mesh->releaseShapeData();
  EXPECT_EQ(mesh->getCollisionShapeData()->getCount(), 0);
  EXPECT_EQ(mesh->getPathingCollisionShapeData()->getCount(), 0);
  EXPECT_EQ(listBytes(mesh->getPathingShapeData()), "p");
  EXPECT_EQ(mesh->getShipShapeData()->getCount(), 0);
  EXPECT_TRUE(engine.log.has(std::string("release ") + kAvatarCollision));
}

TEST_F(NavMeshTest, ALoadFailureIsLoggedAndLeavesTheMeshUninitialised) {
  engine.failLoad = true;
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  EXPECT_FALSE(mesh->init(true));
  EXPECT_FALSE(mesh->getInitialized());
  EXPECT_TRUE(log.contains("Nav mesh could not be loaded from buffer (NULL returned)"));
}

TEST_F(NavMeshTest, ReleaseDestroysTheContextsAndTheLibraryMesh) {
  { igSmartPointer<qenNavMesh> mesh = initialisedMesh(); }
  EXPECT_EQ(engine.log.calls, (std::vector<std::string>{"context1.destroy", "context2.destroy", "mesh.destroy"}));
}

TEST_F(NavMeshTest, ACopySharesTheCachesButNotTheLibraryObjects) {
  {
    igSmartPointer<qenNavMesh> mesh = initialisedMesh(0.5f);
    igSmartPointer<igObject> copied = mesh->copyShallow();
    qenNavMesh* copy = qenNavMesh::dynamicCast(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getCollisionShapeData(), mesh->getCollisionShapeData());
    EXPECT_FLOAT_EQ(copy->getScale(), 0.5f);
    EXPECT_FALSE(copy->getInitialized());
    EXPECT_EQ(copy->getCollisionContext(), nullptr);
  }
  // Released once, by the mesh that made them.
  EXPECT_EQ(engine.log.calls, (std::vector<std::string>{"context1.destroy", "context2.destroy", "mesh.destroy"}));
}

TEST_F(NavMeshTest, TextFilesReadBecomeTokensAndWriteBackAsText) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("navmesh_xml_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string source = (folder / "room.navMesh").string();
  std::ofstream(source) << "<mesh/>";

  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  EXPECT_FALSE(mesh->readXML((folder / "missing.navMesh").string().c_str()));
  EXPECT_TRUE(log.contains("File \"" + (folder / "missing.navMesh").string() + "\" does not exist"));
  EXPECT_FALSE(mesh->getInitialized());
  EXPECT_FALSE(mesh->writeXML((folder / "out.navMesh").string().c_str()));
  EXPECT_TRUE(log.contains("Mesh object not init'd, can't write out xml"));

  ASSERT_TRUE(mesh->readXML(source.c_str()));
  EXPECT_EQ(engine.lastLoaded, "xml:<mesh/>");
  EXPECT_TRUE(engine.log.has("saveGround tok true"));
  EXPECT_EQ(listBytes(mesh->getMeshData()), "ground:tok");
  EXPECT_EQ(mesh->getMeshData()->getCapacity(), mesh->getMeshData()->getCount());

  const std::string written = (folder / "out.navMesh").string();
  ASSERT_TRUE(mesh->writeXML(written.c_str()));
  EXPECT_TRUE(engine.log.has("saveGround xml false"));
  std::ifstream in(written);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ground:xml");
  fs::remove_all(folder);
}

TEST_F(NavMeshTest, AnEngineFileKeepsTheCachesAndInitialisesOnRead) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / ("navmesh_" + std::to_string(getpid()) + ".igb");
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  setBytes(mesh->getMeshData(), "TOK");
  setBytes(mesh->getCollisionShapeData(), "cc");
  mesh->setScale(0.5f);
  mesh->getSurfaceTypesUsed()->append(2);
  igSmartPointer<qenShipShapeData> ship = qenShipShapeData::_instantiateRef();
  ship->setRadius(40);
  setBytes(ship->getPathingData(), "pp");
  mesh->getShipShapeData()->append(ship.get());
  ASSERT_TRUE(mesh->writeToFile(file.c_str()));

  igSmartPointer<qenNavMesh> read = qenNavMesh::readFromFile(file.c_str());
  ASSERT_NE(read, nullptr);
  EXPECT_TRUE(read->getInitialized());
  EXPECT_EQ(engine.lastLoaded, "tok:TOK");
  EXPECT_EQ(listBytes(read->getCollisionShapeData()), "cc");
  EXPECT_FLOAT_EQ(read->getScale(), 0.5f);
  EXPECT_EQ(read->getSurfaceTypesUsed()->getCount(), 0);  // not stored
  ASSERT_EQ(read->getShipShapeData()->getCount(), 1);
  EXPECT_EQ(read->getShipShapeData()->get(0)->getRadius(), 40);
  EXPECT_EQ(listBytes(read->getShipShapeData()->get(0)->getPathingData()), "pp");

  engine.failLoad = true;
  EXPECT_EQ(qenNavMesh::readFromFile(file.c_str()), nullptr);
  EXPECT_EQ(qenNavMesh::readFromFile("/nonexistent/mesh.igb"), nullptr);
  fs::remove(file);
}

}  // namespace navMeshTest
