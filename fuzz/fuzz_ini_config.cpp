// An ini file, with whatever sections and values, read into a configuration record.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "platform/engine/io/igRegistry.h"

using namespace Zez;
using namespace Zez::Qen;

namespace {

// The registry reads files only, so each input goes through one in-memory file, which leaves
// nothing behind however the fuzzer ends.
int scratchFd() {
  static const int fd = memfd_create("fuzz_ini_config", 0);
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = scratchFd();
  if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);

  igSmartPointer<igRegistry> registry = readRegistryWithLocal(path.c_str());
  if (registry == nullptr) return 0;
  igSmartPointer<qenClientCommandLine> record = qenClientCommandLine::_instantiateRef();
  record->readFromRegistry(registry, "CommandLine", true, true);
  for (int s = 0; s < registry->getSectionCount(); ++s) {
    readObjectFromRegistry(record, registry, s, true, true);
  }
  return 0;
}
