#pragma once
// Registration entry points of the QuestDefs library: the mission-side property
// and purse classes.

namespace Zez::Qen {

// Registers every class of the library; later calls register nothing twice. Each class also
// registers itself, its base and its dependencies on first use, so nothing requires this call.
void libQuestDefs_arkRegister();
// Sets the library's once-only flag; each class registration calls it first.
void _libQuestDefs_Init();

}  // namespace Zez::Qen

// The library also exports the C function createLibraryObject(igObject** out), reached through
// dlsym on the library's handle.
