#include "UI/tree/qenUIHoverText.h"

#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIHoverText, UI, IG_ABSTRACT, IG_DEPENDS(qenUIObject))
void qenUIHoverText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(self).transient();
  IG_F(fixedPosition).def(false);
  IG_F(tooltipID).def("");
}

IG_IMPLEMENT_CLASS(qenUIDefaultHoverText, UI, IG_CONCRETE, IG_DEPENDS(qenUIText))
void qenUIDefaultHoverText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(field).transient();
  IG_F(defaultColors).def(0u).transient();
}

IG_IMPLEMENT_CLASS(qenUIHoverTextList, UI, IG_CONCRETE | IG_ELEMENT(qenUIHoverText))
IG_NO_FIELDS(qenUIHoverTextList)

IG_IMPLEMENT_CLASS(qenUIDragItem, UI, IG_ABSTRACT, IG_DEPENDS(qenUIObject))
void qenUIDragItem::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hotX).def(0);
  IG_F(hotY).def(0);
  IG_F(itemZ).def(static_cast<int8_t>(0));
  IG_F(swapDragObject).transient();
  IG_F(uiObject).transient();
}

igObjectRefMetaField* qenUIDragItem::getSelfField() const {
  igMetaField* field = getMeta()->getMetaField("_uiObject");
  return field && field->getKind() == igFieldKind::ObjectRef ? static_cast<igObjectRefMetaField*>(field) : nullptr;
}

void qenUIDragItem::updatePosition(int32_t x, int32_t y) {
  if (_uiObject) _uiObject->setPosition(x - _hotX, y - _hotY);
}

void qenUIDragItem::onDragEnd() {
  if (!_uiObject) return;
  igSmartPointer<qenUIObject> dragged(_uiObject);
  _uiObject = nullptr;
  if (qenUIObject* parent = dragged->getParent()) parent->removeChild(dragged);
}

}  // namespace Zez::Qen
