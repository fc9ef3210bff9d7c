#pragma once
// Two tiny shared libraries of the core tests, each linked against the engine on its own.

namespace coretest {
// The pool pointer of `text` as interned inside library A / B.
const char* internInLibraryA(const char* text);
const char* internInLibraryB(const char* text);
}  // namespace coretest
