// Any bytes loaded as a word list into a Latin and a Cyrillic filter, which then check and
// clean a text made of the same bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/text/qenWordFilter.h"
#include "FuzzNetSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzWordFilter {

int wordFilterScratchFd() {
  static const int fd = memfd_create("fuzz_word_filter", 0);
  return fd;
}

template <class Filter>
void exercise(const std::string& path, const uint8_t* data, size_t size) {
  auto filter = igSmartPointer<Filter>::adopt(Filter::_instantiate());
  filter->appendEntriesFromFile(path.c_str());
  std::u16string text;
  for (size_t i = 0; i + 1 < size && text.size() < 512; i += 2) {
    const char16_t unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
    if (unit) text += unit;
  }
  filter->hasMatch(reinterpret_cast<const uint16_t*>(text.c_str()));
  igSmartPointer<igUnsignedShortList> out;
  filter->substitute(reinterpret_cast<const uint16_t*>(text.c_str()), &out);
  if (out && static_cast<size_t>(out->getCount()) != text.size()) __builtin_trap();
}

}  // namespace fuzzWordFilter

using namespace fuzzWordFilter;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = quietLogger();
  const int fd = wordFilterScratchFd();
  if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  exercise<qenProfanityFilter>(path, data, size);
  exercise<qenProfanityFilterCyrillic>(path, data, size);
  return 0;
}
