#include "UI/drawing/qenUIImageProgressBar.h"

#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIImageProgressBar, UI, IG_CONCRETE,
                   IG_DEPENDS(qenUITextureInfoList, qenUIImageProgressBarMapper))
void qenUIImageProgressBar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(updateColor).def(false);
  IG_F(invertTooltipValue).def(false);
  IG_F(textures).construct();
  IG_F(imageIndex).def(0);
  IG_F(value).def(0.0f);
  IG_F(range).def(0.0f);
  IG_F(fullColor).def(0xFF0000FFu);
  IG_F(midColor).def(0xFF00FFFFu);
  IG_F(emptyColor).def(0xFF00FF00u);
  IG_F(mapper).construct();
}

IG_IMPLEMENT_CLASS(qenUIImageProgressBarMapper, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIImageProgressBarMapper)

IG_IMPLEMENT_CLASS(qenStructureUIProgressMapper, UI, IG_CONCRETE)
IG_NO_FIELDS(qenStructureUIProgressMapper)

IG_IMPLEMENT_CLASS(qenUIImageProgressBarButton, UI, IG_CONCRETE, IG_DEPENDS(qenUIImageProgressBar))
void qenUIImageProgressBarButton::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(progressBar).construct();
}

}  // namespace Zez::Qen
