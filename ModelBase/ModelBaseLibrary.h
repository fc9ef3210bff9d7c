#pragma once
// Registration entry points of the ModelBase library.

namespace Zez::Qen {

// Registers every class of the library; later calls register nothing twice.
void libModelBase_arkRegister();
// Sets the library's once-only flag; each class registration calls it first.
void _libModelBase_Init();

// Construction and destruction hooks of the shared Event type, which needs neither.
void Event_construct_(void*);
void Event_destruct_(void*);

}  // namespace Zez::Qen

// The library also exports the C function createLibraryObject(igObject** out), reached through
// dlsym on the library's handle.
