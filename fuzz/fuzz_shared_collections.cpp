// Create, update and database messages of the replicated collections (number and string
// lists, object lists, the integer map) applied to a receiver holding one of each.
#include "FuzzCollectionSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzCollections::withReceiver(data, size,
                                [](CPackedData* packet) { FuzzCollections::readCollectionMessage(packet); });
  return 0;
}
