#include "RenderKit/context/qenRenderAttrs.h"

#include "RenderKit/context/qenVisualContext.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/device/igVisualContext.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenAlphaAttr, RenderKit, IG_CONCRETE)
void qenAlphaAttr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(value).def(1.0f);
}

void qenAlphaAttr::apply(igVisualContext* context) {
  if (auto* game = qenVisualContext::dynamicCast(context)) game->setAlphaOverride(_value);
}

void qenAlphaAttr::synchronizeDefault(igVisualContext* context) {
  if (auto* game = qenVisualContext::dynamicCast(context)) game->setAlphaOverride(1.0f);
}

IG_IMPLEMENT_CLASS(qenColorAttr, RenderKit, IG_CONCRETE | IG_USER_REGISTER(&qenColorAttr::userRegister))
IG_NO_FIELDS(qenColorAttr)

void qenColorAttr::userRegister() {
  igColorAttr::getClassMetaSafe()->setAbstractProxy(&qenColorAttr::getClassMetaSafe);
}

void qenColorAttr::apply(igVisualContext* context) {
  if (!context) return;
  igVec4f color;
  color.unpackColor(1, getPackedColor());
  context->setColor(color.packColor(1));
}

IG_IMPLEMENT_CLASS(qenFloatConstantAttr, RenderKit, IG_CONCRETE | IG_USER_REGISTER(&qenFloatConstantAttr::userRegister))
IG_NO_FIELDS(qenFloatConstantAttr)

void qenFloatConstantAttr::userRegister() {
  igFloatConstantAttr::getClassMetaSafe()->setAbstractProxy(&qenFloatConstantAttr::getClassMetaSafe);
}

void qenFloatConstantAttr::apply(igVisualContext* context) {
  if (!context) return;
  const float v = getValue();
  const igVec4f current = context->getFloatConstant(getUnit());
  if (current.x == v && current.y == v && current.z == v && current.w == v) return;
  context->markFloatConstantsChanged();
  igFloatConstantAttr::apply(context);
}

}  // namespace Zez::Qen
