// The toolkit's registration function and library object.
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igLibrary.h"

#include "UI/UILibrary.h"

namespace Zez::Qen {

void _libUI_Init() {}

void uilib_arkRegister() { ::Zez::Core::igArkRegisterLibrary("UI"); }

extern "C" __attribute__((visibility("default"))) void createLibraryObject(igObject** out) {
  ::Zez::Core::igCreateLibraryObject(out, &uilib_arkRegister);
}

}  // namespace Zez::Qen
