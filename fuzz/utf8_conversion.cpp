// Text from files and the network reaches the UTF-8 decoder unchecked. Besides memory safety,
// checks that conversions are stable: whatever one direction produces, the other accepts and
// maps back exactly.
#include "platform/os/CodePage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::u16string wide = qplat::utf8ToUtf16(bytes);
  const std::string narrow = qplat::utf16ToUtf8(wide);
  if (qplat::utf8ToUtf16(narrow) != wide) abort();
  if (wide.find(qplat::kReplacementChar) == std::u16string::npos && narrow != bytes) abort();

  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  const std::string fromUnits = qplat::utf16ToUtf8(units);
  if (qplat::utf16ToUtf8(qplat::utf8ToUtf16(fromUnits)) != fromUnits) abort();
  return 0;
}
