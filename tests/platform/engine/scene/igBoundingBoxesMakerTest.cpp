#include <gtest/gtest.h>

#include "platform/engine/scene/igBoundingBoxesMaker.h"
#include "platform/engine/scene/igSceneNodes.h"

using namespace Zez;

namespace boundingBoxesMakerTest {

igSmartPointer<igGeometry> pointsAt(std::initializer_list<igVec3f> points) {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION, static_cast<int32_t>(points.size()));
  int32_t i = 0;
  for (const igVec3f& p : points) va->setPosition(i++, p);
  auto ga = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  ga->setVertexArray(va.get());
  ga->setPrimitives(IG_PRIMITIVE_POINTS, static_cast<int32_t>(points.size()), 0);
  auto g = igSmartPointer<igGeometry>::adopt(igGeometry::_instantiate());
  g->attachAttr(ga.get());
  return g;
}

TEST(igAABoxTest, CornersAreNumberedByAxisBits) {
  auto box = igSmartPointer<igAABox>::adopt(igAABox::_instantiate());
  box->setMin({0, 0, 0});
  box->setMax({1, 2, 3});
  EXPECT_EQ(box->getCorner(0), (igVec3f{0, 0, 0}));
  EXPECT_EQ(box->getCorner(1), (igVec3f{1, 0, 0}));
  EXPECT_EQ(box->getCorner(2), (igVec3f{0, 2, 0}));
  EXPECT_EQ(box->getCorner(4), (igVec3f{0, 0, 3}));
  EXPECT_EQ(box->getCorner(6), (igVec3f{0, 2, 3}));
  EXPECT_EQ(box->getCorner(7), (igVec3f{1, 2, 3}));
}

TEST(igBoundingBoxesMakerTest, BoxesFollowTransformsAreCachedAndRemovedBySubtree) {
  auto maker = igSmartPointer<igBoundingBoxesMaker>::adopt(igBoundingBoxesMaker::_instantiate());
  auto root = igSmartPointer<igGroup>::adopt(igGroup::_instantiate());
  auto moved = igSmartPointer<igTransform>::adopt(igTransform::_instantiate());
  moved->setTranslation({10, 0, 0});
  auto geometry = pointsAt({{-1, -1, -1}, {1, 1, 1}});
  moved->appendChild(geometry.get());
  root->appendChild(moved.get());
  root->appendChild(pointsAt({{0, 5, 0}}).get());
  auto box = igSmartPointer<igAABox>::adopt(igAABox::_instantiate());
  ASSERT_TRUE(maker->getBox(root.get(), box.get()));
  EXPECT_EQ(box->getMin(), (igVec3f{0, -1, -1}));
  EXPECT_EQ(box->getMax(), (igVec3f{11, 5, 1}));
  EXPECT_EQ(maker->getCachedCount(), 4);
  // A moved point shows only once the stale boxes are dropped.
  geometry->getGeometryAttr(0)->getVertexArray()->setPosition(1, {3, 1, 1});
  maker->getBox(root.get(), box.get());
  EXPECT_EQ(box->getMax().x, 11.0f);
  maker->removeAll(moved.get());
  EXPECT_EQ(maker->getCachedCount(), 2);
  maker->removeAll(root.get());
  ASSERT_TRUE(maker->getBox(root.get(), box.get()));
  EXPECT_EQ(box->getMax().x, 13.0f);
  EXPECT_FALSE(maker->getBox(igSmartPointer<igGroup>::adopt(igGroup::_instantiate()).get(), box.get()));
  EXPECT_TRUE(box->isEmpty());
  maker->removeAll();
  EXPECT_EQ(maker->getCachedCount(), 0);
}

}  // namespace boundingBoxesMakerTest
