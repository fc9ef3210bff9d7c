// The command-line splitter and option binder on arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenCommandLine.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  igSmartPointer<qenClientCommandLine> record = qenClientCommandLine::_instantiateRef();
  record->parse(text.c_str());
  return 0;
}
