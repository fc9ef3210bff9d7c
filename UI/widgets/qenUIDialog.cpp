#include "UI/widgets/qenUIDialog.h"

#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIDialog, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIDialog)

IG_IMPLEMENT_CLASS(qenUIDialogList, UI, IG_CONCRETE | IG_ELEMENT(qenUIDialog))
IG_NO_FIELDS(qenUIDialogList)

IG_IMPLEMENT_CLASS(qenUICornerPiece, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUICornerPiece)

IG_IMPLEMENT_CLASS(qenUIStencilRegion, UI, IG_CONCRETE, IG_DEPENDS(qenUIStencilAppearance))
void qenUIStencilRegion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_appearance", k_appearance).refersTo<qenUIStencilAppearance>();
}

}  // namespace Zez::Qen
