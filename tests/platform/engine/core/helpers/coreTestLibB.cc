// Library B: interns texts.
#include "helpers/coreTestLibs.h"
#include "platform/engine/core/igStringRef.h"

namespace coretest {

const char* internInLibraryB(const char* text) {
  static Zez::Core::igStringRef held;
  held = text;
  return held.c_str();
}

}  // namespace coretest
