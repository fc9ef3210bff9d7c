// Library A: interns texts, and declares one engine class with its library object.
#include "helpers/coreTestLibs.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igStringRef.h"

namespace coretest {

class LibAThing : public Zez::Core::igObject {
  IG_DECLARE_CLASS(LibAThing, Zez::Core::igObject)

 public:
  IG_FIELD(int32_t, value)
};

IG_LIBRARY(CoreTestLibA)

IG_IMPLEMENT_CLASS(LibAThing, CoreTestLibA, IG_CONCRETE)
void LibAThing::arkRegisterInitialize() {
  Zez::Core::igFieldBuilder<Self> f;
  IG_F(value).def(5);
}

const char* internInLibraryA(const char* text) {
  // Held for the life of the process, so the pointer stays valid for the caller.
  static Zez::Core::igStringRef held;
  held = text;
  return held.c_str();
}

}  // namespace coretest
