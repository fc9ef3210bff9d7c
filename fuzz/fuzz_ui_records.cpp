// UI record files on arbitrary bytes: the input is read as the body of each list root of the
// toolkit's font, cursor, glyph, hover-text and image records, and whatever is read is written
// and read again; a second writing must give the same text as the first.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "UI/UILibrary.h"
#include "fuzz/FuzzBaseKitSupport.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/io/igFile.h"

namespace fuzzUIRecords {

using namespace Zez;
using namespace Zez::Qen;

const char* const kRoots[] = {"qenCursorInfoList", "qenFontAliasList",   "qenFontList",    "qenDXFontList",
                              "qenGlyphList",      "qenUIHoverTextList", "qenUIImageList", "qenUIHoverTextInfo"};

std::string written(igObject* object, const std::string& path) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || file->fopen(path.c_str(), "wb") == nullptr) return {};
  writeObjectToXMLFile(object, file, "", true);
  file->fclose();
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

}  // namespace fuzzUIRecords

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fuzzUIRecords;
  static const bool registered = [] {
    Zez::Qen::uilib_arkRegister();
    fuzzMapBaseKitClassesOnce();
    return true;
  }();
  (void)registered;
  static const std::string path = "/tmp/fuzz_ui_records_" + std::to_string(::getpid()) + ".xml";
  const std::string body(reinterpret_cast<const char*>(data), size);
  for (const char* root : kRoots) {
    const std::string text = std::string("<") + root + ">" + body + "</" + root + ">";
    igSmartPointer<igObject> object = readObjectFromXMLString(text.c_str());
    if (!object) continue;
    const std::string first = written(object, path);
    igSmartPointer<igObject> again = readObjectFromXMLString(first.c_str());
    if (!again) {
      if (first.empty()) continue;
      std::fprintf(stderr, "written %s not readable:\n%s\n", root, first.c_str());
      __builtin_trap();
    }
    if (written(again, path) != first) {
      std::fprintf(stderr, "%s changed on its second round trip:\n%s\n", root, first.c_str());
      __builtin_trap();
    }
  }
  return 0;
}
