#include "platform/engine/io/igIniTable.h"

#include <charconv>

#include "platform/os/AsciiText.h"

namespace Zez {
inline namespace Core {

namespace iniTable {

std::string_view trim(std::string_view s) {
  while (!s.empty() && qplat::isBlankInLine(s.front())) s.remove_prefix(1);
  while (!s.empty() && qplat::isBlankInLine(s.back())) s.remove_suffix(1);
  return s;
}

// Sets or adds a key; with `overwrite` false an existing key keeps its value.
void putEntry(std::vector<igIniTable::Entry>& entries, std::string_view key, std::string_view value, bool overwrite,
              const std::function<bool(std::string_view, std::string_view)>& same) {
  for (auto& e : entries) {
    if (same(e.key, key)) {
      if (overwrite) e.value.assign(value);
      return;
    }
  }
  entries.push_back({std::string(key), std::string(value)});
}

}  // namespace iniTable

void igIniTable::parse(std::string_view text, const ProblemFn& onProblem) {
  _sections.clear();
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);

  auto exact = [](std::string_view a, std::string_view b) { return a == b; };
  // -1 before the first header and after a malformed one: keys there belong to no section.
  int current = -1;
  int lineNo = 0;
  while (!text.empty()) {
    ++lineNo;
    const size_t nl = text.find('\n');
    std::string_view raw = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);

    const std::string_view line = iniTable::trim(raw);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    if (line.front() == '[') {
      const size_t close = line.find(']');
      if (close == std::string_view::npos) {
        if (onProblem) onProblem(lineNo, line, "section header without ']'");
        current = -1;
        continue;
      }
      _sections.push_back({std::string(iniTable::trim(line.substr(1, close - 1))), {}});
      current = static_cast<int>(_sections.size()) - 1;
      continue;
    }

    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      if (onProblem) onProblem(lineNo, line, "line is not 'key = value'");
      continue;
    }
    const std::string_view key = iniTable::trim(line.substr(0, eq));
    std::string_view value = iniTable::trim(line.substr(eq + 1));
    if (key.empty()) {
      if (onProblem) onProblem(lineNo, line, "key is empty");
      continue;
    }
    if (current < 0) {
      if (onProblem) onProblem(lineNo, line, "key outside any section");
      continue;
    }
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    iniTable::putEntry(_sections[current].entries, key, value, true, exact);
  }
}

void igIniTable::merge(const igIniTable& other, bool overwrite) {
  auto same = [this](std::string_view a, std::string_view b) { return sameName(a, b); };
  // Sections appended here are not merge targets for later sections of the same merge, so the
  // other table's own structure (two sections of equal name) survives when it adds them.
  const int existing = getSectionCount();
  for (const Section& from : other._sections) {
    int target = -1;
    for (int i = 0; i < existing; ++i) {
      if (sameName(_sections[i].name, from.name)) {
        target = i;
        break;
      }
    }
    if (target < 0) {
      _sections.push_back(from);
      continue;
    }
    for (const Entry& e : from.entries) iniTable::putEntry(_sections[target].entries, e.key, e.value, overwrite, same);
  }
}

bool igIniTable::sameName(std::string_view a, std::string_view b) const {
  return _caseInsensitive ? qplat::equalsNoCase(a, b) : a == b;
}

const igIniTable::Section* igIniTable::sectionAt(int section) const {
  if (section < 0 || section >= getSectionCount()) return nullptr;
  return &_sections[static_cast<size_t>(section)];
}

const char* igIniTable::getSectionName(int section) const {
  const Section* s = sectionAt(section);
  return s ? s->name.c_str() : nullptr;
}

int igIniTable::findSection(std::string_view name) const {
  for (int i = 0; i < getSectionCount(); ++i)
    if (sameName(_sections[i].name, name)) return i;
  return -1;
}

int igIniTable::getKeyCount(int section) const {
  const Section* s = sectionAt(section);
  return s ? static_cast<int>(s->entries.size()) : 0;
}

const char* igIniTable::getKeyName(int section, int key) const {
  const Section* s = sectionAt(section);
  if (!s || key < 0 || key >= static_cast<int>(s->entries.size())) return nullptr;
  return s->entries[static_cast<size_t>(key)].key.c_str();
}

const char* igIniTable::getKeyValue(int section, int key) const {
  const Section* s = sectionAt(section);
  if (!s || key < 0 || key >= static_cast<int>(s->entries.size())) return nullptr;
  return s->entries[static_cast<size_t>(key)].value.c_str();
}

const char* igIniTable::findValue(int section, std::string_view key) const {
  const Section* s = sectionAt(section);
  if (!s) return nullptr;
  for (const Entry& e : s->entries)
    if (sameName(e.key, key)) return e.value.c_str();
  return nullptr;
}

bool igIniParseInt(std::string_view text, int32_t& out) {
  text = iniTable::trim(text);
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

bool igIniParseFloat(std::string_view text, float& out) {
  text = iniTable::trim(text);
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  float v = 0.0f;
  // from_chars ignores the locale, unlike strtod.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  out = v;
  return true;
}

bool igIniParseBool(std::string_view text, bool& out) {
  text = iniTable::trim(text);
  static constexpr std::string_view kTrue[] = {"true", "yes", "on"};
  static constexpr std::string_view kFalse[] = {"false", "no", "off"};
  for (auto w : kTrue)
    if (qplat::equalsNoCase(text, w)) return out = true, true;
  for (auto w : kFalse)
    if (qplat::equalsNoCase(text, w)) return out = false, true;
  int32_t n = 0;
  if (!igIniParseInt(text, n)) return false;
  out = n != 0;
  return true;
}

}  // namespace Core
}  // namespace Zez
