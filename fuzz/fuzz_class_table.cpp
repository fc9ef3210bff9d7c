// The class-table message (the body after the message kind) compared with a few registered
// classes.
#include "FuzzSharedSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzShared::registerClassesOnce();
  CPackedData packet(data, static_cast<int>(size));
  Zez::Qen::qenSharedObject::parseClassTable(&packet);
  return 0;
}
