// One step of a room's ship scene: 50 ship hulls sailing over and into a 5,000-triangle coast
// (a 50 x 50 grid of quads with a rolling height), every pair reported as the rooms ask. The
// ships are put back every 300 steps so the figure stays that of a crowded bay.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/physics/qenNxActor.h"
#include "GameModel/physics/qenNxPhysics.h"
#include "GameModel/physics/qenNxScene.h"
#include "GameModel/physics/qenPackedDataStream.h"
#include "NetBase/transport/PackedData.h"

namespace benchPhysics {

using namespace Zez;
using namespace Zez::Qen;

NxTriangleMesh* makeCoast() {
  constexpr int kQuads = 50;
  constexpr float kSize = 40.0f;
  std::vector<NxVec3> vertices;
  for (int z = 0; z <= kQuads; ++z)
    for (int x = 0; x <= kQuads; ++x)
      vertices.push_back(
          {(x - kQuads / 2) * kSize, 3.0f * std::sin(x * 0.7f) * std::cos(z * 0.5f), (z - kQuads / 2) * kSize});
  std::vector<NxU32> triangles;
  for (int z = 0; z < kQuads; ++z)
    for (int x = 0; x < kQuads; ++x) {
      const NxU32 a = z * (kQuads + 1) + x, b = a + 1, c = a + kQuads + 1, d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  NxTriangleMeshDesc desc;
  desc.numVertices = static_cast<NxU32>(vertices.size());
  desc.numTriangles = static_cast<NxU32>(triangles.size() / 3);
  desc.pointStrideBytes = sizeof(NxVec3);
  desc.triangleStrideBytes = 3 * sizeof(NxU32);
  desc.points = vertices.data();
  desc.triangles = triangles.data();
  CPackedData packet(1024);
  NxInitCooking();
  {
    qenPackedDataStream stream(&packet);
    NxCookTriangleMesh(desc, stream);
  }
  NxCloseCooking();
  qenPackedDataStream reader(&packet);
  return qenNxPhysics::getSDK()->createTriangleMesh(reader);
}

void BM_ShipSceneStep(benchmark::State& state) {
  libGameModel_arkRegister();
  qenNxPhysics::init();
  igSmartPointer<qenNxScene> bay = qenNxPhysics::loadScene();
  bay->setShipsCollide(true);
  bay->setAllShipsDetect();
  bay->setPaused(false);

  NxTriangleMeshShapeDesc coastShape;
  coastShape.meshData = makeCoast();
  NxActorDesc coast;
  coast.shapes.push_back(&coastShape);
  bay->getScene()->createActor(coast);

  CPackedData hullPacket(256);
  std::vector<igVec3f> hullPoints;
  for (float x : {-5.0f, 5.0f})
    for (float y : {-4.0f, 4.0f})
      for (float z : {-15.0f, 15.0f}) hullPoints.push_back({x, y, z});
  hullPoints.push_back({0, 4, 18});  // a bow
  NxConvexMesh* hull = qenNxPhysics::createConvexMesh(&hullPacket, hullPoints.data(),
                                                      static_cast<uint32_t>(hullPoints.size()), sizeof(igVec3f));
  const char* path = "/tmp/bench_physics_hull.pys";
  qenNxPhysics::saveMeshToFile(hull, path);
  const uint64_t hullId = qenNxPhysics::initMesh(path);
  std::remove(path);

  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  box->setMin({-5, -4, -15});
  box->setMax({5, 4, 18});
  std::vector<igSmartPointer<qenNxZoneActor>> ships;
  for (int i = 0; i < 50; ++i) {
    ships.push_back(qenNxZoneActor::_instantiateRef());
    bay->addActor(ships.back(), box.get(), {1, 1, 1}, 5000, hullId);
  }
  auto place = [&] {
    for (int i = 0; i < 50; ++i) {
      igMatrix44f pose = igMatrix44f::identity();
      pose.setTranslation({(i % 10) * 60.0f - 270.0f, 0, (i / 10) * 80.0f - 160.0f});
      ships[i]->init(pose, {(i % 3 - 1) * 20.0f, 0, (i % 2 ? 30.0f : -30.0f)}, 0.1f * (i % 5 - 2));
    }
  };
  place();
  int steps = 0;
  for (auto _ : state) {
    bay->pulse(1.0f / 60.0f, 0);
    if (++steps % 300 == 0) {
      state.PauseTiming();
      place();
      state.ResumeTiming();
    }
  }
  // Shows that the ships do meet: ship pairs touching at the end.
  int touching = 0;
  for (auto& ship : ships) touching += ship->getCollidees()->getCount();
  state.counters["touching_pairs"] = touching / 2;
  ships.clear();
  bay = nullptr;
  qenNxPhysics::cleanup();
}
BENCHMARK(BM_ShipSceneStep)->Unit(benchmark::kMicrosecond);

}  // namespace benchPhysics

using namespace benchPhysics;
