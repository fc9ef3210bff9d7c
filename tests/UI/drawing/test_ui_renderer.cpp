#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderKit/context/qenRenderAttrs.h"
#include "RenderKit/context/qenVisualContext.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIRenderer.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace uiRendererTest {

// The UI manager's renderer on a context without a device, the manager registered for the test
// (the previous one restored), and the shared unit quads.
class UIRenderer : public ::testing::Test {
 protected:
  void SetUp() override {
    _previous = qenUIObjectManager::s_pInstance;
    manager = qenUIObjectManager::_instantiateRef();
    qenUIObjectManager::s_pInstance = manager.get();
    renderer = manager->getRenderer();
    context = qenVisualContext::_instantiateRef();
    renderer->setVisualContext(context.get());
    renderer->initializeDrawing();
    renderer->resize(800, 600);
  }
  void TearDown() override { qenUIObjectManager::s_pInstance = _previous; }

  // A coloured quad appearance at (x, y) under `parent` (the layer when null).
  template <class A = qenUIAppearance>
  igSmartPointer<A> add(qenUIAppearance* parent, int32_t x, int32_t y, int32_t w, int32_t h,
                        uint32_t colour = 0xFF0000FFu) {
    igSmartPointer<A> a = A::_instantiateRef();
    a->setSize(w, h);
    a->setPos(static_cast<float>(x), static_cast<float>(y));
    a->setColor(colour);
    if (parent)
      parent->addChild(a.get(), -1);
    else
      renderer->getSceneGraph()->appendChild(a.get());
    return a;
  }

  // Draws one frame on the context and answers its draw records.
  const std::vector<igDrawRecord>& frame() {
    context->clearRecords();
    renderer->drawNow();
    return context->getDrawRecords();
  }

  uidrawingtest::SharedQuadsScope quads;
  LogCapture capture;
  igSmartPointer<qenUIObjectManager> manager;
  qenUIRenderer* renderer = nullptr;
  igSmartPointer<qenVisualContext> context;

 private:
  qenUIObjectManager* _previous = nullptr;
};

struct Rect {
  int32_t x, y, w, h;
  bool operator==(const Rect&) const = default;
};

std::string show(const Rect& r) {
  return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h);
}

Rect screenOf(const qenUIClipAppearance* clip) {
  const qenViewport* v = clip->getViewport();
  return {v->_screenX, v->_screenY, v->_screenWidth, v->_screenHeight};
}

TEST_F(UIRenderer, ProjectionMapsTheWindowOnePixelToOneUnitWithYDown) {
  EXPECT_STREQ(renderer->getSceneGraph()->getName(), "UI Layer");
  EXPECT_FALSE(renderer->getDepthAttr()->getEnabled());
  const igMatrix44f& p = renderer->getProjectionMatrix();
  const igVec4f topLeft = p.transform({0, 0, 0, 1});
  const igVec4f bottomRight = p.transform({800, 600, 0, 1});
  EXPECT_NEAR(topLeft.x, -1.0f, 1e-5f);
  EXPECT_NEAR(topLeft.y, 1.0f, 1e-5f);
  EXPECT_NEAR(bottomRight.x, 1.0f, 1e-5f);
  EXPECT_NEAR(bottomRight.y, -1.0f, 1e-5f);
  int32_t x = -1, y = -1, w = -1, h = -1;
  context->getViewport(x, y, w, h);
  EXPECT_EQ((Rect{x, y, w, h}), (Rect{0, 0, 800, 600}));

  // Each frame clears the stencil alone and draws under the projection, without depth test.
  add(nullptr, 10, 20, 30, 40);
  const std::vector<igDrawRecord>& draws = frame();
  ASSERT_EQ(context->getClearRecords().size(), 1u);
  EXPECT_EQ(context->getClearRecords()[0].mask, uint32_t{IG_CLEAR_STENCIL});
  EXPECT_EQ(context->getClearRecords()[0].stencil, 0);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].projection, p);
  EXPECT_EQ(draws[0].states[IG_STATE_DEPTH_TEST], 0);
  EXPECT_EQ(draws[0].viewport, (igViewport{0, 0, 800, 600, 0.0f, 1.0f}));
  // The quad's origin lands on its position (the half-pixel shift is the quad's own).
  EXPECT_EQ(draws[0].modelView.getTranslation().x, 10.0f - 0.5f);
  EXPECT_EQ(draws[0].modelView.getTranslation().y, 20.0f - 0.5f);
}

TEST_F(UIRenderer, AHiddenOrUnsizedLayerDrawsAndClearsNothing) {
  add(nullptr, 0, 0, 50, 50);
  ASSERT_EQ(frame().size(), 1u);
  renderer->setVisible(false);
  EXPECT_TRUE(frame().empty());
  EXPECT_TRUE(context->getClearRecords().empty());
  EXPECT_EQ(renderer->getSceneOutput(), nullptr);
  renderer->setVisible(true);
  renderer->resize(0, 600);
  EXPECT_TRUE(frame().empty());
  EXPECT_TRUE(context->getClearRecords().empty());
}

TEST_F(UIRenderer, AppearancesWhollyOffScreenOrHiddenAreSkippedWithTheirSubtrees) {
  struct Case {
    const char* what;
    int32_t x, y, w, h;
    bool drawn;
  };
  const Case cases[] = {
      {"wholly left", -500, 10, 100, 20, false}, {"touching the left edge", -100, 10, 100, 20, true},
      {"wholly right", 801, 10, 100, 20, false}, {"touching the right edge", 800, 10, 100, 20, true},
      {"wholly above", 10, -50, 20, 40, false},  {"touching the top", 10, -40, 20, 40, true},
      {"wholly below", 10, 601, 20, 40, false},  {"touching the bottom", 10, 600, 20, 40, true},
      {"inside", 10, 10, 20, 20, true},
  };
  for (const Case& c : cases) {
    renderer->getSceneGraph()->removeAllChildren();
    igSmartPointer<qenUIAppearance> a = add(nullptr, c.x, c.y, c.w, c.h);
    // A child placed back on screen is still skipped with a culled parent.
    add(a.get(), -c.x + 5, -c.y + 5, 10, 10);
    EXPECT_EQ(frame().size(), c.drawn ? 2u : 0u) << c.what;
  }

  renderer->getSceneGraph()->removeAllChildren();
  igSmartPointer<qenUIAppearance> hidden = add(nullptr, 10, 10, 100, 100);
  add(hidden.get(), 5, 5, 10, 10);
  hidden->setVisible(false);
  EXPECT_TRUE(frame().empty());

  // A group without a quad of its own is never culled by position; its children decide.
  renderer->getSceneGraph()->removeAllChildren();
  igSmartPointer<qenUIAppearance> group = add(nullptr, -1000, -1000, 0, 0, 0u);
  add(group.get(), 1010, 1010, 10, 10);
  EXPECT_EQ(frame().size(), 1u);
}

TEST_F(UIRenderer, AlphaOverridesMultiplyDownTheTree) {
  igSmartPointer<qenUIAppearance> parent = add(nullptr, 0, 0, 100, 100, 0xFFFFFFFFu);
  igSmartPointer<qenUIAppearance> child = add(parent.get(), 10, 10, 10, 10, 0xFFFFFFFFu);
  igSmartPointer<qenUIAppearance> after = add(nullptr, 200, 0, 10, 10, 0xFFFFFFFFu);
  parent->setAlphaOverride(0.5f);
  child->setAlphaOverride(0.5f);
  const std::vector<igDrawRecord>& draws = frame();
  EXPECT_FLOAT_EQ(child->getAlphaOverrideAttr()->getValue(), 0.25f);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].color >> 24, 127u);  // 255 × 0.5
  EXPECT_EQ(draws[1].color >> 24, 63u);   // 255 × 0.25
  EXPECT_EQ(draws[2].color >> 24, 255u);  // outside both overrides again
  // A second frame starts from the same factors, not from the last one's.
  EXPECT_EQ(frame()[1].color >> 24, 63u);
}

TEST_F(UIRenderer, ClipViewportsAreClampedToTheWindowAndToTheEnclosingClip) {
  struct Case {
    const char* what;
    Rect outer;        // the outer clip's position and size under a root at `origin`
    Rect inner;        // the nested clip's, relative to the outer one; w < 0: none
    Rect origin;       // the root's position
    Rect outerScreen;  // x, y from the bottom, width, height
    Rect innerScreen;
  };
  const Case cases[] = {
      {"inside", {10, 10, 100, 50}, {0, 0, -1, 0}, {0, 0, 0, 0}, {10, 540, 100, 50}, {}},
      {"cut at the right edge", {750, 10, 100, 50}, {0, 0, -1, 0}, {0, 0, 0, 0}, {750, 540, 50, 50}, {}},
      {"cut at the bottom edge", {10, 580, 100, 50}, {0, 0, -1, 0}, {0, 0, 0, 0}, {10, 0, 100, 20}, {}},
      {"moved in from the left", {-30, 10, 100, 50}, {0, 0, -1, 0}, {0, 0, 0, 0}, {0, 540, 100, 50}, {}},
      {"wholly off to the right", {900, 10, 100, 50}, {0, 0, -1, 0}, {0, 0, 0, 0}, {800, 540, 0, 50}, {}},
      {"under a moved root", {10, 10, 100, 50}, {0, 0, -1, 0}, {100, 200, 0, 0}, {110, 340, 100, 50}, {}},
      {"nested inside", {10, 10, 200, 100}, {20, 30, 50, 40}, {0, 0, 0, 0}, {10, 490, 200, 100}, {30, 520, 50, 40}},
      {"nested beyond the right and bottom",
       {10, 10, 200, 100},
       {150, 80, 100, 100},
       {0, 0, 0, 0},
       {10, 490, 200, 100},
       {160, 490, 50, 20}},
      {"nested left of and above",
       {100, 100, 200, 100},
       {-50, -20, 100, 50},
       {0, 0, 0, 0},
       {100, 400, 200, 100},
       {100, 470, 50, 30}},
  };
  for (const Case& c : cases) {
    renderer->getSceneGraph()->removeAllChildren();
    igSmartPointer<qenUIAppearance> root = add(nullptr, c.origin.x, c.origin.y, 0, 0, 0u);
    igSmartPointer<qenUIClipAppearance> outer =
        add<qenUIClipAppearance>(root.get(), c.outer.x, c.outer.y, c.outer.w, c.outer.h);
    add(outer.get(), 0, 0, 5, 5);
    igSmartPointer<qenUIClipAppearance> inner;
    if (c.inner.w >= 0) {
      inner = add<qenUIClipAppearance>(outer.get(), c.inner.x, c.inner.y, c.inner.w, c.inner.h);
      add(inner.get(), 0, 0, 5, 5);
    }
    const std::vector<igDrawRecord>& draws = frame();
    EXPECT_EQ(screenOf(outer.get()), c.outerScreen) << c.what << ": " << show(screenOf(outer.get()));
    if (inner) EXPECT_EQ(screenOf(inner.get()), c.innerScreen) << c.what << ": " << show(screenOf(inner.get()));
    // The children draw inside their clip's viewport; the viewport in force afterwards is the window.
    const Rect last = inner ? c.innerScreen : c.outerScreen;
    if (draws.size() == (inner ? 2u : 1u)) {
      const igViewport& v = draws.back().viewport;
      EXPECT_EQ((Rect{v.x, v.y, v.width, v.height}), last) << c.what;
    }
  }
}

TEST_F(UIRenderer, AClipKeepsPixelPositionsAndTheWindowComesBackAfterIt) {
  igSmartPointer<qenUIClipAppearance> clip = add<qenUIClipAppearance>(nullptr, 100, 50, 200, 100);
  add(clip.get(), 10, 10, 20, 20);
  add(nullptr, 0, 0, 10, 10);
  const std::vector<igDrawRecord>& draws = frame();
  ASSERT_EQ(draws.size(), 2u);
  // The child's window point (110, 60) maps to the same place in the clip's viewport as it
  // would in the whole window.
  const igVec4f clipSpace = draws[0].projection.transform(igVec4f{110.0f, 60.0f, 0.0f, 1.0f});
  const float pixelX = draws[0].viewport.x + (clipSpace.x + 1.0f) * 0.5f * draws[0].viewport.width;
  const float pixelYFromBottom = draws[0].viewport.y + (clipSpace.y + 1.0f) * 0.5f * draws[0].viewport.height;
  EXPECT_NEAR(pixelX, 110.0f, 1e-3f);
  EXPECT_NEAR(600.0f - pixelYFromBottom, 60.0f, 1e-3f);
  EXPECT_EQ(draws[1].viewport, (igViewport{0, 0, 800, 600, 0.0f, 1.0f}));
  EXPECT_EQ(draws[1].projection, renderer->getProjectionMatrix());

  // A hidden clip draws nothing below it.
  clip->setVisible(false);
  EXPECT_EQ(frame().size(), 1u);
}

TEST_F(UIRenderer, ResizeRebuildsTheProjectionAndDropsTheLastTraverse) {
  add(nullptr, 0, 0, 10, 10);
  renderer->traverse();
  EXPECT_NE(renderer->getSceneOutput(), nullptr);
  renderer->resize(1024, 768);
  EXPECT_EQ(renderer->getSceneOutput(), nullptr);
  const igVec4f corner = renderer->getProjectionMatrix().transform({1024, 768, 0, 1});
  EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
  EXPECT_NEAR(corner.y, -1.0f, 1e-5f);
  const std::vector<igDrawRecord>& draws = frame();
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].viewport, (igViewport{0, 0, 1024, 768, 0.0f, 1.0f}));
  int32_t w = 0, h = 0;
  qenUIRenderer::getScreenArea(w, h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
}

TEST_F(UIRenderer, DrawNowWithoutAContextLogsAndDrawsNothing) {
  renderer->setVisualContext(nullptr);
  renderer->drawNow();
  EXPECT_TRUE(capture.contains("Unable to beginDraw on _visualContext, from qenUIRenderer::drawNow"));
}

}  // namespace uiRendererTest
