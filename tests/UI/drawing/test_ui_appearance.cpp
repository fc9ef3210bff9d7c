// Appearances: the quad and its vertex layout, size, texture coordinates, colour and blending,
// crop and tile, rotation and the appearance tree.
#include <gtest/gtest.h>

#include <cmath>

#include "RenderKit/context/qenRenderAttrs.h"
#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/render/igNode.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/support/LogCapture.h"

namespace Zez::Qen {
namespace uiAppearanceTest {

using uidrawingtest::makeInfo;
using uidrawingtest::SharedQuadsScope;

igSmartPointer<qenUIAppearance> makeAppearance(bool shared = true) {
  igSmartPointer<qenUIAppearance> appearance = qenUIAppearance::_instantiateRef();
  appearance->setCanBeShared(shared);
  return appearance;
}

// Where the texture matrix sends a unit coordinate.
igVec2f mapped(const qenUIAppearance* appearance, float s, float t) {
  const igVec3f p = appearance->getTextureTransform()->getMatrix().transformPoint({s, t, 0.0f});
  return {p.x, p.y};
}

void expectNear(const igVec2f& actual, const igVec2f& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6f);
  EXPECT_NEAR(actual.y, expected.y, 1e-6f);
}

TEST(UIAppearance, SharedQuadsHoldTheVertexOrderAndBothLayouts) {
  SharedQuadsScope quads;
  struct Case {
    igGeometry* node;
    igVec2f uv[4];
  };
  const Case cases[] = {
      {qenUIAppearance::s_pSharedBuffer, {{1, 0}, {1, 1}, {0, 0}, {0, 1}}},
      {qenUIAppearance::s_pSharedRotatedBuffer, {{1, 0}, {0, 0}, {1, 1}, {0, 1}}},
  };
  const igVec3f positions[4] = {{1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};  // right-bottom first
  for (const Case& c : cases) {
    ASSERT_NE(c.node, nullptr);
    igGeometryAttr* quad = c.node->getGeometryAttr(0);
    ASSERT_NE(quad, nullptr);
    EXPECT_EQ(quad->getPrimitiveType(), IG_PRIMITIVE_TRIANGLE_STRIP);
    EXPECT_EQ(quad->getPrimitiveCount(), 1);
    igVertexArray* vertices = quad->getVertexArray();
    ASSERT_EQ(vertices->getVertexCount(), 4);
    EXPECT_EQ(vertices->getVertexFormat(), 0x00010001u);  // positions and one 2-D texture set
    for (int32_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(vertices->getPosition(i), positions[i]);
      EXPECT_EQ(vertices->getTextureCoord(0, i), c.uv[i]);
    }
  }
}

TEST(UIAppearance, SizeScalesTheSharedQuadOrRewritesAnOwnOne) {
  SharedQuadsScope quads;
  auto shared = makeAppearance();
  EXPECT_EQ(shared->getGeometryTransform()->getMatrix().getTranslation(), (igVec3f{-0.5f, -0.5f, 0.0f}));
  EXPECT_EQ(shared->getGeometryNode(), nullptr);  // no geometry before first need
  shared->setSize(30, 20);
  EXPECT_EQ(shared->getGeometryNode(), qenUIAppearance::s_pSharedBuffer.get());
  const igMatrix44f& m = shared->getGeometryTransform()->getMatrix();
  EXPECT_EQ(m.m[0][0], 30.0f);
  EXPECT_EQ(m.m[1][1], 20.0f);
  EXPECT_EQ(m.getTranslation(), (igVec3f{-0.5f, -0.5f, 0.0f}));  // texels on pixel centres

  auto own = makeAppearance(false);
  own->setSize(30, 20, 5, 6);
  auto* quad = igGeometryAttr::dynamicCast(own->getGeometry());
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->getVertexArray()->getPosition(0), (igVec3f{35, 26, 0}));
  EXPECT_EQ(quad->getVertexArray()->getPosition(3), (igVec3f{5, 6, 0}));
  EXPECT_TRUE(own->getGeometryTransform()->getMatrix().m[0][0] == 1.0f);

  // Turning to the rotated layout rebuilds the quad; it keeps its size.
  own->setUVs(0, 1, 1, 0, true);
  quad = igGeometryAttr::dynamicCast(own->getGeometry());
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->getVertexArray()->getPosition(0), (igVec3f{30, 20, 0}));
  EXPECT_EQ(quad->getVertexArray()->getTextureCoord(0, 1), (igVec2f{0, 0}));
  EXPECT_TRUE(own->getRotatedUVs());
}

TEST(UIAppearance, TextureCoordinatesBecomeTheTextureMatrix) {
  SharedQuadsScope quads;
  auto appearance = makeAppearance();
  appearance->setUVs(0.25f, 0.75f, 0.5f, 0.125f, false);
  EXPECT_TRUE(appearance->getTextureTransformState()->getEnabled());
  expectNear(mapped(appearance, 0, 1), {0.25f, 0.75f});  // top-left shows (U, V)
  expectNear(mapped(appearance, 1, 0), {0.5f, 0.125f});  // bottom-right shows (U2, V2)
  EXPECT_EQ(appearance->getGeometryNode(), qenUIAppearance::s_pSharedBuffer.get());

  // An image stored on its side: the top-right corner (vertex 1) shows (U, V2).
  appearance->setUVs(0.25f, 0.75f, 0.5f, 0.125f, true);
  EXPECT_EQ(appearance->getGeometryNode(), qenUIAppearance::s_pSharedRotatedBuffer.get());
  EXPECT_EQ(appearance->getGeometryTransform()->getChildCount(), 1);
  const igVec2f topRight =
      qenUIAppearance::s_pSharedRotatedBuffer->getGeometryAttr(0)->getVertexArray()->getTextureCoord(0, 1);
  expectNear(mapped(appearance, topRight.x, topRight.y), {0.25f, 0.125f});
}

TEST(UIAppearance, ColourDecidesBlendingAndWhetherTheQuadIsDrawn) {
  struct Step {
    uint32_t colour;
    bool blendExists, blendOn, hidden;
  };
  struct Case {
    const char* what;
    bool outline;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"opaque", false, {{0xFF0000FFu, false, false, false}}},
      {"partial alpha turns blending on for good",
       false,
       {{0x800000FFu, true, true, false}, {0xFF0000FFu, true, true, false}}},
      {"alpha 0 hides the quad until another alpha",
       false,
       {{0x000000FFu, false, false, true}, {0xFF00FF00u, false, false, false}}},
      {"an outline at alpha 0 still draws, blended", true, {{0x00FFFFFFu, true, true, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    igSmartPointer<qenUIAppearance> appearance =
        c.outline ? igSmartPointer<qenUIAppearance>(
                        igSmartPointer<qenUIOutlineAppearance>(qenUIOutlineAppearance::_instantiateRef()))
                  : makeAppearance();
    for (const Step& s : c.steps) {
      appearance->setColor(s.colour);
      EXPECT_EQ(appearance->getColor(), s.colour);
      EXPECT_EQ(appearance->getAlphaAttr() != nullptr, s.blendExists);
      if (appearance->getAlphaAttr()) EXPECT_EQ(appearance->getAlphaAttr()->getEnabled(), s.blendOn);
      EXPECT_EQ(appearance->getAttributes()->hasFlags(0x20), s.hidden);
    }
  }
  auto appearance = makeAppearance();
  EXPECT_EQ(appearance->getColor(), 0xFFFFFFFFu);
  appearance->setColor(0x00000000u);
  const igVec4f& engine = appearance->getColorAttr()->getColor();
  EXPECT_EQ(engine.w, 0.0f);
  appearance->setColor(0xFF336699u);  // red is the low byte
  EXPECT_NEAR(appearance->getColorAttr()->getColor().x, 0x99 / 255.0f, 1e-6f);
  EXPECT_NEAR(appearance->getColorAttr()->getColor().z, 0x33 / 255.0f, 1e-6f);
  appearance->setColor(0x00000000u);
  appearance->removeColor();
  EXPECT_FALSE(appearance->getAttributes()->hasFlags(0x20));
  EXPECT_EQ(appearance->getColor(), 0xFFFFFFFFu);
  EXPECT_EQ(appearance->getAttributes()->getAttrCount(), 0);
}

// An image 64 pixels wide (and high) on quads of other sizes: crop shows at most one image,
// tile repeats it.
TEST(UIAppearance, CropAndTileStretchOrRepeatTheImage) {
  SharedQuadsScope quads;
  struct Case {
    const char* what;
    bool cropU, cropV, uTile, vTile;
    float randomizer;
    int32_t w, h;
    float u, u2, v, v2;  // the coordinates the quad ends with
  };
  const Case cases[] = {
      {"crop U on half the width", true, false, false, false, 0, 32, 64, 0, 0.5f, 1, 0},
      {"crop U on twice the width stretches", true, false, false, false, 0, 128, 64, 0, 1, 1, 0},
      {"tile U on twice the width repeats twice", false, false, true, false, 0, 128, 64, 0, 2, 1, 0},
      {"crop V shows the bottom part", false, true, false, false, 0, 64, 32, 0, 1, 0.5f, 0},
      {"tile V three times", false, false, false, true, 0, 64, 192, 0, 1, 3, 0},
      {"the randomiser shifts a tiled image", false, false, true, false, 0.25f, 64, 64, 0.25f, 1.25f, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto appearance = makeAppearance();
    appearance->setCropU(c.cropU);
    appearance->setCropV(c.cropV);
    appearance->setTileRandomizer(c.randomizer);
    appearance->setTextureInfo(makeInfo(64, 64, IG_IMAGE_FORMAT_RGB_888, c.uTile, c.vTile), true);
    appearance->setSize(c.w, c.h);
    expectNear(mapped(appearance, 0, 1), {c.u, c.v});
    expectNear(mapped(appearance, 1, 0), {c.u2, c.v2});
  }
  // Without a texture info crop and tile settings are ignored.
  auto bare = makeAppearance();
  bare->setCropU(true);
  bare->setSize(10, 10);
  EXPECT_FALSE(bare->getTextureTransformState()->getEnabled());
}

TEST(UIAppearance, TexturesBindAndBlendByTheirImage) {
  SharedQuadsScope quads;
  auto appearance = makeAppearance();
  auto alpha = makeInfo(16, 8, IG_IMAGE_FORMAT_RGBA_8888);
  auto opaque = makeInfo(16, 8, IG_IMAGE_FORMAT_RGB_888);
  appearance->setTextureInfo(alpha, true);
  EXPECT_EQ(appearance->getWidth(), 16);
  EXPECT_EQ(appearance->getTextureInfo(), alpha.get());
  EXPECT_EQ(appearance->getTextureAttr(), alpha->getTextureHeld());
  ASSERT_NE(appearance->getAlphaAttr(), nullptr);
  EXPECT_TRUE(appearance->getAlphaAttr()->getEnabled());
  igAttrList* attrs = appearance->getAttributes()->getAttributes();
  EXPECT_GE(attrs->find(appearance->getTextureStateAttr()), 0);
  EXPECT_GE(attrs->find(appearance->getTextureTransform()), 0);

  appearance->setTextureInfo(opaque, false);
  EXPECT_FALSE(appearance->getAlphaAttr()->getEnabled());
  EXPECT_EQ(attrs->find(alpha->getTextureHeld()), -1);
  EXPECT_GE(attrs->find(opaque->getTextureHeld()), 0);
  EXPECT_EQ(appearance->getWidth(), 16);

  appearance->setTextureInfo(nullptr, true);
  EXPECT_EQ(appearance->getTextureInfo(), nullptr);
  EXPECT_EQ(attrs->find(opaque->getTextureHeld()), -1);
  EXPECT_EQ(attrs->find(appearance->getTextureTransform()), -1);

  // A texture that cannot be loaded: reported, and the image is treated as opaque.
  LogCapture log;
  igSmartPointer<qenUITextureInfo> lost = qenUITextureInfo::_instantiateRef();
  lost->setName("LOST");
  appearance->setTextureInfo(lost, false);
  EXPECT_TRUE(log.contains("No texture attr for texture info LOST"));
}

TEST(UIAppearance, RotationsReplaceTheMatrixAndSmoothTheTexture) {
  SharedQuadsScope quads;
  auto appearance = makeAppearance();
  auto info = makeInfo(20, 10, IG_IMAGE_FORMAT_RGB_888);
  igTextureAttr* texture = info->getTextureHeld()->getTexture();
  texture->setMagnificationFilter(0);
  texture->setMinificationFilter(0);
  appearance->setTextureInfo(info, true);
  appearance->setPos(10, 20);
  appearance->setScale(2, 2);
  appearance->setDepth(0.5f);
  appearance->rotateRadians(0, 0, 0);
  EXPECT_TRUE(appearance->getMatrix().isIdentity());
  EXPECT_EQ(texture->getMagnificationFilter(), 0);

  appearance->rotateRadians(0, 0, 1.0f);
  const igVec3f centre = appearance->getMatrix().transformPoint({10, 5, 0});  // the quad's centre stays
  EXPECT_NEAR(centre.x, 10.0f, 1e-4f);
  EXPECT_NEAR(centre.y, 5.0f, 1e-4f);
  float x, y, z;
  appearance->getRotations(x, y, z);
  EXPECT_NEAR(z, 1.0f, 1e-5f);
  EXPECT_EQ(texture->getMagnificationFilter(), 1);
  EXPECT_EQ(texture->getMinificationFilter(), 1);

  texture->setMagnificationFilter(5);  // anisotropic filtering is left as it is
  texture->setMinificationFilter(5);
  appearance->rotateRadiansAboutPoint(0.5f, 0, 0, 0);
  EXPECT_EQ(texture->getMinificationFilter(), 5);
  EXPECT_EQ(appearance->getMatrix().transformPoint({0, 0, 0}), (igVec3f{0, 0, 0}));
}

TEST(UIAppearance, ChildrenMoveBetweenParents) {
  auto first = makeAppearance();
  auto second = makeAppearance();
  auto child = makeAppearance();
  EXPECT_EQ(first->addChild(child, -1), 0);
  EXPECT_EQ(second->addChild(child, -1), 0);
  EXPECT_EQ(first->getChildCount(), 0);
  EXPECT_EQ(child->getParent(), second.get());
  LogCapture log;
  first->deleteChild(child);
  EXPECT_TRUE(log.contains("qenUIAppearance::deleteChild tried to delete something that was not a child\n"));
  EXPECT_EQ(child->getParent(), nullptr);
  EXPECT_EQ(second->getChildCount(), 1);  // still listed: only the back-link went
}

TEST(UIAppearance, OutlinesDrawTheQuadsCornersAsLines) {
  igSmartPointer<qenUIOutlineAppearance> outline = qenUIOutlineAppearance::_instantiateRef();
  outline->setCanBeShared(false);
  outline->setSize(40, 30);
  igGeometryAttr* lines = outline->getLines();
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->getPrimitiveType(), IG_PRIMITIVE_LINES);
  EXPECT_EQ(lines->getPrimitiveCount(), 4);
  const uint32_t expected[8] = {0, 1, 1, 3, 3, 2, 2, 0};
  for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(lines->getIndexArray()->getIndex(i), expected[i]);
  auto* quad = igGeometryAttr::dynamicCast(outline->getGeometry());
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(lines->getVertexArray(), quad->getVertexArray());
  outline->setOutlineColor(0x8000FF00u);
  outline->setOutlineColor(0xFFFF0000u);
  ASSERT_EQ(outline->getLineAttributes()->getAttrCount(), 2);
  auto* colour = static_cast<igColorAttr*>(outline->getLineAttributes()->getAttr(0));
  EXPECT_EQ(colour->getColor(), (igVec4f{0, 1, 0, 1}));  // opaque whatever the word's alpha
}

TEST(UIAppearance, AlphaOverrideAndDepth) {
  auto appearance = makeAppearance();
  appearance->setAlphaOverride(0.25f);
  ASSERT_NE(appearance->getAlphaOverrideAttr(), nullptr);
  EXPECT_EQ(appearance->getAlphaOverrideAttr()->getValue(), 0.25f);
  appearance->setDepth(0.75f);
  EXPECT_EQ(appearance->getDepth(), 0.75f);
  EXPECT_TRUE(appearance->getDepthAttr()->getEnabled());
  appearance->unsetDepth();
  EXPECT_EQ(appearance->getDepth(), 0.0f);
  EXPECT_FALSE(appearance->getDepthAttr()->getEnabled());
}

}  // namespace uiAppearanceTest
}  // namespace Zez::Qen
