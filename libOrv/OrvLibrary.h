#pragma once
// Registration entry point of the front end.

namespace Zez::Qen {

void libOrv_arkRegister();
void _libOrv_Init();

}  // namespace Zez::Qen
