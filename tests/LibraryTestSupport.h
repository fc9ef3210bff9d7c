#pragma once
// Finds the exported createLibraryObject of a library the test program already links.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/engine/core/igLibrary.h"
#include "platform/engine/core/igNamedObject.h"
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

// Asks the library's factory for its library object over an out slot that already holds
// another object, and checks that the held object is released and that the new one holds
// `arkRegister`. Returns the library object with one reference for the caller, or null (with a
// test failure).
inline Zez::igLibrary* createLibraryObjectOver(const char* soName, void (*arkRegister)()) {
  const CreateLibraryObjectFn create = libraryObjectFactory(soName);
  if (create == nullptr) return nullptr;

  Zez::igObject* previous = Zez::igNamedObject::_instantiate();  // one reference, handed to *out
  previous->addRef();                                            // and one kept to watch it
  Zez::igObject* out = previous;
  create(&out);
  EXPECT_NE(out, nullptr) << soName;
  EXPECT_NE(out, previous) << soName;
  EXPECT_EQ(previous->getRefCount(), 1) << soName;  // *out released what it held
  previous->release();
  if (out == nullptr || out == previous) return nullptr;

  Zez::igLibrary* library = Zez::igLibrary::dynamicCast(out);
  EXPECT_NE(library, nullptr) << soName;
  if (library == nullptr) {
    out->release();
    return nullptr;
  }
  EXPECT_EQ(library->getRegistrationFunction(), arkRegister) << soName;
  return library;
}
