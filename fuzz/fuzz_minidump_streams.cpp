// Reads the streams of a crash dump, as the crash-report window does with old dumps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Vexil/app/VexilFailures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string out;
  Zez::Qen::readMiniDumpStream(data, size, Zez::Qen::kDumpStreamLogName, out);
  Zez::Qen::readMiniDumpStream(data, size, Zez::Qen::kDumpStreamCrash, out);
  return 0;
}
