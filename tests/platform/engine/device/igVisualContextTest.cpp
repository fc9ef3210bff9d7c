#include <gtest/gtest.h>

#include "io/igTestTempDir.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"
#include "platform/engine/image/igImage.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/scene/igVisualAttrs.h"

using namespace Zez;

namespace coretest {

// A game's context put in the engine's place.
class ReplacingContext : public igDx9VisualContext {
  IG_DECLARE_CLASS(ReplacingContext, igDx9VisualContext)
};

IG_IMPLEMENT_CLASS(ReplacingContext, CoreTest, IG_CONCRETE | IG_NOT_PERSISTABLE)
IG_NO_FIELDS(ReplacingContext)

}  // namespace coretest

namespace visualContextTest {

igSmartPointer<igDx9VisualContext> newContext() {
  return igSmartPointer<igDx9VisualContext>::adopt(igDx9VisualContext::_instantiate());
}

TEST(igVisualContextTest, ARegisteredReplacementIsWhatTheEngineClassCreates) {
  igMetaObject* engine = igDx9VisualContext::getClassMetaSafe();
  engine->setAbstractProxy(&coretest::ReplacingContext::getClassMetaSafe);
  auto made = newContext();
  auto byName = igSmartPointer<igObject>::adopt(igMetaObject::findByName("igDx9VisualContext")->createInstance());
  engine->setAbstractProxy(nullptr);
  EXPECT_TRUE(made->isExactly(coretest::ReplacingContext::getClassMetaSafe()));
  EXPECT_TRUE(byName->isExactly(coretest::ReplacingContext::getClassMetaSafe()));
  EXPECT_TRUE(newContext()->isExactly(engine));
}

TEST(igVisualContextTest, TheProfileAnswersMultisamplingAnisotropyAndVideoMemory) {
  igTestTempDir dir;
  dir.write("device.ini",
            "[DeviceProfile]\nmaxAnisotropy=4\nmultisampleQualityLevels=0\nmultisampleCounts=2, 4,99\n"
            "videoMemoryMB=64\n");
  auto registry = igSmartPointer<igRegistry>::adopt(igRegistry::_instantiate());
  ASSERT_TRUE(registry->load((dir / "device.ini").c_str()));
  igDeviceProfile profile;
  ASSERT_TRUE(profile.readFromRegistry(registry.get()));
  EXPECT_FALSE(profile.readFromRegistry(registry.get(), "Missing"));
  auto context = newContext();
  context->setDeviceProfile(profile);
  uint32_t quality = 7;
  EXPECT_FALSE(context->checkDeviceMultiSampleType(22, true, igDxVisualContext::kMultiSampleNonMaskable, &quality));
  EXPECT_EQ(quality, 0u);
  EXPECT_TRUE(context->checkDeviceMultiSampleType(22, true, 4, nullptr));
  EXPECT_FALSE(context->checkDeviceMultiSampleType(22, true, 3, nullptr));
  EXPECT_EQ(context->getDeviceMaxAnisotropy(), 4);
  EXPECT_EQ(context->getStatisticValue(IG_STAT_VIDEO_MEMORY), 64.0f * 1024 * 1024);
  // A loaded texture counts as used video memory until it is unloaded.
  auto image = igSmartPointer<igImage>::adopt(igImage::_instantiate());
  image->setFormat(IG_IMAGE_FORMAT_RGBA_8888);
  image->setWidth(256);
  image->setHeight(256);
  ASSERT_TRUE(image->allocateMemory());
  auto texture = igSmartPointer<igTextureAttr>::adopt(igTextureAttr::_instantiate());
  texture->setImage(image.get());
  texture->apply(context.get());
  ASSERT_NE(texture->getTextureHandle(), igTextureAttr::kNoHandle);
  EXPECT_EQ(context->getStatisticValue(IG_STAT_VIDEO_MEMORY_USED), 262144.0f);
  EXPECT_EQ(context->getStatisticValue(IG_STAT_VIDEO_MEMORY_FREE), 64.0f * 1024 * 1024 - 262144.0f);
  context->unloadTexture(texture->getTextureHandle());
  EXPECT_EQ(texture->getTextureHandle(), igTextureAttr::kNoHandle);
  EXPECT_EQ(context->getStatisticValue(IG_STAT_VIDEO_MEMORY_USED), 0.0f);
  // A texture that outlives its context forgets the device copy.
  {
    auto shortLived = newContext();
    texture->apply(shortLived.get());
    EXPECT_EQ(texture->getVisualContext(), shortLived.get());
  }
  EXPECT_EQ(texture->getTextureHandle(), igTextureAttr::kNoHandle);
  EXPECT_EQ(texture->getVisualContext(), nullptr);
}

TEST(igVisualContextTest, TheLossHookLosesTheDeviceUntilItIsSwitchedOffAndReset) {
  auto context = newContext();
  EXPECT_EQ(context->testCooperativeLevel(), igDxVisualContext::kOk);
  context->simulateDeviceLost(true);
  EXPECT_EQ(context->testCooperativeLevel(), igDxVisualContext::kDeviceLost);
  context->setDeviceLost(true);
  EXPECT_FALSE(context->beginDraw());
  EXPECT_FALSE(context->resetDevice());
  context->simulateDeviceLost(false);
  EXPECT_FALSE(context->beginDraw());  // still recorded lost until a reset
  context->getPresentParameters().multiSampleType = 4;
  ASSERT_TRUE(context->resetDevice());
  EXPECT_FALSE(context->getDeviceLost());
  EXPECT_EQ(context->getState(IG_STATE_MULTISAMPLE_ANTIALIAS), 1);
  EXPECT_TRUE(context->beginDraw());
  context->endDraw();
}

TEST(igVisualContextTest, TheResizeHookFailsTheGivenNumberOfResizes) {
  auto context = newContext();
  auto window = igSmartPointer<igRenderDestinationAttr>::adopt(igRenderDestinationAttr::_instantiate());
  context->failRenderDestinationResizes(2);
  EXPECT_FALSE(context->setRenderDestinationSize(window.get(), 800, 600));
  EXPECT_FALSE(context->setRenderDestinationSize(window.get(), 800, 600));
  EXPECT_TRUE(context->setRenderDestinationSize(window.get(), 800, 600));
  EXPECT_EQ(context->getPresentParameters().backBufferWidth, 800);
  EXPECT_EQ(window->getHeight(), 600);
  EXPECT_FALSE(context->setRenderDestinationSize(window.get(), 0, 600));
}

TEST(igVisualContextTest, AttributesSetTheStatesTheyNameAndClearsAreRecorded) {
  auto context = newContext();
  auto blend = igSmartPointer<igBlendStateAttr>::adopt(igBlendStateAttr::_instantiate());
  blend->setEnabled(true);
  blend->apply(context.get());
  EXPECT_EQ(context->getState(IG_STATE_BLEND), 1);
  auto alpha = igSmartPointer<igAlphaFunctionAttr>::adopt(igAlphaFunctionAttr::_instantiate());
  alpha->apply(context.get());
  EXPECT_EQ(context->getState(IG_STATE_ALPHA_FUNCTION), 4);
  EXPECT_EQ(context->getAlphaReference(), 0.5f);
  auto viewport = igSmartPointer<igViewportAttr>::adopt(igViewportAttr::_instantiate());
  viewport->set(0, 0, 800, 600, 0, 1);
  viewport->apply(context.get());
  auto fromContext = igSmartPointer<igViewportAttr>::adopt(igViewportAttr::_instantiate());
  fromContext->synchronizeDefault(context.get());
  EXPECT_EQ(fromContext->_width, 800);
  auto clear = igSmartPointer<igClearAttr>::adopt(igClearAttr::_instantiate());
  clear->setMask(IG_CLEAR_STENCIL);
  clear->apply(context.get());
  ASSERT_EQ(context->getClearRecords().size(), 1u);
  EXPECT_EQ(context->getClearRecords()[0].mask, uint32_t{IG_CLEAR_STENCIL});
  auto constant = igSmartPointer<igFloatConstantAttr>::adopt(igFloatConstantAttr::_instantiate());
  constant->setValue(2.0f);
  constant->setUnit(3);
  constant->apply(context.get());
  EXPECT_TRUE(context->getFloatConstantsChanged());
  EXPECT_EQ(context->getFloatConstant(3), (igVec4f{2, 2, 2, 2}));
}

}  // namespace visualContextTest
