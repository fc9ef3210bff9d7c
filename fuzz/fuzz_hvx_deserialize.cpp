// Both readers of the serialised string form ("<length>:" + bytes + NUL) on arbitrary bytes: the
// stream reader, the cursor reader with an end, and the cursor reader without one (over a
// NUL-terminated copy). Every string read must survive a write and a second read unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ModelBase/HvxString/HvxString.h"

namespace fuzzHvxDeserialize {

void roundTrip(const HvxString& s) {
  std::vector<char> out(static_cast<size_t>(s.byteLength()) + 16);
  char* cursor = out.data();
  int32_t written = s.serialize(&cursor, out.data() + out.size());
  if (written <= 0) std::abort();
  char* read = out.data();
  std::unique_ptr<HvxString> back(HvxString::deserialize(&read, cursor));
  if (!back || !back->equals(&s) || read != cursor) std::abort();
}

}  // namespace fuzzHvxDeserialize

using namespace fuzzHvxDeserialize;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Announced lengths up to the maximum are honoured; a small maximum keeps each run quick.
  static const bool limited = (HvxBuffer::setMaximumSize(1u << 20), true);
  (void)limited;

  std::vector<char> bytes(data, data + size);
  if (FILE* f = fmemopen(bytes.data(), bytes.size(), "rb")) {
    for (size_t i = 0; i <= size; ++i) {
      std::unique_ptr<HvxString> s(HvxString::deserialize(f));
      if (!s) break;
      roundTrip(*s);
    }
    std::fclose(f);
  }

  char* cursor = bytes.data();
  char* end = bytes.data() + bytes.size();
  for (size_t i = 0; i <= size && cursor < end; ++i) {
    std::unique_ptr<HvxString> s(HvxString::deserialize(&cursor, end));
    if (!s) break;
    if (cursor > end) std::abort();
    roundTrip(*s);
  }

  std::vector<char> terminated(data, data + size);
  terminated.push_back('\0');
  cursor = terminated.data();
  char* last = terminated.data() + terminated.size();
  for (size_t i = 0; i <= size && cursor < last; ++i) {
    std::unique_ptr<HvxString> s(HvxString::deserialize(&cursor, nullptr));
    if (!s) break;
    if (cursor > last) std::abort();
    roundTrip(*s);
  }
  return 0;
}
