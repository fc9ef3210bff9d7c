#pragma once
// Two process-wide tables over U+0000..U+049F: a fold of each character to a base form (so
// names differing only in accents and case compare equal), and whether a character can be
// shown (it belongs to the ANSI code page 1252 or to the Cyrillic code page 1251).
#include <cstdint>

#include "BaseKit/frame/qenNugget.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// Builds both tables from the code pages, the built-in byte table and
// "data\shared\UnicodeMap.txt"; may be called again.
void initUnicodeHashTable();
uint16_t mapUnicodeValue(uint16_t c);
bool isUnicodeInFont(uint16_t c);
// Where the mapping file is looked for when the game folder has none (empty: nowhere).
void setUnicodeMappingFallbackPath(const char* path);

class qenUnicodeMappingNugget : public qenNugget {
  IG_DECLARE_CLASS(qenUnicodeMappingNugget, qenNugget)

 public:
  bool buildNuggetFromXML(igRegistry*) override { return true; }
  // Builds the tables.
  bool initFromNugget(igRegistry*) override;
  // Maps every unit of a NUL-terminated text in place.
  static void mapUnicodeString(uint16_t* text);
};

}  // namespace Zez::Qen
