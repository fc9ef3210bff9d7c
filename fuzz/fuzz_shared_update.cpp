// Sequences of shared-object messages, mostly updates, with destroys, creates, events, the
// objects' own pulses and frame ends among them, applied to a receiver holding a few objects.
#include "FuzzSharedSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzShared::withReceiverSequence(data, size, FuzzShared::replicationStep);
  return 0;
}
