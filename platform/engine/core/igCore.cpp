// Library-level registration: per-library class lists, the engine's own bootstrap, library
// objects and the small global helpers of the class macros.
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igCoreReport.h"
#include "platform/engine/core/igLibrary.h"
#include "platform/engine/core/igMemoryPool.h"
#include "platform/engine/system/igReport.h"

namespace Zez {
inline namespace Core {

namespace core {

struct LibraryLists {
  std::mutex lock;
  std::map<std::string, std::vector<igRegisterFn>> classes;
  // Library -> class name -> its arkRegister, for libraries with a fixed order.
  std::map<std::string, std::map<std::string, igRegisterFn>> byName;
};

LibraryLists& libraryLists() {
  static LibraryLists* lists = new LibraryLists;
  return *lists;
}

std::atomic<int64_t> g_deprecatedInstantiations{0};

}  // namespace core

void igCoreWarning(const char* format, ...) {
  char line[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  igReport(kReportWarning, "%s", line);
}

// The engine's own classes register as the library "igCore".
void _libigCore_Init() {
  static bool s_initialised = false;
  if (!s_initialised) s_initialised = true;
}

void igAddLibraryClass(const char* library, igRegisterFn arkRegister) {
  core::LibraryLists& lists = core::libraryLists();
  std::lock_guard<std::mutex> guard(lists.lock);
  lists.classes[library].push_back(arkRegister);
}

void igAddLibraryClass(const char* library, const char* className, igRegisterFn arkRegister) {
  core::LibraryLists& lists = core::libraryLists();
  std::lock_guard<std::mutex> guard(lists.lock);
  lists.classes[library].push_back(arkRegister);
  if (className) lists.byName[library][className] = arkRegister;
}

void igArkRegisterLibraryInOrder(const char* library, const char* const* order) {
  std::vector<igRegisterFn> fns;
  {
    core::LibraryLists& lists = core::libraryLists();
    std::lock_guard<std::mutex> guard(lists.lock);
    const auto named = lists.byName.find(library);
    if (named != lists.byName.end() && order) {
      for (const char* const* name = order; *name; ++name) {
        const auto it = named->second.find(*name);
        if (it != named->second.end()) fns.push_back(it->second);
      }
    }
    const auto all = lists.classes.find(library);
    if (all != lists.classes.end()) fns.insert(fns.end(), all->second.begin(), all->second.end());
  }
  // Registering twice does nothing, so the classes of the order are simply met again.
  for (igRegisterFn fn : fns) fn();
}

void igArkRegisterLibrary(const char* library) {
  std::vector<igRegisterFn> fns;
  {
    core::LibraryLists& lists = core::libraryLists();
    std::lock_guard<std::mutex> guard(lists.lock);
    auto it = lists.classes.find(library);
    if (it != lists.classes.end()) fns = it->second;
  }
  for (igRegisterFn fn : fns) fn();
}

void igArkRegister(void (*internalRegister)()) {
  if (internalRegister) internalRegister();
}

void igInstantiateRefDeprecated() {
  if (core::g_deprecatedInstantiations.fetch_add(1) == 0)
    igCoreWarning("deprecated instantiation with a memory pool argument; use _instantiateFromPool");
}

int64_t igGetDeprecatedInstantiationCount() { return core::g_deprecatedInstantiations.load(); }

void igCreateLibraryObject(igObject** out, igRegisterFn registerLibrary) {
  igLibrary* library = igLibrary::_instantiateFromPool(igMemoryPool::getMetaDataPool());
  if (!library) return;
  library->setRegistrationFunction(registerLibrary);
  if (out) {
    library->addRef();
    igObject* old = *out;
    *out = library;
    if (old) old->release();
  }
  library->release();
}

void igReportRegistrationError(const char* className, const char* what, const char* fieldName) {
  igCoreWarning("class %s %s: %s", className ? className : "(unnamed)", what, fieldName ? fieldName : "(null)");
}

}  // namespace Core
}  // namespace Zez
