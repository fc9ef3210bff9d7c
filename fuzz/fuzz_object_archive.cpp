// Engine object archives (data caches) on arbitrary bytes, with BaseKit's classes registered.
// Whatever is read must write back, and that archive must read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/system/igReport.h"

namespace {
int quietReports(int, const char*) { return 0; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Zez::Qen::libBaseKit_arkRegister();
    Zez::igReportHandler::setReportHandlerFunction(&quietReports);
    return true;
  }();
  (void)ready;
  Zez::igSmartPointer<Zez::igObjectList> roots = Zez::igIGBFile::readFromMemory(data, size);
  if (!roots) return 0;
  const std::string once = Zez::igIGBFile::writeToMemory(roots);
  Zez::igSmartPointer<Zez::igObjectList> again = Zez::igIGBFile::readFromMemory(once.data(), once.size());
  if (!again || Zez::igIGBFile::writeToMemory(again) != once) __builtin_trap();
  return 0;
}
