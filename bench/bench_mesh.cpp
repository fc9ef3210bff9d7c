// Load-time mesh optimisation: weld, adjacency and vertex-cache order of a 50,000-triangle mesh
// that arrives as a triangle soup (every triangle with its own three vertices).
#include <benchmark/benchmark.h>

#include "platform/engine/opt/igMeshTools.h"

namespace benchMesh {

using namespace Zez;

// 125 x 200 quads, 50,000 triangles, 150,000 unshared vertices with normals and one
// texture-coordinate set.
igTriangleMesh soup() {
  constexpr int32_t kW = 125, kH = 200;
  igTriangleMesh mesh;
  mesh.vertices = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  mesh.vertices->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (1u << IG_VERTEX_TEXCOORD_SHIFT), kW * kH * 6);
  int32_t v = 0;
  auto corner = [&](int32_t x, int32_t y) {
    mesh.vertices->setPosition(v, {float(x), float(y), 0.0f});
    mesh.vertices->setNormal(v, {0, 0, 1});
    mesh.vertices->setTextureCoord(0, v, {float(x) / kW, float(y) / kH});
    mesh.indices.push_back(static_cast<uint32_t>(v++));
  };
  for (int32_t y = 0; y < kH; ++y)
    for (int32_t x = 0; x < kW; ++x) {
      corner(x, y), corner(x + 1, y), corner(x + 1, y + 1);
      corner(x, y), corner(x + 1, y + 1), corner(x, y + 1);
    }
  return mesh;
}

void BM_WeldAndCacheOrder50000Triangles(benchmark::State& state) {
  const igTriangleMesh source = soup();
  int32_t vertices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    igTriangleMesh mesh;
    mesh.vertices = igSmartPointer<igVertexArray>(igVertexArray::dynamicCast(source.vertices->copyDeep().get()));
    mesh.indices = source.indices;
    state.ResumeTiming();
    std::vector<uint32_t> adjacency;
    igMeshTools::generateAdjacency(mesh, 0.001f, adjacency);
    igMeshTools::weldVertices(mesh, igMeshTools::kWeldPartialMatches, igWeldEpsilons{}, &adjacency);
    igMeshTools::optimizeInplace(mesh, igMeshTools::kOptimizeCompact | igMeshTools::kOptimizeVertexCache, &adjacency);
    vertices = mesh.getVertexCount();
  }
  state.counters["triangles"] = static_cast<double>(source.getFaceCount());
  state.counters["vertices"] = vertices;
}
BENCHMARK(BM_WeldAndCacheOrder50000Triangles)->Unit(benchmark::kMillisecond);

}  // namespace benchMesh

using namespace benchMesh;
