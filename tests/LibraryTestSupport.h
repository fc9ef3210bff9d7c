#pragma once
// Finds the exported createLibraryObject of a library the test program already links.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/engine/core/igObject.h"

using CreateLibraryObjectFn = void (*)(Zez::igObject**);

// Null (with a test failure) when the library is not loaded or exports no such function.
inline CreateLibraryObjectFn libraryObjectFactory(const char* soName) {
  void* handle = dlopen(soName, RTLD_NOW | RTLD_NOLOAD);
  EXPECT_NE(handle, nullptr) << dlerror();
  if (handle == nullptr) return nullptr;
  auto create = reinterpret_cast<CreateLibraryObjectFn>(dlsym(handle, "createLibraryObject"));
  EXPECT_NE(create, nullptr) << soName;
  dlclose(handle);  // the program's own link keeps the library loaded
  return create;
}
