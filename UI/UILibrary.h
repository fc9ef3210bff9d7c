#pragma once
// Registration entry point of the UI toolkit.

namespace Zez::Qen {

void uilib_arkRegister();
void _libUI_Init();
void _uilib_Init();

}  // namespace Zez::Qen
