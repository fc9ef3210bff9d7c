#pragma once
// Dialog windows, their corner pieces and stencil regions.
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez::Qen {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDialog : public qenUIObject {
  IG_DECLARE_CLASS(qenUIDialog, qenUIObject)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDialogList : public igTObjectList<qenUIDialog> {
  IG_DECLARE_CLASS(qenUIDialogList, igTObjectList<qenUIDialog>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUICornerPiece : public qenUIObject {
  IG_DECLARE_CLASS(qenUICornerPiece, qenUIObject)
};

// A node whose appearance masks its children with the shape of its image.
class qenUIStencilRegion : public qenUIObject {
  IG_DECLARE_CLASS(qenUIStencilRegion, qenUIObject)

 public:
  IG_FIELD_REDECLARE(igSmartPointer<qenUIAppearance>, appearance);
};

}  // namespace Zez::Qen
