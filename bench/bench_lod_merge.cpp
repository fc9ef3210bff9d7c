// Merging the level-of-detail pieces of a ship: 100 nodes of three levels (60, 20 and 4
// triangles) into one node of batched draw calls.
#include <benchmark/benchmark.h>

#include "RenderKit/optimiser/qenLodTools.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"

using namespace Zez;
using namespace Zez::Qen;

namespace benchLodMerge {

igSmartPointer<igGroup> level(int32_t triangles) {
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  v->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (1u << 16), 3 * triangles);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(v.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, triangles, 0);
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  igSmartPointer<igGroup> group = igGroup::_instantiateRef();
  group->appendChild(geometry.get());
  return group;
}

void BM_MergeLODs(benchmark::State& state) {
  igSmartPointer<igNodeList> lods = igNodeList::_instantiateRef();
  for (int i = 0; i < 100; ++i) {
    igSmartPointer<igLod> lod = igLod::_instantiateRef();
    igSmartPointer<igFloatList> ranges = igFloatList::_instantiateRef();
    for (float r : {0.0f, 2500.0f, 40000.0f, 250000.0f}) ranges->append(r);
    lod->setRanges(ranges.get());
    for (int32_t t : {60, 20, 4}) lod->appendChild(level(t).get());
    lods->append(lod.get());
  }
  auto same = [](void*, igAttrList*, igAttrList*) { return true; };
  for (auto _ : state) {
    igSmartPointer<igLod> result = igLod::_instantiateRef();
    benchmark::DoNotOptimize(mergeLODs(result.get(), lods.get(), same, nullptr));
  }
}
BENCHMARK(BM_MergeLODs)->Unit(benchmark::kMillisecond);

}  // namespace benchLodMerge

using namespace benchLodMerge;
