#pragma once
// The text-markup object: string tables of one locale, a loaded pattern, and slots (single
// characters) that hold a text with the grammatical values a pattern's choices read.
//
// Data: one folder per locale code under the data folder ("en_us", "ru_ru" …), one UTF-8 file
// per table ("ui.txt"), lines "name = text"; blank lines and lines starting with '#' are
// skipped. A key path "table.Text.name" names a text; table and name ignore case.
//
// Patterns: literal text with forms in "[!" … "!]":
//   [!TOKEN!]               the text of the slot that callback(TOKEN) loaded
//   [!KEY.table^name!]      another text, expanded in turn ("name" alone: table "default")
//   [!x!]                   the text of slot x (a single lower-case character; 's', 'l' and
//                           'p' follow the speaker, listener and player roles)
//   [!x:gender:m|f|n|b!]    a choice by the slot's gender code (1 to 4; others: the first)
//   [!x:count:one|other!]   a choice by the slot's count (Russian: one|few|many)
//   [!x:case:gen!]          one declined form of a marked-up name held by the slot
// where x may also be a token name. Slot texts are expanded as patterns unless final.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/phrasekit/Kv7Defs.h"

class HvxString;

namespace kv7_slot {

class Kv7 {
 public:
  Kv7(Kv7Defs::Locale locale, int cacheSize, int maxStringBytes);
  virtual ~Kv7();
  Kv7(const Kv7&) = delete;
  Kv7& operator=(const Kv7&) = delete;

  // The slot loaded for a token met during expand; 0 when none was.
  virtual char callback(HvxString* token);
  // Writes the text of `slot` as the expansion shows it (nested forms expanded).
  virtual int format(HvxString* out, char slot);
  // Writes the choice `selector` ("gender:…", "count:…", "case:…") picks for `slot`.
  virtual int replacement(HvxString* out, char slot, const HvxString* selector);

  int setPattern(const HvxString* keyPath);
  int usePattern(const HvxString* text);
  int expand(HvxString* out, float weight);
  int lookup(HvxString* out, const HvxString* keyPath);

  int setContext(char slot, const HvxString* keyPath, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                 Kv7Defs::Honor honor, int age);
  int useContext(char slot, const HvxString* text, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                 Kv7Defs::Honor honor, int age);
  int setFinal(char slot, const HvxString* keyPath, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
               Kv7Defs::Honor honor, int age);
  int useFinal(char slot, const HvxString* text, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
               Kv7Defs::Honor honor, int age);

  int setSpeaker(char slot);
  int setListener(char slot);
  int setPlayer(char slot);
  char getVirtualSlot();
  void clearErrors();

  // Process-wide folder that holds the locale folders (default data\strings, under the
  // working directory, which is the game path).
  static void setDataFolder(const char* folder);
  static std::string getDataFolder();

 private:
  struct Slot {
    std::string text;
    int count = -1;
    Kv7Defs::Gender gender = Kv7Defs::GENDER_NONE;
    Kv7Defs::Type type = 0;
    Kv7Defs::Honor honor = -3;
    int age = 0;
    bool final = false;
  };

  bool loadTables();
  // The text of a key path, or null.
  const std::string* find(const std::string& keyPath);
  int loadSlot(char slot, const std::string& text, bool final, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
               Kv7Defs::Honor honor, int age);
  int keyText(const HvxString* keyPath, std::string* text);
  const Slot* slotFor(char name) const;
  char resolveHead(const std::string& head);
  int expandText(const std::string& pattern, std::string& out, int depth);
  int expandForm(const std::string& form, std::string& out, int depth);
  int slotText(char slot, std::string& out, int depth);
  int choose(char slot, const std::string& selector, std::string& out, int depth);
  int note(int result);
  int writeOut(HvxString* out, const std::string& text);

  Kv7Defs::Locale _locale;
  int _cacheSize;
  int _maxStringBytes;
  bool _loaded = false;
  std::unordered_map<std::string, std::string> _texts;
  std::unordered_map<char, Slot> _slots;
  std::string _pattern;
  bool _hasPattern = false;
  char _speaker = 0;
  char _listener = 0;
  char _player = 0;
  int _nextVirtual = 0;
  int _error = 0;
  int _formsLeft = 0;  // of the expansion under way
};

}  // namespace kv7_slot
