#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/context/qenVisualContext.h"
#include "RenderKit/context/qenWindow.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/scene/igSceneNodes.h"
#include "platform/engine/scene/igVisualAttrs.h"
#include "tests/RenderKit/RenderKitTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace Zez;
using namespace Zez::Qen;

namespace visualContextTest {

igSmartPointer<qenVisualContext> newContext(const igDeviceProfile& profile = igDeviceProfile()) {
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  context->setDeviceProfile(profile);
  return context;
}

// What the device received, not what the context keeps.
uint32_t deviceColor(qenVisualContext* context) { return context->igVisualContext::getColor(); }

TEST(qenVisualContextTest, TheEngineCreatesTheGameContextAndTheLastOneIsCurrent) {
  libRenderKit_arkRegister();
  igSmartPointer<qenVisualContext> first = newContext();
  auto made = igSmartPointer<igObject>::adopt(igDx9VisualContext::getClassMetaSafe()->createInstance());
  EXPECT_TRUE(made->isExactly(qenVisualContext::getClassMetaSafe()));
  EXPECT_EQ(qenGetVisualContext(), made.get());
  EXPECT_EQ(qenVisualContext::getInstance(), made.get());
  made = nullptr;
  EXPECT_EQ(qenGetVisualContext(), nullptr);
  first = nullptr;
  EXPECT_EQ(qenGetRenderer(), nullptr);
}

TEST(qenVisualContextTest, ColourReachesTheDeviceWithItsAlphaScaledByTheOverride) {
  igSmartPointer<qenVisualContext> context = newContext();
  EXPECT_EQ(context->getColor(), 1u);  // the value one, not opaque white
  EXPECT_FLOAT_EQ(context->getAlphaOverride(), 1.0f);

  struct Case {
    uint32_t color;
    float alphaOverride;
    uint32_t sent;
  } cases[] = {
      {0xFF112233u, 1.0f, 0xFF112233u}, {0xFF112233u, 0.5f, 0x7F112233u},  // 127.5 truncated
      {0x80ABCDEFu, 0.5f, 0x40ABCDEFu}, {0xFFFFFFFFu, 0.0f, 0x00FFFFFFu}, {0x01000000u, 0.5f, 0x00000000u},
  };
  for (const Case& c : cases) {
    context->setAlphaOverride(1.0f);
    context->setColor(c.color);
    context->setAlphaOverride(c.alphaOverride);  // sends the kept colour again
    EXPECT_EQ(deviceColor(context.get()), c.sent) << std::hex << c.color << " " << c.alphaOverride;
    EXPECT_EQ(context->getColor(), c.color);
    context->setColor(c.color);
    EXPECT_EQ(deviceColor(context.get()), c.sent) << std::hex << c.color;
  }
}

TEST(qenVisualContextTest, AnisotropyLevelSetsEveryStageFromTheDeviceMaximum) {
  struct Case {
    int32_t maximum;
    float level;
    int32_t stage;
  } cases[] = {{16, 0.0f, 1}, {16, 1.0f, 16}, {16, 0.5f, 9},  // 7.5 + 0.5 -> 8, + 1
               {8, 0.5f, 5},  {8, 0.3f, 3},   {1, 1.0f, 1},  {4, 0.9f, 4}};
  for (const Case& c : cases) {
    igDeviceProfile profile;
    profile.maxAnisotropy = c.maximum;
    igSmartPointer<qenVisualContext> context = newContext(profile);
    context->setMaxAnisotropy(3, 7);
    context->clearSamplerStateChanged();
    EXPECT_TRUE(context->setAnisotropyLevel(c.level));
    for (int32_t stage = 0; stage < igDx9VisualContext::kStages; ++stage)
      EXPECT_EQ(context->getStageMaxAnisotropy(stage), c.stage) << c.maximum << " " << c.level << " " << stage;
    EXPECT_EQ(context->getMaxAnisotropy(), c.stage);
    EXPECT_TRUE(context->getSamplerStateChanged());
  }
}

TEST(qenVisualContextTest, AntialiasingLevelPicksQualityLevelsThenSampleCounts) {
  struct Case {
    uint32_t qualityLevels;
    std::vector<uint32_t> counts;
    float level;
    uint32_t type;
    uint32_t quality;
  } cases[] = {
      {0, {2, 4}, 1.0f, 4, 0},    {0, {2, 4}, 0.0f, 0, 0},    {3, {}, 0.5f, 1, 1},
      {3, {}, 1.0f, 1, 2},        {2, {2, 3, 4}, 0.2f, 1, 0}, {2, {2, 3, 4}, 0.6f, 2, 0},
      {2, {2, 3, 4}, 1.0f, 4, 0}, {0, {}, 1.0f, 0, 0},        {0, {8, 16}, 1.0f, 0, 0},  // only 2, 3 and 4 count
  };
  for (const Case& c : cases) {
    igDeviceProfile profile;
    profile.multisampleQualityLevels = c.qualityLevels;
    profile.multisampleCounts = c.counts;
    igSmartPointer<qenVisualContext> context = newContext(profile);
    context->getPresentParameters().swapEffect = 3;
    context->setAntialiasingLevel(c.level, 1);
    uint32_t type = 99;
    uint32_t quality = 99;
    EXPECT_TRUE(context->getMultiSampling(&type, &quality));
    EXPECT_EQ(type, c.type) << c.qualityLevels << " " << c.counts.size() << " " << c.level;
    EXPECT_EQ(quality, c.quality) << c.qualityLevels << " " << c.counts.size() << " " << c.level;
    EXPECT_EQ(context->getKeptMultiSampleQuality(), c.quality);
    EXPECT_EQ(context->getPresentParameters().swapEffect, 1u);
    EXPECT_EQ(context->getState(IG_STATE_MULTISAMPLE_ANTIALIAS), c.type != 0 ? 1 : 0);
  }
}

TEST(qenVisualContextTest, CopiesOfAMultisampledDestinationAreRefused) {
  igSmartPointer<qenVisualContext> context = newContext();
  igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
  igSmartPointer<igImage> image = igImage::_instantiateRef();
  EXPECT_TRUE(context->copyRenderDestinationToTexture(nullptr, texture.get()));
  EXPECT_TRUE(context->copyRenderDestinationDepthToTexture(nullptr, texture.get()));
  context->setMultiSampling(4, 0);
  EXPECT_FALSE(context->copyRenderDestinationToTexture(nullptr, texture.get()));
  EXPECT_FALSE(context->copyRenderDestinationDepthToTexture(nullptr, texture.get()));
  EXPECT_FALSE(context->copyRenderDestinationDepthToMemory(nullptr, image.get(), 0, 0, 4, 4));
  // The colour copy resolves the samples first, and leaves the scene as it found it.
  ASSERT_TRUE(context->beginScene());
  EXPECT_TRUE(context->copyRenderDestinationToMemory(nullptr, image.get(), 0, 0, 4, 2));
  EXPECT_TRUE(context->isInScene());
  EXPECT_EQ(image->getWidth(), 4);
  EXPECT_EQ(image->getHeight(), 2);
}

TEST(qenVisualContextTest, GammaRampIsComputedOrTakenFromTheDesktop) {
  igSmartPointer<qenVisualContext> context = newContext();
  ASSERT_TRUE(context->setGammaRamp(false, 1.0f));
  const igGammaRamp* ramp = context->getGammaRamp();
  ASSERT_NE(ramp, nullptr);
  EXPECT_EQ(ramp->red[0], 0);
  EXPECT_EQ(ramp->red[255], 65535);
  EXPECT_EQ(ramp->green[128], 32896);  // 128/255 of 65535, rounded
  const uint16_t linearMiddle = ramp->blue[128];

  ASSERT_TRUE(context->setGammaRamp(false, 2.0f));
  ramp = context->getGammaRamp();
  EXPECT_GT(ramp->red[128], linearMiddle);
  EXPECT_EQ(ramp->red[128], ramp->blue[128]);
  EXPECT_EQ(ramp->red[255], 65535);
  EXPECT_EQ(ramp->red[0], 0);

  // The desktop's ramp on Linux is the identity.
  ASSERT_TRUE(context->setGammaRamp(true, 2.0f));
  EXPECT_EQ(context->getGammaRamp()->red[128], 128 * 257);

  context->releaseDevice();
  EXPECT_FALSE(context->setGammaRamp(false, 1.0f));
}

TEST(qenVisualContextTest, ALostDeviceIsRememberedAndAnnouncedOnEveryErrorQuery) {
  RenderKitMessages recorded;
  igSmartPointer<qenVisualContext> context = newContext();
  EXPECT_TRUE(context->isDeviceValid());
  EXPECT_EQ(context->getLastError(), 0);
  EXPECT_TRUE(recorded.messages().empty());

  context->simulateDeviceLost(true);
  EXPECT_FALSE(context->isDeviceValid());
  EXPECT_TRUE(context->getDeviceLost());
  context->simulateDeviceLost(false);
  EXPECT_FALSE(context->isDeviceValid());  // the context's record holds until a reset
  context->setLastError(5);
  EXPECT_EQ(context->getLastError(), 5);
  EXPECT_EQ(context->getLastError(), 5);
  EXPECT_EQ(recorded.messages(), (std::vector<std::string>{"reset", "reset"}));

  EXPECT_TRUE(context->setDeviceParametersAndResetDevice(640, 480));
  EXPECT_TRUE(context->isDeviceValid());
  const igRenderDestinationFormat& format = context->getRenderDestinationFormat();
  EXPECT_EQ(format.kind, 1);
  EXPECT_EQ(format.width, 640);
  EXPECT_EQ(format.height, 480);
  EXPECT_EQ(format.colorBits, 24);
  EXPECT_EQ(format.alphaBits, 0);
  EXPECT_EQ(format.depthBits, 24);
  EXPECT_EQ(format.stencilBits, 8);
  EXPECT_EQ(context->getPresentParameters().backBufferWidth, 640);
  recorded.messages().clear();
  context->getLastError();
  EXPECT_TRUE(recorded.messages().empty());

  context->releaseDevice();
  EXPECT_FALSE(context->isDeviceValid());
  EXPECT_FALSE(context->setDeviceParametersAndResetDevice(640, 480));
}

TEST(qenVisualContextTest, AFailingDestinationResizeTriesOncePerCallAndMarksTheDeviceLost) {
  LogCapture capture;
  RenderKitMessages recorded;
  igSmartPointer<qenVisualContext> context = newContext();
  context->failRenderDestinationResizes(31);
  for (int i = 0; i < 31; ++i) EXPECT_FALSE(context->setRenderDestinationSize(nullptr, 800, 600)) << i;
  const std::string retry =
      "qenVisualContext::setRenderDestinationSize(800, 600) failed. We no longer have a valid rendering context. "
      "Retrying...";
  const std::string exhausted =
      "qenVisualContext::setRenderDestinationSize(800, 600) failed. We no longer have a valid rendering context. We "
      "have exhausted the retry count. Expect a crash on the next draw call.";
  int retries = 0;
  int finals = 0;
  for (const CapturedLine& line : LogCapture::lines()) {
    retries += line.text == retry;
    finals += line.text == exhausted;
  }
  EXPECT_EQ(retries, 30);
  EXPECT_EQ(finals, 1);
  EXPECT_EQ(LogCapture::lines().back().text, exhausted);
  EXPECT_EQ(recorded.messages().size(), 31u);
  EXPECT_EQ(recorded.messages().front(), "resize 800x600");
  // Nothing draws while the destination is gone.
  EXPECT_TRUE(context->getDeviceLost());
  EXPECT_FALSE(context->beginDraw());

  EXPECT_TRUE(context->setRenderDestinationSize(nullptr, 800, 600));
  EXPECT_FALSE(context->getDeviceLost());
  EXPECT_EQ(context->getFailedResizeCount(), 0);
  EXPECT_EQ(context->getPresentParameters().backBufferWidth, 800);

  // A texture destination is no window size: nothing is announced.
  recorded.messages().clear();
  igSmartPointer<igRenderDestinationAttr> target = igRenderDestinationAttr::_instantiateRef();
  target->setDestinationKind(igRenderDestinationAttr::kTexture);
  EXPECT_TRUE(context->setRenderDestinationSize(target.get(), 64, 32));
  EXPECT_TRUE(recorded.messages().empty());
  EXPECT_EQ(target->getWidth(), 64);
}

TEST(qenVisualContextTest, RenderTargetsAndDestinationsOfTextures) {
  igSmartPointer<qenVisualContext> context = newContext();
  struct Case {
    bool alpha;
    int32_t format;
    int32_t colorBits;
    int32_t alphaBits;
  } cases[] = {{true, IG_IMAGE_FORMAT_RGBA_8888, 24, 8}, {false, IG_IMAGE_FORMAT_RGB_888, 24, 0}};
  for (const Case& c : cases) {
    igSmartPointer<igTextureAttr> texture = igTextureAttr::_instantiateRef();
    createRenderTarget(texture.get(), 128, 64, c.alpha);
    igImage* image = texture->getImage(0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getFormat(), c.format);
    EXPECT_EQ(image->getWidth(), 128);
    EXPECT_EQ(image->getHeight(), 64);
    EXPECT_TRUE(image->isConsistent());
    EXPECT_EQ(texture->getKind(), igTextureAttr::kKindDeviceMade);  // the UI never frees these
    EXPECT_EQ(texture->getMagnificationFilter(), 1);
    EXPECT_EQ(texture->getWrapS(), 0);
    EXPECT_EQ(texture->getVisualContext(), context.get());
    EXPECT_NE(texture->getTextureHandle(), igTextureAttr::kNoHandle);

    igSmartPointer<igRenderDestinationAttr> destination = createRenderDestination(texture.get());
    ASSERT_TRUE(destination);
    EXPECT_EQ(destination->getDestinationKind(), igRenderDestinationAttr::kTexture);
    EXPECT_EQ(destination->getWidth(), 128);
    EXPECT_EQ(destination->getHeight(), 64);
    EXPECT_EQ(destination->getColorBits(), c.colorBits);
    EXPECT_EQ(destination->getAlphaBits(), c.alphaBits);
    EXPECT_EQ(destination->getDepthBits(), 16);
    EXPECT_EQ(destination->getStencilBits(), 0);
    EXPECT_EQ(destination->getTexture(), texture.get());
  }
  igSmartPointer<igTextureAttr> empty = igTextureAttr::_instantiateRef();
  EXPECT_FALSE(createRenderDestination(empty.get()));
}

TEST(qenVisualContextTest, DeviceBuffersOfAGeometryAreDroppedAndRebuilt) {
  igSmartPointer<qenVisualContext> context = newContext();
  igSmartPointer<igGeometry> geometry = igGeometry::_instantiateRef();
  igSmartPointer<igGeometryAttr> attr = igGeometryAttr::_instantiateRef();
  igSmartPointer<igVertexArray> vertices = igVertexArray::_instantiateRef();
  attr->setVertexArray(vertices.get());
  attr->bindToContext();
  geometry->attachAttr(attr.get());
  geometry->setFlags(igNode::kFlagDeviceBuffers, true);

  EXPECT_FALSE(unloadDXBuffers(nullptr));
  EXPECT_TRUE(unloadDXBuffers(geometry.get()));
  EXPECT_FALSE(attr->getDeviceBound());
  EXPECT_FALSE(geometry->hasFlags(igNode::kFlagDeviceBuffers));

  EXPECT_FALSE(restoreDXBuffers(geometry.get(), nullptr));
  EXPECT_FALSE(restoreDXBuffers(nullptr, context.get()));
  EXPECT_TRUE(restoreDXBuffers(geometry.get(), context.get()));
  EXPECT_TRUE(attr->getDeviceBound());
  EXPECT_TRUE(geometry->hasFlags(igNode::kFlagDeviceBuffers));
  EXPECT_TRUE(isVista());
}

}  // namespace visualContextTest
