// The toolkit's registration function and library object.
#include "UI/UILibrary.h"

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

namespace Zez::Qen {

IG_LIBRARY_AS(UI, uilib_arkRegister)

// The name the main program's loader knows the library's start-up hook by.
void _uilib_Init() { _libUI_Init(); }

}  // namespace Zez::Qen
