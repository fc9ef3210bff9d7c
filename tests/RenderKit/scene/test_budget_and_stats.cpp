#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderKit/scene/qenGraphicsBudget.h"
#include "RenderKit/scene/qenSceneGraphStats.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace budget_stats_test {

igSmartPointer<igGeometry> drawable(int32_t triangles, igVertexArray* shared = nullptr) {
  igSmartPointer<igVertexArray> v(shared);
  if (!v) {
    v = igVertexArray::_instantiateRef();
    v->configure(IG_VERTEX_POSITION, 3 * triangles);
  }
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(v.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, triangles, 0);
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  return geometry;
}

template <class L, class V>
igSmartPointer<L> list(std::initializer_list<V> values) {
  igSmartPointer<L> out = L::_instantiateRef();
  for (V v : values) out->append(v);
  return out;
}

igSmartPointer<qenGraphicsBudget> budget(std::initializer_list<float> ranges, std::initializer_list<int32_t> tris,
                                         std::initializer_list<int32_t> calls) {
  igSmartPointer<qenGraphicsBudget> b = qenGraphicsBudget::_instantiateRef();
  b->setRRanges(list<igFloatList>(ranges).get());
  b->setRMaxTriangles(list<igIntList>(tris).get());
  b->setRMaxDrawCalls(list<igIntList>(calls).get());
  return b;
}

std::vector<std::string> texts() {
  std::vector<std::string> out;
  for (const CapturedLine& l : LogCapture::lines()) out.push_back(l.text);
  return out;
}

TEST(GraphicsBudget, LookupPerBand) {
  auto b = budget({0, 100, 200}, {5000, 3000}, {});
  struct Case {
    float distance;
    int32_t triangles;
  } cases[] = {{50, 5000}, {150, 3000}, {500, 3000}, {-5, 5000}};
  for (const Case& c : cases) EXPECT_EQ(b->getMaxTriangles(c.distance), c.triangles) << c.distance;
  EXPECT_EQ(b->getMaxDrawCalls(50), -1);
  EXPECT_EQ(b->getRangeIndex(-5), -1);
}

TEST(GraphicsBudget, TableLinesForPassingAndFailingScenes) {
  igSmartPointer<igGroup> scene = igGroup::_instantiateRef();
  scene->appendChild(drawable(10).get());
  igSmartPointer<igLod> lod = igLod::_instantiateRef();
  lod->setRanges(list<igFloatList>({0.0f, 10000.0f}).get());
  lod->appendChild(drawable(100).get());
  lod->appendChild(drawable(5).get());
  scene->appendChild(lod.get());

  {
    LogCapture capture;
    auto generous = budget({0}, {1000}, {});
    EXPECT_TRUE(generous->checkGraphicsPerformance(scene.get()));
    EXPECT_EQ(texts(), (std::vector<std::string>{
                           "Budget Range0,Range1,Tri_Good,tris,Tri_Total,=,Tri_LOD,+,Tri_NonLOD,maxtri,=,Tri_Budget,"
                           "DrawCall_Good,drawcalls,DrawCall_Total,=,DrawCall_LOD,+,DrawCall_NonLOD,maxdrawcall,=,"
                           "DrawCall_Budget,",
                           "Budget            0,         100,good,tris,  110,=,  100,+,   10,maxtri,=, 1000,good,"
                           "drawcalls,  2,=,  1,+,  1,maxdrawcalls,=, -1",
                           "Budget          100, 1.84467e+19,good,tris,   15,=,    5,+,   10,maxtri,=, 1000,good,"
                           "drawcalls,  2,=,  1,+,  1,maxdrawcalls,=, -1",
                       }));
  }
  {
    LogCapture capture;
    // The near band is over budget (110 > 50), the far one within it (15); draw calls over.
    auto tight = budget({0, 100}, {50, 20}, {1});
    EXPECT_FALSE(tight->checkGraphicsPerformance(scene.get()));
    std::vector<std::string> lines = texts();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1],
              "Budget            0,         100,BAD!,tris,  110,=,  100,+,   10,maxtri,=,   50,BAD!,drawcalls,  2,=,  "
              "1,+,  1,maxdrawcalls,=,  1");
    EXPECT_EQ(lines[2].substr(0, 40), "Budget          100, 1.84467e+19,good,tr");
  }
}

TEST(GraphicsBudget, SceneWithoutLevelsHasOneBand) {
  igSmartPointer<igGroup> scene = igGroup::_instantiateRef();
  scene->appendChild(drawable(1).get());
  LogCapture capture;
  EXPECT_TRUE(budget({}, {}, {})->checkGraphicsPerformance(scene.get()));
  std::vector<std::string> lines = texts();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].substr(0, 33), "Budget            0, 1.84467e+19,");
}

TEST(SceneGraphStats, SharedArraysCountOnceForMemory) {
  igSmartPointer<igVertexArray> shared = igVertexArray::_instantiateRef();
  shared->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | IG_VERTEX_COLOR | (2u << 16), 6);
  igSmartPointer<igGroup> scene = igGroup::_instantiateRef();
  scene->appendChild(drawable(2, shared.get()).get());
  scene->appendChild(drawable(1, shared.get()).get());
  igSmartPointer<qenSceneGraphStats> stats = qenSceneGraphStats::_instantiateRef();
  stats->traverse(scene.get());
  EXPECT_EQ(stats->getPolyCount(), 3u);
  EXPECT_EQ(stats->getDrawCallCount(), 2u);
  EXPECT_EQ(stats->getVertexCount(), 12u);
  EXPECT_EQ(stats->getVertexMemory(), 6u * (12 + 12 + 4 + 16));
  stats->zero();
  EXPECT_EQ(stats->getTotalMemory(), 0u);

  struct Case {
    uint32_t format;
    uint32_t size;
  } sizes[] = {{IG_VERTEX_POSITION, 12},
               {IG_VERTEX_POSITION | IG_VERTEX_BINORMAL | IG_VERTEX_TANGENT, 36},
               {IG_VERTEX_POSITION | (3u << 4) | (4u << 8), 12 + 12 + 4},
               {0, 0}};
  for (const Case& c : sizes) EXPECT_EQ(qenSceneGraphStats::getVertexSize(c.format), c.size) << c.format;
}

TEST(SceneGraphStats, SharedListsSkipWhatTheOtherCounted) {
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  image->setWidth(4);
  image->setHeight(4);
  image->setFormat(7);
  ASSERT_TRUE(image->allocateMemory());
  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  texture->_imageList = igImageList::_instantiateRef();
  texture->_imageList->append(image.get());
  igSmartPointer<qenSceneGraphStats> first = qenSceneGraphStats::_instantiateRef();
  first->traverseTextureAttr(texture.get());
  first->traverseTextureAttr(texture.get());
  EXPECT_EQ(first->getTextureCount(), 1u);
  EXPECT_EQ(first->getTextureMemory(), static_cast<uint32_t>(image->getDataSize()));
  igSmartPointer<qenSceneGraphStats> second = qenSceneGraphStats::_instantiateRef();
  second->useTraversedListsFrom(first.get());
  second->traverseTextureAttr(texture.get());
  EXPECT_EQ(second->getTextureCount(), 0u);
  second->add(first.get());
  EXPECT_EQ(second->getTextureCount(), 1u);
}

TEST(Locators, PathsSortedAndFoundIgnoringCase) {
  igSmartPointer<igGroup> ship = igGroup::_instantiateRef();
  ship->setName("ship");
  igSmartPointer<igGroup> mast = igGroup::_instantiateRef();
  mast->setName("mast");
  ship->appendChild(mast.get());
  igSmartPointer<igTransform> flag = igTransform::_instantiateRef();
  flag->setName("Flag");
  flag->setTranslation({1, 2, 3});
  mast->appendChild(flag.get());
  igSmartPointer<igTransform> anchor = igTransform::_instantiateRef();
  anchor->setName("anchor");
  anchor->appendChild(igSmartPointer<igGroup>(igGroup::_instantiateRef()).get());
  ship->appendChild(anchor.get());

  igSmartPointer<qenSortedLocatorList> sorted = qenSortedLocatorList::_instantiateRef();
  {
    LogCapture capture;
    sorted->fillLocatorList(nullptr, ship.get());
    EXPECT_TRUE(LogCapture::contains(
        "Locator ship/anchor has 1 childred that are being ignored, make sure freeze transforms is called"));
  }
  ASSERT_EQ(sorted->getCount(), 2);
  qenLocator* found = sorted->findByName("SHIP/MAST/FLAG");
  ASSERT_NE(found, nullptr);
  EXPECT_STREQ(found->getName(), "ship/mast/Flag");
  EXPECT_EQ(found->getPosition().z, 3.0f);

  igSmartPointer<qenLocatorList> plain = qenLocatorList::_instantiateRef();
  plain->fillLocatorList("model", ship.get());
  ASSERT_EQ(plain->getCount(), 2);
  EXPECT_STREQ(plain->get(0)->getName(), "model/ship/anchor");
  EXPECT_STREQ(plain->get(1)->getName(), "model/ship/mast/Flag");
}

}  // namespace budget_stats_test
