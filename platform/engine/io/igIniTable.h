#pragma once
// The text form and look-up rules of ini registries, free of the object model so the reader can
// be tested and fuzzed on its own. igRegistry holds one of these.
//
// Syntax: UTF-8, an optional byte-order mark, LF or CRLF line ends. "[name]" starts a section
// (name trimmed; text after the closing bracket is ignored). "key = value" is split at the first
// '=', both sides trimmed; a value wholly in double quotes loses them. Lines whose first
// non-blank character is ';' or '#' are comments. Sections are kept in file order, and two
// headers of the same name make two sections. Inside a section a repeated key keeps its first
// position and takes the last value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Zez {
inline namespace Core {

class igIniTable {
 public:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  // Called for each line that is neither blank, comment, header nor key line, and for key
  // lines outside any section; the line is then ignored.
  using ProblemFn = std::function<void(int line, std::string_view text, const char* reason)>;

  // Replaces the contents with those of the text.
  void parse(std::string_view text, const ProblemFn& onProblem = {});

  // Adds the other table's sections: each goes into the first section of this table whose
  // name matches (by this table's case rule) or is appended. With `overwrite`, a key present
  // in both takes the other table's value; without it, only missing keys are added.
  void merge(const igIniTable& other, bool overwrite);

  void clear() { _sections.clear(); }

  // Case applies to look-ups (findSection, findKey, merge), never to what is stored.
  void setCaseInsensitive(bool on) { _caseInsensitive = on; }
  bool isCaseInsensitive() const { return _caseInsensitive; }

  int getSectionCount() const { return static_cast<int>(_sections.size()); }
  // Null for an index out of range.
  const char* getSectionName(int section) const;
  // First section of that name, or -1.
  int findSection(std::string_view name) const;
  // 0 for an index out of range.
  int getKeyCount(int section) const;
  const char* getKeyName(int section, int key) const;
  const char* getKeyValue(int section, int key) const;
  // The value of the key in the section, or null when either is missing.
  const char* findValue(int section, std::string_view key) const;

  const std::vector<Section>& sections() const { return _sections; }

 private:
  bool sameName(std::string_view a, std::string_view b) const;
  const Section* sectionAt(int section) const;

  std::vector<Section> _sections;
  bool _caseInsensitive = false;
};

// Value conversions shared by the registry's typed look-ups. Each returns false and leaves
// `out` alone when the whole text is not a value of that type.
bool igIniParseInt(std::string_view text, int32_t& out);
bool igIniParseFloat(std::string_view text, float& out);
// "true"/"false", "yes"/"no", "on"/"off" in any case, or an integer (non-zero is true).
bool igIniParseBool(std::string_view text, bool& out);

}  // namespace Core
}  // namespace Zez
