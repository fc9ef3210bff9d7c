#pragma once
// A game folder whose "data\shared\UnicodeMap.txt" folds Cyrillic lower-case letters to upper
// case, made the game path while the folding and font tables are built from it.
#include <filesystem>
#include <string>

#include "BaseKit/text/qenUnicodeMapping.h"
#include "ModelBase/names/qenNameMapping.h"
#include "tests/BaseKit/GamePathScope.h"
#include "tests/BaseKit/TempDir.h"

class NameFoldingScope {
 public:
  NameFoldingScope() {
    std::u16string rules = u"; Cyrillic case\n";
    for (char16_t c = 0x430; c <= 0x44F; ++c)
      rules += std::u16string{c, u'-', u'>', static_cast<char16_t>(c - 0x20), u'\n'};
    std::string bytes = "\xFF\xFE";
    for (char16_t c : rules) {
      bytes += static_cast<char>(c & 0xFF);
      bytes += static_cast<char>(c >> 8);
    }
    std::filesystem::create_directories(dir.file("data/shared"));
    dir.write("data/shared/UnicodeMap.txt", bytes);
    // The mappings build the tables once, on first use: let that happen first.
    Zez::Qen::qenNameMapping::getLocalIdFromName("");
    GamePathScope scope(dir.path());
    Zez::Qen::initUnicodeHashTable();
  }

 private:
  TempDir dir;
};
