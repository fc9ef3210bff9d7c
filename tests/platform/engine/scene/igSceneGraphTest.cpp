#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"

using namespace Zez;

namespace sceneGraphTest {

igSmartPointer<igGeometry> makeTriangles(int32_t attrs, int32_t trianglesEach) {
  auto g = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  for (int32_t i = 0; i < attrs; ++i) {
    auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
    va->configure(IG_VERTEX_POSITION, trianglesEach * 3);
    auto ga = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
    ga->setVertexArray(va.get());
    ga->setPrimitives(IG_PRIMITIVE_TRIANGLES, trianglesEach, 0);
    g->attachAttr(ga.get());
  }
  return g;
}

std::vector<std::string> classNames(igDisplayListAttr* list) {
  std::vector<std::string> names;
  for (int32_t i = 0; i < list->getCount(); ++i) names.emplace_back(list->getAttrList()->get(i)->getMeta()->getName());
  return names;
}

TEST(igSceneClassesTest, GraphicsClassesAreRegisteredAndCreatableByName) {
  // Touching one class of each file registers the engine's classes.
  igGeometry::getClassMetaSafe();
  igColorAttr::getClassMetaSafe();
  igDx9VisualContext::getClassMetaSafe();
  struct Row {
    const char* name;
    igMetaObject* base;
  };
  const Row rows[] = {
      {"igGroup", igNode::getClassMetaSafe()},
      {"igAttrSet", igGroup::getClassMetaSafe()},
      {"igTransform", igGroup::getClassMetaSafe()},
      {"igGeometry", igAttrSet::getClassMetaSafe()},
      {"igLod", igGroup::getClassMetaSafe()},
      {"igActor", igGroup::getClassMetaSafe()},
      {"igLightSet", igGroup::getClassMetaSafe()},
      {"igInterpretedShader", igGroup::getClassMetaSafe()},
      {"igMultiTextureShader", igGroup::getClassMetaSafe()},
      {"igColorAttr", igVisualAttribute::getClassMetaSafe()},
      {"igBlendStateAttr", igVisualAttribute::getClassMetaSafe()},
      {"igTextureBindAttr", igVisualAttribute::getClassMetaSafe()},
      {"igGeometryAttr", igDrawableAttr::getClassMetaSafe()},
      {"igDisplayListAttr", igVisualAttribute::getClassMetaSafe()},
      {"igVertexArray", igObject::getClassMetaSafe()},
      {"igIndexArray", igObject::getClassMetaSafe()},
      {"igInterpretedShaderData", igObject::getClassMetaSafe()},
      {"igSceneInfo", igInfo::getClassMetaSafe()},
      {"igDx9VisualContext", igDxVisualContext::getClassMetaSafe()},
  };
  for (const Row& row : rows) {
    igMetaObject* meta = igMetaObject::findByName(row.name);
    ASSERT_NE(meta, nullptr) << row.name;
    EXPECT_TRUE(meta->isOfType(row.base)) << row.name;
    igObject* made = meta->createInstance();
    ASSERT_NE(made, nullptr) << row.name;
    EXPECT_TRUE(made->isExactly(meta)) << row.name;
    made->release();
  }
  EXPECT_EQ(igMetaObject::findByName("igVisualAttribute")->createInstance(), nullptr);  // abstract
}

TEST(igNodeTest, ParentListsFollowInsertRemoveAndTheParentsEnd) {
  auto child = igSmartPointer<igNode>::adopt(igNode::_instantiate());
  auto a = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  {
    auto b = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
    a->appendChild(child.get());
    EXPECT_EQ(b->insertChild(5, child.get()), 0);  // clamped
    ASSERT_EQ(child->getParentCount(), 2);
    EXPECT_EQ(child->getParent(0), a.get());
    EXPECT_EQ(child->getParent(1), b.get());
  }
  // b is gone: it left the child's list.
  ASSERT_EQ(child->getParentCount(), 1);
  EXPECT_TRUE(a->removeChild(child.get()));
  EXPECT_EQ(child->getParentCount(), 0);
  EXPECT_EQ(child->getParent(0), nullptr);
  child->setFlags(igNode::kFlagHidden | igNode::kFlagNoShadow, true);
  child->setFlags(igNode::kFlagHidden, false);
  EXPECT_EQ(child->getFlags(), igNode::kFlagNoShadow);
}

TEST(igVertexArrayTest, ResizeAndFormatChangesKeepWhatBothHave) {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  const uint32_t twoSets = IG_VERTEX_POSITION | IG_VERTEX_COLOR | (2u << IG_VERTEX_TEXCOORD_SHIFT);
  ASSERT_TRUE(va->configure(twoSets, 3));
  EXPECT_EQ(va->getColor(2), 0xFFFFFFFFu);
  for (int32_t i = 0; i < 3; ++i) {
    va->setPosition(i, {float(i), 0, 0});
    va->setTextureCoord(0, i, {float(i), 1});
    va->setTextureCoord(1, i, {float(i), 2});
  }
  ASSERT_TRUE(va->resize(5));
  EXPECT_EQ(va->getTextureCoord(1, 2), (igVec2f{2, 2}));
  EXPECT_EQ(va->getTextureCoord(1, 4), (igVec2f{0, 0}));
  // One set fewer, normals more: set 0 and the positions stay.
  ASSERT_TRUE(va->setVertexFormat(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (1u << IG_VERTEX_TEXCOORD_SHIFT)));
  EXPECT_EQ(va->getTextureCoord(0, 2), (igVec2f{2, 1}));
  EXPECT_EQ(va->getTextureCoord(1, 2), (igVec2f{0, 0}));
  EXPECT_EQ(va->getPosition(2), (igVec3f{2, 0, 0}));
  EXPECT_EQ(va->getNormal(2), (igVec3f{0, 0, 0}));
  EXPECT_EQ(va->getColor(2), 0xFFFFFFFFu);  // no colours: reads as white
  EXPECT_FALSE(va->resize(-1));
  EXPECT_EQ(
      igVertexArray::getVertexSize(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | IG_VERTEX_COLOR | (2u << 16) | (3u << 4)),
      12u + 12u + 4u + 16u + 12u);
}

TEST(igVertexArrayTest, CopyVertexConvertsBetweenFormats) {
  auto src = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  auto dst = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  src->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL | (1u << 16), 1);
  src->setPosition(0, {1, 2, 3});
  src->setNormal(0, {0, 1, 0});
  src->setTextureCoord(0, 0, {0.5f, 0.25f});
  dst->configure(IG_VERTEX_POSITION | IG_VERTEX_COLOR | (2u << 16), 2);
  dst->setTextureCoord(1, 1, {9, 9});
  dst->setColor(1, 0x11223344u);
  ASSERT_TRUE(igVertexArray::copyVertex(dst.get(), 1, src.get(), 0, dst->getVertexFormat()));
  EXPECT_EQ(dst->getPosition(1), (igVec3f{1, 2, 3}));
  EXPECT_EQ(dst->getTextureCoord(0, 1), (igVec2f{0.5f, 0.25f}));
  EXPECT_EQ(dst->getTextureCoord(1, 1), (igVec2f{0, 0}));  // the source has no second set
  EXPECT_EQ(dst->getColor(1), 0xFFFFFFFFu);                // nor colours
  EXPECT_FALSE(igVertexArray::copyVertex(dst.get(), 2, src.get(), 0, dst->getVertexFormat()));
}

TEST(igVertexArrayTest, ComponentEditWritesInPlaceAndRefusesRangesOutside) {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION | (2u << 16), 4);
  igComponentEditInfo info;
  info.component = IG_VERTEX_COMPONENT_TEXCOORD;
  info.unit = 1;
  info.first = 2;
  info.count = 2;
  ASSERT_TRUE(va->beginEditComponent(info));
  ASSERT_EQ(info.elementSize, sizeof(igVec2f));
  static_cast<igVec2f*>(info.data)[1] = {7, 8};
  va->endEditComponent(info);
  EXPECT_EQ(va->getTextureCoord(1, 3), (igVec2f{7, 8}));
  info.first = 3;  // 3 + 2 > 4
  EXPECT_FALSE(va->beginEditComponent(info));
  info.first = 0;
  info.component = IG_VERTEX_COMPONENT_NORMAL;
  EXPECT_FALSE(va->beginEditComponent(info));
}

TEST(igVertexArrayHelperTest, ReindexMergesEqualVerticesAndNormalsFaceOut) {
  // A quad as two triangles of six vertices, four of them distinct.
  auto g = makeTriangles(1, 2);
  igGeometryAttr* ga = g->getGeometryAttr(0);
  igVertexArray* va = ga->getVertexArray();
  const igVec3f corners[6] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  for (int32_t i = 0; i < 6; ++i) va->setPosition(i, corners[i]);
  ASSERT_TRUE(igVertexArrayHelper::reindexTriangles(ga));
  ASSERT_EQ(ga->getVertexArray()->getVertexCount(), 4);
  igIndexArray* ia = ga->getIndexArray();
  ASSERT_EQ(ia->getIndexCount(), 6);
  EXPECT_FALSE(ia->is32Bit());
  EXPECT_EQ(ia->getIndex(3), ia->getIndex(0));
  EXPECT_EQ(ga->getVertexArray()->getPosition(static_cast<int32_t>(ia->getIndex(5))), (igVec3f{0, 1, 0}));
  EXPECT_FALSE(igVertexArrayHelper::reindexTriangles(ga));  // already indexed
  ASSERT_TRUE(igVertexArrayHelper::createNormals(ga));
  EXPECT_TRUE(ga->getVertexArray()->getVertexFormat() & IG_VERTEX_NORMAL);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(ga->getVertexArray()->getNormal(i), (igVec3f{0, 0, 1}));
}

TEST(igIndexArrayTest, SixteenBitArraysKeepTheLowBits) {
  auto ia = igSmartPointer<igIndexArray>::adopt(igIndexArray::_instantiate());
  ASSERT_TRUE(ia->configure(2));
  ia->setIndex(1, 0x12345u);
  EXPECT_EQ(ia->getIndex(1), 0x2345u);
  ASSERT_TRUE(ia->configure(2, true));
  ia->setIndex(1, 0x12345u);
  EXPECT_EQ(ia->getIndex(1), 0x12345u);
  ASSERT_TRUE(ia->resize(3));
  EXPECT_EQ(ia->getIndex(1), 0x12345u);
  EXPECT_EQ(ia->getIndexSize(), 4u);
}

class igTraversalGraphTest : public ::testing::Test {
 protected:
  igSmartPointer<igDx9VisualContext> context =
      igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  igSmartPointer<igCommonTraversal> traversal =
      igSmartPointer<igCommonTraversal>::adopt(igCommonTraversal::_instantiate());

  void drawScene(igNode* root) {
    traversal->setVisualContext(context.get());
    traversal->reset();
    traversal->apply(root);
    ASSERT_TRUE(context->beginDraw());
    context->draw(traversal->getOutput());
    context->endDraw();
  }
};

TEST_F(igTraversalGraphTest, TwoLevelGraphDrawsEachGeometryAttrOnceWithMatchingStatistics) {
  // root -> {transform -> geometry(2 attrs x 4 triangles), attrset(colour) -> geometry(1 x 10)}
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  auto move = igSmartPointer<igTransform>::adopt(igTransform::_instantiate());
  move->setTranslation({5, 0, 0});
  auto tinted = igSmartPointer<igAttrSet>::adopt(igAttrSet::_instantiate());
  auto red = igSmartPointer<igColorAttr>::adopt(igColorAttr::_instantiate());
  red->setColor(1, 0, 0, 1);
  tinted->attachAttr(red.get());
  auto first = makeTriangles(2, 4);
  auto second = makeTriangles(1, 10);
  root->appendChild(move.get());
  root->appendChild(tinted.get());
  move->appendChild(first.get());
  tinted->appendChild(second.get());
  drawScene(root.get());

  const auto& draws = context->getDrawRecords();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(context->getStatisticValue(IG_STAT_DRAW_CALLS), 3.0f);
  EXPECT_EQ(context->getStatisticValue(IG_STAT_POLYGONS), 18.0f);
  // Point x matrix: the translation sits in the fourth row of the model-view matrix.
  EXPECT_EQ(draws[0].modelView.m[3][0], 5.0f);
  EXPECT_EQ(draws[0].color, 0xFFFFFFFFu);
  EXPECT_EQ(draws[2].modelView.m[3][0], 0.0f);  // popped back to the identity
  EXPECT_EQ(draws[2].color, 0xFFFF0000u);
  // After the set the default colour is written back.
  EXPECT_EQ(context->getColor(), 0xFFFFFFFFu);
  EXPECT_EQ(classNames(traversal->getOutput()).back(), "igColorAttr");
}

int32_t g_groupCalls = 0;
int32_t countAndSkip(igTraversal*, igNode*) {
  ++g_groupCalls;
  return IG_TRAVERSAL_PRUNE;
}
int32_t stopHere(igTraversal*, igNode*) { return IG_TRAVERSAL_ABORT; }

TEST_F(igTraversalGraphTest, AClassFunctionServesItsSubclassesAndItsSkipCodePrunes) {
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  auto set = igSmartPointer<igAttrSet>::adopt(igAttrSet::_instantiate());  // a group's subclass
  auto geometry = makeTriangles(1, 1);
  root->appendChild(set.get());
  set->appendChild(geometry.get());
  g_groupCalls = 0;
  traversal->setFunction(igAttrSet::getClassMetaSafe(), &countAndSkip);
  drawScene(root.get());
  EXPECT_EQ(g_groupCalls, 1);  // the root is a plain group: the engine's function
  EXPECT_TRUE(context->getDrawRecords().empty());
  // Removing the function brings the engine's back; a hidden node is skipped.
  traversal->setFunction(igAttrSet::getClassMetaSafe(), nullptr);
  context->clearRecords();
  drawScene(root.get());
  EXPECT_EQ(context->getDrawRecords().size(), 1u);
  set->setFlags(igNode::kFlagHidden, true);
  context->clearRecords();
  drawScene(root.get());
  EXPECT_TRUE(context->getDrawRecords().empty());
}

TEST_F(igTraversalGraphTest, SharedTablesServeTheirTraversalClassAndAStopEndsTheWalk) {
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  auto stopper = igSmartPointer<igTransform>::adopt(igTransform::_instantiate());
  root->appendChild(stopper.get());
  root->appendChild(makeTriangles(1, 1).get());
  igTraversal::setClassFunction(igCommonTraversal::getClassMetaSafe(), igTransform::getClassMetaSafe(), &stopHere);
  traversal->reset();
  EXPECT_EQ(traversal->apply(root.get()), IG_TRAVERSAL_ABORT);
  EXPECT_EQ(traversal->getOutput()->getCount(), 0);
  // A plain traversal is not a common one: the shared table does not serve it.
  auto plain = igSmartPointer<igTraversal>::adopt(igTraversal::_instantiate());
  EXPECT_EQ(plain->apply(root.get()), IG_TRAVERSAL_CONTINUE);
  EXPECT_EQ(plain->getOutput()->getCount(), 3);  // model-view push, pop, then the draw
  igTraversal::setClassFunction(igCommonTraversal::getClassMetaSafe(), igTransform::getClassMetaSafe(), nullptr);
}

TEST_F(igTraversalGraphTest, LevelsOfDetailFollowSquaredDistanceAndSourcesTheTraversalTime) {
  auto place = igSmartPointer<igTransform>::adopt(igTransform::_instantiate());
  auto lod = igSmartPointer<igLod>::adopt(igLod::_instantiate());
  lod->getRanges()->append(0.0f);
  lod->getRanges()->append(100.0f);  // squared: 10 units
  lod->appendChild(makeTriangles(1, 50).get());
  lod->appendChild(makeTriangles(1, 5).get());
  place->appendChild(lod.get());
  struct Case {
    float x;
    int32_t level;
    float polygons;
  };
  for (const Case& c : {Case{3, 0, 50}, Case{10, 1, 5}, Case{40, 1, 5}}) {
    place->setTranslation({c.x, 0, 0});
    drawScene(place.get());
    EXPECT_EQ(lod->getLastSelected(), c.level) << c.x;
    EXPECT_EQ(context->getStatisticValue(IG_STAT_POLYGONS), c.polygons) << c.x;
  }
  EXPECT_EQ(igLod::selectIndex(lod->getRanges(), -1.0f), -1);
  // A texture scroll is a texture animation (kind 9 and above) and follows the handed time.
  auto scroll = igSmartPointer<igTextureScrollSource>::adopt(igTextureScrollSource::_instantiate());
  scroll->_velocity = {0.5f, 0};
  place->setTransformSource(scroll.get());
  EXPECT_GE(place->getTransformSourceKind(), igTransformSource::kTextureAnimationKinds);
  traversal->setUseExternalTime(true);
  traversal->setTimeAsLong(4'000'000'000);
  drawScene(place.get());
  EXPECT_FLOAT_EQ(place->getMatrix().m[3][0], 2.0f);
}

TEST(igFrustCullTraversalTest, BoxTestTellsOutsidePartlyAndWhollyInside) {
  igMatrix44f ortho;  // x, y within -1..1 and z within 0..1 stay inside
  ortho.makeIdentity();
  struct Case {
    igVec3f min, max;
    int32_t expected;
  };
  const Case cases[] = {
      {{-0.5f, -0.5f, 0.1f}, {0.5f, 0.5f, 0.9f}, 2},
      {{0.5f, 0.5f, 0.1f}, {1.5f, 0.9f, 0.9f}, 1},
      {{2, 2, 0.1f}, {3, 3, 0.5f}, 0},
      {{-0.5f, -0.5f, -2}, {0.5f, 0.5f, -1}, 0},  // behind the near plane
  };
  for (const Case& c : cases) EXPECT_EQ(igFrustCullTraversal::testBox(c.min, c.max, ortho), c.expected);
}

TEST(igAttrPoolTest, EqualAttributesShareOneObject) {
  igAttrPool* pool = igAttrPool::getStaticAttrPool();
  pool->removeAll();
  auto a = igSmartPointer<igColorAttr>::adopt(igColorAttr::_instantiate());
  auto b = igSmartPointer<igColorAttr>::adopt(igColorAttr::_instantiate());
  auto c = igSmartPointer<igColorAttr>::adopt(igColorAttr::_instantiate());
  c->setColor(0, 0, 1, 1);
  EXPECT_EQ(pool->getSharedAttr(a.get()), a.get());
  EXPECT_EQ(pool->getSharedAttr(b.get()), a.get());
  EXPECT_EQ(pool->getSharedAttr(c.get()), c.get());
  EXPECT_EQ(pool->getCount(), 2);
  pool->removeAll();
}

}  // namespace sceneGraphTest
