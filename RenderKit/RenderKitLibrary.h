#pragma once
// Registration entry point of the RenderKit library.

namespace Zez::Qen {

void libRenderKit_arkRegister();
void _libRenderKit_Init();

}  // namespace Zez::Qen
