#include "platform/engine/math/igVolume.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/engine/core/igMetaObject.h"

using namespace Zez;

namespace volumeTest {

template <class T>
igSmartPointer<T> make() {
  return igSmartPointer<T>::adopt(T::_instantiate());
}

TEST(igVolume, ContainsCountsTheBoundaryAsInside) {
  auto box = make<igAABox>();
  box->setMin({-1.0f, 0.0f, 2.0f});
  box->setMax({1.0f, 4.0f, 3.0f});
  auto sphere = make<igSphere>();
  sphere->setCenter({0.0f, 0.0f, 0.0f});
  sphere->setRadius(2.0f);

  const struct {
    igVolume* volume;
    igVec3f point;
    bool inside;
  } cases[] = {
      {box.get(), {0.0f, 2.0f, 2.5f}, true},    {box.get(), {1.0f, 4.0f, 3.0f}, true},
      {box.get(), {1.01f, 2.0f, 2.5f}, false},  {box.get(), {0.0f, 2.0f, 1.99f}, false},
      {sphere.get(), {0.0f, 2.0f, 0.0f}, true}, {sphere.get(), {1.5f, 1.5f, 0.0f}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.volume->contains(c.point), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;

  igVec3f center;
  float radius = 0.0f;
  box->getBoundingSphere(center, radius);
  EXPECT_EQ(center, (igVec3f{0.0f, 2.0f, 2.5f}));
  EXPECT_FLOAT_EQ(radius, (igVec3f{1.0f, 2.0f, 0.5f}).length());
  EXPECT_TRUE(igAABox::getClassMetaSafe()->isOfType(igVolume::getClassMetaSafe()));
  EXPECT_EQ(igVolume::getClassMetaSafe()->createInstance(), nullptr);  // abstract
}

TEST(igVolume, TransformKeepsTheShapeAroundTheMovedVolume) {
  igMatrix44f turn;
  turn.makeRotation({0.0f, 0.0f, 1.0f}, std::numbers::pi_v<float> / 2.0f);
  turn.setTranslation({10.0f, 0.0f, 0.0f});

  auto box = make<igAABox>();
  box->setMin({0.0f, 0.0f, 0.0f});
  box->setMax({2.0f, 1.0f, 1.0f});
  box->transform(turn);
  // x in 0..2 turns into y in 0..2; y in 0..1 into x in -1..0; then moved by 10 along x.
  EXPECT_NEAR(box->getMin().x, 9.0f, 1e-5f);
  EXPECT_NEAR(box->getMax().x, 10.0f, 1e-5f);
  EXPECT_NEAR(box->getMin().y, 0.0f, 1e-5f);
  EXPECT_NEAR(box->getMax().y, 2.0f, 1e-5f);

  igMatrix44f scale;
  scale.makeScale({1.0f, 3.0f, 2.0f});
  scale.setTranslation({0.0f, 0.0f, 5.0f});
  auto sphere = make<igSphere>();
  sphere->setCenter({1.0f, 1.0f, 0.0f});
  sphere->setRadius(1.0f);
  sphere->transform(scale);
  EXPECT_EQ(sphere->getCenter(), (igVec3f{1.0f, 3.0f, 5.0f}));
  EXPECT_FLOAT_EQ(sphere->getRadius(), 3.0f);
}

}  // namespace volumeTest
