// XML object files on arbitrary bytes, with BaseKit's classes registered so that elements
// name real classes, fields and lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/core/igObject.h"
#include "fuzz/FuzzBaseKitSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzMapBaseKitClassesOnce();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Zez::igSmartPointer<Zez::igObject> object = Zez::Qen::readObjectFromXMLString(text.c_str());
  (void)object;
  return 0;
}
