#pragma once
// Registration entry points of the AreaDefs library: the zone-side property
// classes.

namespace Zez::Qen {

// Registers every class of the library; later calls register nothing twice. Each class also
// registers itself, its base and its dependencies on first use, so nothing requires this call.
void libAreaDefs_arkRegister();
// Sets the library's once-only flag; each class registration calls it first.
void _libAreaDefs_Init();

}  // namespace Zez::Qen

// The library also exports the C function createLibraryObject(igObject** out), reached through
// dlsym on the library's handle.
