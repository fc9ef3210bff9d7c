#include <gtest/gtest.h>

#include "RenderKit/RenderKitLibrary.h"
#include "RenderKit/context/qenRenderAttrs.h"
#include "RenderKit/context/qenVisualContext.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/render/igTraversal.h"
#include "platform/engine/scene/igSceneNodes.h"

using namespace Zez;
using namespace Zez::Qen;

namespace renderAttrsTest {

uint32_t attrDeviceColor(qenVisualContext* context) { return context->igVisualContext::getColor(); }

TEST(qenRenderAttrsTest, TheLibraryRegistersTheAttributesInTheEnginesPlace) {
  libRenderKit_arkRegister();
  for (const char* name : {"qenAlphaAttr", "qenColorAttr", "qenFloatConstantAttr"}) {
    igMetaObject* meta = igMetaObject::findByName(name);
    ASSERT_NE(meta, nullptr) << name;
    EXPECT_TRUE(meta->isRegistered()) << name;
  }
  auto color = igSmartPointer<igObject>::adopt(igColorAttr::getClassMetaSafe()->createInstance());
  auto constant = igSmartPointer<igObject>::adopt(igFloatConstantAttr::getClassMetaSafe()->createInstance());
  EXPECT_TRUE(color->isExactly(qenColorAttr::getClassMetaSafe()));
  EXPECT_TRUE(constant->isExactly(qenFloatConstantAttr::getClassMetaSafe()));
}

TEST(qenRenderAttrsTest, AlphaAttributeScalesColoursUntilItsDefaultRestoresTheFactor) {
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  context->setColor(0xFF336699u);
  igSmartPointer<qenAlphaAttr> alpha = qenAlphaAttr::_instantiateRef();
  EXPECT_FLOAT_EQ(alpha->getValue(), 1.0f);
  alpha->setValue(0.5f);
  alpha->apply(context.get());
  EXPECT_EQ(attrDeviceColor(context.get()), 0x7F336699u);
  igSmartPointer<qenAlphaAttr> fallback = qenAlphaAttr::_instantiateRef();
  fallback->synchronizeDefault(context.get());
  EXPECT_FLOAT_EQ(context->getAlphaOverride(), 1.0f);
  EXPECT_EQ(attrDeviceColor(context.get()), 0xFF336699u);

  // Through a traversal: the factor holds below the attribute set and ends with it.
  igSmartPointer<igAttrSet> faded = igAttrSet::_instantiateRef();
  faded->attachAttr(alpha.get());
  igSmartPointer<igColorAttr> color = igColorAttr::_instantiateRef();
  color->setPackedColor(0xFF0000FFu);
  faded->attachAttr(color.get());
  igSmartPointer<igTraversal> traversal = igTraversal::_instantiateRef();
  traversal->setVisualContext(context.get());
  traversal->reset();
  traversal->apply(faded.get());
  context->setAlphaOverride(0.25f);
  context->draw(traversal->getOutput());
  EXPECT_FLOAT_EQ(context->getAlphaOverride(), 1.0f);
  EXPECT_EQ(context->getColor() >> 24, 0xFFu);
}

TEST(qenRenderAttrsTest, ColourAttributeGoesThroughTheAlphaOverride) {
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  context->setAlphaOverride(0.5f);
  igSmartPointer<qenColorAttr> color = qenColorAttr::_instantiateRef();
  color->setColor(1.0f, 0.0f, 0.0f, 1.0f);
  color->apply(context.get());
  EXPECT_EQ(context->getColor(), 0xFFFF0000u);
  EXPECT_EQ(attrDeviceColor(context.get()), 0x7FFF0000u);
}

TEST(qenRenderAttrsTest, AFloatConstantAlreadyInPlaceChangesNothing) {
  igSmartPointer<qenVisualContext> context = qenVisualContext::_instantiateRef();
  igSmartPointer<qenFloatConstantAttr> constant = qenFloatConstantAttr::_instantiateRef();
  constant->setUnit(3);
  constant->setValue(0.75f);
  context->clearFloatConstantsChanged();
  constant->apply(context.get());
  EXPECT_TRUE(context->getFloatConstantsChanged());
  EXPECT_FLOAT_EQ(context->getFloatConstant(3).w, 0.75f);

  context->clearFloatConstantsChanged();
  constant->apply(context.get());
  EXPECT_FALSE(context->getFloatConstantsChanged());

  // Three components alike are not enough.
  context->setFloatConstant(3, igVec4f{0.75f, 0.75f, 0.75f, 0.0f});
  context->clearFloatConstantsChanged();
  constant->apply(context.get());
  EXPECT_TRUE(context->getFloatConstantsChanged());
  EXPECT_FLOAT_EQ(context->getFloatConstant(3).w, 0.75f);
}

}  // namespace renderAttrsTest
