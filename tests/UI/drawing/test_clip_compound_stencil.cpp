#include <gtest/gtest.h>

#include <vector>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVertexArray.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace clipCompoundStencilTest {

igSmartPointer<qenUIAppearance> makeUnsharedParent() {
  igSmartPointer<qenUIAppearance> parent = qenUIAppearance::_instantiateRef();
  parent->setCanBeShared(false);
  return parent;
}

igSmartPointer<qenUICompoundAppearance> addCompound(qenUIAppearance* parent) {
  igSmartPointer<qenUICompoundAppearance> child = qenUICompoundAppearance::_instantiateRef();
  parent->addChild(child, -1);
  return child;
}

std::vector<uint32_t> indicesOf(igGeometryAttr* geometry) {
  std::vector<uint32_t> out;
  igIndexArray* indices = geometry->getIndexArray();
  for (int32_t i = 0; indices && i < indices->getIndexCount(); ++i) out.push_back(indices->getIndex(i));
  return out;
}

// The four corners from `first`: (right, bottom), (right, top), (left, bottom), (left, top).
void expectQuad(igGeometryAttr* geometry, int32_t first, float x1, float y1, float x2, float y2) {
  igVertexArray* v = geometry->getVertexArray();
  EXPECT_EQ(v->getPosition(first), (igVec3f{x2, y2, 0}));
  EXPECT_EQ(v->getPosition(first + 1), (igVec3f{x2, y1, 0}));
  EXPECT_EQ(v->getPosition(first + 2), (igVec3f{x1, y2, 0}));
  EXPECT_EQ(v->getPosition(first + 3), (igVec3f{x1, y1, 0}));
}

TEST(ClipAppearance, PositionAndSizeSetTheViewportOnly) {
  igSmartPointer<qenUIClipAppearance> clip = qenUIClipAppearance::_instantiateRef();
  clip->setPos(12.7f, -3.2f);
  clip->setSize(-5, 40);
  qenViewport* viewport = clip->getViewport();
  EXPECT_EQ(viewport->_x, 12);
  EXPECT_EQ(viewport->_y, -3);
  // A negative size clips to an empty rectangle.
  EXPECT_EQ(viewport->_width, 0);
  EXPECT_EQ(viewport->_height, 40);
  EXPECT_EQ(clip->getWidth(), 0);
  EXPECT_EQ(clip->getHeight(), 40);
  EXPECT_EQ(clip->getGeometry(), nullptr);
  EXPECT_EQ(clip->getGeometryNode(), nullptr);
}

// Two compound quads join one triangle list of the parent, at vertices 0-3 and 4-7; the first
// keeps its corners when the second joins, and the parent grows to cover both.
TEST(CompoundAppearance, QuadsJoinTheParentsArrayInOrder) {
  auto parent = makeUnsharedParent();
  auto first = addCompound(parent);
  auto second = addCompound(parent);
  first->setSize(10, 5);
  second->setSize(8, 8);
  second->setPos(20.0f, 3.0f);

  auto* geometry = igGeometryAttr::dynamicCast(parent->getGeometry());
  ASSERT_NE(geometry, nullptr);
  EXPECT_EQ(first->getGeometry(), geometry);
  EXPECT_EQ(second->getGeometry(), geometry);
  EXPECT_EQ(first->getIndexOffset(), 0);
  EXPECT_EQ(second->getIndexOffset(), 4);
  EXPECT_EQ(geometry->getPrimitiveType(), IG_PRIMITIVE_TRIANGLES);
  EXPECT_EQ(geometry->getPrimitiveCount(), 4);
  EXPECT_EQ(geometry->getVertexArray()->getVertexCount(), 8);
  EXPECT_EQ(indicesOf(geometry), (std::vector<uint32_t>{0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7}));
  expectQuad(geometry, 0, 0, 0, 10, 5);
  expectQuad(geometry, 4, 20, 3, 28, 11);
  EXPECT_EQ(parent->getWidth(), 28);
  EXPECT_EQ(parent->getHeight(), 11);

  // Resizing rewrites the same four vertices; the parent only grows.
  second->setSize(12, 2);
  second->setSize(12, 2);
  EXPECT_EQ(geometry->getVertexArray()->getVertexCount(), 8);
  expectQuad(geometry, 4, 20, 3, 32, 5);
  EXPECT_EQ(parent->getWidth(), 32);
  EXPECT_EQ(parent->getHeight(), 11);
}

// Merged quads carry their own texture coordinates (no texture matrix), in both layouts.
TEST(CompoundAppearance, TextureCoordinatesAreWrittenIntoTheSharedArray) {
  struct Case {
    bool rotated;
    std::vector<igVec2f> uv;
  };
  const Case cases[] = {
      {false, {{0.5f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.25f}, {0.25f, 0.75f}}},
      {true, {{0.5f, 0.25f}, {0.25f, 0.25f}, {0.5f, 0.75f}, {0.25f, 0.75f}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rotated);
    auto parent = makeUnsharedParent();
    auto filler = addCompound(parent);
    filler->setSize(1, 1);
    auto child = addCompound(parent);
    child->setSize(4, 4);
    child->setUVs(0.25f, 0.75f, 0.5f, 0.25f, c.rotated);
    EXPECT_FALSE(child->getTextureTransformState()->getEnabled());
    igVertexArray* v = igGeometryAttr::dynamicCast(parent->getGeometry())->getVertexArray();
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(v->getTextureCoord(0, 4 + i), c.uv[i]);
  }
}

// The texture binds to the parent, which draws every merged quad with it.
TEST(CompoundAppearance, ItsTextureBindsToTheParent) {
  auto parent = makeUnsharedParent();
  parent->setColor(0x80000000u);
  auto child = addCompound(parent);
  child->setSize(2, 2);
  auto info = uidrawingtest::makeInfo(16, 8, IG_IMAGE_FORMAT_RGB_888);
  child->setTextureInfo(info, true);
  EXPECT_EQ(parent->getTextureAttr(), info->getTexture());
  EXPECT_EQ(parent->getColor(), 0xFFFFFFFFu);
  EXPECT_EQ(child->getTextureInfo(), info.get());
  EXPECT_EQ(child->getWidth(), 16);
  EXPECT_EQ(child->getHeight(), 8);
}

// Without a parent, or right under the root object's appearance, there is no place to join:
// no geometry, and a texture is not taken.
TEST(CompoundAppearance, WithoutAPlaceItHasNoGeometry) {
  uitreetest::ManagerScope manager;
  ASSERT_NE(manager->getRoot(), nullptr);
  igSmartPointer<qenUICompoundAppearance> orphan = qenUICompoundAppearance::_instantiateRef();
  auto underRoot = addCompound(manager->getRoot()->getAppearance());
  for (qenUICompoundAppearance* child : {orphan.get(), underRoot.get()}) {
    child->setSize(5, 5);
    child->setPos(1.0f, 1.0f);
    EXPECT_EQ(child->getGeometry(), nullptr);
  }
  orphan->setTextureInfo(uidrawingtest::makeInfo(4, 4, IG_IMAGE_FORMAT_RGB_888), true);
  EXPECT_EQ(orphan->getTextureInfo(), nullptr);
  EXPECT_EQ(manager->getRoot()->getAppearance()->getGeometry(), nullptr);
}

template <class T>
T* findAttr(igAttrSet* set, int32_t nth = 0) {
  for (int32_t i = 0; i < set->getAttrCount(); ++i)
    if (T* attr = T::dynamicCast(set->getAttr(i)); attr && nth-- == 0) return attr;
  return nullptr;
}

// The own quad writes 1 where its texture is fully opaque; the children pass only there.
TEST(StencilAppearance, QuadWritesTheMaskAndChildrenAreTestedAgainstIt) {
  igSmartPointer<qenUIStencilAppearance> stencil = qenUIStencilAppearance::_instantiateRef();
  igAttrSet* children = stencil->getChildAttrSet();
  igAttrSet* own = stencil->getAttributes();
  ASSERT_NE(children, nullptr);
  EXPECT_GE(stencil->indexOfChild(children), 0);

  auto* stencilOn = findAttr<igStencilStateAttr>(children);
  ASSERT_NE(stencilOn, nullptr);
  EXPECT_TRUE(stencilOn->getEnabled());
  EXPECT_EQ(findAttr<igStencilStateAttr>(own), stencilOn);

  struct Expected {
    igAttrSet* set;
    int32_t function, operation;
  };
  for (const Expected& e : {Expected{children, 2, 0}, Expected{own, 7, 2}}) {
    auto* test = findAttr<igStencilFunctionAttr>(e.set);
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->getFunction(), e.function);
    EXPECT_EQ(test->getReference(), 1);
    EXPECT_EQ(test->getMask(), 0xFFFFFFFFu);
    EXPECT_EQ(test->getWriteMask(), 0xFFFFFFFFu);
    EXPECT_EQ(test->getFailOperation(), e.operation);
    EXPECT_EQ(test->getDepthFailOperation(), e.operation);
    EXPECT_EQ(test->getPassOperation(), e.operation);
  }
  auto* alphaTest = findAttr<igAlphaFunctionAttr>(own);
  ASSERT_NE(alphaTest, nullptr);
  EXPECT_EQ(alphaTest->getFunction(), 2);
  EXPECT_EQ(alphaTest->getReference(), 1.0f);
  ASSERT_NE(findAttr<igAlphaStateAttr>(own), nullptr);
  EXPECT_TRUE(findAttr<igAlphaStateAttr>(own)->getEnabled());
  EXPECT_EQ(findAttr<igAlphaFunctionAttr>(children), nullptr);
}

// Children hang under the tested set, not under the appearance itself; they leave silently,
// also when another appearance takes them.
TEST(StencilAppearance, ChildrenHangUnderTheTestedSet) {
  LogCapture log;
  igSmartPointer<qenUIStencilAppearance> stencil = qenUIStencilAppearance::_instantiateRef();
  igSmartPointer<qenUIAppearance> a = qenUIAppearance::_instantiateRef();
  igSmartPointer<qenUIAppearance> b = qenUIAppearance::_instantiateRef();
  stencil->addChild(a, -1);
  EXPECT_EQ(stencil->addChild(b, 0), 0);
  igAttrSet* children = stencil->getChildAttrSet();
  EXPECT_EQ(children->indexOfChild(b), 0);
  EXPECT_EQ(children->indexOfChild(a), 1);
  EXPECT_EQ(stencil->indexOfChild(a), -1);
  EXPECT_EQ(a->getParent(), stencil.get());

  stencil->deleteChild(a);
  stencil->deleteChild(a);
  EXPECT_EQ(children->indexOfChild(a), -1);
  EXPECT_EQ(a->getParent(), nullptr);

  igSmartPointer<qenUIAppearance> other = qenUIAppearance::_instantiateRef();
  other->addChild(b, -1);
  EXPECT_EQ(children->indexOfChild(b), -1);
  EXPECT_EQ(b->getParent(), other.get());
  EXPECT_TRUE(LogCapture::lines().empty());
}

}  // namespace clipCompoundStencilTest
