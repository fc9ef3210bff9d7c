// Rooms: defaults, placer bookkeeping, initialising placers and routes, the two physics scenes
// built on first use (and answers without them), pausing by player count, actors by placer
// name, picking zone objects, reading a room with its modification file, extra placers, and the
// zone object's navigation position and line of sight through its room.
#include <string>
#include <vector>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/physics/qenClickVolume.h"
#include "GameModel/physics/qenNxActor.h"
#include "NetBase/util/GamePaths.h"
#include "RoomTestSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace roomTest {

std::vector<uint32_t> idsOf(const qenRoom& room) {
  std::vector<uint32_t> ids;
  for (int32_t i = 0; i < room.getPlacers()->getCount(); ++i) ids.push_back(room.getPlacers()->get(i)->getID());
  return ids;
}

std::vector<std::string> placerNamesOf(const qenRoom& room) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < room.getPlacers()->getCount(); ++i) names.push_back(room.getPlacers()->get(i)->getName());
  return names;
}

TEST_F(RoomTest, AFreshRoomHasItsDefaultMapAndAnswersNoWorldMap) {
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  EXPECT_FLOAT_EQ(room->getMapWidth(), 100.0f);
  EXPECT_FLOAT_EQ(room->getMapHeight(), 100.0f);
  EXPECT_FLOAT_EQ(room->getMapOriginX(), 0.0f);
  EXPECT_FLOAT_EQ(room->getMapOriginZ(), 0.0f);
  EXPECT_TRUE(room->getShipsCollide());
  EXPECT_EQ(room->getPlayerCount(), 0);
  EXPECT_EQ(room->getWorldMap(), nullptr);
  EXPECT_TRUE(room->canPauseWhenNoPlayers());
  EXPECT_STREQ(room->getEntryName(), "");
  ASSERT_NE(room->getPlacers(), nullptr);
  ASSERT_NE(room->getPatrolRoutes(), nullptr);
  EXPECT_EQ(room->getNavMesh(), nullptr);
  EXPECT_EQ(room->getRoomMod(), nullptr);
  // Nothing was built for the questions above.
  EXPECT_EQ(room->getPhysicsInfo(), nullptr);
  EXPECT_EQ(room->getPhysicsCameraInfo(), nullptr);
}

TEST_F(RoomTest, PlacersAreFoundByNameIgnoringCaseOrByIndexAndKeepTheirIdsAfterARemoval) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenRecordingPlacer> a = addPlacer(room.get(), "Gate");
  igSmartPointer<qenRecordingPlacer> b = addPlacer(room.get(), "dock");
  igSmartPointer<qenRecordingPlacer> c = addPlacer(room.get(), "tower");
  igSmartPointer<qenRecordingPlacer> unnamed = qenRecordingPlacer::_instantiateRef();
  room->addPlacer(unnamed.get());
  EXPECT_EQ(idsOf(*room), (std::vector<uint32_t>{0, 1, 2, 3}));
  EXPECT_EQ(room->getPlacer("gATE"), a.get());
  EXPECT_EQ(room->getPlacer(""), unnamed.get());
  EXPECT_EQ(room->getPlacer("nowhere"), nullptr);
  EXPECT_EQ(room->getPlacer(2), c.get());
  EXPECT_EQ(room->getPlacer(-1), nullptr);
  EXPECT_EQ(room->getPlacer(4), nullptr);

  room->removePlacer(b.get());
  EXPECT_EQ(idsOf(*room), (std::vector<uint32_t>{0, 2, 3}));
  igSmartPointer<qenRecordingPlacer> d = addPlacer(room.get(), "late");
  // The new placer takes the count, an id another placer already has.
  EXPECT_EQ(idsOf(*room), (std::vector<uint32_t>{0, 2, 3, 3}));
  EXPECT_EQ(room->getPlacer(3), d.get());
}

TEST_F(RoomTest, InitNumbersEveryPlacerButSkipsTheInitOfThoseAfterAFailure) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  std::vector<igSmartPointer<qenRecordingPlacer>> placers;
  for (const char* name : {"a", "b", "c"}) {
    igSmartPointer<qenRecordingPlacer> placer = qenRecordingPlacer::_instantiateRef();
    placer->setName(name);
    placer->setID(99);
    placer->setBoundingVolume(makeVolumeBox({0, 0, 0}, {2, 2, 2}).get());
    room->getPlacers()->append(placer.get());
    placers.push_back(placer);
  }
  placers[1]->initResult = false;
  igSmartPointer<qenPatrolRoute> route = qenPatrolRoute::_instantiateRef();
  route->getPositionList()->append(igVec3f{1, 2, 3});
  room->getPatrolRoutes()->append(route.get());

  EXPECT_FALSE(room->init());
  EXPECT_EQ((std::vector<int>{placers[0]->inits, placers[1]->inits, placers[2]->inits}), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(idsOf(*room), (std::vector<uint32_t>{0, 1, 2}));
  // Corners are taken even where init was skipped.
  EXPECT_EQ(placers[2]->getCorner(7), (igVec3f{2, 2, 2}));
  EXPECT_FLOAT_EQ(placers[2]->getVolumeRadius(), 0.0f);
  // The routes are initialised whatever the placers gave.
  EXPECT_EQ(route->getNavPositionList()->getCount(), 1);

  placers[1]->initResult = true;
  EXPECT_TRUE(room->initPlacers());
  EXPECT_EQ(placers[2]->inits, 1);
}

TEST_F(RoomTest, TheShipSceneIsBuiltOnFirstUseWithTheFlagSetBefore) {
  igSmartPointer<qenTestRoom> room = makeRoom("rooms\\harbour");
  room->setShipsCollide(false);
  EXPECT_FALSE(room->getShipsCollide());
  EXPECT_EQ(room->getPhysicsInfo(), nullptr);
  EXPECT_EQ(fake::countOf("setGroupCollisionFlag"), 0);

  igVec3f hit;
  EXPECT_FALSE(room->findCollision({0, 0, 0}, {0, 0, 10}, hit));
  qenNxScene* ships = room->getPhysicsInfo();
  ASSERT_NE(ships, nullptr);
  EXPECT_STREQ(ships->getDebugName(), "harbour ship physics");
  EXPECT_TRUE(ships->getActive());
  EXPECT_TRUE(fake::called("setGroupCollisionFlag 1 1 0")) << ::testing::PrintToString(fake::calls());
  EXPECT_EQ(room->getPhysicsCameraInfo(), nullptr);

  // Now the scene exists the flag reaches it at once; a second use builds nothing new.
  room->setShipsCollide(true);
  EXPECT_TRUE(fake::called("setGroupCollisionFlag 1 1 1"));
  EXPECT_TRUE(room->canAddToPhysics(makeVolumeBox({0, 0, 0}, {1, 1, 1}).get(), igMatrix44f::identity()));
  EXPECT_EQ(room->getPhysicsInfo(), ships);

  EXPECT_FALSE(room->findCameraCollision({0, 0, 0}, {0, 0, 10}, hit));
  ASSERT_NE(room->getPhysicsCameraInfo(), nullptr);
  EXPECT_STREQ(room->getPhysicsCameraInfo()->getDebugName(), "harbour camera physics");
}

TEST_F(RoomTest, WithoutAPhysicsLibraryEveryQueryGivesItsNoSceneAnswer) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  fake::failNextCreation(kNxSdkNotFound);
  igVec3f hit;
  EXPECT_FALSE(room->findCollision({0, 0, 0}, {0, 0, 10}, hit));
  EXPECT_EQ(room->getPhysicsInfo(), nullptr);
  fake::failNextCreation(kNxSdkNotFound);
  EXPECT_TRUE(room->canAddToPhysics(makeVolumeBox({0, 0, 0}, {1, 1, 1}).get(), igMatrix44f::identity()));
  fake::failNextCreation(kNxSdkNotFound);
  EXPECT_TRUE(room->canAddSphere(5.0f, igMatrix44f::identity()));
  fake::failNextCreation(kNxSdkNotFound);
  EXPECT_FALSE(room->findCameraCollision({0, 0, 0}, {0, 0, 10}, hit));
  fake::failNextCreation(kNxSdkNotFound);
  EXPECT_EQ(room->findObjectCollision({0, 0, 0}, {0, 0, 10}, true), nullptr);
  fake::failNextCreation(kNxSdkNotFound);
  igSmartPointer<qenNxZoneActor> actor = qenNxZoneActor::_instantiateRef();
  EXPECT_FALSE(room->addClickableBox(actor.get(), makeVolumeBox({0, 0, 0}, {1, 1, 1}).get()));
  fake::failNextCreation(kNxSdkNotFound);
  EXPECT_FALSE(room->addClickableCapsule(actor.get(), igVec3f{1, 2, 3}));
  fake::failNextCreation(kNxSdkNotFound);
  room->activatePhysicsActor(0, true);
  EXPECT_EQ(room->getPhysicsInfo(), nullptr);
  EXPECT_EQ(room->getPhysicsCameraInfo(), nullptr);
}

TEST_F(RoomTest, StoredSceneDataIsReadIntoTheSceneAndDroppedOnceTheMeshBytesAreGone) {
  // One actor announced, none following: the reader reports where it stopped.
  CPackedData stored;
  stored.PutInt32(1);
  igSmartPointer<igCharList> bytes = igCharList::_instantiateRef();
  for (uint32_t i = 0; i < stored.size(); ++i) bytes->append(static_cast<int8_t>(stored.data()[i]));

  igSmartPointer<qenTestRoom> keeps = makeRoom();
  keeps->getNavMesh()->setMeshData(igSmartPointer<igCharList>(igCharList::_instantiateRef()).get());
  keeps->setPhysicsData(bytes.get());
  keeps->initPhysics();
  EXPECT_TRUE(log.contains("physics scene packet ends inside actor 0")) << log.dump();
  EXPECT_EQ(keeps->getPhysicsData(), bytes.get());

  igSmartPointer<qenTestRoom> drops = makeRoom();
  drops->setPhysicsCameraData(bytes.get());
  drops->releaseIntermediateData();
  EXPECT_EQ(drops->getNavMesh()->getMeshData(), nullptr);
  drops->initCameraCollisions();
  EXPECT_EQ(drops->getPhysicsCameraData(), nullptr);
  EXPECT_NE(drops->getPhysicsCameraInfo(), nullptr);
}

TEST_F(RoomTest, TheFirstPlayerResumesTheScenesAndTheLastPausesThemWhereAllowed) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  room->initPhysics();
  room->initCameraCollisions();
  qenNxScene* ships = room->getPhysicsInfo();
  qenNxScene* camera = room->getPhysicsCameraInfo();

  room->incrementPlayerCount();
  room->incrementPlayerCount();
  room->decrementPlayerCount();
  EXPECT_FALSE(ships->getPaused());
  room->decrementPlayerCount();
  EXPECT_TRUE(ships->getPaused());
  EXPECT_TRUE(camera->getPaused());
  room->incrementPlayerCount();
  EXPECT_FALSE(ships->getPaused());
  EXPECT_FALSE(camera->getPaused());

  room->pausable = false;
  room->decrementPlayerCount();
  EXPECT_FALSE(ships->getPaused());

  // Below zero: logged, and counted from zero again so the next player still resumes.
  room->pausable = true;
  room->incrementPlayerCount();
  room->decrementPlayerCount();
  ASSERT_TRUE(ships->getPaused());
  room->decrementPlayerCount();
  EXPECT_TRUE(log.contains("player count went negative :("));
  EXPECT_EQ(room->getPlayerCount(), 0);
  room->incrementPlayerCount();
  EXPECT_FALSE(ships->getPaused());
  EXPECT_EQ(room->getPlayerCount(), 1);

  // A room without scenes only counts.
  igSmartPointer<qenRoom> bare = qenRoom::_instantiateRef();
  bare->incrementPlayerCount();
  bare->decrementPlayerCount();
  EXPECT_EQ(bare->getPhysicsInfo(), nullptr);
}

TEST_F(RoomTest, PlacersTakeTheShipSceneActorNamedAfterThem) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  room->initPhysics();
  qenNxScene* ships = room->getPhysicsInfo();
  addFakeActor(ships, 0, {0}, false, "rock");
  addFakeActor(ships, 0, {0}, false, "PLACER_Door");
  addFakeActor(ships, 0, {0}, false, "Placer_");
  igSmartPointer<qenRecordingPlacer> door = addPlacer(room.get(), "door");
  igSmartPointer<qenRecordingPlacer> gate = addPlacer(room.get(), "gate");
  igSmartPointer<qenRecordingPlacer> unnamed = qenRecordingPlacer::_instantiateRef();
  room->addPlacer(unnamed.get());
  gate->setActorID(0);
  room->fixUpPlacerActors(ships);
  EXPECT_EQ(door->getActorID(), 1);
  EXPECT_EQ(gate->getActorID(), -1);
  EXPECT_EQ(unnamed->getActorID(), 2);
}

TEST_F(RoomTest, PickingAnswersTheZoneObjectOfTheClickableActorHit) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenNxZoneActor> actor = qenNxZoneActor::_instantiateRef();
  igSmartPointer<qenTestZoneObject> ship = qenTestZoneObject::_instantiateRef();
  actor->setZoneObject(ship.get());
  ASSERT_TRUE(room->addClickableBox(actor.get(), makeVolumeBox({-1, -1, -1}, {1, 1, 1}).get()));
  fake::Scene& scene = fakeOf(room->getPhysicsCameraInfo());
  ASSERT_FALSE(scene.actors.empty());
  scene.rayShape = scene.actors.back()->getShapes()[0];
  EXPECT_EQ(room->findObjectCollision({0, 0, -10}, {0, 0, 10}, false), ship.get());

  // An actor of no zone object picks nothing.
  fake::Actor& rock = addFakeActor(room->getPhysicsCameraInfo(), 0, {0});
  scene.rayShape = rock.getShapes()[0];
  EXPECT_EQ(room->findObjectCollision({0, 0, -10}, {0, 0, 10}, true), nullptr);
  scene.rayShape = nullptr;
}

TEST_F(RoomTest, AZoneObjectTakesItsNavigationPositionFromItsRoomsMeshAndSeesThroughTheCameraScene) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  everywhereOnMesh();
  igSmartPointer<qenTestZoneObject> object = qenTestZoneObject::_instantiateRef();
  object->position = igVec3f{12.0f, 3.0f, 34.0f};
  cNavPosition nav(1, 2, 3);
  object->getNavPosition(nav);
  EXPECT_EQ(nav, cNavPosition(1, 2, 3));  // no room: unchanged

  object->setRoom(room.get());
  object->getNavPosition(nav);
  EXPECT_EQ(nav, cNavPosition(12, 34, 5));
  EXPECT_TRUE(engine.log.has("near 12,34,3 h100 v100"));

  EXPECT_TRUE(object->hasLineOfSightTo(igVec3f{0, 0, 0}));
  ASSERT_NE(room->getPhysicsCameraInfo(), nullptr);
  fake::Scene& scene = fakeOf(room->getPhysicsCameraInfo());
  fake::Actor& wall = addFakeActor(room->getPhysicsCameraInfo(), 0, {0});
  scene.rayShape = wall.getShapes()[0];
  EXPECT_FALSE(object->hasLineOfSightTo(igVec3f{0, 0, 0}));
  scene.rayShape = nullptr;
  object->setRoom(nullptr);
}

// --- files ---------------------------------------------------------------------------------------

TEST_F(RoomTest, ARoomFileGivesTheRoomWithItsModificationSortedExceptTheProps) {
  igSmartPointer<qenRoom> stored = qenRoom::_instantiateRef();
  stored->setName("harbour");
  igSmartPointer<qenRoomPlacer> placer = qenRoomPlacer::_instantiateRef();
  placer->setName("gate");
  stored->getPlacers()->append(placer.get());
  writeInfo("data\\World\\Rooms\\harbour\\harbour.room", stored.get());
  igSmartPointer<igInfo> other = igInfo::_instantiateRef();
  writeInfo("data\\World\\Rooms\\other\\other.room", other.get());

  igSmartPointer<qenRoomMod> mod = qenRoomMod::_instantiateRef();
  for (const char* name : {"b", "A"}) {
    igSmartPointer<qenPlacerMod> m = qenPlacerMod::_instantiateRef();
    m->setPlacerName(name);
    mod->getModList()->append(m.get());
    igSmartPointer<qenSoundMod> s = qenSoundMod::_instantiateRef();
    s->setPlacerName(name);
    mod->getSoundModList()->append(s.get());
    igSmartPointer<qenAttachPropMod> p = qenAttachPropMod::_instantiateRef();
    p->setPlacerName(name);
    mod->getAttachPropList()->append(p.get());
  }
  ASSERT_TRUE(writeObjectToXML(mod.get(), (folder.path() + "/data/World/Rooms/harbour/harbour_day.modinfo").c_str()));

  const std::string roomPath = MakeFullRoomPath("harbour") + ".room";
  struct Case {
    const char* info;
    bool hasMod;
  } cases[] = {{"harbour_day", true}, {"harbour_day.rminfo", true}, {"harbour_night", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info);
    const std::string infoPath = MakeFullPath("data\\World\\Rooms", "harbour") + "\\" + c.info;
    log.lines().clear();
    igSmartPointer<qenRoom> room = qenRoom::readFromFile(roomPath.c_str(), c.info[0] ? infoPath.c_str() : "");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(placerNamesOf(*room), (std::vector<std::string>{"gate"}));
    ASSERT_EQ(room->getRoomMod() != nullptr, c.hasMod);
    // A missing modification file is no error.
    EXPECT_EQ(log.count(LogSevError) + log.count(LogSevWarning), 0) << log.dump();
    if (!c.hasMod) continue;
    EXPECT_STREQ(room->getRoomMod()->getModList()->get(0)->getPlacerName(), "A");
    EXPECT_STREQ(room->getRoomMod()->getSoundModList()->get(0)->getPlacerName(), "A");
    EXPECT_STREQ(room->getRoomMod()->getAttachPropList()->get(0)->getPlacerName(), "b");
  }

  const std::string otherPath = MakeFullRoomPath("other") + ".room";
  EXPECT_EQ(qenRoom::readFromFile(otherPath.c_str(), ""), nullptr);
  // A modification file holding something else leaves the room without one.
  writeText("data\\World\\Rooms\\harbour\\odd.modinfo", "<qenPlacerMod>\n</qenPlacerMod>\n");
  igSmartPointer<qenRoom> room = qenRoom::readFromFile(roomPath.c_str(), "");
  ASSERT_NE(room, nullptr);
  room->setRoomMod(mod.get());
  room->loadRoomMod((MakeFullPath("data\\World\\Rooms", "harbour") + "\\odd").c_str());
  EXPECT_EQ(room->getRoomMod(), nullptr);
}

TEST_F(RoomTest, ExtraPlacersAreLoadedFromThePlacersFolderAndAMissingFileIsLoggedAndSkipped) {
  igSmartPointer<qenRoomPlacer> crate = qenRoomPlacer::_instantiateRef();
  crate->setName("crate");
  writeInfo("data\\World\\Placers\\crate.placer", crate.get());
  igSmartPointer<qenTestRoom> room = makeRoom();
  addPlacer(room.get(), "first");

  igSmartPointer<qenRoomMod> mod = qenRoomMod::_instantiateRef();
  igSmartPointer<qenExtraPlacer> lost = qenExtraPlacer::_instantiateRef();
  lost->setPlacerName("lost");
  lost->setFileName("barrel");
  igSmartPointer<qenExtraPlacer> extra = qenExtraPlacer::_instantiateRef();
  extra->setPlacerName("crate_2");
  extra->setFileName("crate");
  extra->getMatrix().setTranslation(igVec3f{1, 2, 3});
  mod->getExtraPlacers()->append(lost.get());
  mod->getExtraPlacers()->append(extra.get());
  room->setRoomMod(mod.get());

  EXPECT_FALSE(mod->addExtraPlacers(room.get(), true));
  const std::string missing = MakeFullPath("data\\World\\Placers", "barrel") + ".placer";
  EXPECT_TRUE(log.contains("couldn't find extra placer with name " + missing)) << log.dump();
  EXPECT_EQ(placerNamesOf(*room), (std::vector<std::string>{"first", "crate_2"}));
  qenRoomPlacer* added = room->getPlacer("CRATE_2");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->getID(), 1u);
  EXPECT_EQ(added->getPosition(), (igVec3f{1, 2, 3}));
  EXPECT_EQ(room->findExtraPlacer("Crate_2"), extra.get());
  EXPECT_EQ(room->findExtraPlacer("first"), nullptr);
  room->setRoomMod(nullptr);
  EXPECT_EQ(room->findExtraPlacer("crate_2"), nullptr);
}

TEST_F(RoomTest, ApplyingAModificationRunsEveryListAndReportsAnyFailure) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenRecordingPlacer> bell = addPlacer(room.get(), "bell");
  igSmartPointer<qenRoomMod> mod = qenRoomMod::_instantiateRef();
  EXPECT_TRUE(mod->addExtraPlacers(room.get(), true) && mod->modifyPlacers(room.get()) &&
              mod->modifySounds(room.get()) && mod->modifyParticles(room.get()) && mod->modifyProps(room.get()));

  igSmartPointer<qenPlacerMod> on = qenPlacerMod::_instantiateRef();
  on->setPlacerName("bell");
  on->setPlacerActive(true);
  mod->getModList()->append(on.get());
  igSmartPointer<qenSoundMod> sound = qenSoundMod::_instantiateRef();
  sound->setPlacerName("bell");
  sound->setSoundName("ring");
  mod->getSoundModList()->append(sound.get());
  igSmartPointer<qenAttachPropMod> prop = qenAttachPropMod::_instantiateRef();
  prop->setPlacerName("nowhere");
  mod->getAttachPropList()->append(prop.get());
  EXPECT_TRUE(mod->modifyPlacers(room.get()));
  EXPECT_TRUE(mod->modifySounds(room.get()));
  EXPECT_FALSE(mod->modifyProps(room.get()));
  EXPECT_TRUE(bell->getActive());
  EXPECT_EQ(manager()->calls, (std::vector<std::string>{"sound 0 ring"}));
  sound->setPlacerID(7);
  mod->fixPlacerIDs(room.get());
  EXPECT_EQ(sound->getPlacerID(), 0u);
}

TEST_F(RoomTest, DefaultClickVolumesRegisterTheirBoxAndCapsuleWithThePickingScene) {
  igSmartPointer<qenTestRoom> room = makeRoom();
  igSmartPointer<qenNxZoneActor> boxActor = qenNxZoneActor::_instantiateRef();
  igSmartPointer<qenClickVolumeBox> boxVolume = qenClickVolumeBox::_instantiateRef();
  boxVolume->addClickableObjectToRoom(room.get(), boxActor.get());
  auto* box = static_cast<fake::Actor*>(boxActor->getPhysicsActor());
  ASSERT_NE(box, nullptr);
  const auto& boxShape = static_cast<const NxBoxShapeDesc&>(*box->shapes[0]->desc);
  EXPECT_EQ(boxShape.dimensions, (NxVec3{5, 5, 5}));  // from (-5, -5, 0) to (5, 5, 10)
  EXPECT_EQ(boxShape.localPose.t, (NxVec3{0, 0, 5}));

  igSmartPointer<qenNxZoneActor> capsuleActor = qenNxZoneActor::_instantiateRef();
  igSmartPointer<qenClickVolumeCapsule> capsuleVolume = qenClickVolumeCapsule::_instantiateRef();
  capsuleVolume->addClickableObjectToRoom(room.get(), capsuleActor.get());
  auto* capsule = static_cast<fake::Actor*>(capsuleActor->getPhysicsActor());
  ASSERT_NE(capsule, nullptr);
  const auto& capsuleShape = static_cast<const NxCapsuleShapeDesc&>(*capsule->shapes[0]->desc);
  EXPECT_EQ(capsuleShape.radius, 10.0f);
  EXPECT_EQ(capsuleShape.height, 150.0f);
  EXPECT_EQ(room->getPhysicsCameraInfo()->getClickCount(), 2);
}

}  // namespace roomTest
