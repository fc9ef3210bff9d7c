#pragma once
// Registration entry point of the client library.

namespace Zez::Qen {

void libClient_arkRegister();
void _libClient_Init();

}  // namespace Zez::Qen
