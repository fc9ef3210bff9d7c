#include "platform/os/Library.h"

#include <dlfcn.h>

namespace qplat {

namespace library {
thread_local uint32_t t_libraryLastError = 0;
thread_local std::string t_libraryLoaderMessage;

void noteLoaderFailure(uint32_t code) {
  t_libraryLastError = code;
  const char* text = dlerror();
  t_libraryLoaderMessage = text ? text : "";
}
}  // namespace library

std::string libraryFileName(std::string_view name) {
  const std::string_view base = name.substr(name.find_last_of('/') + 1);
  if (base.size() >= 3 && base.substr(base.size() - 3) == ".so") return std::string(name);
  std::string file(name.substr(0, name.size() - base.size()));
  file += "lib";
  file += base;
  file += ".so";
  return file;
}

std::string undecoratedEntryName(std::string_view entry) {
  // _name@bytes is how a standard-call entry is decorated; the symbol is the bare name.
  const size_t at = entry.rfind('@');
  if (entry.size() > 1 && entry.front() == '_' && at != std::string_view::npos && at > 1 && at + 1 < entry.size() &&
      entry.find_first_not_of("0123456789", at + 1) == std::string_view::npos)
    return std::string(entry.substr(1, at - 1));
  return std::string(entry);
}

LibraryHandle loadLibrary(std::string_view name) {
  if (name.empty()) {
    library::t_libraryLastError = kERROR_MOD_NOT_FOUND;
    library::t_libraryLoaderMessage = "empty library name";
    return nullptr;
  }
  void* handle = dlopen(libraryFileName(name).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) library::noteLoaderFailure(kERROR_MOD_NOT_FOUND);
  return handle;
}

void* getProcAddress(LibraryHandle library, std::string_view entry) {
  if (library == nullptr) {
    library::t_libraryLastError = kERROR_PROC_NOT_FOUND;
    return nullptr;
  }
  dlerror();
  void* symbol = dlsym(library, undecoratedEntryName(entry).c_str());
  if (symbol == nullptr) library::noteLoaderFailure(kERROR_PROC_NOT_FOUND);
  return symbol;
}

bool freeLibrary(LibraryHandle library) { return library != nullptr && dlclose(library) == 0; }

uint32_t getLastError() { return library::t_libraryLastError; }
void setLastError(uint32_t code) { library::t_libraryLastError = code; }
std::string lastLoaderMessage() { return library::t_libraryLoaderMessage; }

}  // namespace qplat
