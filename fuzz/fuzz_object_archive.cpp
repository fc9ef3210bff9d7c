// Engine object archives (data caches) on arbitrary bytes, with BaseKit's classes registered.
// Whatever is read must write back, and that archive must read back to the same bytes; and
// what is read is loaded as the program loads its data cache, its nuggets initialised from it.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenCacheInfo.h"
#include "fuzz/FuzzGameFolder.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/io/igIGBFile.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igReport.h"

namespace fuzzObjectArchive {
int quietReports(int, const char*) { return 0; }

// Loads the bytes as the data cache, without falling back to sources, and takes down what the
// nuggets set up, so that every input starts from the same state.
void loadAsCache(const uint8_t* data, size_t size) {
  using namespace Zez::Qen;
  static const std::string cacheFile = fuzzGameFolder::path() + "/cache.igb";
  static Zez::igSmartPointer<Zez::igRegistry> registry = [] {
    const std::string ini = fuzzGameFolder::path() + "/corsa.ini";
    std::ofstream(ini) << "[CommandLine]\nloadOptions=StartupUseCacheNoFallback\n";
    Zez::igSmartPointer<Zez::igRegistry> r = Zez::igRegistry::_instantiateRef();
    r->load(ini.c_str());
    return r;
  }();
  std::ofstream(cacheFile, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  Zez::igSmartPointer<qenCacheInfo> info =
      qenCacheInfo::initialize(StartupUseCacheNoFallback, registry.get(), cacheFile.c_str(), "", "");
  if (info) info->cleanup();
}
}  // namespace fuzzObjectArchive

using namespace fuzzObjectArchive;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Zez::Qen::libBaseKit_arkRegister();
    Zez::igReportHandler::setReportHandlerFunction(&quietReports);
    fuzzGameFolder::make("fuzz_object_archive", "data");
    return true;
  }();
  (void)ready;
  Zez::igSmartPointer<Zez::igObjectList> roots = Zez::igIGBFile::readFromMemory(data, size);
  if (!roots) return 0;
  const std::string once = Zez::igIGBFile::writeToMemory(roots);
  Zez::igSmartPointer<Zez::igObjectList> again = Zez::igIGBFile::readFromMemory(once.data(), once.size());
  if (!again || Zez::igIGBFile::writeToMemory(again) != once) __builtin_trap();
  loadAsCache(data, size);
  return 0;
}
