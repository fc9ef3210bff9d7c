// The path-finding library's hot queries on a 10,000-triangle ground: locating a point and the
// first obstruction of a short move. Target: each under 2 microseconds.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/pathfinding/iPathEngine.h"
#include "tests/platform/pathfinding/GridMesh.h"

extern "C" iPathEngine* DllExport_GetIPathEngine(iErrorHandler* handler);

namespace benchPathfinding {

// 71 by 71 cells of 100 units, two triangles each (10,082), with a hole every few cells so the
// walls are spread over the whole ground.
struct BenchGround {
  iPathEngine* engine = DllExport_GetIPathEngine(nullptr);
  iMesh* mesh = nullptr;
  iShape* shape = nullptr;
  std::vector<cPosition> points;
  BenchGround() {
    std::vector<std::string> rows(71, std::string(71, '2'));
    for (size_t r = 3; r < rows.size(); r += 7)
      for (size_t c = 3; c < rows[r].size(); c += 7) rows[r][c] = '.';
    const std::string text = gridMesh::xml(rows, 100, [](int32_t x, int32_t y) { return (x + y) / 20; });
    mesh = engine->loadMeshFromBuffer("xml", text.data(), static_cast<uint32_t>(text.size()), nullptr);
    const int32_t octagon[16] = {0, 25, 17, 17, 25, 0, 17, -17, 0, -25, -17, -17, -25, 0, -17, 17};
    shape = engine->newShape(8, octagon);
    mesh->generateCollisionPreprocessFor(shape, nullptr);
    std::mt19937 random(7);
    std::uniform_int_distribution<int32_t> coordinate(0, 7099);
    while (points.size() < 4096) {
      const int32_t p[3] = {coordinate(random), coordinate(random), 0};
      const cPosition position = mesh->positionFor3DPoint(p);
      if (position.cell >= 0) points.push_back(position);
    }
  }
};

BenchGround& ground() {
  static BenchGround g;
  return g;
}

void BM_PositionFor3DPoint(benchmark::State& state) {
  BenchGround& g = ground();
  size_t i = 0;
  for (auto _ : state) {
    const cPosition& p = g.points[i++ & 4095];
    const int32_t point[3] = {p.x + 13, p.y - 7, 40};
    benchmark::DoNotOptimize(g.mesh->positionFor3DPoint(point));
  }
}
BENCHMARK(BM_PositionFor3DPoint);

void BM_FirstCollision(benchmark::State& state) {
  BenchGround& g = ground();
  size_t i = 0;
  int32_t cell = 0;
  for (auto _ : state) {
    const cPosition& p = g.points[i++ & 4095];
    iCollisionInfo* info = g.mesh->firstCollision(g.shape, nullptr, p, p.x + 150, p.y + 90, cell);
    if (info != nullptr) info->destroy();
    benchmark::DoNotOptimize(cell);
  }
}
BENCHMARK(BM_FirstCollision);

}  // namespace benchPathfinding

using namespace benchPathfinding;
