#include "UI/drawing/qenUIImageList.h"

#include "UI/widgets/qenUIButton.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIImageEntry, UI, IG_CONCRETE, IG_DEPENDS(qenUIPushButton))
void qenUIImageEntry::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
  IG_F(nameFH).def(nullptr);
  IG_F(nameFV).def(nullptr);
  IG_F(nameFB).def(nullptr);
  IG_F(file).def(nullptr);
  IG_F(top).def(0);
  IG_F(left).def(0);
  IG_F(bottom).def(0);
  IG_F(right).def(0);
  IG_F(rotated).def(false);
  IG_F(uTile).def(false);
  IG_F(vTile).def(false);
  IG_F(UIObject).transient();
}

void qenUIImageEntry::setUIObject(qenUIPushButton* button) { _UIObject = button; }

IG_IMPLEMENT_CLASS(qenUIImageList, UI, IG_CONCRETE | IG_ELEMENT(qenUIImageEntry))
IG_NO_FIELDS(qenUIImageList)

}  // namespace Zez::Qen
