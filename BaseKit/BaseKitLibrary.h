#pragma once
// Registration entry points of the BaseKit library.

namespace Zez::Qen {

// Registers every class of the library; later calls register nothing twice.
void libBaseKit_arkRegister();
// Sets the library's once-only flag; each class registration calls it first.
void _libBaseKit_Init();

}  // namespace Zez::Qen

// The library also exports the C function createLibraryObject(igObject** out), which hands
// out an engine library object holding libBaseKit_arkRegister. Every deliverable exports one
// of that name, so it is reached through dlsym on the library's handle, never declared here.
