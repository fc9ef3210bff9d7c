// XML object files on arbitrary bytes, with BaseKit's classes registered so that elements
// name real classes, fields and lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    Zez::Qen::libBaseKit_arkRegister();
    Zez::Qen::qenMetaMap::init();
    return true;
  }();
  (void)ready;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Zez::igSmartPointer<Zez::igObject> object = Zez::Qen::readObjectFromXMLString(text.c_str());
  (void)object;
  return 0;
}
