// The neighbour sweep: 1,000 observing zone objects on a 32 x 32 grid of 100-unit cells, each
// detected within two cells, every object sweeping once (the steady state: relations already
// made, so the figure is the cost of looking, not of changing). And one avatar motion step with
// a move tested against a 10,000-triangle ground of the path-finding library, and the motion pulse
// of 500 NPC avatars on that ground.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/frame/qenLongTimer.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/avatar/CAvatarMotionData.h"
#include "GameModel/character/avatar/qenAvatar.h"
#include "GameModel/character/avatar/qenMotionConstants.h"
#include "GameModel/navigation/qenNavMesh.h"
#include "GameModel/navigation/qenPathEngine.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenWorldMap.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"
#include "tests/platform/pathfinding/GridMesh.h"

extern "C" iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler);

namespace Zez::Qen {

class qenBenchZoneObject : public qenZoneObject {
  IG_DECLARE_CLASS(qenBenchZoneObject, qenZoneObject)

 public:
  igVec3f position;
  igVec3f getPosition() const override { return position; }
  float getDirectionRadians() const override { return 0.0f; }
  float getDetectRange(qenZoneObject*) override { return 200.0f; }
  bool canObserve() const override { return true; }
};
IG_LIBRARY(BenchWorld)
IG_IMPLEMENT_CLASS(qenBenchZoneObject, BenchWorld, IG_CONCRETE)
IG_NO_FIELDS(qenBenchZoneObject)

class qenBenchRoom : public qenRoom {
  IG_DECLARE_CLASS(qenBenchRoom, qenRoom)

 public:
  igSmartPointer<qenWorldMap> map;
  qenWorldMap* getWorldMap() override { return map.get(); }
};
IG_IMPLEMENT_CLASS(qenBenchRoom, BenchWorld, IG_CONCRETE)
IG_NO_FIELDS(qenBenchRoom)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace benchWorld {

struct BenchWorld {
  // With `publishReach` every object publishes its detect range as its sweep reach.
  explicit BenchWorld(bool publishReach = true) {
    libGameModel_arkRegister();
    libBenchWorld_arkRegister();
    previous = g_pObjectManager;
    g_pObjectManager = &manager;
    igSmartPointer<qenWorldMapConfig> config = qenWorldMapConfig::_instantiateRef();
    config->setWidth(32);
    config->setHeight(32);
    config->setCellSize(igVec2f{100.0f, 100.0f});
    config->setOrigin(igVec2f{0.0f, 0.0f});
    room = qenBenchRoom::_instantiateRef();
    room->map = qenWorldMap::_instantiateRef();
    room->map->initWithConfig(config.get());
    uint32_t seed = 12345;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 1000; ++i) {
      igSmartPointer<qenBenchZoneObject> object = qenBenchZoneObject::_instantiateRef();
      object->position = igVec3f{next() * 3200.0f, 0.0f, next() * 3200.0f};
      if (publishReach) object->setSweepReach(200.0f);
      NavPosition at;
      at.room = room.get();
      at.position = object->position;
      object->enterRoom(at);
      objects.push_back(object);
    }
  }
  ~BenchWorld() {
    for (auto& object : objects) object->exitRoom();
    objects.clear();
    room = nullptr;
    g_pObjectManager = previous;
  }

  SharedObjectManager manager;
  SharedObjectManager* previous = nullptr;
  igSmartPointer<qenBenchRoom> room;
  std::vector<igSmartPointer<qenBenchZoneObject>> objects;
};

void sweepThousand(benchmark::State& state, bool publishReach) {
  BenchWorld world(publishReach);
  int64_t detected = 0;
  for (auto& object : world.objects) detected += object->getDetectedCount();
  for (auto _ : state) {
    for (auto& object : world.objects) object->updateNearbyObjects(false, true);
  }
  state.counters["detected_per_object"] = static_cast<double>(detected) / 1000.0;
}

void BM_SweepThousandObjects(benchmark::State& state) { sweepThousand(state, true); }
BENCHMARK(BM_SweepThousandObjects)->Unit(benchmark::kMicrosecond);

// The same world where no object publishes its reach: every candidate of the cells is asked.
void BM_SweepThousandObjectsAskingEach(benchmark::State& state) { sweepThousand(state, false); }
BENCHMARK(BM_SweepThousandObjectsAskingEach)->Unit(benchmark::kMicrosecond);

// Baseline: the same positions in a plain uniform grid (flat per-cell arrays of coordinates),
// each object collecting the others within 200 units. After the run its sets are compared with
// what the sweep detected ("mismatches" must be 0).
void BM_SweepThousandObjectsPlainGridBaseline(benchmark::State& state) {
  BenchWorld world;
  constexpr int kCells = 32;
  constexpr float kSize = 100.0f;
  constexpr float kRange2 = 200.0f * 200.0f;
  const size_t n = world.objects.size();
  std::vector<float> xs(n), zs(n);
  std::vector<int> cellOf(n), cellStart(kCells * kCells + 1, 0);
  for (size_t i = 0; i < n; ++i) {
    xs[i] = world.objects[i]->position.x;
    zs[i] = world.objects[i]->position.z;
    const int cx = std::min(static_cast<int>(xs[i] / kSize), kCells - 1);
    const int cz = std::min(static_cast<int>(zs[i] / kSize), kCells - 1);
    cellOf[i] = cx + cz * kCells;
    ++cellStart[cellOf[i] + 1];
  }
  for (int c = 0; c < kCells * kCells; ++c) cellStart[c + 1] += cellStart[c];
  std::vector<float> cellX(n), cellZ(n);
  std::vector<int> cellIndex(n);
  std::vector<int> fill(cellStart.begin(), cellStart.end() - 1);
  for (size_t i = 0; i < n; ++i) {
    const int at = fill[cellOf[i]]++;
    cellX[at] = xs[i];
    cellZ[at] = zs[i];
    cellIndex[at] = static_cast<int>(i);
  }
  std::vector<std::vector<int>> found(n);
  for (auto _ : state) {
    for (size_t i = 0; i < n; ++i) {
      std::vector<int>& near = found[i];
      near.clear();
      const int cx = cellOf[i] % kCells;
      const int cz = cellOf[i] / kCells;
      for (int z = std::max(cz - 2, 0); z <= std::min(cz + 2, kCells - 1); ++z) {
        for (int x = std::max(cx - 2, 0); x <= std::min(cx + 2, kCells - 1); ++x) {
          const int c = x + z * kCells;
          for (int k = cellStart[c]; k < cellStart[c + 1]; ++k) {
            const float dx = cellX[k] - xs[i];
            const float dz = cellZ[k] - zs[i];
            if (dx * dx + dz * dz <= kRange2 && cellIndex[k] != static_cast<int>(i)) near.push_back(cellIndex[k]);
          }
        }
      }
    }
    benchmark::ClobberMemory();
  }
  int64_t mismatches = 0;
  for (size_t i = 0; i < n; ++i) {
    std::vector<const qenZoneObject*> mine;
    for (int k : found[i]) mine.push_back(world.objects[static_cast<size_t>(k)].get());
    std::sort(mine.begin(), mine.end());
    std::vector<const qenZoneObject*> swept;
    for (int k = 0; k < world.objects[i]->getDetectedCount(); ++k) swept.push_back(world.objects[i]->getDetected(k));
    if (mine != swept) ++mismatches;
  }
  state.counters["mismatches"] = static_cast<double>(mismatches);
}
BENCHMARK(BM_SweepThousandObjectsPlainGridBaseline)->Unit(benchmark::kMicrosecond);

// 71 by 71 cells of 100 units (10,082 triangles) with a hole every few cells, and the avatar's
// collision shape preprocessed on it.
struct MotionGround {
  MotionGround() {
    libGameModel_arkRegister();
    libBenchWorld_arkRegister();
    previous = qenPathEngine::installInterface(DllExport_GetIPathEngine(nullptr));
    std::vector<std::string> rows(71, std::string(71, '2'));
    for (size_t r = 3; r < rows.size(); r += 7)
      for (size_t c = 3; c < rows[r].size(); c += 7) rows[r][c] = '.';
    const std::string text = gridMesh::xml(rows, 100, [](int32_t x, int32_t y) { return (x + y) / 20; });
    mesh = qenNavMesh::_instantiateRef();
    mesh->_mesh = qenPathEngine::getInterface()->loadMeshFromBuffer("xml", text.data(),
                                                                    static_cast<uint32_t>(text.size()), nullptr);
    iShape* shape = qenPathEngine::createCollisionShape(qenEnums::ACTOR_AVATAR, 25);
    mesh->_mesh->generateCollisionPreprocessFor(shape, nullptr);
    mesh->_collisionContext = mesh->_mesh->newContext();
    constants = qenAvatarMotionConstants::_instantiateRef();
    constants->setMaxForwardSpeed(400.0f);
    constants->setMaxTurnSpeed(1.0f);
    constants->setSpeedMult(1.0f);
    constants->setMaxForwardAcc(800.0f);
    constants->setMaxForwardDecel(800.0f);
    constants->setMaxTurnAcc(2.0f);
    constants->setMaxTurnDecel(2.0f);
  }
  ~MotionGround() {
    mesh = nullptr;
    qenPathEngine::installInterface(previous);
  }
  iPathEngine* previous = nullptr;
  igSmartPointer<qenNavMesh> mesh;
  igSmartPointer<qenAvatarMotionConstants> constants;
};

void BM_AvatarMotionStep(benchmark::State& state) {
  MotionGround ground;
  CAvatarMotionData motion;
  const igVec3f start{150.0f, 0.0f, 150.0f};
  motion.setPosition(start, ground.mesh.get());
  motion.setSpeeds(400.0f, 0.0f, 0.5f);
  motion.setControls(CAvatarMotionControls{1.0f, 0.0f, 0.5f});
  int64_t blocked = 0;
  int steps = 0;
  for (auto _ : state) {
    bool wasBlocked = false;
    motion.updateMotion(1.0f / 30.0f, ground.constants.get(), nullptr, ground.mesh.get(), true, &wasBlocked);
    blocked += wasBlocked ? 1 : 0;
    // Circle back to the start now and then so the walk stays on the ground.
    if (++steps == 2000) {
      steps = 0;
      state.PauseTiming();
      motion.setPosition(start, ground.mesh.get());
      state.ResumeTiming();
    }
  }
  state.counters["blocked"] = benchmark::Counter(static_cast<double>(blocked), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AvatarMotionStep);

// The motion pulse of 500 NPC avatars walking in circles on the same ground (target: under 2 ms).
void BM_FiveHundredAvatarMotionPulse(benchmark::State& state) {
  MotionGround ground;
  // A stopped global clock stepped by a frame each iteration, so every pulse integrates 1/30 s.
  initTools(1);
  qenLongTimer* clock = getClock();
  int64_t now = 1000000000;
  clock->setResetTime(now);
  clock->reset();
  SharedObjectManager manager;
  SharedObjectManager* previousManager = g_pObjectManager;
  g_pObjectManager = &manager;
  const uint8_t previousInterval = qenAvatar::s_MotionInterval;
  qenAvatar::s_MotionInterval = 1;
  igSmartPointer<qenRoom> room = qenRoom::_instantiateRef();
  room->setNavMesh(ground.mesh.get());
  igSmartPointer<qenAvatarConstants> constants = qenAvatarConstants::_instantiateRef();
  constants->_motionConstants = ground.constants;
  std::vector<igSmartPointer<qenAvatar>> avatars;
  for (int i = 0; i < 500; ++i) {
    igSmartPointer<qenAvatar> avatar = qenAvatar::_instantiateRef();
    avatar->_constants = constants;
    avatar->getCombatConstants()->_movementSpeedMult = 1.0f;
    NavPosition at;
    at.room = room.get();
    at.position =
        igVec3f{300.0f + static_cast<float>(i % 25) * 250.0f, 0.0f, 300.0f + static_cast<float>(i / 25) * 300.0f};
    at.navPosition = ground.mesh->positionFor3DPoint(at.position);
    at.heading = static_cast<float>(i) * 0.1f;
    avatar->enterRoom(at);
    avatar->setControlsForward(1.0f);
    avatar->setControlsTurn(0.5f);
    avatars.push_back(avatar);
  }
  std::vector<igVec3f> starts;
  for (auto& avatar : avatars) starts.push_back(avatar->getPosition());
  for (auto _ : state) {
    state.PauseTiming();
    now += 33333333;
    clock->setResetTime(now);
    clock->reset();
    state.ResumeTiming();
    for (auto& avatar : avatars) avatar->pulse(1.0f / 30.0f, qenAvatar::s_MotionInterval);
  }
  int moved = 0;
  for (size_t i = 0; i < avatars.size(); ++i) moved += avatars[i]->getPosition() == starts[i] ? 0 : 1;
  state.counters["moved"] = moved;
  for (auto& avatar : avatars) avatar->exitRoom();
  avatars.clear();
  room = nullptr;
  qenAvatar::s_MotionInterval = previousInterval;
  g_pObjectManager = previousManager;
  cleanupTools();
}
BENCHMARK(BM_FiveHundredAvatarMotionPulse)->Unit(benchmark::kMicrosecond);

}  // namespace benchWorld

using namespace benchWorld;

BENCHMARK_MAIN();
