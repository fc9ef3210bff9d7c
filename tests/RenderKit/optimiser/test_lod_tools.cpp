#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderKit/optimiser/qenLodTools.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVertexArray.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace lod_tools_test {

igSmartPointer<igFloatList> floats(std::initializer_list<float> values) {
  igSmartPointer<igFloatList> list = igFloatList::_instantiateRef();
  for (float v : values) list->append(v);
  return list;
}

std::vector<float> values(const igFloatList* list) {
  std::vector<float> out;
  for (int32_t i = 0; list && i < list->getCount(); ++i) out.push_back(list->get(i));
  return out;
}

// A plain triangle list of `triangles` triangles whose x positions count up from `start`.
igSmartPointer<igGeometry> triangles(int32_t count, float start = 0.0f) {
  igSmartPointer<igVertexArray> v = igVertexArray::_instantiateRef();
  v->configure(IG_VERTEX_POSITION, 3 * count);
  for (int32_t i = 0; i < 3 * count; ++i) v->setPosition(i, {start + static_cast<float>(i), 0, 0});
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  attr->setVertexArray(v.get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, count, 0);
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  geometry->attachAttr(attr.get());
  return geometry;
}

// A node with the ranges and one group level per triangle count (0: an empty group).
igSmartPointer<igLod> lod(const char* name, std::initializer_list<float> ranges, std::initializer_list<int> levels,
                          float start = 0.0f) {
  igSmartPointer<igLod> node = igLod::_instantiateRef();
  node->setName(name);
  node->setRanges(floats(ranges).get());
  for (int count : levels) {
    igSmartPointer<igGroup> level = igGroup::_instantiateRef();
    if (count > 0) level->appendChild(triangles(count, start).get());
    node->appendChild(level.get());
  }
  return node;
}

igSmartPointer<igIndexArray> indexArray(std::initializer_list<uint32_t> values) {
  igSmartPointer<igIndexArray> a = igIndexArray::_instantiateRef();
  a->configure(static_cast<int32_t>(values.size()));
  int32_t i = 0;
  for (uint32_t v : values) a->setIndex(i++, v);
  return a;
}

std::vector<uint32_t> indices(igIndexArray* a) {
  std::vector<uint32_t> out;
  for (int32_t i = 0; a && i < a->getIndexCount(); ++i) out.push_back(a->getIndex(i));
  return out;
}

igGeometryAttr* attrOf(igNode* node, int32_t i = 0) { return igGeometry::dynamicCast(node)->getGeometryAttr(i); }

TEST(LodTools, SelectLevelIndex) {
  auto ranges = floats({0, 100, 400});
  struct Case {
    float distance;
    int32_t level;
  } cases[] = {{50, 0}, {0, 0}, {100, 1}, {399.9f, 1}, {1000, 2}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(selectLODIndex(ranges.get(), c.distance), c.level) << c.distance;
  EXPECT_EQ(selectLODIndex(floats({}).get(), 5), -1);
}

TEST(LodTools, UnifyRangesMergesCloseEntries) {
  auto a = floats({0, 100});
  auto b = floats({0, 100.0005f, 200});
  auto out = floats({7});
  ASSERT_TRUE(unifyRanges(out.get(), a.get(), b.get(), 1e-5f, 1e-6f));
  EXPECT_EQ(values(out.get()), (std::vector<float>{0, 100, 200}));
  EXPECT_EQ(b->get(1), 100.0f);  // the second list takes the first's value

  // The output may be one of the inputs.
  auto c = floats({50, 300});
  ASSERT_TRUE(unifyRanges(c.get(), c.get(), out.get(), 1e-5f, 1e-6f));
  EXPECT_EQ(values(c.get()), (std::vector<float>{0, 50, 100, 200, 300}));
}

TEST(LodTools, UnifyRangesRefusesBadLists) {
  struct Case {
    std::initializer_list<float> list;
    const char* line;
  } cases[] = {{{0, -1}, "verifyRanges failed range[1] -1.000000 < 0"},
               {{0, 10, 5}, "verifyRanges failed range[2] 5.000000 < 10.000000 range[1]"}};
  for (const Case& c : cases) {
    LogCapture capture;
    auto out = floats({1, 2});
    EXPECT_FALSE(unifyRanges(out.get(), floats({0}).get(), floats(c.list).get(), 1e-5f, 1e-6f));
    EXPECT_TRUE(LogCapture::contains(c.line)) << c.line;
    EXPECT_TRUE(LogCapture::contains("unifyRanges given non-ascending range list"));
    EXPECT_EQ(values(out.get()), (std::vector<float>{1, 2}));
  }
}

TEST(LodTools, StitchVertexBuffers) {
  igSmartPointer<igVertexArray> target = igVertexArray::_instantiateRef();
  target->configure(IG_VERTEX_POSITION, 3);
  igSmartPointer<igVertexArray> source = igVertexArray::_instantiateRef();
  source->configure(IG_VERTEX_POSITION, 3);
  source->setPosition(2, {9, 9, 9});

  auto appended = indexArray({0, 1, 2});
  ASSERT_TRUE(stitchVB(target.get(), appended.get(), source.get(), indexArray({2, 1, 0}).get(), -1, -1));
  EXPECT_EQ(indices(appended.get()), (std::vector<uint32_t>{0, 1, 2, 5, 4, 3}));
  EXPECT_EQ(target->getVertexCount(), 6);
  EXPECT_EQ(target->getPosition(5).x, 9.0f);

  auto prepended = indexArray({0, 1, 2});
  ASSERT_TRUE(stitchVB(target.get(), prepended.get(), source.get(), indexArray({2, 1, 0}).get(), 0, -1));
  EXPECT_EQ(indices(prepended.get()), (std::vector<uint32_t>{8, 7, 6, 0, 1, 2}));

  // Tagged vertices need the target to have the extra set; an empty target takes it.
  LogCapture capture;
  EXPECT_FALSE(stitchVB(target.get(), prepended.get(), source.get(), nullptr, -1, 3));
  EXPECT_TRUE(LogCapture::contains("stitchVB found buffers with different formats"));
  igSmartPointer<igVertexArray> empty = igVertexArray::_instantiateRef();
  empty->configure(IG_VERTEX_POSITION, 0);
  auto fresh = indexArray({});
  ASSERT_TRUE(stitchVB(empty.get(), fresh.get(), source.get(), nullptr, -1, 3));
  EXPECT_EQ(igVertexArray::getTextureCoordCount(empty->getVertexFormat()), 1);
  EXPECT_EQ(empty->getTextureCoord(0, 0).x, 3.0f);
  EXPECT_EQ(fresh->getIndexCount(), 3);
}

TEST(LodTools, StitchVertexBuffersRefusesIndicesPast16Bits) {
  igSmartPointer<igVertexArray> target = igVertexArray::_instantiateRef();
  target->configure(IG_VERTEX_POSITION, 65535);
  igSmartPointer<igVertexArray> source = igVertexArray::_instantiateRef();
  source->configure(IG_VERTEX_POSITION, 3);
  auto targetIndices = indexArray({0});
  LogCapture capture;
  EXPECT_FALSE(stitchVB(target.get(), targetIndices.get(), source.get(), indexArray({0, 1, 2}).get(), -1, -1));
  EXPECT_EQ(target->getVertexCount(), 65535);
  EXPECT_EQ(targetIndices->getIndexCount(), 1);
  EXPECT_EQ(LogCapture::count(LogSevError), 1);
  // One vertex fits exactly: index 65535.
  source->configure(IG_VERTEX_POSITION, 1);
  EXPECT_TRUE(stitchVB(target.get(), targetIndices.get(), source.get(), indexArray({0}).get(), -1, -1));
  EXPECT_EQ(targetIndices->getIndex(1), 65535u);
}

TEST(LodTools, AppendBuffers) {
  auto target = indexArray({1});
  EXPECT_TRUE(appendIB(target.get(), indexArray({4, 5, 6}).get(), 1, 0, 10));
  EXPECT_EQ(indices(target.get()), (std::vector<uint32_t>{1}));
  EXPECT_TRUE(appendIB(target.get(), indexArray({4, 5, 6}).get(), 1, 2, 10));
  EXPECT_TRUE(appendIB(target.get(), nullptr, 3, 2, 10));
  EXPECT_EQ(indices(target.get()), (std::vector<uint32_t>{1, 15, 16, 13, 14}));
  LogCapture capture;
  EXPECT_FALSE(appendIB(nullptr, nullptr, 0, 1, 0));
  EXPECT_TRUE(LogCapture::contains("appendIB must have non-NULL pDest"));
  igSmartPointer<igIndexArray> wide = igIndexArray::_instantiateRef();
  wide->configure(1, true);
  EXPECT_FALSE(appendIB(target.get(), wide.get(), 0, 1, 0));
  EXPECT_TRUE(LogCapture::contains("appendIB found buffers with different formats"));
  igSmartPointer<igVertexArray> a = igVertexArray::_instantiateRef();
  a->configure(IG_VERTEX_POSITION, 1);
  igSmartPointer<igVertexArray> b = igVertexArray::_instantiateRef();
  b->configure(IG_VERTEX_POSITION | IG_VERTEX_NORMAL, 2);
  EXPECT_FALSE(appendVB(a.get(), b.get()));
  EXPECT_TRUE(LogCapture::contains("appendVB found buffers with different formats"));
  b->configure(IG_VERTEX_POSITION, 2);
  EXPECT_TRUE(appendVB(a.get(), b.get()));
  EXPECT_EQ(a->getVertexCount(), 3);
}

TEST(LodTools, SharedBufferStitchIntoEmptyTarget) {
  igSmartPointer<igLod> target = igLod::_instantiateRef();
  auto source = lod("piece", {0, 50}, {2});
  ASSERT_TRUE(stitchLODShareVB(target.get(), source.get(), -1));
  EXPECT_EQ(values(target->getRanges()), (std::vector<float>{0, 50}));
  ASSERT_EQ(target->getChildCount(), 2);
  igGeometryAttr* level0 = attrOf(target->getChild(0));
  igGeometryAttr* level1 = attrOf(target->getChild(1));
  EXPECT_EQ(level0->getPrimitiveCount(), 2);
  EXPECT_EQ(level0->getOffset(), 0);
  EXPECT_EQ(level1->getPrimitiveCount(), 0);
  EXPECT_EQ(level1->getVertexArray(), level0->getVertexArray());
  EXPECT_EQ(level1->getIndexArray(), level0->getIndexArray());
  EXPECT_TRUE(target->getChild(1)->hasFlags(0x1000000));
  EXPECT_EQ(level0->getIndexArray()->getIndexCount(), 6);

  // A second piece visible up to 100: drawn by level 0 too, and by a new level from 50 on whose
  // window lies inside level 0's.
  auto longer = lod("far", {0, 100}, {1}, 100.0f);
  ASSERT_TRUE(stitchLODShareVB(target.get(), longer.get(), -1));
  EXPECT_EQ(values(target->getRanges()), (std::vector<float>{0, 50, 100}));
  ASSERT_EQ(target->getChildCount(), 3);
  EXPECT_EQ(attrOf(target->getChild(0))->getPrimitiveCount(), 3);
  EXPECT_EQ(attrOf(target->getChild(1))->getPrimitiveCount(), 1);
  EXPECT_EQ(attrOf(target->getChild(2))->getPrimitiveCount(), 0);
  // Level 1's window lies within level 0's.
  int32_t first1 = attrOf(target->getChild(1))->getOffset();
  EXPECT_GE(first1, attrOf(target->getChild(0))->getOffset());
  EXPECT_LE(first1 + 3, attrOf(target->getChild(0))->getOffset() + 9);
  igIndexArray* shared = attrOf(target->getChild(0))->getIndexArray();
  igVertexArray* vertices = attrOf(target->getChild(0))->getVertexArray();
  EXPECT_EQ(vertices->getPosition(static_cast<int32_t>(shared->getIndex(first1))).x, 100.0f);

  // A source without geometry changes nothing.
  auto hollow = lod("hollow", {0, 10}, {0});
  EXPECT_TRUE(stitchLODShareVB(target.get(), hollow.get(), -1));
  EXPECT_EQ(target->getChildCount(), 3);
}

TEST(LodTools, StitchLevelByLevel) {
  auto target = lod("target", {0, 100}, {0});
  auto source = lod("source", {0, 50, 100}, {2, 1});
  {
    LogCapture capture;
    ASSERT_TRUE(stitchLOD(target.get(), source.get(), 5));
    EXPECT_EQ(LogCapture::count(LogSevError), 0);  // the target's empty level is not copied
  }
  EXPECT_EQ(values(target->getRanges()), (std::vector<float>{0, 50, 100}));
  ASSERT_EQ(target->getChildCount(), 2);
  igGeometryAttr* level0 = attrOf(target->getChild(0));
  EXPECT_EQ(level0->getPrimitiveType(), IG_PRIMITIVE_TRIANGLES);
  EXPECT_EQ(level0->getPrimitiveCount(), 2);
  EXPECT_EQ(igVertexArray::getTextureCoordCount(level0->getVertexArray()->getVertexFormat()), 1);
  EXPECT_EQ(level0->getVertexArray()->getTextureCoord(0, 5).y, 5.0f);
  EXPECT_EQ(attrOf(target->getChild(1))->getPrimitiveCount(), 1);
  // Transition values: the first entry a tenth of the first range, then a tenth of each end.
  EXPECT_EQ(values(target->getTransitions()), (std::vector<float>{0, 5, 10}));

  // Falling ranges leave the target as it was.
  auto bad = lod("bad", {0, 50, 10}, {1, 1});
  LogCapture capture;
  EXPECT_FALSE(stitchLOD(target.get(), bad.get(), -1));
  EXPECT_EQ(target->getChildCount(), 2);
}

TEST(LodTools, MergeTwoOneLevelLods) {
  auto a = lod("a", {0, 100}, {2});
  auto b = lod("b", {0, 100}, {3}, 50.0f);
  igSmartPointer<igNodeList> list = igNodeList::_instantiateRef();
  list->append(a.get());
  list->append(b.get());
  igSmartPointer<igLod> result = igLod::_instantiateRef();
  result->setName("ship");
  auto same = [](void*, igAttrList*, igAttrList*) { return true; };
  ASSERT_TRUE(mergeLODs(result.get(), list.get(), same, nullptr));
  EXPECT_EQ(values(result->getRanges()), (std::vector<float>{0, 100}));
  ASSERT_EQ(result->getChildCount(), 2);
  auto* range0 = igGroup::dynamicCast(result->getChild(0));
  auto* range1 = igGroup::dynamicCast(result->getChild(1));
  EXPECT_STREQ(range0->getName(), "ship-Range0");
  EXPECT_STREQ(range1->getName(), "ship-Range1");
  EXPECT_EQ(range1->getChildCount(), 0);
  ASSERT_EQ(range0->getChildCount(), 1);
  auto* set = igAttrSet::dynamicCast(range0->getChild(0));
  EXPECT_STREQ(set->getName(), "AttrSet-Range0-Bucket0");
  auto* geometry = igGeometry::dynamicCast(set->getChild(0));
  EXPECT_STREQ(geometry->getName(), "Geometry-Range0-Bucket0");
  ASSERT_EQ(geometry->getGeometryAttrCount(), 1);
  igGeometryAttr* call = geometry->getGeometryAttr(0);
  EXPECT_EQ(call->getPrimitiveCount(), 5);
  EXPECT_EQ(call->getOffset(), 0);
  EXPECT_EQ(call->getVertexArray()->getVertexCount(), 15);
  // b's vertices sit behind a's and its indices are rebased onto them.
  EXPECT_EQ(call->getIndexArray()->getIndex(6), 6u);
  EXPECT_EQ(call->getVertexArray()->getPosition(6).x, 50.0f);

  // Without a comparison everything shares one bucket too; a refusing one makes two.
  igSmartPointer<igLod> apart = igLod::_instantiateRef();
  auto never = [](void*, igAttrList*, igAttrList*) { return false; };
  ASSERT_TRUE(mergeLODs(apart.get(), list.get(), never, nullptr));
  EXPECT_EQ(igGroup::dynamicCast(apart->getChild(0))->getChildCount(), 2);
}

TEST(LodTools, MergeRefusesBadInput) {
  LogCapture capture;
  igSmartPointer<igNodeList> list = igNodeList::_instantiateRef();
  igSmartPointer<igGroup> notLod = igGroup::_instantiateRef();
  EXPECT_FALSE(mergeLODs(notLod.get(), list.get(), nullptr, nullptr));
  EXPECT_TRUE(LogCapture::contains("mergeLODs requires igLod node as first argument for returning result"));
  notLod->setName("plain");
  list->append(notLod.get());
  igSmartPointer<igLod> result = igLod::_instantiateRef();
  EXPECT_FALSE(mergeLODs(result.get(), list.get(), nullptr, nullptr));
  EXPECT_TRUE(LogCapture::contains("Found non-level-of-detail node \"plain\" in input LOD list"));

  // An indexed attribute whose draw starts late would read past its index array.
  auto piece = lod("piece", {0, 10}, {1});
  igGeometryAttr* attr = attrOf(igGroup::dynamicCast(piece->getChild(0))->getChild(0));
  attr->setIndexArray(indexArray({0, 1, 2}).get());
  attr->setPrimitives(IG_PRIMITIVE_TRIANGLES, 1, 3);
  list->removeAll();
  list->append(piece.get());
  EXPECT_FALSE(mergeLODs(result.get(), list.get(), nullptr, nullptr));
  EXPECT_EQ(result->getChildCount(), 0);
}

TEST(LodTools, CollectAndCount) {
  igSmartPointer<igGroup> root = igGroup::_instantiateRef();
  auto outer = lod("outer", {0, 10}, {1, 0});
  auto inner = lod("inner", {0}, {1});
  igGroup::dynamicCast(outer->getChild(1))->appendChild(inner.get());
  root->appendChild(outer.get());
  igSmartPointer<igNodeList> found = igNodeList::_instantiateRef();
  collectLODs(root.get(), found.get());
  ASSERT_EQ(found->getCount(), 2);
  EXPECT_EQ(found->get(0), outer.get());
  EXPECT_EQ(found->get(1), inner.get());
  EXPECT_EQ(getContainsGeometryChildCount(outer.get()), 2);
}

}  // namespace lod_tools_test
