#include "UI/text/qenUIText.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/text/qenFont.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

QEN_ENUM_DEFINE_META(HORIZALIGN)
QEN_ENUM_DEFINE_META(VERTALIGN)

IG_IMPLEMENT_CLASS(qenUIText, UI, IG_CONCRETE, IG_DEPENDS(qenFont))
void qenUIText::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(multiline).def(false);
  IG_F(hAlign).def(HMIDDLE);
  IG_F(vAlign).def(VMIDDLE);
  IG_F(font);
  IG_F(scaleToFit).def(false);
  IG_F(marginHoriz).def(3);
  IG_F(marginVert).def(3);
  IG_F(pText);
  IG_F(maxLength).def(static_cast<uint16_t>(10922));
  IG_F(textOffsetX).def(0);
  IG_F(textOffsetY).def(0);
  IG_F(textWidth).def(0);
  IG_F(textHeight).def(0);
  IG_F(enabledStateColor).def(0u);
  IG_F(disabledStateColor).def(0u);
}

}  // namespace Zez::Qen
