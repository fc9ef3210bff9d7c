// The physics manager over the real library: the scene packet round trip with its tag rule and
// the reader's refusals, and ship hulls whose contact reaches both zone actors.
#include <unistd.h>

#include <filesystem>

#include "FakePhysics.h"
#include "GameModel/physics/qenPackedDataStream.h"
#include "NetBase/transport/PackedData.h"
#include "platform/physics/NxRecords.h"

using namespace Zez;
using namespace Zez::Qen;

namespace physicsBulletTest {

std::vector<igVec3f> hullPoints() {
  std::vector<igVec3f> points;
  for (float x : {-1.0f, 1.0f})
    for (float y : {-2.0f, 2.0f})
      for (float z : {-3.0f, 3.0f}) points.push_back({x, y, z});
  return points;
}

NxMat34 poseAt(const NxVec3& t) { return NxMat34{NxMat33{}, t}; }

// Walks a scene packet written with tags on: tags until the first cooked mesh, none after.
// Answers the number of actors walked, or -1 where the layout differs.
int walkTaggedScenePacket(const CPackedData& packet) {
  const auto* b = reinterpret_cast<const uint8_t*>(packet.data());
  size_t pos = 1;
  bool tags = b[0] == 1;
  bool ok = true;
  auto tag = [&](char letter) {
    if (!tags) return;
    ok = ok && pos < packet.size() && b[pos] == static_cast<uint8_t>(letter);
    ++pos;
  };
  auto dword = [&] {
    uint32_t v = 0;
    if (pos + 4 <= packet.size()) std::memcpy(&v, b + pos, 4);
    pos += 4;
    return v;
  };
  auto block = [&](uint32_t size) {
    tag('h');
    if (tags) ok = ok && dword() == size;
    pos += size;
  };
  auto cookedMesh = [&] {
    tags = false;  // the stream switched them off for good
    dword();
    dword();
    const uint32_t vertices = dword(), triangles = dword();
    pos += vertices * 12 + triangles * 12;
    dword();
  };
  tag('e');
  const int32_t actors = static_cast<int32_t>(dword());
  for (int32_t a = 0; a < actors && ok; ++a) {
    block(kNxActorRecordSize);
    tag('a');
    const bool dynamic = b[pos++] != 0;
    if (dynamic) block(kNxBodyRecordSize);
    tag('e');
    const uint32_t shapes = dword();
    for (uint32_t s = 0; s < shapes && ok; ++s) {
      tag('e');
      const uint32_t kind = dword();
      block(NxShapeRecordSize(kind));
      if (kind == kNxShapeConvex || kind == kNxShapeMesh) cookedMesh();
    }
  }
  return ok && pos == packet.size() ? actors : -1;
}

class PhysicsOnTheLibrary : public RealPhysicsTest {
 protected:
  void SetUp() override {
    RealPhysicsTest::SetUp();
    ASSERT_EQ(qenNxPhysics::init(), 0);
  }

  NxConvexMesh* hull() {
    CPackedData packet(128);
    std::vector<igVec3f> points = hullPoints();
    return qenNxPhysics::createConvexMesh(&packet, points.data(), static_cast<uint32_t>(points.size()),
                                          sizeof(igVec3f));
  }
  NxTriangleMesh* coastline() {
    static const NxVec3 vertices[] = {{-50, 0, -50}, {50, 0, -50}, {-50, 0, 50}, {50, 0, 50}};
    static const NxU32 triangles[] = {0, 2, 1, 1, 2, 3};
    NxTriangleMeshDesc desc;
    desc.numVertices = 4;
    desc.numTriangles = 2;
    desc.pointStrideBytes = sizeof(NxVec3);
    desc.triangleStrideBytes = 12;
    desc.points = vertices;
    desc.triangles = triangles;
    CPackedData packet(128);
    NxInitCooking();
    {
      qenPackedDataStream stream(&packet);
      EXPECT_TRUE(NxCookTriangleMesh(desc, stream));
    }
    NxCloseCooking();
    qenPackedDataStream reader(&packet);
    return qenNxPhysics::getSDK()->createTriangleMesh(reader);
  }

  // One actor of each static kind, a triangle-mesh coast and a moving hull, named.
  void fillRoom(NxScene& library) {
    NxPlaneShapeDesc plane;
    plane.normal = {0, 1, 0};
    plane.d = -5;
    NxActorDesc sea;
    sea.name = "Sea";
    sea.shapes.push_back(&plane);
    ASSERT_TRUE(library.createActor(sea));

    NxBoxShapeDesc box;
    box.dimensions = {1, 2, 3};
    box.group = 3;
    NxSphereShapeDesc sphere;
    sphere.radius = 2;
    sphere.localPose.t = {0, 4, 0};
    NxCapsuleShapeDesc capsule;
    capsule.radius = 1;
    capsule.height = 6;
    capsule.localPose.t = {5, 0, 0};
    capsule.shapeFlags = kNxTriggerOnEnter;
    NxActorDesc rocks;
    rocks.name = "Rocks";
    rocks.globalPose = poseAt({20, 0, 20});
    rocks.shapes = {&box, &sphere, &capsule};
    ASSERT_TRUE(library.createActor(rocks));

    NxTriangleMeshShapeDesc coast;
    coast.meshData = coastline();
    ASSERT_TRUE(coast.meshData);
    NxActorDesc shore;
    shore.name = "Coast";
    shore.shapes.push_back(&coast);
    ASSERT_TRUE(library.createActor(shore));

    NxConvexShapeDesc shape;
    shape.meshData = hull();
    ASSERT_TRUE(shape.meshData);
    NxBodyDesc body;
    body.mass = 40;
    body.flags = 340;
    body.angularDamping = 0.5f;
    NxActorDesc hulk;
    hulk.name = "Hulk";
    hulk.body = &body;
    hulk.globalPose = poseAt({-30, 0, 7});
    hulk.shapes.push_back(&shape);
    ASSERT_TRUE(library.createActor(hulk));
  }
};

TEST_F(PhysicsOnTheLibrary, AScenePacketWithEveryShapeKindAndBothMeshKindsRoundTrips) {
  igSmartPointer<qenNxScene> room = qenNxPhysics::loadScene();
  ASSERT_TRUE(room);
  fillRoom(*room->getScene());
  CPackedData packet(256);
  packet.setDebug(true);
  room->saveSceneToPacket(&packet);
  EXPECT_EQ(walkTaggedScenePacket(packet), 4);

  std::vector<char> bytes(packet.data(), packet.data() + packet.size());
  CPackedData received(bytes.data(), static_cast<int>(bytes.size()));
  igSmartPointer<qenNxScene> copy = qenNxPhysics::loadScene();
  ASSERT_TRUE(copy->addObjectFromPacket(&received));
  NxScene& library = *copy->getScene();
  ASSERT_EQ(library.getNbActors(), 4u);
  EXPECT_EQ(copy->getHulls()->getCount(), 1);
  EXPECT_EQ(copy->getMeshes()->getCount(), 1);

  const char* names[] = {"Sea", "Rocks", "Coast", "Hulk"};
  const std::vector<std::vector<NxShapeType>> kinds = {
      {kNxShapePlane}, {kNxShapeBox, kNxShapeSphere, kNxShapeCapsule}, {kNxShapeMesh}, {kNxShapeConvex}};
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(copy->findActorByName(names[i]), i);
    NxActor* actor = library.getActors()[i];
    NxActor* original = room->getScene()->getActors()[i];
    EXPECT_EQ(actor->getGlobalPose(), original->getGlobalPose()) << names[i];
    EXPECT_TRUE(actor->readActorFlag(kNxActorFromPacket));
    EXPECT_EQ(actor->userData, nullptr);
    ASSERT_EQ(actor->getNbShapes(), kinds[i].size()) << names[i];
    for (size_t s = 0; s < kinds[i].size(); ++s) EXPECT_EQ(actor->getShapes()[s]->getType(), kinds[i][s]);
  }
  NxActor* rocks = library.getActors()[1];
  EXPECT_EQ(rocks->getShapes()[0]->getGroup(), 3);
  EXPECT_TRUE(rocks->getShapes()[2]->getFlag(kNxTriggerOnEnter));
  NxSphereShapeDesc sphere;
  rocks->getShapes()[1]->saveToDesc(sphere);
  EXPECT_EQ(sphere.radius, 2.0f);
  EXPECT_EQ(sphere.localPose.t, (NxVec3{0, 4, 0}));
  NxActor* hulk = library.getActors()[3];
  EXPECT_TRUE(hulk->isDynamic());
  EXPECT_TRUE(hulk->readBodyFlag(kNxBodyFixedY));
  EXPECT_FLOAT_EQ(hulk->getMass(), 40.0f);
  EXPECT_EQ(hulk->getShapes()[0]->getConvexMesh()->vertices(),
            room->getScene()->getActors()[3]->getShapes()[0]->getConvexMesh()->vertices());

  // What was read writes the same bytes again, but for the flag every actor read from a packet
  // carries.
  for (NxU32 i = 0; i < 4; ++i) room->getScene()->getActors()[i]->raiseActorFlag(kNxActorFromPacket);
  packet.empty();
  packet.setDebug(true);
  room->saveSceneToPacket(&packet);
  CPackedData again(256);
  again.setDebug(true);
  copy->saveSceneToPacket(&again);
  EXPECT_EQ(std::string(again.data(), again.size()), std::string(packet.data(), packet.size()));
}

TEST_F(PhysicsOnTheLibrary, AnEmptyPacketMakesNothingAndABadOneStopsWhereItBreaks) {
  igSmartPointer<qenNxScene> room = qenNxPhysics::loadScene();
  CPackedData none(16);
  none.PutInt32(0);
  EXPECT_TRUE(room->addObjectFromPacket(&none));
  EXPECT_EQ(room->getScene()->getNbActors(), 0u);

  // An unknown kind leaves the length of what follows unknown: the load ends there.
  CPackedData wheel(256);
  wheel.PutInt32(2);
  for (int a = 0; a < 2; ++a) {
    std::vector<uint8_t> record(kNxActorRecordSize, 0);
    NxActorDesc desc;
    NxWriteActorRecord(desc, record.data());
    wheel.PutData(record.data(), static_cast<int>(record.size()));
    wheel.PutBool(false);
    wheel.PutInt32(1);
    wheel.PutInt32(a == 0 ? kNxShapeWheel : kNxShapeSphere);
    std::vector<uint8_t> shape(128, 0);
    wheel.PutData(shape.data(), 104);
  }
  EXPECT_FALSE(room->addObjectFromPacket(&wheel));
  EXPECT_TRUE(LogCapture::contains("Unknown shape type 4"));
  EXPECT_EQ(room->getScene()->getNbActors(), 0u);

  igSmartPointer<qenNxScene> full = qenNxPhysics::loadScene();
  fillRoom(*full->getScene());
  CPackedData packet(256);
  full->saveSceneToPacket(&packet);
  // Cut inside the hull's cooked mesh: the three actors before it stay, the hulk is not made.
  std::vector<char> bytes(packet.data(), packet.data() + packet.size() - 30);
  CPackedData cut(bytes.data(), static_cast<int>(bytes.size()));
  igSmartPointer<qenNxScene> partial = qenNxPhysics::loadScene();
  EXPECT_FALSE(partial->addObjectFromPacket(&cut));
  EXPECT_EQ(partial->getScene()->getNbActors(), 3u);
  EXPECT_EQ(partial->getHulls()->getCount(), 0);
}

TEST_F(PhysicsOnTheLibrary, TwoShipHullsThatTouchReachBothZoneActors) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("physics_hull_" + std::to_string(::getpid()) + ".pys");
  qenNxPhysics::saveMeshToFile(hull(), file.string().c_str());
  const uint64_t id = qenNxPhysics::initMesh(file.string().c_str());
  std::filesystem::remove(file);
  ASSERT_EQ(id, 0u);

  igSmartPointer<qenNxScene> bay = qenNxPhysics::loadScene();
  bay->setShipsCollide(true);
  bay->setAllShipsDetect();
  bay->setPaused(false);
  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  box->setMin({-1, -2, -3});
  box->setMax({1, 2, 3});
  igSmartPointer<qenCollisionTestObject> objects[2] = {qenCollisionTestObject::_instantiateRef(),
                                                       qenCollisionTestObject::_instantiateRef()};
  igSmartPointer<qenNxZoneActor> ships[2] = {qenNxZoneActor::_instantiateRef(), qenNxZoneActor::_instantiateRef()};
  for (int i = 0; i < 2; ++i) {
    ships[i]->setZoneObject(objects[i].get());
    ASSERT_TRUE(bay->addActor(ships[i], box.get(), {1, 1, 1}, 100, id));
    igMatrix44f pose = igMatrix44f::identity();
    pose.setTranslation({i == 0 ? 0.0f : 6.0f, 0, 0});
    ships[i]->init(pose, {i == 0 ? 10.0f : -10.0f, 0, 0}, 0);
  }
  EXPECT_EQ(bay->getShipCount(), 2);
  for (int step = 0; step < 60 && ships[0]->getCollidees()->getCount() == 0; ++step) bay->pulse(1.0f / 30.0f, 0);
  ASSERT_EQ(ships[0]->getCollidees()->getCount(), 1);
  ASSERT_EQ(ships[1]->getCollidees()->getCount(), 1);
  EXPECT_EQ(ships[0]->getCollidees()->get(0), static_cast<int32_t>(ships[1]->getIdentity()));
  EXPECT_EQ(ships[1]->getCollidees()->get(0), static_cast<int32_t>(ships[0]->getIdentity()));
  ASSERT_FALSE(objects[0]->hits.empty());
  ASSERT_FALSE(objects[1]->hits.empty());
  EXPECT_EQ(objects[0]->hits[0].other, ships[1].get());
  EXPECT_EQ(objects[1]->hits[0].other, ships[0].get());
  EXPECT_LT(ships[0]->getPosition().x, ships[1]->getPosition().x);  // they did not pass through
  EXPECT_EQ(ships[0]->getPosition().y, 0.0f);
}

TEST_F(PhysicsOnTheLibrary, TheAllocatorCountsWhatTheLibraryHoldsUntilItStops) {
  const int64_t before = qenNxPhysics::getTotalMemoryAllocated();
  {
    igSmartPointer<qenNxScene> room = qenNxPhysics::loadScene();
    ASSERT_TRUE(room);
    fillRoom(*room->getScene());
    EXPECT_GT(qenNxPhysics::getTotalMemoryAllocated(), before);
  }
  qenNxPhysics::cleanup();
  EXPECT_EQ(qenNxPhysics::getTotalMemoryAllocated(), 0);
}

}  // namespace physicsBulletTest
