#pragma once
// Registration entry point of the UI toolkit.

namespace Zez::Qen {

void uilib_arkRegister();
// The order in which uilib_arkRegister registers the library's classes (null-terminated).
const char* const* uilib_registrationOrder();
void _libUI_Init();
void _uilib_Init();

}  // namespace Zez::Qen
