#include "BaseKit/text/qenUnicodeMapping.h"

#include <array>
#include <cstdio>
#include <string>

#include "BaseKit/data/qenFileHelpers.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/CodePage.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace unicodeMapping {

constexpr unsigned kSize = 0x4A0;
std::array<uint16_t, kSize> g_map{};
std::array<uint8_t, kSize> g_font{};
std::string g_fallbackPath;

constexpr std::array<uint8_t, 256> builtIn() {
  std::array<uint8_t, 256> t{};
  for (unsigned i = 0; i < 256; ++i) t[i] = static_cast<uint8_t>(i);
  for (unsigned c = 0x61; c <= 0x7A; ++c) t[c] = static_cast<uint8_t>(c - 0x20);
  auto fill = [&t](unsigned first, unsigned last, char to) {
    for (unsigned c = first; c <= last; ++c) t[c] = static_cast<uint8_t>(to);
  };
  t[0x8A] = 'S';
  t[0x8E] = 'Z';
  t[0x9A] = 's';
  t[0x9E] = 'z';
  t[0x9F] = 'Y';
  t[0xA5] = 'Y';
  fill(0xC0, 0xC6, 'A');
  t[0xC7] = 'C';
  fill(0xC8, 0xCB, 'E');
  fill(0xCC, 0xCF, 'I');
  t[0xD0] = 'D';
  t[0xD1] = 'N';
  fill(0xD2, 0xD6, 'O');
  t[0xD7] = 'x';
  t[0xD8] = 'O';
  fill(0xD9, 0xDC, 'U');
  t[0xDD] = 'Y';
  t[0xDF] = 'B';
  fill(0xE0, 0xE5, 'A');
  t[0xE7] = 'C';
  fill(0xE8, 0xEB, 'E');
  fill(0xEC, 0xEF, 'I');
  t[0xF0] = 'O';
  t[0xF1] = 'N';
  fill(0xF2, 0xF6, 'O');
  t[0xF8] = 'O';
  fill(0xF9, 0xFC, 'U');
  t[0xFD] = 'Y';
  t[0xFF] = 'Y';
  return t;
}

constexpr std::array<uint8_t, 256> kBuiltIn = builtIn();

// Applies the rules of one open mapping file.
void applyRules(FILE* file) {
  uint16_t line[256];
  int number = 0;
  while (qenfgetws(line, 256, file)) {
    ++number;
    const uint16_t first = line[0];
    if (first == 0 || first == '\n' || first == '\r' || first == ';' || first == 0xFEFF || first == 0xFFFE) continue;
    // "%c->%c": a source unit, the arrow with no spaces around it, a target unit.
    if (line[1] != '-' || line[2] != '>' || line[3] == 0) {
      std::u16string_view text(reinterpret_cast<const char16_t*>(line));
      while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.remove_suffix(1);
      NETBASE_LOG(LogSevError, Log::Names, "Unable to parse line %d: %s in unicode mapping file", number,
                  qplat::utf16ToUtf8(text).c_str());
      continue;
    }
    if (first < kSize) g_map[first] = line[3];
  }
}

}  // namespace unicodeMapping

void setUnicodeMappingFallbackPath(const char* path) { unicodeMapping::g_fallbackPath = path ? path : ""; }

void initUnicodeHashTable() {
  using namespace unicodeMapping;
  for (unsigned i = 0; i < kSize; ++i) g_map[i] = static_cast<uint16_t>(i);
  // The fixed 1252 table stands for the ANSI code page, whatever the system's locale.
  for (unsigned b = 0; b < 256; ++b) {
    const char32_t cp = qplat::cp1252ToUnicode(static_cast<uint8_t>(b));
    if (cp < kSize) g_map[cp] = kBuiltIn[b];
  }

  const std::string path = MakeFullPath(nullptr, "data\\shared\\UnicodeMap.txt");
  FILE* file = qplat::openFile(path, "rb");
  if (!file) {
    NETBASE_LOG(LogSevError, Log::Names, "Unable to open unicode mapping file %s", path.c_str());
    if (!g_fallbackPath.empty()) file = qplat::openFile(g_fallbackPath, "rb");
    if (!file) {
      NETBASE_LOG(LogSevError, Log::Names, "Unable to open unicode mapping file %s", g_fallbackPath.c_str());
      return;
    }
  }
  applyRules(file);
  std::fclose(file);

  g_font.fill(0);
  for (unsigned b = 0x20; b < 256; ++b) {
    const char32_t ansi = qplat::cp1252ToUnicode(static_cast<uint8_t>(b));
    if (ansi < kSize) g_font[ansi] = 1;
    if (b >= 0x80) {
      const char32_t cyrillic = qplat::cp1251ToUnicode(static_cast<uint8_t>(b));
      if (cyrillic < kSize) g_font[cyrillic] = 1;
    }
  }
}

uint16_t mapUnicodeValue(uint16_t c) { return c < unicodeMapping::kSize ? unicodeMapping::g_map[c] : c; }

bool isUnicodeInFont(uint16_t c) { return c < unicodeMapping::kSize && unicodeMapping::g_font[c] != 0; }

IG_IMPLEMENT_CLASS(qenUnicodeMappingNugget, BaseKit, IG_CONCRETE)
IG_NO_FIELDS(qenUnicodeMappingNugget)

bool qenUnicodeMappingNugget::initFromNugget(igRegistry*) {
  initUnicodeHashTable();
  return true;
}

void qenUnicodeMappingNugget::mapUnicodeString(uint16_t* text) {
  for (; text && *text; ++text) *text = mapUnicodeValue(*text);
}

}  // namespace Zez::Qen
