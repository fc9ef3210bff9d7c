// The neighbour sweep: 1,000 observing zone objects on a 32 x 32 grid of 100-unit cells, each
// detected within two cells, every object sweeping once (the steady state: relations already
// made, so the figure is the cost of looking, not of changing).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/rooms/qenRoom.h"
#include "GameModel/world/qenWorldMap.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"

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
IG_IMPLEMENT_CLASS(qenBenchZoneObject, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenBenchZoneObject)

class qenBenchRoom : public qenRoom {
  IG_DECLARE_CLASS(qenBenchRoom, qenRoom)

 public:
  igSmartPointer<qenWorldMap> map;
  qenWorldMap* getWorldMap() override { return map.get(); }
};
IG_IMPLEMENT_CLASS(qenBenchRoom, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenBenchRoom)

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace {

struct BenchWorld {
  BenchWorld() {
    libGameModel_arkRegister();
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

void BM_SweepThousandObjects(benchmark::State& state) {
  BenchWorld world;
  int64_t detected = 0;
  for (auto& object : world.objects) detected += object->getDetectedCount();
  for (auto _ : state) {
    for (auto& object : world.objects) object->updateNearbyObjects(false, true);
  }
  state.counters["detected_per_object"] = static_cast<double>(detected) / 1000.0;
}
BENCHMARK(BM_SweepThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
