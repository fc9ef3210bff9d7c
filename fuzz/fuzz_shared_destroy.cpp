// Shared-object destroy messages (the body after the message kind) applied to a receiver
// holding a few objects.
#include "FuzzSharedSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzShared::withReceiver(data, size,
                           [](CPackedData* packet) { Zez::Qen::qenSharedObject::destroyFromPacket(packet); });
  return 0;
}
