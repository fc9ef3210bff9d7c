#include "UI/widgets/qenCursor.h"

#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenCursor, UI, IG_CONCRETE)
void qenCursor::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(hotX).def(static_cast<int8_t>(0));
  IG_F(hotY).def(static_cast<int8_t>(0));
}

IG_IMPLEMENT_CLASS(qenCursorInfo, UI, IG_CONCRETE)
void qenCursorInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(handle).clearOnReset<qplat::CursorHandle>();
  IG_F(imageName).def(nullptr);
  IG_F(hotX).def(static_cast<int8_t>(0));
  IG_F(hotY).def(static_cast<int8_t>(0));
}

IG_IMPLEMENT_CLASS(qenCursorInfoList, UI, IG_CONCRETE | IG_ELEMENT(qenCursorInfo))
IG_NO_FIELDS(qenCursorInfoList)

}  // namespace Zez::Qen
