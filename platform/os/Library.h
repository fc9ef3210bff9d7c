#pragma once
// Libraries loaded at run time, the Windows way: a library is named without its "lib" prefix
// and ".so" suffix, entries may be asked for by their decorated names, and every failure leaves
// a system error code for the caller to show.
#include <cstdint>
#include <string>
#include <string_view>

namespace qplat {

using LibraryHandle = void*;

// Loads "lib<name>.so" ("name" alone when it already ends in ".so"); a name with a slash is a
// path, any other is looked up through the loader's search path. Null on failure, with the
// system error code set (ERROR_MOD_NOT_FOUND, 126).
LibraryHandle loadLibrary(std::string_view name);
// Looks an entry up. A decorated name ("_Entry@4") is looked up as the plain C symbol ("Entry").
// Null on failure, with the system error code set (ERROR_PROC_NOT_FOUND, 127).
void* getProcAddress(LibraryHandle library, std::string_view entry);
// Releases one load of the library; false for a null handle.
bool freeLibrary(LibraryHandle library);

// The file a library name stands for ("PathEngine" -> "libPathEngine.so").
std::string libraryFileName(std::string_view name);
// The symbol a decorated entry name stands for.
std::string undecoratedEntryName(std::string_view entry);

inline constexpr uint32_t kERROR_MOD_NOT_FOUND = 126;
inline constexpr uint32_t kERROR_PROC_NOT_FOUND = 127;

// The calling thread's last system error code, as the library calls above leave it.
uint32_t getLastError();
void setLastError(uint32_t code);
// The loader's own text for the last failure on this thread ("" when none).
std::string lastLoaderMessage();

}  // namespace qplat
