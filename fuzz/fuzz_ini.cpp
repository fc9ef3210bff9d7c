// The ini reader on arbitrary bytes, then every look-up and a merge over what it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/io/igIniTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Zez::igIniTable table;
  size_t problems = 0;
  table.parse(text,
              [&](int, std::string_view line, const char* reason) { problems += line.size() + (reason ? 1 : 0); });
  table.setCaseInsensitive(size % 2 == 0);
  for (int s = 0; s < table.getSectionCount(); ++s) {
    const auto& section = table.sections()[static_cast<size_t>(s)];
    if (table.findSection(section.name) > s) __builtin_trap();
    for (int k = 0; k < table.getKeyCount(s); ++k) {
      if (!table.getKeyName(s, k)) __builtin_trap();
      if (!table.findValue(s, section.entries[static_cast<size_t>(k)].key)) __builtin_trap();
      int32_t i;
      float f;
      bool b;
      Zez::igIniParseInt(table.getKeyValue(s, k), i);
      Zez::igIniParseFloat(table.getKeyValue(s, k), f);
      Zez::igIniParseBool(table.getKeyValue(s, k), b);
    }
  }
  Zez::igIniTable copy = table;
  copy.merge(table, true);
  if (copy.getSectionCount() < table.getSectionCount()) __builtin_trap();
  return 0;
}
