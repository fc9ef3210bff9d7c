#include "UI/text/qenUIEdit.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenUIEdit, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEdit)

IG_IMPLEMENT_CLASS(qenUIEditInputHandler, UI, IG_ABSTRACT)
IG_NO_FIELDS(qenUIEditInputHandler)

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerAlpha, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerAlpha)

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerAlphaNumeric, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerAlphaNumeric)

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerCyrillic, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerCyrillic)

IG_IMPLEMENT_CLASS(qenUIEditInputHandlerNumeric, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIEditInputHandlerNumeric)

}  // namespace Zez::Qen
