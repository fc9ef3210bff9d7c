#include "platform/phrasekit/Kv7.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <vector>

#include "ModelBase/HvxString/HvxString.h"
#include "platform/os/Path.h"

namespace Kv7Defs {

const char* localeCode(Locale locale) {
  switch (locale) {
    case LOCALE_EN_US:
      return "en_us";
    case LOCALE_FR_FR:
      return "fr_fr";
    case LOCALE_DE_DE:
      return "de_de";
    case LOCALE_RU_RU:
      return "ru_ru";
    case LOCALE_ES_ES:
      return "es_es";
    default:
      return nullptr;
  }
}

}  // namespace Kv7Defs

namespace kv7_slot {

namespace kv7Detail {

constexpr int kMaxDepth = 8;
// Forms one expansion may expand. Texts that each name the next many times would otherwise take
// time exponential in the depth, even when they add nothing to the output.
constexpr int kMaxForms = 4096;
constexpr char kVirtualSlots[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string& dataFolder() {
  // Relative to the working directory, which is the game path.
  static std::string folder = "data\\strings";
  return folder;
}

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

std::string textOf(const HvxString* s) {
  if (!s) return {};
  const char* p = const_cast<HvxString*>(s)->getUnsafe(0);
  return p ? std::string(p, static_cast<size_t>(s->byteLength())) : std::string();
}

// "table.Text.name" -> "table.name" (lower case); empty when the path has another shape.
std::string mapKey(const std::string& keyPath) {
  const size_t dot = keyPath.find('.');
  if (dot == std::string::npos) return {};
  const std::string rest = lower(keyPath.substr(dot + 1));
  if (rest.compare(0, 5, "text.") != 0) return {};
  return lower(keyPath.substr(0, dot)) + "." + rest.substr(5);
}

// Cuts at a whole UTF-8 character at most `limit` bytes long.
bool cutUtf8(std::string& text, size_t limit) {
  if (text.size() <= limit) return false;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return true;
}

// The plain name of a marked-up name ("Ivan{gen=\"Ivana\"}" -> "Ivan"); other texts unchanged.
std::string plainText(const std::string& text) {
  if (text.empty() || text.back() != '}') return text;
  const size_t open = text.rfind('{');
  if (open == std::string::npos) return text;
  size_t i = open + 1;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
  if (i == open + 1 || i + 1 >= text.size() || text[i] != '=' || text[i + 1] != '"') return text;
  return text.substr(0, open);
}

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace kv7Detail

Kv7::Kv7(Kv7Defs::Locale locale, int cacheSize, int maxStringBytes)
    : _locale(locale), _cacheSize(cacheSize), _maxStringBytes(maxStringBytes > 0 ? maxStringBytes : 0) {}

Kv7::~Kv7() = default;

void Kv7::setDataFolder(const char* folder) { kv7Detail::dataFolder() = folder ? folder : ""; }
std::string Kv7::getDataFolder() { return kv7Detail::dataFolder(); }

char Kv7::callback(HvxString*) { return 0; }

bool Kv7::loadTables() {
  if (_loaded) return true;
  _loaded = true;
  const char* code = Kv7Defs::localeCode(_locale);
  if (!code) return false;
  namespace fs = std::filesystem;
  std::error_code ec;
  if (_cacheSize > 0) _texts.reserve(static_cast<size_t>(std::min(_cacheSize, 1 << 20)));
  // Folder and file names are matched ignoring case, as the data was written on Windows.
  fs::path folder;
  const std::string root = qplat::resolvePath(kv7Detail::dataFolder());
  for (const auto& entry : fs::directory_iterator(root, ec)) {
    if (entry.is_directory(ec) && kv7Detail::lower(entry.path().filename().string()) == code) folder = entry.path();
  }
  if (folder.empty()) return false;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const std::string file = kv7Detail::lower(entry.path().filename().string());
    if (file.size() <= 4 || file.compare(file.size() - 4, 4, ".txt") != 0) continue;
    const std::string table = file.substr(0, file.size() - 4);
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
      const std::string trimmed = kv7Detail::trim(line);
      if (trimmed.empty() || trimmed[0] == '#') continue;
      const size_t eq = trimmed.find('=');
      if (eq == std::string::npos) continue;
      const std::string name = kv7Detail::lower(kv7Detail::trim(trimmed.substr(0, eq)));
      if (name.empty()) continue;
      _texts[table + "." + name] = kv7Detail::trim(trimmed.substr(eq + 1));
    }
  }
  return true;
}

const std::string* Kv7::find(const std::string& keyPath) {
  loadTables();
  const std::string key = kv7Detail::mapKey(keyPath);
  if (key.empty()) return nullptr;
  const auto it = _texts.find(key);
  return it == _texts.end() ? nullptr : &it->second;
}

int Kv7::note(int result) {
  if (result != Kv7Defs::RESULT_OK && _error == Kv7Defs::RESULT_OK) _error = result;
  return result;
}

void Kv7::clearErrors() { _error = Kv7Defs::RESULT_OK; }

int Kv7::writeOut(HvxString* out, const std::string& text) {
  if (!out) return Kv7Defs::RESULT_BAD_PATTERN;
  std::string cut = text;
  size_t limit = _maxStringBytes > 0 ? static_cast<size_t>(_maxStringBytes) : cut.size();
  if (!out->isResizable() && out->size() > 0) limit = std::min<size_t>(limit, out->size() - 1);
  const bool truncated = kv7Detail::cutUtf8(cut, limit);
  out->clear();
  if (!cut.empty()) out->put(cut.c_str());
  return truncated ? Kv7Defs::RESULT_TOO_LONG : Kv7Defs::RESULT_OK;
}

int Kv7::keyText(const HvxString* keyPath, std::string* text) {
  const std::string* found = find(kv7Detail::textOf(keyPath));
  if (!found) return Kv7Defs::RESULT_NOT_FOUND;
  *text = *found;
  return Kv7Defs::RESULT_OK;
}

int Kv7::setPattern(const HvxString* keyPath) {
  std::string text;
  const int r = keyText(keyPath, &text);
  _hasPattern = r == Kv7Defs::RESULT_OK;
  _pattern = _hasPattern ? text : std::string();
  return r;
}

int Kv7::usePattern(const HvxString* text) {
  _pattern = kv7Detail::textOf(text);
  _hasPattern = true;
  return Kv7Defs::RESULT_OK;
}

int Kv7::lookup(HvxString* out, const HvxString* keyPath) {
  std::string text;
  const int r = keyText(keyPath, &text);
  if (r != Kv7Defs::RESULT_OK) {
    writeOut(out, std::string());
    return r;
  }
  return writeOut(out, text);
}

int Kv7::expand(HvxString* out, float) {
  if (!_hasPattern) return Kv7Defs::RESULT_NO_PATTERN;
  _error = Kv7Defs::RESULT_OK;
  _nextVirtual = 0;
  _formsLeft = kv7Detail::kMaxForms;
  std::string text;
  const int r = expandText(_pattern, text, 0);
  const int w = writeOut(out, text);
  if (r != Kv7Defs::RESULT_OK) return r;
  if (_error != Kv7Defs::RESULT_OK) return _error;
  return w;
}

int Kv7::loadSlot(char slot, const std::string& text, bool final, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                  Kv7Defs::Honor honor, int age) {
  if (slot == 0) return note(Kv7Defs::RESULT_BAD_SLOT);
  Slot& s = _slots[slot];
  s.text = text;
  s.final = final;
  s.count = count;
  s.gender = gender;
  s.type = type;
  s.honor = honor;
  s.age = age;
  return Kv7Defs::RESULT_OK;
}

int Kv7::setContext(char slot, const HvxString* keyPath, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                    Kv7Defs::Honor honor, int age) {
  std::string text;
  const int r = keyText(keyPath, &text);
  if (r != Kv7Defs::RESULT_OK) return note(r);
  return loadSlot(slot, text, false, count, gender, type, honor, age);
}

int Kv7::useContext(char slot, const HvxString* text, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                    Kv7Defs::Honor honor, int age) {
  return loadSlot(slot, kv7Detail::textOf(text), false, count, gender, type, honor, age);
}

int Kv7::setFinal(char slot, const HvxString* keyPath, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                  Kv7Defs::Honor honor, int age) {
  std::string text;
  const int r = keyText(keyPath, &text);
  if (r != Kv7Defs::RESULT_OK) return note(r);
  return loadSlot(slot, text, true, count, gender, type, honor, age);
}

int Kv7::useFinal(char slot, const HvxString* text, int count, Kv7Defs::Gender gender, Kv7Defs::Type type,
                  Kv7Defs::Honor honor, int age) {
  return loadSlot(slot, kv7Detail::textOf(text), true, count, gender, type, honor, age);
}

int Kv7::setSpeaker(char slot) {
  if (!_slots.count(slot)) return note(Kv7Defs::RESULT_BAD_SLOT);
  _speaker = slot;
  return Kv7Defs::RESULT_OK;
}

int Kv7::setListener(char slot) {
  if (!_slots.count(slot)) return note(Kv7Defs::RESULT_BAD_SLOT);
  _listener = slot;
  return Kv7Defs::RESULT_OK;
}

int Kv7::setPlayer(char slot) {
  if (!_slots.count(slot)) return note(Kv7Defs::RESULT_BAD_SLOT);
  _player = slot;
  return Kv7Defs::RESULT_OK;
}

char Kv7::getVirtualSlot() {
  constexpr int count = static_cast<int>(sizeof(kv7Detail::kVirtualSlots)) - 1;
  const char slot = kv7Detail::kVirtualSlots[_nextVirtual % count];
  ++_nextVirtual;
  return slot;
}

const Kv7::Slot* Kv7::slotFor(char name) const {
  char target = name;
  if (name == 's' && _speaker) target = _speaker;
  if (name == 'l' && _listener) target = _listener;
  if (name == 'p' && _player) target = _player;
  const auto it = _slots.find(target);
  return it == _slots.end() ? nullptr : &it->second;
}

char Kv7::resolveHead(const std::string& head) {
  if (head.size() == 1 && std::islower(static_cast<unsigned char>(head[0]))) return head[0];
  HvxString token(head.c_str());
  return callback(&token);
}

int Kv7::format(HvxString* out, char slot) {
  _formsLeft = kv7Detail::kMaxForms;
  std::string text;
  const int r = slotText(slot, text, 0);
  writeOut(out, text);
  return r;
}

int Kv7::replacement(HvxString* out, char slot, const HvxString* selector) {
  std::string text;
  const int r = choose(slot, kv7Detail::textOf(selector), text, 0);
  writeOut(out, text);
  return r;
}

int Kv7::expandText(const std::string& pattern, std::string& out, int depth) {
  if (depth > kv7Detail::kMaxDepth) return Kv7Defs::RESULT_TOO_DEEP;
  int result = Kv7Defs::RESULT_OK;
  size_t at = 0;
  const size_t limit = _maxStringBytes > 0 ? static_cast<size_t>(_maxStringBytes) : SIZE_MAX;
  while (at < pattern.size()) {
    const size_t open = pattern.find("[!", at);
    if (open == std::string::npos) {
      out.append(pattern, at, std::string::npos);
      break;
    }
    out.append(pattern, at, open - at);
    const size_t close = pattern.find("!]", open + 2);
    if (close == std::string::npos) {
      out.append(pattern, open, std::string::npos);
      if (result == Kv7Defs::RESULT_OK) result = Kv7Defs::RESULT_BAD_PATTERN;
      break;
    }
    const int r = expandForm(pattern.substr(open + 2, close - open - 2), out, depth);
    if (r != Kv7Defs::RESULT_OK && result == Kv7Defs::RESULT_OK) result = r;
    if (_formsLeft < 0) break;
    at = close + 2;
    // Long texts stop growing early; the caller cuts them to the limit.
    if (out.size() > limit) break;
  }
  return result;
}

int Kv7::expandForm(const std::string& form, std::string& out, int depth) {
  if (--_formsLeft < 0) return Kv7Defs::RESULT_TOO_LONG;
  if (form.size() > 4 && kv7Detail::lower(form.substr(0, 4)) == "key.") {
    const std::string key = form.substr(4);
    const size_t caret = key.find('^');
    const std::string path =
        caret == std::string::npos ? "default.Text." + key : key.substr(0, caret) + ".Text." + key.substr(caret + 1);
    const std::string* text = find(path);
    if (!text) return Kv7Defs::RESULT_NOT_FOUND;
    return expandText(*text, out, depth + 1);
  }
  const size_t colon = form.find(':');
  const char slot = resolveHead(form.substr(0, colon));
  if (slot == 0) return Kv7Defs::RESULT_NOT_FOUND;
  if (colon == std::string::npos) return slotText(slot, out, depth);
  return choose(slot, form.substr(colon + 1), out, depth);
}

int Kv7::slotText(char slot, std::string& out, int depth) {
  const Slot* s = slotFor(slot);
  if (!s) return Kv7Defs::RESULT_BAD_SLOT;
  const std::string text = kv7Detail::plainText(s->text);
  if (s->final) {
    out += text;
    return Kv7Defs::RESULT_OK;
  }
  return expandText(text, out, depth + 1);
}

int Kv7::choose(char slot, const std::string& selector, std::string& out, int) {
  const Slot* s = slotFor(slot);
  if (!s) return Kv7Defs::RESULT_BAD_SLOT;
  const size_t colon = selector.find(':');
  const std::string kind = kv7Detail::lower(selector.substr(0, colon));
  const std::string args = colon == std::string::npos ? std::string() : selector.substr(colon + 1);
  if (kind == "case") {
    const std::string mark = args + "=\"";
    const size_t open = s->text.rfind('{');
    const size_t at = open == std::string::npos ? open : s->text.find(mark, open);
    if (at == std::string::npos) {
      out += kv7Detail::plainText(s->text);
      return Kv7Defs::RESULT_OK;
    }
    const size_t from = at + mark.size();
    const size_t end = s->text.find('"', from);
    out += s->text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    return Kv7Defs::RESULT_OK;
  }
  const std::vector<std::string> choices = kv7Detail::split(args, '|');
  size_t index = 0;
  if (kind == "gender") {
    const int code = static_cast<int>(s->gender);
    index = code >= 1 && code <= 4 ? static_cast<size_t>(code - 1) : 0;
  } else if (kind == "count") {
    // An unknown count (negative) reads as many.
    const long long n = s->count;
    if (n < 0) {
      index = choices.size() - 1;
    } else if (_locale == Kv7Defs::LOCALE_RU_RU) {
      if (n % 10 == 1 && n % 100 != 11)
        index = 0;
      else if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        index = 1;
      else
        index = 2;
    } else {
      index = n == 1 ? 0 : 1;
    }
  } else {
    return Kv7Defs::RESULT_BAD_PATTERN;
  }
  if (index >= choices.size()) index = kind == "gender" ? 0 : choices.size() - 1;
  out += choices[index];
  return Kv7Defs::RESULT_OK;
}

}  // namespace kv7_slot
