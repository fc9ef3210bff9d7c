#include "BaseKit/text/qenRandomStringList.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/data/qenTimeAndMath.h"
#include "BaseKit/text/qenString.h"
#include "ModelBase/HvxString/HvxUtf8.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igFile.h"
#include "platform/os/CodePage.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRandomStringList, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenRandomStringList)

bool qenRandomStringList::load(const char* path) {
  auto file = igSmartPointer<igFile>::adopt(igFile::_instantiate());
  if (!file || !path || !file->fopen(path, "rt")) return false;
  char line[128];
  while (qenfgets(line, sizeof line, file.get())) {
    char* start = line;
    while (*start == ' ' || *start == '\t') ++start;
    size_t n = std::strlen(start);
    while (n > 0 && std::strchr(" \t\r\n", start[n - 1])) --n;
    start[n] = '\0';
    if (n > 0) append(start);
  }
  file->fclose();
  return true;
}

bool qenRandomStringList::loadUnicode(const char* path, unsigned int maxChars) {
  FILE* file = path ? qplat::openFile(path, "rb") : nullptr;
  if (!file) return false;
  uint16_t line[256];
  while (qenfgetws(line, 256, file)) {
    uint16_t* text = line;
    if (*text == 0xFEFF || *text == 0xFFFE) ++text;
    if (*text == 0 || *text == '\n' || *text == '\r' || *text == ';') continue;
    while (*text == ' ' || *text == '\t') ++text;
    size_t n = 0;
    while (text[n]) ++n;
    while (n > 0 && hvxIsSpace(text[n - 1])) text[--n] = 0;
    if (n == 0) continue;
    if (n > maxChars) {
      NETBASE_LOG(LogSevWarning, Log::Generic, "Removing string %s because it is %d characters long (limit %d)",
                  qplat::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), n)).c_str(),
                  static_cast<int>(n), static_cast<int>(maxChars));
      continue;
    }
    append(qenUnicodeToMBCS(text));
  }
  std::fclose(file);
  return true;
}

const char* qenRandomStringList::random() const {
  static const igStringRef kError("ERROR");
  if (getCount() == 0) return kError.c_str();
  return get(irand(0, getCount() - 1));
}

}  // namespace Zez::Qen
