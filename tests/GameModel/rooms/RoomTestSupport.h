#pragma once
// A fixture for rooms and placers: the recording path-finding and physics libraries installed, a
// room with a navigation mesh over the fake mesh, placers that record their hooks, a room
// manager that records what it is asked to put on placers, and a temporary game folder for room,
// placer and modification files. Everything process-wide is put back afterwards.
#include <string>
#include <vector>

#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "navigation/FakePathEngine.h"
#include "physics/FakePhysics.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"

namespace Zez::Qen {

// A placer that writes each hook call as one line.
class qenRecordingPlacer : public qenRoomPlacer {
  IG_DECLARE_CLASS(qenRecordingPlacer, qenRoomPlacer)

 public:
  std::vector<std::string> calls;
  bool initResult = true;
  int inits = 0;
  void show(qenRoom*) override { calls.push_back("show"); }
  void hide(qenRoom*) override { calls.push_back("hide"); }
  void setPropFilename(const char* prop) override { calls.push_back(std::string("prop ") + (prop ? prop : "")); }
  bool init(qenRoom* room) override {
    ++inits;
    qenRoomPlacer::init(room);
    return initResult;
  }
};

// A room manager that writes each sound and particle request as one line.
class qenRecordingRoomMgr : public qenRoomMgrBase {
  IG_DECLARE_CLASS(qenRecordingRoomMgr, qenRoomMgrBase)

 public:
  std::vector<std::string> calls;
  bool addSoundToPlacer(qenRoom* room, uint32_t index, const char* sound) override;
  bool addParticleToPlacer(qenRoom* room, uint32_t index, const char* particle) override;
};

// A room that may keep its scenes running without players.
class qenTestRoom : public qenRoom {
  IG_DECLARE_CLASS(qenTestRoom, qenRoom)

 public:
  bool pausable = true;
  bool canPauseWhenNoPlayers() override { return pausable; }
};

}  // namespace Zez::Qen

class RoomTest : public PhysicsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A room named `name` whose mesh is loaded over a fresh fake mesh (scale 1).
  Zez::igSmartPointer<Zez::Qen::qenTestRoom> makeRoom(const char* name = "harbour");
  Zez::Qen::fakePath::Mesh& fakeMesh() { return *engine.meshes.back(); }
  // Every position asked of the fake mesh is on it, in cell 5.
  void everywhereOnMesh();
  // A placer of the room, appended with addPlacer.
  Zez::igSmartPointer<Zez::Qen::qenRecordingPlacer> addPlacer(Zez::Qen::qenRoom* room, const char* name);
  // Makes the temporary folder the game path (for tests that read files).
  void useGameFolder();
  // Writes an engine scene file (`relative`, backslashes) holding `info` under the game folder.
  void writeInfo(const char* relative, Zez::igInfo* info);
  void writeText(const char* relative, const std::string& text);

  Zez::Qen::fakePath::Engine engine;
  Zez::Qen::qenRecordingRoomMgr* manager() { return _manager.get(); }
  TempDir folder;

 private:
  iPathEngine* _previousEngine = nullptr;
  Zez::Qen::qenRoomMgrBase* _previousManager = nullptr;
  Zez::igSmartPointer<Zez::Qen::qenRecordingRoomMgr> _manager;
  std::unique_ptr<GamePathScope> _gamePath;
};

// A box volume from its two corners, and a sphere.
Zez::igSmartPointer<Zez::igAABox> makeVolumeBox(Zez::igVec3f min, Zez::igVec3f max);
Zez::igSmartPointer<Zez::igSphere> makeVolumeSphere(Zez::igVec3f centre, float radius);
