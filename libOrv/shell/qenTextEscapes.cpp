#include "libOrv/shell/qenTextEscapes.h"

namespace Zez::Qen {

void replaceNewlinesUnicode(char16_t* destination, size_t count, const char16_t* source) {
  if (!destination || count == 0) return;
  size_t out = 0;
  if (source) {
    for (size_t in = 0; source[in] != 0 && out + 1 < count; ++in) {
      char16_t c = source[in];
      if (c == u'\\' && (source[in + 1] == u'n' || source[in + 1] == u'r')) {
        c = source[in + 1] == u'n' ? u'\n' : u'\r';
        ++in;
      }
      destination[out++] = c;
    }
  }
  destination[out] = 0;
}

}  // namespace Zez::Qen
