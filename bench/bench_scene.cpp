// The per-frame scene walk: a 2,000-node graph (transforms over attribute sets over geometry)
// traversed into a display list and drawn on the null visual context.
#include <benchmark/benchmark.h>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"

namespace benchScene {

using namespace Zez;

// 400 branches of transform -> attribute set (colour) -> geometry (one attribute), plus the
// root and a group per 20 branches: 2,000 nodes in all.
igSmartPointer<igGroup> buildScene(int32_t& nodes) {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION, 36);
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  nodes = 1;
  igSmartPointer<igGroup> bucket;
  for (int32_t i = 0; nodes < 2000; ++i) {
    if (i % 20 == 0 && nodes + 4 <= 2000) {
      bucket = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
      root->appendChild(bucket.get());
      ++nodes;
    }
    auto move = igSmartPointer<igTransform>::adopt(igTransform::_instantiate());
    move->setTranslation({float(i), 0, 0});
    auto set = igSmartPointer<igAttrSet>::adopt(igAttrSet::_instantiate());
    auto color = igSmartPointer<igColorAttr>::adopt(igColorAttr::_instantiate());
    color->setColor(float(i % 7) / 7.0f, 0.5f, 0.5f, 1.0f);
    set->attachAttr(color.get());
    auto geometry = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
    auto ga = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
    ga->setVertexArray(va.get());
    ga->setPrimitives(IG_PRIMITIVE_TRIANGLES, 12, 0);
    geometry->attachAttr(ga.get());
    set->appendChild(geometry.get());
    move->appendChild(set.get());
    bucket->appendChild(move.get());
    nodes += 3;
    if (nodes + 3 > 2000) break;
  }
  return root;
}

void BM_TraverseAndDraw2000Nodes(benchmark::State& state) {
  int32_t nodes = 0;
  auto root = buildScene(nodes);
  auto context = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  auto traversal = igSmartPointer<igCommonTraversal>::adopt(igCommonTraversal::_instantiate());
  traversal->setVisualContext(context.get());
  traversal->setUseExternalTime(true);
  for (auto _ : state) {
    traversal->reset();
    traversal->apply(root.get());
    context->beginDraw();
    context->draw(traversal->getOutput());
    context->endDraw();
    context->clearRecords();
  }
  state.counters["nodes"] = nodes;
  state.counters["drawCalls"] = context->getStatisticValue(IG_STAT_DRAW_CALLS);
}
BENCHMARK(BM_TraverseAndDraw2000Nodes)->Unit(benchmark::kMicrosecond);

}  // namespace benchScene

using namespace benchScene;
