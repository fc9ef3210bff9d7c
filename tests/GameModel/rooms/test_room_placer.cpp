// Placers: defaults and plain accessors, the enclosing sphere, activation with the footprint
// agent (sphere octagon, box hull, no cell), its reuse, the physics actor switch, moving an
// active placer, the hull walk, and reading a placer file.
#include <cmath>
#include <numbers>

#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "NetBase/util/GamePaths.h"
#include "RoomTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace roomPlacerTest {

igMatrix44f rotationY(float degrees, igVec3f translation) {
  igMatrix44f m;
  m.makeRotation(igVec3f{0.0f, 1.0f, 0.0f}, degrees * std::numbers::pi_v<float> / 180.0f);
  m.setTranslation(translation);
  return m;
}

TEST_F(RoomTest, ANewPlacerStartsInactiveOffTheMeshWithoutActorOrVolumeAndItsHooksChangeNothing) {
  igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
  EXPECT_EQ(placer->getActorID(), -1);
  EXPECT_TRUE(placer->getUseNavPosition());
  EXPECT_FALSE(placer->getActive());
  EXPECT_TRUE(placer->getMatrix().isIdentity());
  EXPECT_EQ(placer->getBoundingVolume(), nullptr);
  EXPECT_EQ(placer->getNavPosition(), cNavPosition(0, 0, -1));
  EXPECT_EQ(placer->getNavAgent(), nullptr);

  placer->getMatrix().setTranslation(igVec3f{10.0f, 20.0f, 30.0f});
  EXPECT_FLOAT_EQ(placer->getPosX(), 10.0f);
  EXPECT_FLOAT_EQ(placer->getPosY(), 20.0f);
  EXPECT_FLOAT_EQ(placer->getPosZ(), 30.0f);
  EXPECT_EQ(placer->getPosition(), (igVec3f{10.0f, 20.0f, 30.0f}));
  igMatrix44f out;
  placer->getUnOffsetTransformMatrix(&out);
  EXPECT_EQ(out, placer->getMatrix());

  igSmartPointer<qenTestRoom> room = makeRoom();
  placer->addTriggerName("gate");
  placer->addTriggerMarker(qenTrigger::MARKER_EXIT);
  placer->addTriggerRadius(5.0f);
  placer->setPropFilename("crate");
  placer->show(room.get());
  placer->hide(room.get());
  EXPECT_FALSE(placer->getActive());
  EXPECT_EQ(out, placer->getMatrix());
  EXPECT_TRUE(engine.log.calls.empty());
}

TEST_F(RoomTest, InitSizesTheEnclosingSphereAndActivatesOnlyPlacersActiveByDefault) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  everywhereOnMesh();
  struct Case {
    igSmartPointer<igVolume> volume;
    bool activeByDefault;
    float radius;
  } cases[] = {{nullptr, false, 0.0f},
               {makeVolumeBox({-3, -4, 0}, {3, 4, 0}).get(), false, 5.0f},
               {makeVolumeSphere({1, 2, 3}, 7.5f).get(), true, 7.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
    placer->setBoundingVolume(c.volume.get());
    placer->setActiveByDefault(c.activeByDefault);
    EXPECT_TRUE(placer->init(room.get()));
    EXPECT_FLOAT_EQ(placer->getVolumeRadius(), c.radius);
    EXPECT_EQ(placer->getActive(), c.activeByDefault);
  }
}

TEST_F(RoomTest, ACollideableSpherePlacerPutsARegularOctagonAgentAtItsCentre) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  everywhereOnMesh();
  igSmartPointer<qenRecordingPlacer> placer = addPlacer(room.get(), "buoy");
  placer->setCollideable(true);
  placer->getMatrix().setTranslation(igVec3f{10.0f, 0.0f, 20.0f});
  placer->setBoundingVolume(makeVolumeSphere({300, 7, 400}, 50.0f).get());

  placer->activate(room.get());
  EXPECT_TRUE(placer->getActive());
  // The placer's own position first (200 across, 100 up), then the footprint's (100, 1000).
  EXPECT_TRUE(engine.log.has("near 10,20,0 h200 v100")) << ::testing::PrintToString(engine.log.calls);
  EXPECT_EQ(placer->getNavPosition(), cNavPosition(10, 20, 5));
  EXPECT_TRUE(engine.log.has("newShape 35,35 50,0 35,-35 0,-50 -35,-35 -50,0 -35,35 0,50"))
      << ::testing::PrintToString(engine.log.calls);
  EXPECT_TRUE(engine.log.has("near 300,400,7 h100 v100"));
  EXPECT_TRUE(engine.log.has("placeAgent 300,400,5"));
  EXPECT_TRUE(engine.log.has("context1.addAgent"));
  EXPECT_EQ(placer->getNavAgent(), &fakeMesh().agent);
  EXPECT_TRUE(log.contains("Activating placer buoy in room harbour"));
}

TEST_F(RoomTest, ARotatedCollideableBoxPlacerGivesItsHullClockwiseAroundTheBoxCentre) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  everywhereOnMesh();
  igSmartPointer<qenRecordingPlacer> placer = addPlacer(room.get(), "wall");
  placer->setCollideable(true);
  placer->setBoundingVolume(makeVolumeBox({-100, -10, -50}, {100, 10, 50}).get());
  placer->initCorners();
  // Moved after its corners were taken, as a placer read with a transform is.
  placer->getMatrix() = rotationY(30.0f, {1000.5f, 0.0f, 2000.5f});

  placer->activate(room.get());
  // Centre at the mean of x and z and the lowest y; the rectangle listed the other way round.
  EXPECT_TRUE(engine.log.has("near 1000,2000,-10 h100 v100")) << ::testing::PrintToString(engine.log.calls);
  EXPECT_TRUE(engine.log.has("newShape -111,6 -61,93 111,-6 61,-93")) << ::testing::PrintToString(engine.log.calls);
  EXPECT_TRUE(engine.log.has("placeAgent 1000,2000,5"));
  EXPECT_EQ(placer->getNavAgent(), &fakeMesh().agent);
}

TEST_F(RoomTest, WithoutACellABoxPlacerQuietlyGetsNoAgentWhileASpherePlacerLogsItsPosition) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  fakeMesh().valid = [](const cPosition&) { return false; };
  igSmartPointer<qenRecordingPlacer> box = addPlacer(room.get(), "box");
  box->setCollideable(true);
  box->setBoundingVolume(makeVolumeBox({0, 0, 0}, {10, 10, 10}).get());
  box->initCorners();
  box->activate(room.get());
  EXPECT_TRUE(box->getActive());
  EXPECT_EQ(box->getNavAgent(), nullptr);
  EXPECT_EQ(engine.log.count("newShape"), 0);
  EXPECT_EQ(log.count(LogSevError), 0) << log.dump();

  igSmartPointer<qenRecordingPlacer> sphere = addPlacer(room.get(), "ball");
  sphere->setCollideable(true);
  sphere->setBoundingVolume(makeVolumeSphere({1, 2, 3}, 4.0f).get());
  sphere->activate(room.get());
  EXPECT_TRUE(sphere->getActive());
  EXPECT_EQ(sphere->getNavAgent(), nullptr);
  EXPECT_EQ(engine.log.count("placeAgent"), 0);
  EXPECT_TRUE(log.contains("Invalid nav position for collidable placer ball at (1 2 3)")) << log.dump();
  // The placer's own position without a cell is only a detail line.
  EXPECT_TRUE(log.contains("Placer ball in room harbour does not have a valid nav position."));
}

TEST_F(RoomTest, DeactivatingThenActivatingReusesTheAgentAndRepeatsOnlyLog) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  everywhereOnMesh();
  igSmartPointer<qenRecordingPlacer> placer = addPlacer(room.get(), "gate");
  placer->setCollideable(true);
  placer->setBoundingVolume(makeVolumeSphere({0, 0, 0}, 20.0f).get());
  placer->activate(room.get());
  iAgent* agent = placer->getNavAgent();
  ASSERT_NE(agent, nullptr);

  placer->activate(room.get());
  EXPECT_TRUE(log.contains("Placer gate is already active in room harbour"));
  placer->deactivate(room.get());
  EXPECT_FALSE(placer->getActive());
  EXPECT_TRUE(log.contains("Deactivating placer gate in room harbour."));
  placer->deactivate(room.get());
  EXPECT_TRUE(log.contains("Tried to deactivate placer gate in room harbour, which is not active."));
  placer->activate(room.get());

  EXPECT_EQ(placer->getNavAgent(), agent);
  EXPECT_EQ(engine.log.count("placeAgent"), 1);
  EXPECT_EQ(engine.log.count("newShape"), 1);
  EXPECT_EQ(engine.log.count("context1.addAgent"), 2);
  EXPECT_EQ(engine.log.count("context1.removeAgent"), 1);
  // The agent goes with the placer, not with its deactivation.
  EXPECT_EQ(engine.log.count("agent.destroy"), 0);
  placer->clearNavAgent();
  EXPECT_EQ(placer->getNavAgent(), nullptr);
  EXPECT_EQ(engine.log.count("agent.destroy"), 1);
}

TEST_F(RoomTest, APlacerSwitchesItsActorInTheShipSceneAndMovingAnActivePlacerReactivatesIt) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  everywhereOnMesh();
  room->initPhysics();
  ASSERT_NE(room->getPhysicsInfo(), nullptr);
  fake::Actor& first = addFakeActor(room->getPhysicsInfo(), qenNxScene::kStaticGroup, {qenNxScene::kStaticGroup});
  fake::Actor& second = addFakeActor(room->getPhysicsInfo(), qenNxScene::kStaticGroup, {qenNxScene::kStaticGroup});

  igSmartPointer<qenRecordingPlacer> idle = addPlacer(room.get(), "idle");
  idle->setActorID(0);
  EXPECT_TRUE(idle->init(room.get()));
  EXPECT_EQ(first.group, qenNxScene::kInactiveGroup);

  igSmartPointer<qenRecordingPlacer> door = addPlacer(room.get(), "door");
  door->setActorID(1);
  door->setActiveByDefault(true);
  EXPECT_TRUE(door->init(room.get()));
  EXPECT_EQ(second.group, qenNxScene::kStaticGroup);
  door->deactivate(room.get());
  EXPECT_EQ(second.group, qenNxScene::kInactiveGroup);
  door->activate(room.get());

  log.lines().clear();
  const igMatrix44f moved = rotationY(90.0f, {50.0f, 0.0f, 60.0f});
  door->setTransform(&moved, room.get());
  EXPECT_EQ(door->getMatrix(), moved);
  EXPECT_EQ(door->getNavPosition(), cNavPosition(50, 60, 5));
  EXPECT_TRUE(door->getActive());
  EXPECT_TRUE(log.contains("Deactivating placer door in room harbour."));
  EXPECT_TRUE(log.contains("Activating placer door in room harbour"));
  EXPECT_NEAR(door->getRotation(), std::numbers::pi_v<float> / 2.0f, 1e-5f);

  // An inactive placer only moves.
  log.lines().clear();
  idle->setTransform(&moved, room.get());
  EXPECT_FALSE(idle->getActive());
  EXPECT_FALSE(log.contains("Activating placer idle in room harbour"));
}

TEST(RoomPlacerHull, BadInputsGiveNoHull) {
  LogCapture log;
  EXPECT_TRUE(qenPlacerConvexHull({{0, 0}, {1, 0}, {1, 1}}).empty());
  EXPECT_TRUE(log.contains("makeconvex got an invalid number of points"));
  // All in one place: no point is ever a candidate.
  EXPECT_TRUE(qenPlacerConvexHull(std::vector<igVec2f>(4, igVec2f{2, 2})).empty());
  EXPECT_TRUE(log.contains("hmm got an index of -1 - why?"));
  const std::vector<igVec2f> square = qenPlacerConvexHull({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {5, 5}, {5, 5}});
  EXPECT_EQ(square, (std::vector<igVec2f>{{10, 0}, {10, 10}, {0, 10}, {0, 0}}));
}

TEST_F(RoomTest, APlacerFileGivesItsFirstPlacerMovedAndRenamedOrNothing) {
  igSmartPointer<qenRoomPlacer> stored = qenRoomPlacer::_instantiateRef();
  stored->setName("crate");
  stored->setBoundingVolume(makeVolumeBox({-1, 0, -2}, {1, 3, 2}).get());
  stored->getMatrix().setTranslation(igVec3f{5.0f, 0.0f, 0.0f});
  writeInfo("data\\World\\Placers\\crate.placer", stored.get());
  igSmartPointer<igInfo> other = igInfo::_instantiateRef();
  writeInfo("data\\World\\Placers\\other.placer", other.get());

  const igMatrix44f transform = rotationY(0.0f, {100.0f, 0.0f, 200.0f});
  const std::string path = MakeFullPath("data\\World\\Placers", "crate.placer");
  igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::readFromFile(path.c_str(), "crate_2", &transform);
  ASSERT_NE(placer, nullptr);
  EXPECT_STREQ(placer->getName(), "crate_2");
  EXPECT_EQ(placer->getPosition(), (igVec3f{105.0f, 0.0f, 200.0f}));
  auto* box = igAABox::dynamicCast(placer->getBoundingVolume());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getMin(), (igVec3f{99.0f, 0.0f, 198.0f}));
  // Corners stay in the placer's own frame, taken before the move.
  EXPECT_EQ(placer->getCorner(0), (igVec3f{-6.0f, 0.0f, -2.0f}));
  EXPECT_EQ(placer->getCorner(7), (igVec3f{-4.0f, 3.0f, 2.0f}));

  igSmartPointer<qenRoomPlacer> unnamed = qenRoomPlacer::readFromFile(path.c_str(), "", nullptr);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_STREQ(unnamed->getName(), "crate");
  EXPECT_EQ(unnamed->getPosition(), (igVec3f{5.0f, 0.0f, 0.0f}));

  const std::string otherPath = MakeFullPath("data\\World\\Placers", "other.placer");
  const std::string missing = MakeFullPath("data\\World\\Placers", "missing.placer");
  EXPECT_EQ(qenRoomPlacer::readFromFile(otherPath.c_str(), "x", nullptr), nullptr);
  EXPECT_EQ(qenRoomPlacer::readFromFile(missing.c_str(), "x", nullptr), nullptr);
}

}  // namespace roomPlacerTest
