// The shader factory list reader on arbitrary text, then every factory configured and its
// sources composed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/shader/qenShaderManager.h"
#include "platform/engine/system/igReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  static const bool quiet = [] {
    igReportHandler::setReportHandlerFunction([](int, const char*) { return 0; });
    return true;
  }();
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto list = igSmartPointer<igObjectList>::adopt(igObjectList::_instantiate());
  const bool read = qenShaderManager::readFactoryList(text, list.get(), "fuzz.xml");
  if (!read && list->getCount() != 0) __builtin_trap();
  for (int32_t i = 0; i < list->getCount(); ++i) {
    qenShaderFactory* factory = qenShaderFactory::dynamicCast(list->get(i));
    if (!factory || factory->getPassCount() == 0) __builtin_trap();
    factory->define("FUZZ", "1");
    if (!factory->configure(nullptr)) __builtin_trap();
    for (int32_t p = 0; p < factory->getPassCount(); ++p) {
      if (factory->getProgramSource(p, QEN_SHADER_VERTEX).find("#define FUZZ 1\n") == std::string::npos)
        __builtin_trap();
      factory->getProgramSource(p, QEN_SHADER_FRAGMENT);
    }
  }
  return 0;
}
