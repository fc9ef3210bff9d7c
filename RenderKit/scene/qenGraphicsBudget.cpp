#include "RenderKit/scene/qenGraphicsBudget.h"

#include <cmath>
#include <vector>

#include "NetBase/logger/Logger.h"
#include "RenderKit/optimiser/qenLodTools.h"
#include "RenderKit/scene/qenSceneTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"

namespace Zez::Qen {

namespace graphicsBudget {

struct Cost {
  uint32_t triangles = 0;
  uint32_t drawCalls = 0;
};

void addCost(igNode* node, Cost& cost, int32_t depth = 0) {
  if (!node || depth > 1024 || igLod::dynamicCast(node)) return;
  if (auto* geometry = igGeometry::dynamicCast(node))
    for (int32_t i = 0; i < geometry->getGeometryAttrCount(); ++i) {
      cost.triangles += static_cast<uint32_t>(geometry->getGeometryAttr(i)->getPrimitiveCount());
      cost.drawCalls += 1;
    }
  if (auto* group = igGroup::dynamicCast(node))
    for (int32_t i = 0; i < group->getChildCount(); ++i) addCost(group->getChild(i), cost, depth + 1);
  addCost(getActorSceneGraph(node), cost, depth + 1);
}

constexpr float kLargestFloat = 3.4028235e38f;

}  // namespace graphicsBudget

IG_IMPLEMENT_CLASS(qenGraphicsBudget, RenderKit, IG_CONCRETE)
void qenGraphicsBudget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(rRanges);
  IG_F(rMaxTriangles);
  IG_F(rMaxDrawCalls);
}

int32_t qenGraphicsBudget::getRangeIndex(float distance) { return selectLODIndex(_rRanges.get(), distance); }

int32_t qenGraphicsBudget::lookup(const igIntList* list, float distance) {
  const int32_t count = list ? list->getCount() : 0;
  if (count == 0) return -1;
  const int32_t i = getRangeIndex(distance);
  if (i < 0) return list->get(0);
  return i < count ? list->get(i) : list->get(count - 1);
}

int32_t qenGraphicsBudget::getMaxTriangles(float distance) { return lookup(_rMaxTriangles.get(), distance); }

int32_t qenGraphicsBudget::getMaxDrawCalls(float distance) { return lookup(_rMaxDrawCalls.get(), distance); }

bool qenGraphicsBudget::checkGraphicsPerformance(igNode* node) {
  igSmartPointer<igNodeList> scenes = igNodeList::_instantiateRef();
  scenes->append(node);
  return checkGraphicsPerformance(scenes.get());
}

bool qenGraphicsBudget::checkGraphicsPerformance(igNodeList* scenes) {
  using namespace graphicsBudget;
  bool result = true;
  Cost fixed;
  igSmartPointer<igNodeList> lods = igNodeList::_instantiateRef();
  for (int32_t i = 0; scenes && i < scenes->getCount(); ++i) {
    addCost(scenes->get(i), fixed);
    collectLODs(scenes->get(i), lods.get());
  }
  igSmartPointer<igFloatList> bands = igFloatList::_instantiateRef();
  for (int32_t i = 0; i < lods->getCount(); ++i)
    if (auto* lod = igLod::dynamicCast(lods->get(i))) {
      igSmartPointer<igFloatList> ranges(lod->getRanges());
      if (!ranges) ranges = igFloatList::_instantiateRef();
      unifyRanges(bands.get(), bands.get(), ranges.get(), 1e-5f, 1e-6f);
    }
  if (bands->getCount() == 0 || bands->get(0) != 0.0f) bands->insert(0, 0.0f);
  NETBASE_LOG(LogSevInfo, Log::ShipPreprocess,
              "%sRange0,Range1,Tri_Good,tris,Tri_Total,=,Tri_LOD,+,Tri_NonLOD,maxtri,=,Tri_Budget,DrawCall_Good,"
              "drawcalls,DrawCall_Total,=,DrawCall_LOD,+,DrawCall_NonLOD,maxdrawcall,=,DrawCall_Budget,",
              "Budget ");
  for (int32_t b = 0; b < bands->getCount(); ++b) {
    const float lo = bands->get(b);
    const float hi = b + 1 < bands->getCount() ? bands->get(b + 1) : kLargestFloat;
    const float mid = lo / 2.0f + hi / 2.0f;
    Cost lodCost;
    for (int32_t i = 0; i < lods->getCount(); ++i) {
      auto* lod = igLod::dynamicCast(lods->get(i));
      const int32_t level = selectLODIndex(lod->getRanges(), mid);
      if (level >= 0 && level < lod->getChildCount()) {
        // A level's own nodes count, not the levels of nodes nested in it (they are collected too).
        igNode* child = lod->getChild(level);
        addCost(child, lodCost);
      }
    }
    const float r1 = std::sqrt(hi);
    const float r0 = std::sqrt(lo);
    const float d = r0 * 0.01f + r1 * 0.99f;
    const int32_t maxTri = getMaxTriangles(d);
    const int32_t maxDraw = getMaxDrawCalls(d);
    const uint32_t triangles = lodCost.triangles + fixed.triangles;
    const uint32_t drawCalls = lodCost.drawCalls + fixed.drawCalls;
    const bool trianglesGood = maxTri == -1 || triangles <= static_cast<uint32_t>(maxTri);
    const bool drawCallsGood = maxDraw == -1 || drawCalls <= static_cast<uint32_t>(maxDraw);
    if (!trianglesGood || !drawCallsGood) result = false;
    NETBASE_LOG(LogSevInfo, Log::ShipPreprocess,
                "%s%12g,%12g,%s,tris,%5d,=,%5d,+,%5d,maxtri,=,%5d,%s,drawcalls,%3d,=,%3d,+,%3d,maxdrawcalls,=,%3d",
                "Budget ", static_cast<double>(r0), static_cast<double>(r1), trianglesGood ? "good" : "BAD!",
                static_cast<int32_t>(triangles), static_cast<int32_t>(lodCost.triangles),
                static_cast<int32_t>(fixed.triangles), maxTri, drawCallsGood ? "good" : "BAD!",
                static_cast<int32_t>(drawCalls), static_cast<int32_t>(lodCost.drawCalls),
                static_cast<int32_t>(fixed.drawCalls), maxDraw);
  }
  return result;
}

}  // namespace Zez::Qen
