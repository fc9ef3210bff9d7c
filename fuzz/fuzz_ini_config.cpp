// An ini file, with whatever sections and values, read into configuration records: the client's
// command-line record and a record holding every kind of list and array the reader converts.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenCommandLine.h"
#include "BaseKit/config/qenIniRegistry.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/io/igRegistry.h"

namespace Zez::Qen {

class qenFuzzListRecord : public qenCommandLine {
  IG_DECLARE_CLASS(qenFuzzListRecord, qenCommandLine)
 public:
  IG_FIELD(igSmartPointer<igCharList>, chars);
  IG_FIELD(igSmartPointer<igUnsignedLongList>, ulongs);
  IG_FIELD(igSmartPointer<igFloatList>, floats);
  IG_FIELD(igSmartPointer<igBoolList>, bools);
  IG_FIELD_ARRAY(int16_t, shorts, 3);
  IG_FIELD_ARRAY(double, doubles, 2);
  IG_FIELD_ARRAY(StartupType, startups, 2);
};
IG_LIBRARY(FuzzIniConfig)
IG_IMPLEMENT_CLASS(qenFuzzListRecord, FuzzIniConfig, IG_CONCRETE)
void qenFuzzListRecord::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(chars);
  IG_F(ulongs);
  IG_F(floats).construct();
  IG_F(bools);
  IG_F(shorts).def(int16_t{0});
  IG_F(doubles).def(0.0);
  IG_F(startups).def(StartupXML);
}

}  // namespace Zez::Qen

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzIniConfig {

// The registry reads files only, so each input goes through one in-memory file, which leaves
// nothing behind however the fuzzer ends.
int scratchFd() {
  static const int fd = memfd_create("fuzz_ini_config", 0);
  return fd;
}

}  // namespace fuzzIniConfig

using namespace fuzzIniConfig;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = scratchFd();
  if (fd < 0 || ftruncate(fd, 0) != 0) return 0;
  if (size > 0 && pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);

  igSmartPointer<igRegistry> registry = readRegistryWithLocal(path.c_str());
  if (registry == nullptr) return 0;
  igSmartPointer<qenClientCommandLine> record = qenClientCommandLine::_instantiateRef();
  igSmartPointer<qenFuzzListRecord> lists = qenFuzzListRecord::_instantiateRef();
  record->readFromRegistry(registry, "CommandLine", true, true);
  for (int s = 0; s < registry->getSectionCount(); ++s) {
    readObjectFromRegistry(record, registry, s, true, true);
    readObjectFromRegistry(lists, registry, s, true, true);
  }
  return 0;
}
