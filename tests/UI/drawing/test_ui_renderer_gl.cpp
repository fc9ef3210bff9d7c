// The UI layer drawn by the OpenGL device on an offscreen surface (EGL), read back by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "RenderKit/context/qenVisualContext.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIRenderer.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/engine/image/igImage.h"
#include "tests/UI/drawing/UIDrawingTestSupport.h"
#include "tests/UI/tree/UITreeTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace uiRendererGLTest {

constexpr int32_t kSize = 32;

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb pixelAt(const igImage* image, int32_t x, int32_t y) {
  uint8_t bgra[4] = {};
  EXPECT_TRUE(image->getPixel(x, y, bgra)) << x << "," << y;
  return {bgra[2], bgra[1], bgra[0]};
}

// Every pixel of the rectangle (top-left origin, right and bottom exclusive) is the colour.
::testing::AssertionResult regionIs(const igImage* image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Rgb want) {
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const Rgb got = pixelAt(image, x, y);
      if (!(got == want))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << got.r << "," << got.g << ","
                                             << got.b << ", expected " << want.r << "," << want.g << "," << want.b;
    }
  return ::testing::AssertionSuccess();
}

// A texture info over a whole RGBA image whose texels `colour(x, y)` gives as 0xAARRGGBB.
template <class F>
igSmartPointer<qenUITextureInfo> paintedInfo(int32_t w, int32_t h, F colour) {
  igSmartPointer<igImage> image = uidrawingtest::makeImage(w, h, IG_IMAGE_FORMAT_RGBA_8888);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const uint32_t c = colour(x, y);
      const uint8_t bgra[4] = {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)};
      image->setPixel(x, y, bgra);
    }
  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  texture->setImage(image, 0);
  texture->setMagnificationFilter(0);
  texture->setMinificationFilter(0);
  igSmartPointer<qenUITextureInfo> info = uidrawingtest::makeInfo(w, h, IG_IMAGE_FORMAT_RGBA_8888);
  info->getTexture()->setTexture(texture);
  return info;
}

// A stencil appearance whose mask is transparent in its middle shows its child only where the
// mask is opaque; what lies under the layer shows through the hole.
TEST(UIRendererGL, AStencilMaskShowsItsChildOnlyWhereTheMaskIsOpaque) {
  setenv("LP_NUM_THREADS", "0", 0);  // no rasteriser threads outliving the test
  std::unique_ptr<igGLBackend> device = igGLBackend::create();
  if (!device) GTEST_SKIP() << "no OpenGL 4.5 context: " << igGLBackend::getUnavailableReason();
  LogCapture capture;
  uidrawingtest::SharedQuadsScope quads;
  uitreetest::ManagerScope manager;
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  context->getPresentParameters().backBufferWidth = kSize;
  context->getPresentParameters().backBufferHeight = kSize;
  context->setViewport(0, 0, kSize, kSize);
  igGLBackend* gl = device.get();
  context->setBackend(std::move(device));

  qenUIRenderer* renderer = manager->getRenderer();
  renderer->setVisualContext(context.get());
  renderer->initializeDrawing();
  renderer->resize(kSize, kSize);

  // The mask: opaque black with a transparent 16 x 16 hole in its middle.
  igSmartPointer<qenUIStencilAppearance> mask = qenUIStencilAppearance::_instantiateRef();
  mask->setTextureInfo(paintedInfo(kSize, kSize,
                                   [](int32_t x, int32_t y) {
                                     const bool hole = x >= 8 && x < 24 && y >= 8 && y < 24;
                                     return hole ? 0x00000000u : 0xFF000000u;
                                   }),
                       false);
  mask->setSize(kSize, kSize);
  mask->setPos(0, 0);
  mask->setColor(0xFFFFFFFFu);
  renderer->getSceneGraph()->appendChild(mask);
  // The child covers the whole mask in green.
  igSmartPointer<qenUIAppearance> child = qenUIAppearance::_instantiateRef();
  child->setSize(kSize, kSize);
  child->setPos(0, 0);
  child->setColor(0xFF00FF00u);
  mask->addChild(child, -1);

  // The 3D scene's picture under the layer: blue, with a stencil left dirty by it.
  ASSERT_TRUE(context->beginDraw());
  context->setClearColor({0.0f, 0.0f, 1.0f, 1.0f});
  context->setClearStencil(1);
  context->clear(IG_CLEAR_COLOR | IG_CLEAR_STENCIL);
  context->endDraw();
  renderer->drawNow();

  igSmartPointer<igImage> shot = igImage::_instantiateRef();
  ASSERT_TRUE(gl->readPresented(shot.get()));
  ASSERT_EQ(shot->getWidth(), kSize);
  const Rgb green{0, 255, 0}, blue{0, 0, 255};
  EXPECT_TRUE(regionIs(shot.get(), 0, 0, kSize, 8, green));       // top band
  EXPECT_TRUE(regionIs(shot.get(), 0, 24, kSize, kSize, green));  // bottom band
  EXPECT_TRUE(regionIs(shot.get(), 0, 8, 8, 24, green));          // left band
  EXPECT_TRUE(regionIs(shot.get(), 24, 8, kSize, 24, green));     // right band
  EXPECT_TRUE(regionIs(shot.get(), 8, 8, 24, 24, blue));          // the hole
  EXPECT_EQ(capture.count(LogSevError), 0);

  context->setBackend(nullptr);
}

}  // namespace uiRendererGLTest
