#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdarg>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "NetBase/util/Progress.h"
#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/optimiser/qenOptPasses.h"
#include "RenderKit/optimiser/qenOptimiser.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/opt/igMacroOpt.h"
#include "platform/engine/opt/igOptBase.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace optimiser_test {

igSmartPointer<igFloatList> floats(std::initializer_list<float> values) {
  igSmartPointer<igFloatList> list = igFloatList::_instantiateRef();
  for (float v : values) list->append(v);
  return list;
}

igSmartPointer<igGeometry> triangles(int32_t count, uint32_t format = IG_VERTEX_POSITION) {
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  v->configure(format, 3 * count);
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(v.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, count, 0);
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  return geometry;
}

// A one-level node whose level is a geometry of `count` triangles.
igSmartPointer<igLod> oneLevel(const char* name, int32_t count) {
  igSmartPointer<igLod> lod = igLod::_instantiateRef();
  lod->setName(name);
  lod->setRanges(floats({0, 100}).get());
  lod->appendChild(triangles(count).get());
  return lod;
}

template <class Pass>
bool run(igNode* root) {
  igSmartPointer<Pass> pass = Pass::_instantiateRef();
  pass->configure(-1);
  igSmartPointer<igNode> ref(root);
  return pass->apply(ref);
}

// Restores the optimiser globals whatever a test leaves behind.
struct OptimiserScope {
  ~OptimiserScope() {
    cleanupOptz();
    cleanupGraphicsTools();
  }
};

TEST(OptimiserPasses, CullLodsDropsLevelsStrictlyBelowTheRange) {
  struct Case {
    float range;
    std::vector<float> ranges;
    int children;
  } cases[] = {{100, {0, 40000, 90000}, 2}, {50, {0, 2500, 40000, 90000}, 3}, {0, {0, 2500, 40000, 90000}, 3}};
  for (const Case& c : cases) {
    igSmartPointer<igLod> lod = igLod::_instantiateRef();
    lod->setRanges(floats({0, 2500, 40000, 90000}).get());
    for (int i = 0; i < 3; ++i) lod->appendChild(triangles(1).get());
    igNode* second = lod->getChild(1);
    igSmartPointer<igGroup> root = igGroup::_instantiateRef();
    root->appendChild(lod.get());
    igSmartPointer<qenOptCullLods> pass = qenOptCullLods::_instantiateRef();
    pass->setRange(c.range);
    igSmartPointer<igNode> ref(root.get());
    pass->apply(ref);
    std::vector<float> left;
    for (int32_t i = 0; i < lod->getRanges()->getCount(); ++i) left.push_back(lod->getRanges()->get(i));
    EXPECT_EQ(left, c.ranges) << c.range;
    EXPECT_EQ(lod->getChildCount(), c.children) << c.range;
    if (c.children == 2) EXPECT_EQ(lod->getChild(0), second);
  }
  igSmartPointer<qenOptCullLods> fresh = qenOptCullLods::_instantiateRef();
  EXPECT_EQ(fresh->getRange(), 15000.0f);
}

TEST(OptimiserPasses, VertexColoursGoOnlyWhenAllWhite) {
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  igSmartPointer<igGeometry> white = triangles(1, IG_VERTEX_POSITION | IG_VERTEX_COLOR);
  igSmartPointer<igGeometry> tinted = triangles(1, IG_VERTEX_POSITION | IG_VERTEX_COLOR);
  tinted->getGeometryAttr(0)->getVertexArray()->setColor(2, 0xFEFFFFFFu);
  white->getGeometryAttr(0)->getVertexArray()->setPosition(1, {1, 2, 3});
  root->appendChild(white.get());
  root->appendChild(tinted.get());
  LogCapture capture;
  run<qenOptDeleteVertexColors>(root.get());
  igVertexArray* w = white->getGeometryAttr(0)->getVertexArray();
  EXPECT_FALSE(w->getVertexFormat() & IG_VERTEX_COLOR);
  EXPECT_EQ(w->getVertexCount(), 3);
  EXPECT_EQ(w->getPosition(1).z, 3.0f);
  EXPECT_TRUE(tinted->getGeometryAttr(0)->getVertexArray()->getVertexFormat() & IG_VERTEX_COLOR);
  EXPECT_TRUE(LogCapture::contains("found a geometry with a vertex color of 255 255 255 254"));
}

TEST(OptimiserPasses, SmooshSplitsPast16BitIndices) {
  igSmartPointer<igGroup> parent = igGroup::_instantiateRef();
  for (int i = 0; i < 3; ++i) parent->appendChild(oneLevel("mast", 10000).get());  // 30000 indices each
  igSmartPointer<igNode> ref(parent->getChild(0));
  igSmartPointer<qenOptSmooshLODs> pass = qenOptSmooshLODs::_instantiateRef();
  ASSERT_TRUE(pass->visitor(parent->getChild(0)));
  ASSERT_EQ(parent->getChildCount(), 2);
  auto* first = igLod::dynamicCast(parent->getChild(0));
  auto* second = igLod::dynamicCast(parent->getChild(1));
  ASSERT_TRUE(first && second);
  EXPECT_STREQ(first->getName(), "mast");
  EXPECT_STREQ(second->getName(), "mast_split");
  auto drawn = [](igLod* lod) {
    return igGeometry::dynamicCast(lod->getChild(0))->getGeometryAttr(0)->getPrimitiveCount();
  };
  EXPECT_EQ(drawn(first), 20000);
  EXPECT_EQ(drawn(second), 10000);
  EXPECT_TRUE(first->getChild(0)->hasFlags(0x1000000));
}

TEST(OptimiserPasses, SmooshNeedsTwoOneLevelSiblings) {
  igSmartPointer<igGroup> parent = igGroup::_instantiateRef();
  parent->appendChild(oneLevel("alone", 1).get());
  parent->appendChild(triangles(1).get());
  igSmartPointer<qenOptSmooshLODs> pass = qenOptSmooshLODs::_instantiateRef();
  pass->visitor(parent->getChild(0));
  EXPECT_EQ(parent->getChildCount(), 2);
  EXPECT_STREQ(parent->getChild(0)->getName(), "alone");
}

TEST(OptimiserPasses, CompareLodRanges) {
  using P = qenOptPromoteLOD;
  struct Case {
    std::initializer_list<float> a, b;
    P::COMPARE_RET expected;
  } cases[] = {
      {{0, 10, 20}, {0, 10}, P::MATCH_APPEND}, {{0, 10}, {0, 10, 20}, P::MATCH_INSERT},
      {{0, 10}, {0, 5}, P::MATCH_NONE},        {{0, 10}, {}, P::MATCH_APPEND},
      {{0, 10}, {0, 10.0001f}, P::MATCH_NONE},
  };
  for (const Case& c : cases) {
    igSmartPointer<igLod> a = igLod::_instantiateRef();
    igSmartPointer<igLod> b = igLod::_instantiateRef();
    a->setRanges(floats(c.a).get());
    b->setRanges(floats(c.b).get());
    EXPECT_EQ(P::CompareLodRanges(a.get(), b.get()), c.expected);
  }
}

TEST(OptimiserPasses, PromoteLodSharesMatchingRanges) {
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  igSmartPointer<igGroup> group = igGroup::_instantiateRef();
  root->appendChild(group.get());
  auto make = [&](std::initializer_list<float> ranges, int levels) {
    igSmartPointer<igLod> lod = igLod::_instantiateRef();
    lod->setRanges(floats(ranges).get());
    for (int i = 0; i < levels; ++i) lod->appendChild(triangles(1).get());
    group->appendChild(lod.get());
    return lod;
  };
  auto shorter = make({0, 10}, 2);
  auto longer = make({0, 10, 20}, 3);
  auto other = make({0, 5}, 2);
  igNode* shorterLevel0 = shorter->getChild(0);
  run<qenOptPromoteLOD>(root.get());
  ASSERT_EQ(group->getChildCount(), 2);
  EXPECT_EQ(group->getChild(0), longer.get());  // the longest list leads its bucket
  EXPECT_EQ(group->getChild(1), other.get());
  auto* level0 = igGroup::dynamicCast(longer->getChild(0));
  ASSERT_NE(level0, nullptr);
  EXPECT_FALSE(igGeometry::dynamicCast(level0));
  ASSERT_EQ(level0->getChildCount(), 2);
  EXPECT_EQ(level0->getChild(1), shorterLevel0);
  EXPECT_EQ(igGroup::dynamicCast(longer->getChild(2))->getChildCount(), 1);
}

TEST(OptimiserPasses, SingleAttributePerGeometry) {
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  igSmartPointer<igGeometry> one = triangles(1);
  root->appendChild(one.get());
  run<qenOptSingleAttrPerGeometry>(root.get());
  EXPECT_EQ(root->getChild(0), one.get());

  igSmartPointer<igGeometry> two = triangles(1);
  two->attachAttr(triangles(2)->getGeometryAttr(0));
  root->appendChild(two.get());
  run<qenOptSingleAttrPerGeometry>(root.get());
  auto* group = igGroup::dynamicCast(root->getChild(1));
  ASSERT_TRUE(group && !igGeometry::dynamicCast(group));
  ASSERT_EQ(group->getChildCount(), 2);
  EXPECT_EQ(igGeometry::dynamicCast(group->getChild(1))->getGeometryAttr(0)->getPrimitiveCount(), 2);
}

TEST(OptimiserPasses, RemoveAttrsNeedsAClass) {
  igSmartPointer<qenOptRemoveAttrs> pass = qenOptRemoveAttrs::_instantiateRef();
  EXPECT_FALSE(pass->configure(-1));
  pass->setAttributeType(igBlendStateAttr::getClassMetaSafe());
  ASSERT_TRUE(pass->configure(-1));
  igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
  set->attachAttr(igSmartPointer<igBlendStateAttr>(igBlendStateAttr::_instantiateRef()).get());
  set->attachAttr(igSmartPointer<igColorAttr>(igColorAttr::_instantiateRef()).get());
  set->attachAttr(igSmartPointer<igBlendStateAttr>(igBlendStateAttr::_instantiateRef()).get());
  igSmartPointer<igNode> ref(set.get());
  pass->apply(ref);
  ASSERT_EQ(set->getAttrCount(), 1);
  EXPECT_TRUE(igColorAttr::dynamicCast(set->getAttr(0)));
}

TEST(OptimiserPasses, PromoteVertexColourIntoMaterial) {
  igSmartPointer<igAttrSet> set = igAttrSet::_instantiateRef();
  igSmartPointer<igMaterialAttr> material = igMaterialAttr::_instantiateRef();
  set->attachAttr(material.get());
  igSmartPointer<igGroup> middle = igGroup::_instantiateRef();
  set->appendChild(middle.get());
  igSmartPointer<igGeometry> geometry = triangles(1, IG_VERTEX_POSITION | IG_VERTEX_COLOR);
  geometry->getGeometryAttr(0)->getVertexArray()->setColor(0, 0xFF0000FFu);
  middle->appendChild(geometry.get());
  run<qenOptPromoteVertColors>(set.get());
  EXPECT_FALSE(geometry->getGeometryAttr(0)->getVertexArray()->getVertexFormat() & IG_VERTEX_COLOR);
  EXPECT_EQ(material->getDiffuse().packColor(1), 0xFF0000FFu);
}

TEST(OptimiserFramework, LogLinesAndProgress) {
  igSmartPointer<qenLogOpt> log = qenLogOpt::_instantiateRef();
  log->setSilent(true);
  LogCapture capture;
  log->printf("one\ttwo\n\nthree");
  std::vector<std::string> lines;
  for (const CapturedLine& l : LogCapture::lines()) lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"one    two", "three"}));
  LogCapture::clear();
  log->printf(igMacroOpt::kProgressFormat, "qenOptCullLods", 3, 12);
  ASSERT_EQ(LogCapture::lines().size(), 1u);
  EXPECT_EQ(LogCapture::lines()[0].text, "optimization    qenOptCullLods          (  3 /  12)");
}

class RecordingProgress : public CProgressWindow {
 public:
  void open() override {}
  void update() override {}
  void setStatus(const char* text) override { status = text; }
  void setPosition(float p) override { position = p; }
  void setFinished(bool) override {}
  bool isBusy() override { return false; }
  void whileBusy() override {}
  void close() override {}
  std::string status;
  float position = -1;
};

TEST(OptimiserFramework, ProgressLineSetsStatusAndValue) {
  RecordingProgress window;
  CProgressWindow::g_pWindow = &window;
  igSmartPointer<qenLogOpt> log = qenLogOpt::_instantiateRef();
  log->setSilent(true);
  log->printf(igMacroOpt::kProgressFormat, "qenOptCullLods", 3, 12);
  CProgressWindow::g_pWindow = nullptr;
  EXPECT_EQ(window.status, "optimization qenOptCullLods (3 of 12)");
  EXPECT_FLOAT_EQ(window.position, 0.25f);
}

TEST(OptimiserFramework, StripNodeSplitsLargeGeometry) {
  OptimiserScope scope;
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  igSmartPointer<igGeometry> big = triangles(30000);
  root->appendChild(big.get());
  igSmartPointer<igNode> ref(root.get());
  stripNode(ref);  // without the manager nothing happens
  EXPECT_EQ(big->getGeometryAttrCount(), 1);
  initGraphicsTools();
  stripNode(ref);
  EXPECT_GT(big->getGeometryAttrCount(), 1);
  int32_t total = 0;
  for (int32_t i = 0; i < big->getGeometryAttrCount(); ++i) total += big->getGeometryAttr(i)->getPrimitiveCount();
  EXPECT_EQ(total, 30000);
}

TEST(OptimiserFramework, NoLinesBelowDetail) {
  igSmartPointer<qenLogOpt> log = qenLogOpt::_instantiateRef();
  log->setSilent(true);
  LogCapture capture(LogCapture::kSyslogAndScreen, LogSevInfo);
  log->printf("quiet\n");
  EXPECT_TRUE(LogCapture::lines().empty());
}

TEST(OptimiserFramework, RunOverATranslatedWhiteGraph) {
  OptimiserScope scope;
  const std::string file =
      (std::filesystem::temp_directory_path() / ("qen_opt_" + std::to_string(getpid()) + ".ini")).string();
  {
    std::ofstream out(file);
    out << "[qenOptFreezeTransforms]\n[qenOptDeleteVertexColors]\n";
  }
  libRenderKit_arkRegister();
  initGraphicsTools();
  initOptz(file.c_str());
  ASSERT_NE(getMacroOpt().get(), nullptr);
  EXPECT_EQ(getMacroOpt()->getOptCount(), 2);

  igSmartPointer<igGroup> holder = igGroup::_instantiateRef();
  igSmartPointer<igTransform> moved = igTransform::_instantiateRef();
  moved->setTranslation({10, 0, 0});
  igSmartPointer<igGeometry> geometry = triangles(1, IG_VERTEX_POSITION | IG_VERTEX_COLOR);
  moved->appendChild(geometry.get());
  holder->appendChild(moved.get());

  const uint8_t before = gForceVertexBuffers;
  gForceVertexBuffers = 1;
  igSmartPointer<igNode> root(moved.get());
  {
    LogCapture capture;
    runOptz(root);
    EXPECT_TRUE(LogCapture::contains("optimization    qenOptFreezeTransforms    (  1 /   2)"));
    EXPECT_TRUE(LogCapture::contains("optimization    qenOptDeleteVertexColors    (  2 /   2)"));
  }
  EXPECT_EQ(gForceVertexBuffers, 1);
  EXPECT_EQ(holder->getChildCount(), 0);  // detached, not put back
  igVertexArray* v = geometry->getGeometryAttr(0)->getVertexArray();
  EXPECT_EQ(v->getPosition(0).x, 10.0f);
  EXPECT_FALSE(v->getVertexFormat() & IG_VERTEX_COLOR);

  // A root of two parents is left alone, and the switch keeps its value.
  igSmartPointer<igGroup> a = igGroup::_instantiateRef();
  igSmartPointer<igGroup> b = igGroup::_instantiateRef();
  igSmartPointer<igGeometry> shared = triangles(1, IG_VERTEX_POSITION | IG_VERTEX_COLOR);
  a->appendChild(shared.get());
  b->appendChild(shared.get());
  igSmartPointer<igNode> sharedRoot(shared.get());
  runOptz(sharedRoot);
  EXPECT_EQ(gForceVertexBuffers, 1);
  EXPECT_TRUE(shared->getGeometryAttr(0)->getVertexArray()->getVertexFormat() & IG_VERTEX_COLOR);
  gForceVertexBuffers = before;

  // A second file replaces the first optimiser.
  igSmartPointer<igMacroOpt> first = getMacroOpt();
  initOptz(file.c_str());
  EXPECT_NE(getMacroOpt().get(), first.get());
  std::filesystem::remove(file);
}

TEST(OptimiserFramework, UnknownClassGivesNoOptimiser) {
  libRenderKit_arkRegister();  // the game's passes, whichever test runs first
  OptimiserScope scope;
  initGraphicsTools();
  EXPECT_EQ(initOptByName("noSuchPass").get(), nullptr);
  EXPECT_NE(initOptByName("qenOptCullLods").get(), nullptr);
}

}  // namespace optimiser_test
