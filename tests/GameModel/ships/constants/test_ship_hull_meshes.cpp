// A ship type's hull meshes: named after the model file, loaded on first request, a missing file
// tried once, and a hull larger than the type's dimensions reported.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BaseKit/config/qenIniRegistry.h"
#include "GameModel/ships/constants/qenShipTypeConstants.h"
#include "platform/engine/io/igRegistry.h"
#include "NetBase/transport/PackedData.h"
#include "tests/GameModel/physics/FakePhysics.h"

using namespace Zez;
using namespace Zez::Qen;

namespace shipHullMeshesTest {

class ShipHullMeshes : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    ASSERT_EQ(qenNxPhysics::init(), 0);
    folder = std::filesystem::temp_directory_path() /
             ("ship_hulls_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    PhysicsTest::TearDown();
  }
  // Cooks a box from (-1, -2, -3) to (1, 2, 3) into the file.
  void writeHull(const std::string& name) {
    std::vector<igVec3f> points;
    for (float x : {-1.0f, 1.0f})
      for (float y : {-2.0f, 2.0f})
        for (float z : {-3.0f, 3.0f}) points.push_back({x, y, z});
    CPackedData packet(128);
    NxConvexMesh* mesh =
        qenNxPhysics::createConvexMesh(&packet, points.data(), static_cast<uint32_t>(points.size()), sizeof(igVec3f));
    ASSERT_NE(mesh, nullptr);
    qenNxPhysics::saveMeshToFile(mesh, (folder / name).string().c_str());
  }
  igSmartPointer<qenStaticCombatantConstants> statics(float beam, float length) {
    igSmartPointer<qenStaticCombatantConstants> made = qenStaticCombatantConstants::_instantiateRef();
    made->_shipTypeFriendlyName = "Sloop";
    made->_graphicsFileName = (folder / "sloop.v2.igb").string().c_str();
    made->_hullBeam = beam;
    made->_hullLength = length;
    return made;
  }
  static int opened(const std::string& path) {
    int count = 0;
    for (const CapturedLine& line : LogCapture::lines()) {
      if (line.text == "couldn't open file " + path + ", using a box instead") ++count;
    }
    return count;
  }

  std::filesystem::path folder;
};

TEST_F(ShipHullMeshes, AMissingHullIsTriedOnceAndKeepsTheBoxValue) {
  igSmartPointer<qenStaticCombatantConstants> type = statics(2.0f, 4.0f);
  const std::string hull = (folder / "sloop.v2.pys").string();
  EXPECT_EQ(type->getPhysicsHandle(true), qenStaticCombatantConstants::kMeshBox);
  writeHull("sloop.v2.pys");  // appearing later changes nothing
  EXPECT_EQ(type->getPhysicsHandle(true), qenStaticCombatantConstants::kMeshBox);
  EXPECT_EQ(opened(hull), 1) << log.dump();
  EXPECT_EQ(type->getPhysicsCameraHandle(), qenStaticCombatantConstants::kMeshBox);
  EXPECT_EQ(opened((folder / "sloop.v2_camera.pys").string()), 1);
}

TEST_F(ShipHullMeshes, AHullBeyondThreeQuartersOfTheTypesDimensionsIsReportedAndKept) {
  writeHull("sloop.v2.pys");
  writeHull("sloop.v2_camera.pys");
  const std::string warning =
      "ship Sloop has physics dimensions of -1.000000, -3.000000,  to 1.000000, 3.000000 and constant dimensions of ";
  const struct {
    float beam, length;
    bool checked, warned;
  } cases[] = {
      {2.0f, 4.0f, true, false}, {1.3f, 4.0f, true, true}, {2.0f, 3.9f, true, true}, {1.0f, 1.0f, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.beam) + " " + std::to_string(c.length));
    LogCapture::lines().clear();
    igSmartPointer<qenStaticCombatantConstants> type = statics(c.beam, c.length);
    const uint64_t handle = type->getPhysicsHandle(c.checked);
    EXPECT_NE(handle, qenStaticCombatantConstants::kMeshBox);
    EXPECT_NE(handle, qenStaticCombatantConstants::kMeshNotLoaded);
    EXPECT_EQ(type->getPhysicsHandle(true), handle);
    EXPECT_EQ(LogCapture::count(LogSevWarning), c.warned ? 1 : 0) << log.dump();
    if (c.warned) {
      EXPECT_EQ(LogCapture::lines().back().text.rfind(warning, 0), 0u) << LogCapture::lines().back().text;
    }
  }
  igSmartPointer<qenStaticCombatantConstants> type = statics(2.0f, 4.0f);
  EXPECT_NE(type->getPhysicsCameraHandle(), type->getPhysicsHandle(false));
}

TEST_F(ShipHullMeshes, TheSampleTypesHullsLoadAndFitTheirTypes) {
  for (const char* file :
       {"ship/constants/Sloop.ini", "ship/constants/Brig.ini", "ship/fortConstants/HarbourTower.ini"}) {
    SCOPED_TRACE(file);
    igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
    ASSERT_TRUE(registry->load((std::string(VEXIL_SOURCE_DIR "/data/data/") + file).c_str()));
    igSmartPointer<qenStaticCombatantConstants> type = qenStaticCombatantConstants::_instantiateRef();
    type->readConstantsFromRegistry(registry.get(), registry->findSection("Static"));
    // The model names are relative to the installation, which the repository's data folder is.
    std::string model = std::string(VEXIL_SOURCE_DIR "/data/") + type->getGraphicsFileName();
    for (char& c : model) c = c == '\\' ? '/' : c;
    type->_graphicsFileName = model.c_str();
    LogCapture::lines().clear();
    const uint64_t handle = type->getPhysicsHandle(true);
    EXPECT_NE(handle, qenStaticCombatantConstants::kMeshBox) << log.dump();
    EXPECT_EQ(LogCapture::count(LogSevWarning), 0) << log.dump();
  }
}

}  // namespace shipHullMeshesTest
