// The toolkit's registration function and library object.
#include "UI/UILibrary.h"

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez::Qen {

IG_LIBRARY_AS(UI, uilib_arkRegister)

}  // namespace Zez::Qen
