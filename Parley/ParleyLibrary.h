#pragma once
// Registration entry points of the Parley library: the social model (chat,
// societies, mail and buddies).

namespace Zez::Qen {

// Registers every class of the library; later calls register nothing twice. Each class also
// registers itself, its base and its dependencies on first use, so nothing requires this call.
void libParley_arkRegister();
// Sets the library's once-only flag; each class registration calls it first.
void _libParley_Init();

}  // namespace Zez::Qen

// The library also exports the C function createLibraryObject(igObject** out), reached through
// dlsym on the library's handle.
