#pragma once
// Registration entry point of the program's own classes.

namespace Zez::Qen {

void libVexil_arkRegister();
void _libVexil_Init();

}  // namespace Zez::Qen
