#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/gl/igGLBackend.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igGeometryAttr.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "platform/engine/shader/qenShaderManager.h"
#include "platform/engine/system/igReport.h"

using namespace Zez;

namespace igGLBackendTest {

constexpr int32_t kSize = 32;

struct Rgba {
  int r, g, b, a;
};

// The game's orthographic projection (row vectors, depth 0..1): x from left to right and y from
// top to bottom fill the viewport.
igMatrix44f ortho(float l, float r, float b, float t, float n, float f) {
  igMatrix44f m = igMatrix44f::identity();
  m.m[0][0] = 2.0f / (r - l);
  m.m[1][1] = 2.0f / (t - b);
  m.m[2][2] = 1.0f / (f - n);
  m.m[3][0] = (l + r) / (l - r);
  m.m[3][1] = (t + b) / (b - t);
  m.m[3][2] = n / (n - f);
  return m;
}

// A quad as the UI builds one: the unit quad (right-bottom, right-top, left-bottom, left-top;
// V = 1 at the top) scaled to its size, moved to its place and shifted by (-0.5, -0.5).
igSmartPointer<igGeometryAttr> unitQuad() {
  auto va = igSmartPointer<igVertexArray>::adopt(igVertexArray::_instantiate());
  va->configure(IG_VERTEX_POSITION | (1u << IG_VERTEX_TEXCOORD_SHIFT), 4);
  const float corners[4][4] = {{1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 0, 0}, {0, 0, 0, 1}};
  for (int32_t i = 0; i < 4; ++i) {
    va->setPosition(i, {corners[i][0], corners[i][1], 0.0f});
    va->setTextureCoord(0, i, {corners[i][2], corners[i][3]});
  }
  auto geometry = igSmartPointer<igGeometryAttr>::adopt(igGeometryAttr::_instantiate());
  geometry->setVertexArray(va);
  geometry->setPrimitives(IG_PRIMITIVE_TRIANGLE_STRIP, 1, 0);
  geometry->setVertexRange(0, 4);
  return geometry;
}

igMatrix44f placeQuad(float x, float y, float width, float height) {
  igMatrix44f m = igMatrix44f::identity();
  m.m[0][0] = width;
  m.m[1][1] = height;
  m.m[3][0] = x - 0.5f;
  m.m[3][1] = y - 0.5f;
  return m;
}

// An image of format 7 whose pixels `colour(x, y)` gives (y = 0 the top row), as 0xAARRGGBB.
template <class F>
igSmartPointer<igImage> makeImage(int32_t width, int32_t height, F colour) {
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(width);
  image->setHeight(height);
  EXPECT_TRUE(image->allocateMemory());
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x) {
      const uint32_t c = colour(x, y);
      const uint8_t bgra[4] = {uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24)};
      image->setPixel(x, y, bgra);
    }
  return image;
}

igSmartPointer<igTextureAttr> makeTexture(igImage* image) {
  auto texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
  texture->setImage(image);
  texture->setMagnificationFilter(0);
  texture->setMinificationFilter(0);
  texture->setWrapS(0);
  texture->setWrapT(0);
  return texture;
}

// A texture the device draws into, and its destination (as render-to-texture makes them).
struct Target {
  igSmartPointer<igTextureAttr> texture;
  igSmartPointer<igRenderDestinationAttr> destination;
};

Target makeTarget(int32_t width, int32_t height, bool alpha) {
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(alpha ? IG_IMAGE_FORMAT_RGBA_8888 : IG_IMAGE_FORMAT_RGB_888);
  image->setWidth(width);
  image->setHeight(height);
  EXPECT_TRUE(image->allocateMemory());
  Target t;
  t.texture = makeTexture(image.get());
  t.texture->setKind(igTextureAttr::kKindDeviceMade);
  t.destination = igSmartPointer<igRenderDestinationAttr>::adopt(igRenderDestinationAttr::_instantiate());
  t.destination->setDestinationKind(igRenderDestinationAttr::kTexture);
  t.destination->setWidth(width);
  t.destination->setHeight(height);
  t.destination->setAlphaBits(alpha ? 8 : 0);
  t.destination->setTexture(t.texture);
  return t;
}

Rgba pixel(const igImage* image, int32_t x, int32_t y) {
  uint8_t bgra[4] = {};
  EXPECT_TRUE(image->getPixel(x, y, bgra)) << x << "," << y;
  return {bgra[2], bgra[1], bgra[0], bgra[3]};
}

bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance &&
         std::abs(a.a - b.a) <= tolerance;
}

std::string show(const Rgba& c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a) +
         ")";
}

// Every pixel of the rectangle (top-left origin) is near the colour.
::testing::AssertionResult regionIs(const igImage* image, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                                    const Rgba& expected, int tolerance = 2) {
  for (int32_t y = y0; y < y1; ++y)
    for (int32_t x = x0; x < x1; ++x) {
      const Rgba got = pixel(image, x, y);
      if (!near(got, expected, tolerance))
        return ::testing::AssertionFailure()
               << "pixel " << x << "," << y << " is " << show(got) << ", expected " << show(expected);
    }
  return ::testing::AssertionSuccess();
}

// Silences the engine's reports while it lives and counts the errors.
struct Reports {
  static int& errors() {
    static int n = 0;
    return n;
  }
  static int handler(int type, const char*) {
    if (type == kReportError) ++errors();
    return 0;
  }
  igReportHandler::Fn previous = igReportHandler::setReportHandlerFunction(&handler);
  Reports() { errors() = 0; }
  ~Reports() { igReportHandler::setReportHandlerFunction(previous); }
};

class GLTest : public ::testing::Test {
 protected:
  // Mesa's software rasteriser starts worker threads at its first context; at exit, under load,
  // they crash LeakSanitizer's thread scan. Drawing 32 by 32 pixels needs no workers. An
  // explicit setting in the environment still wins.
  static void SetUpTestSuite() { setenv("LP_NUM_THREADS", "0", 0); }

  void SetUp() override {
    std::unique_ptr<igGLBackend> backend = igGLBackend::create();
    if (!backend) GTEST_SKIP() << "no OpenGL 4.5 context: " << igGLBackend::getUnavailableReason();
    gl = backend.get();
    context = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
    context->getPresentParameters().backBufferWidth = 32;
    context->getPresentParameters().backBufferHeight = 32;
    context->setViewport(0, 0, kSize, kSize);
    context->setMatrix(IG_MATRIX_PROJECTION, ortho(0, kSize, kSize, 0, -10, 10));
    context->setState(IG_STATE_DEPTH_TEST, 0);
    context->setBackend(std::move(backend));
    ASSERT_TRUE(context->beginDraw());
  }

  void TearDown() override {
    if (context && context->isDrawing()) context->endDraw();
  }

  void clearTo(const igVec4f& colour) {
    context->setClearColor(colour);
    context->setClearDepth(1.0f);
    context->setClearStencil(0);
    ASSERT_TRUE(context->clear(IG_CLEAR_COLOR | IG_CLEAR_DEPTH | IG_CLEAR_STENCIL));
  }

  void drawQuad(float x, float y, float width, float height) {
    context->setMatrix(IG_MATRIX_MODEL_VIEW, placeQuad(x, y, width, height));
    ASSERT_TRUE(context->drawGeometry(quad.get()));
  }

  // The whole window (or a destination) read back, top row first.
  igSmartPointer<igImage> readBack(igRenderDestinationAttr* destination = nullptr, int32_t width = kSize,
                                   int32_t height = kSize) {
    auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
    EXPECT_TRUE(context->copyRenderDestinationToMemory(destination, image.get(), 0, 0, width, height));
    return image;
  }

  igSmartPointer<igDx9VisualContext> context;
  igGLBackend* gl = nullptr;
  igSmartPointer<igGeometryAttr> quad = unitQuad();
};

TEST_F(GLTest, ClearsReadBackAndKeepToTheViewportAndTheirMask) {
  clearTo({0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_TRUE(regionIs(readBack().get(), 0, 0, kSize, kSize, {51, 102, 153, 255}));
  // The viewport is given from the bottom: its lower-left quarter is the image's bottom-left.
  context->setViewport(0, 0, kSize / 2, kSize / 2);
  context->setClearColor({1, 0, 0, 1});
  context->clear(IG_CLEAR_COLOR);
  // A stencil-only clear leaves the colour alone.
  context->setViewport(0, 0, kSize, kSize);
  context->setClearColor({0, 1, 0, 1});
  context->clear(IG_CLEAR_STENCIL);
  auto image = readBack();
  EXPECT_TRUE(regionIs(image.get(), 0, kSize / 2, kSize / 2, kSize, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(image.get(), kSize / 2, 0, kSize, kSize, {51, 102, 153, 255}));
  EXPECT_TRUE(regionIs(image.get(), 0, 0, kSize, kSize / 2, {51, 102, 153, 255}));
}

TEST_F(GLTest, ATexturedQuadShowsTheImagesTopRowAtTheTop) {
  // Top half red, bottom half blue, left column of the top half white.
  auto image = makeImage(4, 4, [](int32_t x, int32_t y) {
    if (y < 2) return x == 0 ? 0xFFFFFFFFu : 0xFFFF0000u;
    return 0xFF0000FFu;
  });
  auto texture = makeTexture(image.get());
  clearTo({0, 0, 0, 1});
  context->setState(IG_STATE_TEXTURING, 1);
  context->bindTexture(0, texture.get());
  drawQuad(0, 0, kSize, kSize);
  auto shown = readBack();
  EXPECT_TRUE(regionIs(shown.get(), 0, 0, kSize / 4, kSize / 2, {255, 255, 255, 255}));
  EXPECT_TRUE(regionIs(shown.get(), kSize / 4, 0, kSize, kSize / 2, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(shown.get(), 0, kSize / 2, kSize, kSize, {0, 0, 255, 255}));
  // The UI's texture matrix picks the image's rectangle: (U, V) top-left to (U2, V2)
  // bottom-right; here the top-left quarter of the image (U 0..0.5, V 1..0.5).
  igMatrix44f uv = igMatrix44f::identity();
  uv.m[0][0] = 0.5f;
  uv.m[1][1] = 0.5f;
  uv.m[3][1] = 0.5f;
  context->setMatrix(IG_MATRIX_TEXTURE, uv);
  context->setState(IG_STATE_TEXTURE_MATRIX, 1);
  drawQuad(0, 0, kSize, kSize);
  shown = readBack();
  EXPECT_TRUE(regionIs(shown.get(), 0, 0, kSize / 2, kSize, {255, 255, 255, 255}));
  EXPECT_TRUE(regionIs(shown.get(), kSize / 2, 0, kSize, kSize, {255, 0, 0, 255}));
}

TEST_F(GLTest, UIQuadsLightExactlyTheirPixels) {
  struct Case {
    float x, y, width, height;
  };
  const Case cases[] = {{5, 0, 1, kSize}, {0, 7, kSize, 1}, {3, 4, 10, 6}, {0, 0, kSize, kSize}, {kSize - 1, 0, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.width << "x" << c.height);
    clearTo({0, 0, 0, 1});
    context->setColor(0xFFFFFFFFu);
    drawQuad(c.x, c.y, c.width, c.height);
    auto image = readBack();
    for (int32_t y = 0; y < kSize; ++y)
      for (int32_t x = 0; x < kSize; ++x) {
        const bool inside = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
        const Rgba got = pixel(image.get(), x, y);
        ASSERT_TRUE(near(got, inside ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 0, 255}))
            << "pixel " << x << "," << y << " is " << show(got);
      }
  }
}

TEST_F(GLTest, AStencilWrittenWhereTheMaskIsOpaqueLimitsTheChild) {
  // The mask: opaque in its left half, transparent (and not quite opaque) in its right half.
  auto image = makeImage(4, 4, [](int32_t x, int32_t) { return x < 2 ? 0xFF808080u : (x == 2 ? 0xFE808080u : 0u); });
  auto mask = makeTexture(image.get());
  clearTo({0, 0, 0, 1});
  // The mask's quad: stencil 1 where it is drawn, drawn only where its alpha equals 1.0.
  context->setState(IG_STATE_STENCIL, 1);
  context->setState(IG_STATE_STENCIL_FUNCTION, 7);
  context->setState(IG_STATE_STENCIL_REFERENCE, 1);
  for (igRenderState op : {IG_STATE_STENCIL_FAIL, IG_STATE_STENCIL_DEPTH_FAIL, IG_STATE_STENCIL_PASS})
    context->setState(op, 2);
  context->setState(IG_STATE_ALPHA_TEST, 1);
  context->setState(IG_STATE_ALPHA_FUNCTION, 2);
  context->setAlphaReference(1.0f);
  context->setState(IG_STATE_TEXTURING, 1);
  context->bindTexture(0, mask.get());
  drawQuad(0, 0, kSize, kSize);
  // The child: everywhere, where the stencil equals 1.
  context->setState(IG_STATE_ALPHA_TEST, 0);
  context->setState(IG_STATE_TEXTURING, 0);
  context->setState(IG_STATE_STENCIL_FUNCTION, 2);
  for (igRenderState op : {IG_STATE_STENCIL_FAIL, IG_STATE_STENCIL_DEPTH_FAIL, IG_STATE_STENCIL_PASS})
    context->setState(op, 0);
  context->setColor(0xFF00FF00u);
  drawQuad(0, 0, kSize, kSize);
  auto shown = readBack();
  EXPECT_TRUE(regionIs(shown.get(), 0, 0, kSize / 2, kSize, {0, 255, 0, 255}));
  EXPECT_TRUE(regionIs(shown.get(), kSize / 2, 0, kSize, kSize, {0, 0, 0, 255}));
}

TEST_F(GLTest, TheAlphaOverrideWithoutBlendingWritesTheScaledAlpha) {
  Target target = makeTarget(16, 16, true);
  context->setRenderDestination(target.destination.get());
  context->setViewport(0, 0, 16, 16);
  context->setMatrix(IG_MATRIX_PROJECTION, ortho(0, 16, 16, 0, -10, 10));
  clearTo({0, 0, 0, 0});
  context->setState(IG_STATE_BLEND, 0);
  // An opaque white under an override of 0.5 reaches the device with alpha byte 127.
  context->setColor(0x7FFFFFFFu);
  drawQuad(0, 0, 16, 16);
  auto image = readBack(target.destination.get(), 16, 16);
  EXPECT_TRUE(regionIs(image.get(), 0, 0, 16, 16, {255, 255, 255, 127}, 1));
}

TEST_F(GLTest, ADestinationCopiedToMemoryReturnsItsPixelsTopRowFirst) {
  Target target = makeTarget(16, 8, false);
  context->setRenderDestination(target.destination.get());
  context->setViewport(0, 0, 16, 8);
  context->setMatrix(IG_MATRIX_PROJECTION, ortho(0, 16, 8, 0, -10, 10));
  clearTo({0, 0, 1, 1});
  context->setColor(0xFFFF0000u);
  drawQuad(0, 0, 16, 2);  // the top two rows
  // An image of 24-bit colour is read as such.
  auto all = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  all->setFormat(IG_IMAGE_FORMAT_RGB_888);
  ASSERT_TRUE(context->copyRenderDestinationToMemory(target.destination.get(), all.get(), 0, 0, 16, 8));
  EXPECT_EQ(all->getFormat(), IG_IMAGE_FORMAT_RGB_888);
  EXPECT_TRUE(regionIs(all.get(), 0, 0, 16, 2, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(all.get(), 0, 2, 16, 8, {0, 0, 255, 255}));
  // A rectangle is addressed from the top-left; one reaching past the destination is refused.
  auto part = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  ASSERT_TRUE(context->copyRenderDestinationToMemory(target.destination.get(), part.get(), 4, 1, 4, 2));
  EXPECT_TRUE(regionIs(part.get(), 0, 0, 4, 1, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(part.get(), 0, 1, 4, 2, {0, 0, 255, 255}));
  EXPECT_FALSE(context->copyRenderDestinationToMemory(target.destination.get(), part.get(), 10, 0, 8, 2));
  // Depth cannot be read back from this device: refused, never the colours in its place.
  EXPECT_FALSE(context->copyRenderDestinationDepthToMemory(target.destination.get(), part.get(), 0, 0, 4, 2));
  // Drawn into, the texture shows the same picture the right way up on a window quad.
  context->setRenderDestination(nullptr);
  context->setViewport(0, 0, kSize, kSize);
  context->setMatrix(IG_MATRIX_PROJECTION, ortho(0, kSize, kSize, 0, -10, 10));
  clearTo({0, 0, 0, 1});
  context->setColor(0xFFFFFFFFu);
  context->setState(IG_STATE_TEXTURING, 1);
  context->bindTexture(0, target.texture.get());
  drawQuad(0, 0, kSize, kSize);
  auto window = readBack();
  EXPECT_TRUE(regionIs(window.get(), 0, 0, kSize, kSize / 4, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(window.get(), 0, kSize / 4, kSize, kSize, {0, 0, 255, 255}));
}

TEST_F(GLTest, TheGammaTableChangesOnlyThePresentedPicture) {
  clearTo({0.5f, 0.25f, 1.0f, 1.0f});
  context->endDraw();
  auto plain = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  ASSERT_TRUE(gl->readPresented(plain.get()));
  EXPECT_TRUE(regionIs(plain.get(), 0, 0, kSize, kSize, {128, 64, 255, 255}));

  // A gamma of 2 as the game computes it: entry i is (i / 255)^(1/2) of 65535.
  igGammaRamp ramp{};
  for (int i = 0; i < 256; ++i) {
    const float y = std::pow(float(i) / 255.0f, 0.5f);
    ramp.red[i] = ramp.green[i] = ramp.blue[i] = uint16_t(std::min(65535.0f, y * 65535.0f + 0.5f));
  }
  context->setGammaRamp(ramp);
  ASSERT_TRUE(context->beginDraw());
  context->endDraw();
  auto corrected = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  ASSERT_TRUE(gl->readPresented(corrected.get()));
  EXPECT_TRUE(regionIs(corrected.get(), 0, 0, kSize, kSize, {ramp.red[128] >> 8, ramp.green[64] >> 8, 255, 255}));
  // The picture drawn is unchanged: the table applies on the way to the window only.
  ASSERT_TRUE(context->beginDraw());
  EXPECT_TRUE(regionIs(readBack().get(), 0, 0, kSize, kSize, {128, 64, 255, 255}));
}

TEST_F(GLTest, CompressedImagesAreUploadedTheRightWayUp) {
  // DXT1 blocks of one colour each: red over blue (an 4x8 image: two block rows).
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(IG_IMAGE_FORMAT_DXT1);
  image->setWidth(4);
  image->setHeight(8);
  ASSERT_TRUE(image->allocateMemory());
  const uint8_t red[8] = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
  const uint8_t blue[8] = {0x1F, 0x00, 0x1F, 0x00, 0, 0, 0, 0};
  std::memcpy(image->getData(), red, 8);
  std::memcpy(image->getData() + 8, blue, 8);
  auto texture = makeTexture(image.get());
  clearTo({0, 0, 0, 1});
  context->setState(IG_STATE_TEXTURING, 1);
  context->bindTexture(0, texture.get());
  drawQuad(0, 0, kSize, kSize);
  auto shown = readBack();
  EXPECT_TRUE(regionIs(shown.get(), 0, 0, kSize, kSize / 2, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(shown.get(), 0, kSize / 2, kSize, kSize, {0, 0, 255, 255}));
}

TEST_F(GLTest, FactoryPassesCompileWithTheirDefinesAndRebuildWhenTheyChange) {
  Reports reports;
  const char* xml = R"(<factories>
    <program><name>flat</name>
      <vertex>#version 450 core
layout(location = 0) in vec3 igPosition;
uniform mat4 igModelViewProjection;
void main() { gl_Position = vec4(igPosition, 1.0) * igModelViewProjection; }
      </vertex>
      <fragment>#version 450 core
out vec4 fragColor;
void main() { fragColor = vec4(RED, 0.0, 1.0, 1.0); }
      </fragment>
    </program>
    <factory><name>flat</name><pass><program>flat</program><define>RED 1.0</define></pass></factory>
    <factory><name>broken</name><pass><program>flat</program></pass></factory>
  </factories>)";
  auto list = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  ASSERT_TRUE(qenShaderManager::readFactoryList(xml, list.get(), "test"));
  auto* flat = qenShaderFactory::dynamicCast(list->get(0));
  auto* broken = qenShaderFactory::dynamicCast(list->get(1));
  ASSERT_TRUE(flat && broken);
  ASSERT_TRUE(flat->configure(nullptr));
  clearTo({0, 0, 0, 1});
  context->setShaderFactory(flat, 0);
  drawQuad(0, 0, kSize, kSize);
  EXPECT_TRUE(regionIs(readBack().get(), 0, 0, kSize, kSize, {255, 0, 255, 255}));
  flat->define("RED", "0.0");
  flat->configure(nullptr);
  drawQuad(0, 0, kSize, kSize);
  EXPECT_TRUE(regionIs(readBack().get(), 0, 0, kSize, kSize, {0, 0, 255, 255}));
  EXPECT_EQ(reports.errors(), 0);
  // A pass that does not compile draws nothing and says why.
  broken->configure(nullptr);
  context->setShaderFactory(broken, 0);
  clearTo({0, 0, 0, 1});
  drawQuad(0, 0, kSize, kSize);
  EXPECT_TRUE(regionIs(readBack().get(), 0, 0, kSize, kSize, {0, 0, 0, 255}));
  EXPECT_EQ(reports.errors(), 1);
  EXPECT_NE(gl->getLastProgramError().find("RED"), std::string::npos) << gl->getLastProgramError();
  context->setShaderFactory(nullptr);
}

TEST_F(GLTest, CubeTexturesSampleTheirSixFacesAndTakeDrawsIntoOneFace) {
  // Face colours in the device's face order; +Y has a white top row (its first row).
  const uint32_t faces[6] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu};
  auto cube = igSmartPointer<igTextureCubeAttr>::adopt(igTextureCubeAttr::_instantiate());
  for (int32_t face = 0; face < 6; ++face)
    cube->setImage(
        makeImage(4, 4, [&](int32_t, int32_t y) { return face == 2 && y == 0 ? 0xFFFFFFFFu : faces[face]; }).get(),
        face);
  cube->setMagnificationFilter(0);
  cube->setMinificationFilter(0);
  const char* xml = R"(<factories>
    <program><name>look</name>
      <vertex>#version 450 core
layout(location = 0) in vec3 igPosition;
uniform mat4 igModelViewProjection;
void main() { gl_Position = vec4(igPosition, 1.0) * igModelViewProjection; }
      </vertex>
      <fragment>#version 450 core
uniform samplerCube igTexture0;
out vec4 fragColor;
void main() { fragColor = texture(igTexture0, DIRECTION); }
      </fragment>
    </program>
    <factory><name>look</name><pass><program>look</program><define>DIRECTION vec3(1.0, 0.0, 0.0)</define></pass></factory>
  </factories>)";
  auto list = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  ASSERT_TRUE(qenShaderManager::readFactoryList(xml, list.get(), "test"));
  auto* look = qenShaderFactory::dynamicCast(list->get(0));
  ASSERT_TRUE(look);
  context->bindTexture(0, cube.get());
  context->setShaderFactory(look, 0);
  const auto shown = [&](const char* direction) {
    look->define("DIRECTION", direction);
    look->configure(nullptr);
    clearTo({0, 0, 0, 1});
    drawQuad(0, 0, kSize, kSize);
    uint8_t bgra[4] = {};
    readBack()->getPixel(kSize / 2, kSize / 2, bgra);
    return Rgba{bgra[2], bgra[1], bgra[0], bgra[3]};
  };
  const struct {
    const char* direction;
    Rgba colour;
  } looks[] = {{"vec3(1.0, 0.0, 0.0)", {255, 0, 0, 255}},
               {"vec3(-1.0, 0.0, 0.0)", {0, 255, 0, 255}},
               {"vec3(0.0, 1.0, 0.0)", {0, 0, 255, 255}},
               {"vec3(0.0, -1.0, 0.0)", {255, 255, 0, 255}},
               {"vec3(0.0, 0.0, 1.0)", {0, 255, 255, 255}},
               {"vec3(0.0, 0.0, -1.0)", {255, 0, 255, 255}},
               // +Y's first row lies towards -Z, as on the game's device.
               {"vec3(0.0, 1.0, -0.95)", {255, 255, 255, 255}},
               {"vec3(0.0, 1.0, 0.95)", {0, 0, 255, 255}}};
  for (const auto& l : looks) {
    const Rgba c = shown(l.direction);
    EXPECT_EQ(c.r, l.colour.r) << l.direction;
    EXPECT_EQ(c.g, l.colour.g) << l.direction;
    EXPECT_EQ(c.b, l.colour.b) << l.direction;
  }

  // A destination over the cube's -X face: drawing there leaves the other faces alone.
  auto destination = igSmartPointer<igRenderDestinationAttr>::adopt(igRenderDestinationAttr::_instantiate());
  destination->setDestinationKind(igRenderDestinationAttr::kTexture);
  destination->setWidth(4);
  destination->setHeight(4);
  destination->setTexture(cube.get());
  destination->setCubeFace(1);
  context->setShaderFactory(nullptr);
  context->setRenderDestination(destination.get());
  context->setViewport(0, 0, 4, 4);
  clearTo({1, 1, 1, 1});
  context->setRenderDestination(nullptr);
  context->setViewport(0, 0, kSize, kSize);
  context->setShaderFactory(look, 0);
  const Rgba drawn = shown("vec3(-1.0, 0.0, 0.0)");
  EXPECT_EQ(drawn.g, 255);
  EXPECT_EQ(drawn.r, 255);
  const Rgba untouched = shown("vec3(1.0, 0.0, 0.0)");
  EXPECT_EQ(untouched.r, 255);
  EXPECT_EQ(untouched.g, 0);
  context->setShaderFactory(nullptr);
  context->bindTexture(0, nullptr);
}

TEST_F(GLTest, FactoryProgramsReadTheFloatConstantsInForceAtEachDraw) {
  const char* xml = R"(<factories>
    <program><name>constants</name>
      <vertex>#version 450 core
layout(location = 0) in vec3 igPosition;
uniform mat4 igModelViewProjection;
void main() { gl_Position = vec4(igPosition, 1.0) * igModelViewProjection; }
      </vertex>
      <fragment>#version 450 core
uniform vec4 igFloatConstants[32];
out vec4 fragColor;
void main() { fragColor = igFloatConstants[0] + igFloatConstants[31]; }
      </fragment>
    </program>
    <factory><name>constants</name><pass><program>constants</program></pass></factory>
  </factories>)";
  auto list = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  ASSERT_TRUE(qenShaderManager::readFactoryList(xml, list.get(), "test"));
  auto* factory = qenShaderFactory::dynamicCast(list->get(0));
  ASSERT_TRUE(factory && factory->configure(nullptr));
  context->setShaderFactory(factory, 0);
  const struct {
    igVec4f last;
    Rgba shown;
  } cases[] = {{{0, 0, 1, 1}, {255, 0, 255, 255}}, {{0, 1, 0, 1}, {255, 255, 0, 255}}};
  context->setFloatConstant(0, {1, 0, 0, 0});
  for (const auto& c : cases) {
    context->setFloatConstant(31, c.last);
    clearTo({0, 0, 0, 1});
    drawQuad(0, 0, kSize, kSize);
    EXPECT_TRUE(regionIs(readBack().get(), 0, 0, kSize, kSize, c.shown)) << c.shown.g;
  }
  context->setShaderFactory(nullptr);
  context->setFloatConstant(0, {});
  context->setFloatConstant(31, {});
}

TEST_F(GLTest, TheDeviceAnswersMultisamplingOnlyThroughSampleCounts) {
  const igDeviceProfile& profile = context->getDeviceProfile();
  EXPECT_EQ(profile.multisampleQualityLevels, 0u);
  for (uint32_t count : profile.multisampleCounts) {
    EXPECT_GE(count, 2u);
    EXPECT_LE(count, 4u);
  }
  uint32_t quality = 9;
  EXPECT_FALSE(context->checkDeviceMultiSampleType(22, true, igDxVisualContext::kMultiSampleNonMaskable, &quality));
  EXPECT_EQ(quality, 0u);
  EXPECT_GE(profile.maxAnisotropy, 1);
  // A multisampled window still draws and reads back (resolved first).
  if (profile.multisampleCounts.empty()) return;
  context->getPresentParameters().multiSampleType = profile.multisampleCounts.back();
  clearTo({0, 0, 0, 1});
  context->setColor(0xFFFFFFFFu);
  drawQuad(4, 4, 8, 8);
  auto image = readBack();
  EXPECT_TRUE(regionIs(image.get(), 4, 4, 12, 12, {255, 255, 255, 255}));
  EXPECT_TRUE(regionIs(image.get(), 13, 0, kSize, kSize, {0, 0, 0, 255}));
}

// One table of state changes and draws, run on the null device and on GL: both record the same
// sequence, and GL's picture shows what the table drew.
TEST_F(GLTest, ATableOfStatesAndDrawsRecordsTheSameOnTheNullDeviceAndOnGL) {
  auto image = makeImage(2, 2, [](int32_t, int32_t y) { return y == 0 ? 0xFFFF0000u : 0x80FFFFFFu; });
  // A texture keeps one device copy, so each device gets its own.
  auto nullTexture = makeTexture(image.get());
  auto glTexture = makeTexture(image.get());
  auto textureOf = [&](igVisualContext* c) { return c == context.get() ? glTexture.get() : nullTexture.get(); };
  using Step = std::function<void(igVisualContext*)>;
  const Step steps[] = {
      [](igVisualContext* c) {
        c->setClearColor({0, 0, 0, 1});
        c->clear(IG_CLEAR_COLOR | IG_CLEAR_STENCIL);
      },
      [](igVisualContext* c) { c->setColor(0xFF00FF00u); },
      [&](igVisualContext* c) {
        c->setMatrix(IG_MATRIX_MODEL_VIEW, placeQuad(0, 0, kSize / 2, kSize));
        c->drawGeometry(quad.get());
      },
      [](igVisualContext* c) {
        c->setState(IG_STATE_BLEND, 1);
        c->setState(IG_STATE_BLEND_SOURCE, 4);
        c->setState(IG_STATE_BLEND_DESTINATION, 5);
        c->setState(IG_STATE_TEXTURING, 1);
        c->setColor(0xFFFFFFFFu);
      },
      [&](igVisualContext* c) { c->bindTexture(0, textureOf(c)); },
      [&](igVisualContext* c) {
        c->setMatrix(IG_MATRIX_MODEL_VIEW, placeQuad(kSize / 2, 0, kSize / 2, kSize));
        c->drawGeometry(quad.get());
      },
      [](igVisualContext* c) { c->setViewport(0, 0, kSize / 2, kSize / 2); },
      [](igVisualContext* c) {
        c->setClearColor({0, 0, 1, 1});
        c->clear(IG_CLEAR_COLOR);
      },
  };
  auto null = igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
  null->setViewport(0, 0, kSize, kSize);
  null->setMatrix(IG_MATRIX_PROJECTION, context->getMatrix(IG_MATRIX_PROJECTION));
  null->setState(IG_STATE_DEPTH_TEST, 0);
  ASSERT_TRUE(null->beginDraw());
  for (const Step& step : steps) {
    step(null.get());
    step(context.get());
  }
  ASSERT_EQ(null->getDrawRecords().size(), 2u);
  ASSERT_EQ(context->getDrawRecords().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const igDrawRecord& a = null->getDrawRecords()[i];
    const igDrawRecord& b = context->getDrawRecords()[i];
    EXPECT_EQ(a.geometry, b.geometry);
    EXPECT_EQ(a.color, b.color);
    EXPECT_EQ(a.modelView, b.modelView);
    EXPECT_EQ(a.projection, b.projection);
    EXPECT_EQ(a.viewport, b.viewport);
    EXPECT_EQ(a.texture != nullptr, b.texture != nullptr);
    EXPECT_EQ(a.states, b.states);
  }
  ASSERT_EQ(null->getClearRecords().size(), context->getClearRecords().size());
  for (size_t i = 0; i < null->getClearRecords().size(); ++i)
    EXPECT_EQ(null->getClearRecords()[i].mask, context->getClearRecords()[i].mask);
  EXPECT_EQ(null->getStatisticValue(IG_STAT_DRAW_CALLS), context->getStatisticValue(IG_STAT_DRAW_CALLS));
  null->endDraw();
  auto shown = readBack();
  // Left half green; right half the texture blended over black: red on top, half-white below
  // (alpha blended alike: 0.5 x 0.5 + 1 x 0.5); the bottom-left quarter cleared blue last.
  EXPECT_TRUE(regionIs(shown.get(), 0, 0, kSize / 2, kSize / 2, {0, 255, 0, 255}));
  EXPECT_TRUE(regionIs(shown.get(), 0, kSize / 2, kSize / 2, kSize, {0, 0, 255, 255}));
  EXPECT_TRUE(regionIs(shown.get(), kSize / 2, 0, kSize, kSize / 2, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(shown.get(), kSize / 2, kSize / 2, kSize, kSize, {128, 128, 128, 191}, 3));
}

TEST_F(GLTest, AnArrayRewrittenBetweenDrawsDrawsItsNewVertices) {
  // As a compound appearance moves its quad inside its parent's array.
  clearTo({0, 0, 0, 1});
  context->setColor(0xFFFFFFFFu);
  context->setMatrix(IG_MATRIX_MODEL_VIEW, placeQuad(0, 0, 1, 1));
  igVertexArray* va = quad->getVertexArray();
  auto moveTo = [&](float x, float y) {
    const float corners[4][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
    for (int32_t i = 0; i < 4; ++i) va->setPosition(i, {x + corners[i][0] * 4, y + corners[i][1] * 4, 0.0f});
  };
  moveTo(0, 0);
  context->drawGeometry(quad.get());
  moveTo(8, 8);
  context->setColor(0xFFFF0000u);
  context->drawGeometry(quad.get());
  auto image = readBack();
  EXPECT_TRUE(regionIs(image.get(), 0, 0, 4, 4, {255, 255, 255, 255}));
  EXPECT_TRUE(regionIs(image.get(), 8, 8, 12, 12, {255, 0, 0, 255}));
  EXPECT_TRUE(regionIs(image.get(), 4, 4, 8, 8, {0, 0, 0, 255}));
}

}  // namespace igGLBackendTest
