#include "RoomTestSupport.h"

#include <filesystem>

#include "BaseKit/data/qenFileHelpers.h"
#include "GameModel/GameModelLibrary.h"
#include "platform/os/Path.h"

using namespace Zez;
using namespace Zez::Qen;

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRecordingPlacer, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenRecordingPlacer)

IG_IMPLEMENT_CLASS(qenRecordingRoomMgr, GameModelTests, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(qenRecordingRoomMgr)

bool qenRecordingRoomMgr::addSoundToPlacer(qenRoom*, uint32_t index, const char* sound) {
  calls.push_back("sound " + std::to_string(index) + " " + (sound ? sound : ""));
  return true;
}

bool qenRecordingRoomMgr::addParticleToPlacer(qenRoom*, uint32_t index, const char* particle) {
  calls.push_back("particle " + std::to_string(index) + " " + (particle ? particle : ""));
  return true;
}

IG_IMPLEMENT_CLASS(qenTestRoom, GameModelTests, IG_CONCRETE)
IG_NO_FIELDS(qenTestRoom)

}  // namespace Zez::Qen

void RoomTest::SetUp() {
  PhysicsTest::SetUp();
  libGameModel_arkRegister();
  _previousEngine = qenPathEngine::installInterface(&engine);
  _previousManager = qenRoomMgrBase::getInstance();
  _manager = qenRecordingRoomMgr::_instantiateRef();
  qenRoomMgrBase::setInstance(_manager.get());
}

void RoomTest::TearDown() {
  _gamePath.reset();
  qenRoomMgrBase::setInstance(_previousManager);
  _manager = nullptr;
  qenPathEngine::installInterface(_previousEngine);
  PhysicsTest::TearDown();
}

igSmartPointer<qenTestRoom> RoomTest::makeRoom(const char* name) {
  igSmartPointer<qenTestRoom> room = qenTestRoom::_instantiateRef();
  room->setName(name);
  igSmartPointer<qenNavMesh> mesh = qenNavMesh::_instantiateRef();
  mesh->setScale(1.0f);
  // Something cached, so init loads instead of generating.
  mesh->getCollisionShapeData()->append('c');
  EXPECT_TRUE(mesh->init(false));
  room->setNavMesh(mesh.get());
  engine.log.calls.clear();
  return room;
}

void RoomTest::everywhereOnMesh() {
  fakeMesh().near = [](const int32_t* p, int32_t, int32_t) { return cPosition{p[0], p[1], 5}; };
  fakeMesh().at = [](const int32_t* p) { return cPosition{p[0], p[1], 5}; };
}

igSmartPointer<qenRecordingPlacer> RoomTest::addPlacer(qenRoom* room, const char* name) {
  igSmartPointer<qenRecordingPlacer> placer = qenRecordingPlacer::_instantiateRef();
  placer->setName(name);
  room->addPlacer(placer.get());
  return placer;
}

void RoomTest::useGameFolder() {
  if (!_gamePath) _gamePath = std::make_unique<GamePathScope>(folder.path());
  qplat::invalidatePathCache();
}

void RoomTest::writeInfo(const char* relative, igInfo* info) {
  useGameFolder();
  const std::filesystem::path file = std::filesystem::path(folder.path()) / qplat::toForwardSlashes(relative);
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(saveToIgb(info, file.c_str())) << relative;
  qplat::invalidatePathCache();
}

void RoomTest::writeText(const char* relative, const std::string& text) {
  useGameFolder();
  const std::filesystem::path file = std::filesystem::path(folder.path()) / qplat::toForwardSlashes(relative);
  std::filesystem::create_directories(file.parent_path());
  folder.write(std::filesystem::relative(file, folder.path()).string(), text);
  qplat::invalidatePathCache();
}

igSmartPointer<igAABox> makeVolumeBox(igVec3f min, igVec3f max) {
  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  box->setMin(min);
  box->setMax(max);
  return box;
}

igSmartPointer<igSphere> makeVolumeSphere(igVec3f centre, float radius) {
  igSmartPointer<igSphere> sphere = igSphere::_instantiateRef();
  sphere->setCenter(centre);
  sphere->setRadius(radius);
  return sphere;
}
