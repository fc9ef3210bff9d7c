#include "UI/tree/qenUIObject.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(STATE)
QEN_ENUM_DEFINE_META(CORNER_PIECES)
QEN_ENUM_DEFINE_META(UI_NOTIFICATION_TYPES)

IG_IMPLEMENT_CLASS(qenUIObject, UI, IG_CONCRETE, IG_DEPENDS(qenUIObjectList, qenUIAppearance, qenUIHandler))
void qenUIObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(appearance).construct().copyMethod(igObjectRefMetaField::kCopyOwnedPart);
  IG_F(canGetFocus).def(false);
  IG_F(parent).copyMethod(igObjectRefMetaField::kCopyNone);
  IG_F(children).construct().copyMethod(igObjectRefMetaField::kCopyKeepOwn);
  IG_F(childNotificationPassthrough).def(true);
  IG_F(pegPos).def(TOPLEFT);
  IG_F(pegWidth).def(false);
  IG_F(pegHeight).def(false);
  IG_F(position).def(igVec2f{0.0f, 0.0f});
  IG_F(rotation).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(hoverText);
  IG_F(verboseHoverText);
  IG_F(zOrder).def(static_cast<int8_t>(0));
  IG_F(name).def("unnamed");
  IG_F(helpName).def("");
  IG_F(dropThrough).def(false);
  IG_F(dragable).def(false);
  IG_F(dropTarget).def(false);
  IG_F(sortChildren).def(true);
  IG_F(handler);
  IG_F(activeOnStickyDrag).def(false);
  IG_F(handlerArgs).def("");
  IG_F(state).def((1 << VISIBLE) | (1 << ENABLED));
}

IG_IMPLEMENT_CLASS(qenUIObjectList, UI, IG_CONCRETE | IG_ELEMENT(qenUIObject))
IG_NO_FIELDS(qenUIObjectList)

IG_IMPLEMENT_CLASS(qenUIScene, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIScene)

IG_IMPLEMENT_CLASS(qenUILayerObject, UI, IG_CONCRETE, IG_DEPENDS(qenUICompoundAppearance))
void qenUILayerObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_appearance", k_appearance).refersTo<qenUICompoundAppearance>();
}

IG_IMPLEMENT_CLASS(qenUIClipRegion, UI, IG_CONCRETE, IG_DEPENDS(qenUIClipAppearance))
void qenUIClipRegion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(scrollTransform).construct();
  f.redeclare("_appearance", k_appearance).refersTo<qenUIClipAppearance>();
}

IG_IMPLEMENT_CLASS(qenUIAction, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIAction)

}  // namespace Zez::Qen
