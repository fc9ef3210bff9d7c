// Cooked meshes by id and the packed-data stream they travel through.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "FakePhysics.h"
#include "GameModel/physics/qenPackedDataStream.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

namespace physicsMeshesTest {

// The corners of a box from (-1, -2, -3) to (1, 2, 3) and its centre.
std::vector<igVec3f> boxPoints() {
  std::vector<igVec3f> points;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-2.0f, 2.0f})
      for (float z : {-3.0f, 3.0f}) points.push_back({x, y, z});
  points.push_back({0, 0, 0});
  return points;
}

class PhysicsMeshes : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    ASSERT_EQ(qenNxPhysics::init(), 0);
    folder = std::filesystem::temp_directory_path() /
             ("physics_meshes_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    std::filesystem::remove_all(folder);
    PhysicsTest::TearDown();
  }
  // Cooks the box's points into a hull file and answers its path.
  std::string writeHull(const char* name) {
    CPackedData packet(128);
    std::vector<igVec3f> points = boxPoints();
    NxConvexMesh* mesh =
        qenNxPhysics::createConvexMesh(&packet, points.data(), static_cast<uint32_t>(points.size()), sizeof(igVec3f));
    EXPECT_NE(mesh, nullptr);
    const std::string path = (folder / name).string();
    qenNxPhysics::saveMeshToFile(mesh, path.c_str());
    return path;
  }

  std::filesystem::path folder;
};

TEST_F(PhysicsMeshes, EveryLoadOfAFileAppendsANewMeshWithItsBounds) {
  const std::string path = writeHull("sloop.pys");
  EXPECT_EQ(qenNxPhysics::initMesh(path.c_str()), 0u);
  EXPECT_EQ(qenNxPhysics::initMesh(path.c_str()), 1u);
  EXPECT_NE(qenNxPhysics::getMesh(0), qenNxPhysics::getMesh(1));
  igVec3f min, max;
  qenNxPhysics::getMeshDims(1, min, max);
  EXPECT_EQ(min, (igVec3f{-1, -2, -3}));
  EXPECT_EQ(max, (igVec3f{1, 2, 3}));
  EXPECT_EQ(qenNxPhysics::getMesh(0)->getCount(0, kNxVertexArray), 8u);  // the centre is no corner
}

TEST_F(PhysicsMeshes, MissingBrokenAndEmptyFilesGiveTheBoxId) {
  const std::string missing = (folder / "none.pys").string();
  EXPECT_EQ(qenNxPhysics::initMesh(missing.c_str()), qenNxPhysics::kNoHull);
  EXPECT_TRUE(LogCapture::contains("couldn't open file " + missing + ", using a box instead"));

  const std::string bogus = (folder / "bogus.pys").string();
  std::ofstream(bogus) << "not a hull at all";
  EXPECT_EQ(qenNxPhysics::initMesh(bogus.c_str()), qenNxPhysics::kNoHull);
  EXPECT_TRUE(LogCapture::contains("qenNxPhysics::initMesh got something bogus from file " + bogus));

  // A hull cut short is not a smaller hull.
  const std::string whole = writeHull("whole.pys");
  const auto size = std::filesystem::file_size(whole);
  std::filesystem::resize_file(whole, size - 20);
  EXPECT_EQ(qenNxPhysics::initMesh(whole.c_str()), qenNxPhysics::kNoHull);
  EXPECT_EQ(qenNxPhysics::getMeshCount(), 0);
}

TEST_F(PhysicsMeshes, OnlyTableIndexesWithAZeroHighWordAreMeshIds) {
  const std::string path = writeHull("brig.pys");
  ASSERT_EQ(qenNxPhysics::initMesh(path.c_str()), 0u);
  EXPECT_NE(qenNxPhysics::getMesh(0), nullptr);
  const uint64_t invalid[] = {1, qenNxPhysics::kNoHull, qenNxPhysics::kNotLoaded, 1ull << 32, (1ull << 32) | 0};
  for (uint64_t id : invalid) {
    LogCapture::lines().clear();
    EXPECT_EQ(qenNxPhysics::getMesh(id), nullptr) << id;
    EXPECT_TRUE(LogCapture::contains("invalid mesh id " + std::to_string(static_cast<long>(id)) +
                                     " sent to qenNxPhysics::getMesh"))
        << id;
  }
  igVec3f min{9, 9, 9}, max{9, 9, 9};
  qenNxPhysics::getMeshDims(qenNxPhysics::kNotLoaded, min, max);
  EXPECT_TRUE(LogCapture::contains("getMeshDims called with an invalid handle"));
  EXPECT_EQ(min, (igVec3f{9, 9, 9}));
  qenNxPhysics::getMeshDims(static_cast<const NxConvexMesh*>(nullptr), min, max);
  EXPECT_TRUE(LogCapture::contains("getMeshDims called with a NULL mesh pointer"));
}

TEST_F(PhysicsMeshes, CookingNothingLeavesThePacketUntouched) {
  CPackedData packet(128);
  igVec3f point{1, 2, 3};
  EXPECT_EQ(qenNxPhysics::createConvexMesh(&packet, &point, 0, sizeof(igVec3f)), nullptr);
  EXPECT_EQ(qenNxPhysics::createConvexMesh(&packet, &point, 1, 0), nullptr);
  EXPECT_EQ(packet.size(), 0u);
  EXPECT_EQ(packet.GetPutIndex(), 0u);
}

TEST_F(PhysicsMeshes, ACookedPacketMakesTheSameHullAgain) {
  CPackedData packet(128);
  std::vector<igVec3f> points = boxPoints();
  NxConvexMesh* mesh = qenNxPhysics::createConvexMesh(&packet, points.data(), 9, sizeof(igVec3f));
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->getCount(0, kNxTriangleArray), 12u);
  NxConvexMesh* again = qenNxPhysics::createMeshFromPacket(&packet);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->vertices(), mesh->vertices());
  EXPECT_EQ(again->triangles(), mesh->triangles());

  CPackedData junk(128);
  junk.PutInt32(12345);
  EXPECT_EQ(qenNxPhysics::createMeshFromPacket(&junk), nullptr);
  EXPECT_TRUE(LogCapture::contains("createConvex Mesh failed"));
}

TEST_F(PhysicsMeshes, RaysMeetTheNearestFaceFromOutsideOrBothSidesWhenAsked) {
  CPackedData packet(128);
  std::vector<igVec3f> points = boxPoints();
  NxConvexMesh* mesh = qenNxPhysics::createConvexMesh(&packet, points.data(), 9, sizeof(igVec3f));
  ASSERT_NE(mesh, nullptr);
  igVec3f hit{7, 7, 7};
  float distance = 0;
  EXPECT_FALSE(qenNxPhysics::meshRayIntersectPoint({0, 0, 0}, {0, 0, 0}, mesh, hit, distance, true));
  EXPECT_EQ(hit, (igVec3f{7, 7, 7}));

  EXPECT_TRUE(qenNxPhysics::meshRayIntersectPoint({0, 0, -10}, {0, 0, 10}, mesh, hit, distance, false));
  EXPECT_NEAR(hit.z, -3, 1e-5);
  EXPECT_NEAR(distance, 7, 1e-5);
  // From inside every face is seen from behind: only a two-sided test finds the wall.
  EXPECT_FALSE(qenNxPhysics::meshRayIntersectPoint({0, 0, 0}, {0, 0, 10}, mesh, hit, distance, false));
  EXPECT_TRUE(qenNxPhysics::meshRayIntersectPoint({0, 0, 0}, {0, 0, 10}, mesh, hit, distance, true));
  EXPECT_NEAR(hit.z, 3, 1e-5);
  // A segment that stops short reaches nothing.
  EXPECT_FALSE(qenNxPhysics::meshRayIntersectPoint({0, 0, -10}, {0, 0, -5}, mesh, hit, distance, true));
}

class PackedDataStream : public ::testing::Test {};

TEST_F(PackedDataStream, AttachingSwitchesTheTagsOffForGood) {
  CPackedData packet(64);
  packet.setDebug(true);
  packet.PutInt32(7);  // header, 'e', value
  ASSERT_EQ(packet.size(), 6u);
  { qenPackedDataStream stream(&packet); }
  packet.PutInt32(8);
  EXPECT_EQ(packet.size(), 10u);
  EXPECT_EQ(packet.data()[6], 8);
  EXPECT_FALSE(packet.isDebug());
}

TEST_F(PackedDataStream, AShortValueReadsZeroAndStillMovesOn) {
  const char bytes[] = {0, 0x34, 0x12};
  CPackedData packet(bytes, 3);
  qenPackedDataStream stream(&packet);
  EXPECT_EQ(stream.readDword(), 0u);
  EXPECT_EQ(packet.GetGetIndex(), 5u);
  const char word[] = {0, 0x34, 0x12, 0x78};
  CPackedData exact(word, 4);
  qenPackedDataStream second(&exact);
  EXPECT_EQ(second.readWord(), 0x1234);
  EXPECT_EQ(second.readByte(), 0x78);
  EXPECT_EQ(exact.GetGetIndex(), 4u);
}

TEST_F(PackedDataStream, AShortBufferReadCopiesNothingAndStaysPut) {
  const char bytes[] = {0, 1, 2, 3};
  CPackedData packet(bytes, 4);
  qenPackedDataStream stream(&packet);
  char out[4] = {9, 9, 9, 9};
  stream.readBuffer(out, 4);
  EXPECT_EQ(packet.GetGetIndex(), 1u);  // the header only
  EXPECT_EQ(out[0], 9);
  stream.readBuffer(out, 3);
  EXPECT_EQ(out[2], 3);
  EXPECT_EQ(packet.GetGetIndex(), 4u);
}

TEST_F(PackedDataStream, StoresAppendLittleEndianAfterTheHeaderAndReadBack) {
  CPackedData packet(4);
  qenPackedDataStream stream(&packet);
  const char block[3] = {'a', 'b', 'c'};
  stream.storeByte(1)
      .storeWord(0x0302)
      .storeDword(0x07060504)
      .storeFloat(1.5f)
      .storeDouble(-2.25)
      .storeBuffer(block, 3);
  EXPECT_EQ(packet.size(), 1u + 1 + 2 + 4 + 4 + 8 + 3);
  EXPECT_EQ(packet.data()[0], 0);
  EXPECT_EQ(packet.data()[2], 2);
  EXPECT_EQ(packet.data()[4], 4);
  CPackedData copy(packet.data(), static_cast<int>(packet.size()));
  qenPackedDataStream reader(&copy);
  EXPECT_EQ(reader.readByte(), 1);
  EXPECT_EQ(reader.readWord(), 0x0302);
  EXPECT_EQ(reader.readDword(), 0x07060504u);
  EXPECT_EQ(reader.readFloat(), 1.5f);
  EXPECT_EQ(reader.readDouble(), -2.25);
  char out[3] = {};
  reader.readBuffer(out, 3);
  EXPECT_EQ(std::string(out, 3), "abc");
}

TEST_F(PackedDataStream, StoringIntoAReceivedPacketWritesNothing) {
  LogCapture log;
  const char bytes[] = {0, 1};
  CPackedData packet(bytes, 2);
  qenPackedDataStream stream(&packet);
  stream.storeDword(5);
  EXPECT_EQ(packet.size(), 2u);
  EXPECT_FALSE(LogCapture::lines().empty());
}

TEST_F(PhysicsMeshes, AFileThatReadsShorterThanItsSizeIsNoHullAndIsNotCooked) {
  // Kernel attribute files report a size of a page and read back only their text.
  const char* path = "/sys/devices/system/cpu/online";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no kernel attribute files here";
  EXPECT_EQ(qenNxPhysics::initMesh(path), qenNxPhysics::kNoHull);
  const bool reported = std::any_of(LogCapture::lines().begin(), LogCapture::lines().end(), [&](const CapturedLine& l) {
    return l.severity == LogSevAssert &&
           l.text.rfind(std::string("qenNxPhysics::initMesh could not read 4096 bytes from ") + path + ": read ", 0) ==
               0;
  });
  EXPECT_TRUE(reported) << LogCapture::dump();
  EXPECT_FALSE(LogCapture::contains(std::string("qenNxPhysics::initMesh got something bogus from file ") + path));
  EXPECT_EQ(qenNxPhysics::getMeshCount(), 0);
}

TEST_F(PhysicsMeshes, HullActorsTakeTheirMeshFromAPacketOrTheTableAndOwnOnlyThePacketsOne) {
  igSmartPointer<qenNxScene> scene = newScene();
  CPackedData packet(128);
  std::vector<igVec3f> points = boxPoints();
  ASSERT_NE(qenNxPhysics::createConvexMesh(&packet, points.data(), 9, sizeof(igVec3f)), nullptr);
  igSmartPointer<qenNxZoneActor> barrel = qenNxZoneActor::_instantiateRef();
  barrel->setDebugName("Barrel");
  ASSERT_TRUE(scene->addClickableHull(barrel, &packet));
  ASSERT_NE(barrel->getMeshShape(), nullptr);
  auto* clickable = static_cast<fake::Actor*>(barrel->getPhysicsActor());
  EXPECT_EQ(clickable->group, 8);
  EXPECT_EQ(clickable->shapes[0]->desc->type, kNxShapeConvex);
  EXPECT_EQ(clickable->shapes[0]->desc->group, 8);
  EXPECT_EQ(clickable->body.flags, 128u);
  EXPECT_TRUE(LogCapture::contains("Created physics mesh for Barrel"));

  const std::string path = writeHull("fort.pys");
  const uint64_t id = qenNxPhysics::initMesh(path.c_str());
  igSmartPointer<qenNxZoneActor> fort = qenNxZoneActor::_instantiateRef();
  ASSERT_TRUE(scene->addCollideableHull(fort, id));
  auto* wall = static_cast<fake::Actor*>(fort->getPhysicsActor());
  EXPECT_EQ(wall->group, 0);
  EXPECT_EQ(wall->shapes[0]->desc->group, 0);
  EXPECT_EQ(static_cast<NxConvexShapeDesc&>(*wall->shapes[0]->desc).meshData, qenNxPhysics::getMesh(id));
  EXPECT_EQ(fort->getMeshShape(), nullptr);
  EXPECT_EQ(scene->getClickCount(), 2);

  fake::calls().clear();
  fort = nullptr;
  EXPECT_EQ(fake::countOf("releaseConvexMesh"), 0);  // the table keeps its hull
  barrel = nullptr;
  EXPECT_EQ(fake::countOf("releaseConvexMesh"), 1);

  CPackedData junk(16);
  junk.PutInt32(3);
  igSmartPointer<qenNxZoneActor> broken = qenNxZoneActor::_instantiateRef();
  broken->setDebugName("Crate");
  EXPECT_FALSE(scene->addClickableHull(broken, &junk));
  EXPECT_TRUE(LogCapture::contains("invalid mesh in add clickable hull for Crate"));
}

}  // namespace physicsMeshesTest
