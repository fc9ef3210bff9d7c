#include "BaseKit/text/qenWordFilter.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "BaseKit/data/qenFileHelpers.h"
#include "BaseKit/text/qenString.h"
#include "ModelBase/HvxString/HvxUtf8.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/CodePage.h"
#include "platform/os/Path.h"

namespace Zez::Qen {

namespace wordFilter {

constexpr unsigned kTableSize = 0x4A0;
using Table = std::array<uint8_t, kTableSize>;

struct Builder {
  Table t{};
  constexpr Builder() {
    for (auto& s : t) s = 1;
    t[0] = 0;
    t[0x20] = 2;
  }
  constexpr void set(uint8_t symbol, std::initializer_list<unsigned> units) {
    for (unsigned u : units) t[u] = symbol;
  }
  constexpr void range(uint8_t symbol, unsigned first, unsigned last) {
    for (unsigned u = first; u <= last; ++u) t[u] = symbol;
  }
};

constexpr Table latin() {
  Builder b;
  b.set(11, {'7'});
  b.set(12, {'8'});
  b.set(15, {'4', 0x40, 'A', 'a', 0x410, 0x430});
  b.range(15, 0xC0, 0xC5);
  b.range(15, 0xE0, 0xE5);
  b.set(16, {'6', 'B', 'b', 0xDF, 0x412, 0x432});
  b.set(17, {'C', 'c', 0xC7, 0xE7, 0x421, 0x441});
  b.set(18, {'D', 'd', 0xD0});
  b.set(19, {'3', 'E', 'e', 0x401, 0x403, 0x415, 0x435, 0x451, 0x453});
  b.range(19, 0xC8, 0xCB);
  b.range(19, 0xE8, 0xEB);
  b.set(20, {'F', 'f'});
  b.set(21, {'9', 'G', 'g'});
  b.set(22, {'H', 'h', 0x41D, 0x43D});
  b.set(23, {'1', 'I', 'i', 0x406, 0x407, 0x456, 0x457});
  b.range(23, 0xCC, 0xCF);
  b.range(23, 0xEC, 0xEF);
  b.set(24, {'J', 'j', 0x408, 0x458});
  b.set(25, {'K', 'k', 0x41A, 0x43A});
  b.set(26, {'L', 'l'});
  b.set(27, {'M', 'm', 0x41C, 0x43C});
  b.set(28, {'N', 'n', 0xD1, 0xF1, 0x418, 0x419, 0x438, 0x439});
  b.set(29, {'0', 'O', 'o', 0xD8, 0xF0, 0xF8, 0x41E, 0x43E});
  b.range(29, 0xD2, 0xD6);
  b.range(29, 0xF2, 0xF6);
  b.set(30, {'P', 'p', 0x420, 0x440});
  b.set(31, {'Q', 'q'});
  b.set(32, {'R', 'r', 0x42F, 0x44F});
  b.set(33, {'$', '5', 'S', 's', 0x405, 0x455});
  b.set(34, {'T', 't', 0x422, 0x442});
  b.set(35, {'U', 'u'});
  b.range(35, 0xD9, 0xDC);
  b.range(35, 0xF9, 0xFC);
  b.set(36, {'V', 'v'});
  b.set(37, {'W', 'w'});
  b.set(38, {'X', 'x', 0x425, 0x445});
  b.set(39, {'Y', 'y', 0xDD, 0xFD, 0xFF, 0x423, 0x443});
  b.set(40, {'2', 'Z', 'z'});
  b.set(41, {'!'});
  return b.t;
}

constexpr Table cyrillic() {
  Builder b;
  b.set(3, {'$'});
  for (unsigned d = 0; d < 10; ++d) b.set(static_cast<uint8_t>(4 + d), {'0' + d});
  b.set(14, {'!', 0x401, 0x451});
  for (unsigned i = 0; i < 14; ++i) b.set(static_cast<uint8_t>(15 + i), {0x402 + i, 0x452 + i});
  b.range(19, 0xCC, 0xCF);
  b.range(19, 0xEC, 0xEF);
  b.set(29, {'A', 0x410, 0x430});
  b.range(29, 0xC0, 0xC6);
  b.range(29, 0xE0, 0xE6);
  b.set(30, {0x411, 0x431});
  b.set(31, {'B', 0x412, 0x432});
  b.set(32, {0x413, 0x433});
  b.set(33, {0x414, 0x434});
  b.set(34, {0x415, 0x435});
  b.range(34, 0xC8, 0xCB);
  b.range(34, 0xE8, 0xEB);
  for (unsigned i = 0; i < 7; ++i) b.set(static_cast<uint8_t>(35 + i), {0x416 + i, 0x436 + i});
  b.set(42, {'H', 0x41D, 0x43D});
  b.set(43, {'O', 0x41E, 0x43E});
  b.range(43, 0xD2, 0xD6);
  b.range(43, 0xF2, 0xF6);
  b.set(44, {0x41F, 0x43F});
  b.set(45, {'p', 0x420, 0x440});
  b.set(46, {'C', 'c', 0xC7, 0xE7, 0x421, 0x441});
  b.set(47, {'t', 0x422, 0x442});
  for (unsigned i = 0; i < 13; ++i) b.set(static_cast<uint8_t>(48 + i), {0x423 + i, 0x443 + i});
  b.set(61, {0x490, 0x491});
  return b.t;
}

constexpr Table kLatin = latin();
constexpr Table kCyrillic = cyrillic();

size_t unitLength(const uint16_t* text) {
  size_t n = 0;
  while (text[n]) ++n;
  return n;
}

// The UTF-16 units of a UTF-8 text, without going through the shared conversion buffer, so
// text longer than that buffer is checked whole.
std::vector<uint16_t> toUnits(const char* text) {
  const std::u16string wide = qplat::utf8ToUtf16(text ? text : "");
  std::vector<uint16_t> units(wide.begin(), wide.end());
  units.push_back(0);
  return units;
}

}  // namespace wordFilter

// --- the filter base ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenWordFilterNugget, BaseKit, IG_ABSTRACT)

void qenWordFilterNugget::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(fsm);
  IG_F(modifiers);
  IG_F(stateMaxAlloc).def(0u);
  IG_F(stateMaxUsed).def(0u);
  IG_F(substitutionChar).def(uint16_t{42});
  IG_F(sSearch).def("");
  IG_F(nLen).def(0u);
  IG_F(curTextChar).def(0u);
}

qenWordFilterNugget::qenWordFilterNugget() = default;

bool qenWordFilterNugget::buildNuggetFromXML(igRegistry*) { return appendEntriesFromFile(_param.c_str()); }

void qenWordFilterNugget::cleanup() { _fsm = nullptr; }

bool qenWordFilterNugget::hasTable() const { return _fsm && _fsm->getCount() > 0; }

const uint32_t* qenWordFilterNugget::getFSM() const {
  return _fsm ? reinterpret_cast<const uint32_t*>(_fsm->getData()) : nullptr;
}

uint32_t qenWordFilterNugget::entry(uint32_t state, uint8_t symbol) const {
  const size_t at = (static_cast<size_t>(state) * getFSMAlphabetSize() + symbol) * 4;
  // A table restored from elsewhere may be shorter than its states claim; nothing lies beyond.
  if (!_fsm || symbol >= getFSMAlphabetSize() || at + 4 > static_cast<size_t>(_fsm->getCount())) return 0;
  const uint8_t* p = _fsm->getData() + at;
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

void qenWordFilterNugget::setEntry(uint32_t state, uint8_t symbol, uint32_t value) {
  uint8_t* p = _fsm->getData() + (static_cast<size_t>(state) * getFSMAlphabetSize() + symbol) * 4;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint16_t qenWordFilterNugget::modifierOf(int id) const { return _modifiers && id >= 1 ? _modifiers->get(id - 1) : 0; }

bool qenWordFilterNugget::ensureSize(unsigned states) {
  if (_stateMaxAlloc >= states) return true;
  const uint64_t room = (static_cast<uint64_t>(states) + 255) / 256 * 256;
  const uint64_t bytes = room * getFSMAlphabetSize() * 4;
  if (!_fsm) _fsm = igSmartPointer<igUnsignedCharList>::adopt(igUnsignedCharList::_instantiate());
  const int32_t old = _fsm->getCount();
  if (bytes > INT32_MAX || !_fsm->setCount(static_cast<int32_t>(bytes))) return false;
  std::memset(_fsm->getData() + old, 0, static_cast<size_t>(bytes) - static_cast<size_t>(old));
  _stateMaxAlloc = static_cast<uint32_t>(room);
  return true;
}

bool qenWordFilterNugget::insertPhrase(uint8_t* symbols, unsigned id, int line, const char* path) {
  const size_t length = std::strlen(reinterpret_cast<const char*>(symbols));
  if (length == 0) return true;
  // The next-state field holds 18 bits; a list that needs more states is refused.
  if (_stateMaxUsed + length > kMaxState || !ensureSize(static_cast<unsigned>(length + _stateMaxUsed + 1))) {
    NETBASE_LOG(LogSevError, Log::Names, "Word list %s needs more states than the filter can hold (line %d)",
                path ? path : "", line);
    return false;
  }
  uint32_t state = 0;
  for (size_t i = 0; i < length; ++i) {
    const uint8_t symbol = symbols[i] < getFSMAlphabetSize() ? symbols[i] : 1;
    uint32_t value = entry(state, symbol);
    uint32_t next = value & kMaxState;
    if (next == 0) {
      next = ++_stateMaxUsed;
      value = (value & ~kMaxState) | next;
      setEntry(state, symbol, value);
    }
    if (i + 1 == length) {
      if ((value >> 18) == 0) {
        setEntry(state, symbol, (static_cast<uint32_t>(id) << 18) | next);
      } else {
        NETBASE_LOG(LogSevError, Log::Names, "Trying to add duplicate string from line %d in file %s to FSM. Ignoring.",
                    line, path ? path : "");
      }
    }
    state = next;
  }
  return true;
}

bool qenWordFilterNugget::appendEntriesFromFile(const char* path) {
  FILE* file = path && *path ? qplat::openFile(path, "rb") : nullptr;
  if (!file) return false;
  const char* listName = _param.isEmpty() ? path : _param.c_str();
  bool ok = true;
  uint16_t line[kMaxPhraseLength + 1];
  int lineNumber = 0;
  while (qenfgetws(line, kMaxPhraseLength + 1, file)) {
    ++lineNumber;
    uint16_t* text = line;
    if (*text == 0xFEFF || *text == 0xFFFE) ++text;
    if (*text == 0 || *text == '\n' || *text == '\r' || *text == ';') continue;
    while (*text == ' ' || *text == '\t') ++text;
    size_t n = wordFilter::unitLength(text);
    while (n > 0 && hvxIsSpace(text[n - 1])) text[--n] = 0;

    uint16_t flags = 0;
    uint16_t* cut = text;
    while (*cut && *cut != ';') ++cut;
    if (*cut == ';') {
      *cut = 0;
      uint16_t* mod = cut + 1;
      while (mod) {
        uint16_t* end = mod;
        while (*end && *end != ';') ++end;
        const bool more = *end == ';';
        *end = 0;
        const std::string name = qplat::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(mod)));
        if (qenStringBase::isEqualNoCase(name.c_str(), "SEP"))
          flags |= SEP;
        else if (qenStringBase::isEqualNoCase(name.c_str(), "PRE"))
          flags |= PRE;
        else if (qenStringBase::isEqualNoCase(name.c_str(), "SUF"))
          flags |= SUF;
        else if (qenStringBase::isEqualNoCase(name.c_str(), "EXACT"))
          flags |= EXACT;
        else
          NETBASE_LOG(LogSevError, Log::Names, "Unknown modifier in word list %s.  Line=%d. Mod=%s", listName,
                      lineNumber, name.c_str());
        mod = more ? end + 1 : nullptr;
      }
    }
    const size_t length = wordFilter::unitLength(text);
    if (length == 0) continue;
    if (length >= 256) {
      NETBASE_LOG(LogSevAssert, Log::Chat, "profanity state machine can't handle strings > 255 chars like %s",
                  qplat::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text))).c_str());
      continue;
    }
    if (!_modifiers) _modifiers = igSmartPointer<igUnsignedShortList>::adopt(igUnsignedShortList::_instantiate());
    const unsigned id = static_cast<unsigned>(_modifiers->getCount()) + 1;
    if (id > kMaxPhraseId) {
      NETBASE_LOG(LogSevAssert, Log::Chat, "profanity state machine can't handle more than %d strings",
                  static_cast<int>(kMaxPhraseId));
      continue;
    }
    uint8_t symbols[kMaxPhraseLength + 1];
    mapFSMString(text, symbols);
    if (!insertPhrase(symbols, id, lineNumber, listName)) {
      ok = false;
      break;
    }
    _modifiers->append(static_cast<uint16_t>(flags | (length << 8)));
  }
  std::fclose(file);

  if (_fsm) {
    const uint32_t rows = _stateMaxUsed + 1;
    _fsm->setCount(static_cast<int32_t>(rows * getFSMAlphabetSize() * 4));
    _stateMaxAlloc = rows;
  } else {
    NETBASE_LOG(LogSevInfo, Log::Chat, "No entries added to word filter from %s", path);
  }
  return ok;
}

void qenWordFilterNugget::mapFSMString(const uint16_t* text, uint8_t* out) const {
  size_t i = 0;
  for (; text && text[i]; ++i) out[i] = mapUnicodeToFSMValue(text[i]);
  out[i] = 0;
}

bool qenWordFilterNugget::validateTargetWord(unsigned start, uint16_t modifier) const {
  const uint16_t rules = modifier & 0xFF;
  if (rules == 0) return true;
  const unsigned length = modifier >> 8;
  const auto* symbols = reinterpret_cast<const uint8_t*>(_sSearch.c_str());
  if (start + length > _nLen) return false;
  const bool before = start > 0 && isFSMAlpha(symbols[start - 1]);
  const bool after = isFSMAlpha(symbols[start + length]);
  if ((rules & SEP) && !before && !after) return true;
  if ((rules & PRE) && !before) return true;
  if ((rules & SUF) && !after) return true;
  if ((rules & EXACT) && start == 0 && symbols[length] == 0) return true;
  return false;
}

int qenWordFilterNugget::findFirst(uint8_t* symbols, int& id) {
  _sSearch = reinterpret_cast<const char*>(symbols);
  _nLen = static_cast<uint32_t>(std::strlen(reinterpret_cast<const char*>(symbols)));
  _curTextChar = 0;
  return findNext(id);
}

int qenWordFilterNugget::findNext(int& id) {
  if (!hasTable()) return -1;
  const auto* symbols = reinterpret_cast<const uint8_t*>(_sSearch.c_str());
  uint32_t i = _curTextChar;
  uint32_t state = 0;
  uint32_t start = i;
  while (i < _nLen) {
    if (state == 0) start = i;
    const uint32_t value = entry(state, symbols[i]);
    const int phrase = static_cast<int>(value >> 18);
    if (phrase != 0 && validateTargetWord(start, modifierOf(phrase))) {
      id = phrase;
      _curTextChar = i + 1;
      return static_cast<int>(start);
    }
    const uint32_t next = value & kMaxState;
    if (state != 0 && next == 0) i = start;
    ++i;
    state = next;
  }
  _curTextChar = _nLen;
  return -1;
}

bool qenWordFilterNugget::hasMatch(const uint16_t* text) {
  if (!hasTable() || !text || !*text) return false;
  std::vector<uint8_t> symbols(wordFilter::unitLength(text) + 1);
  mapFSMString(text, symbols.data());
  int id = 0;
  return findFirst(symbols.data(), id) >= 0;
}

bool qenWordFilterNugget::hasMatch(const char* text) { return hasMatch(wordFilter::toUnits(text).data()); }

bool qenWordFilterNugget::substituteInternal(const uint16_t* text, igUnsignedShortList* out) {
  const size_t length = wordFilter::unitLength(text);
  std::vector<uint8_t> symbols(length + 1);
  mapFSMString(text, symbols.data());
  bool replaced = false;
  int id = 0;
  int start = findFirst(symbols.data(), id);
  while (start >= 0) {
    if (!replaced) {
      out->setCount(static_cast<int32_t>(length));
      std::memcpy(out->getData(), text, length * sizeof(uint16_t));
      replaced = true;
    }
    const unsigned matchLength = modifierOf(id) >> 8;
    bool progress = false;
    for (unsigned k = 0; k < matchLength && start + k < length; ++k) {
      progress |= symbols[start + k] != 1 || out->get(static_cast<int32_t>(start + k)) != _substitutionChar;
      symbols[start + k] = 1;
      out->set(static_cast<int32_t>(start + k), _substitutionChar);
    }
    // A phrase made only of "other" symbols matches again where it was replaced; go on from
    // the next position instead of starting over, so the loop always ends.
    if (progress) {
      start = findFirst(symbols.data(), id);
    } else {
      _curTextChar = static_cast<uint32_t>(start) + 1;
      start = findNext(id);
    }
  }
  if (!replaced) {
    out->setCount(static_cast<int32_t>(length));
    if (length) std::memcpy(out->getData(), text, length * sizeof(uint16_t));
  }
  return replaced;
}

bool qenWordFilterNugget::substitute(const uint16_t* text, igSmartPointer<igUnsignedShortList>* out) {
  if (!hasTable() || _substitutionChar == 0 || !out) return false;
  auto result = igSmartPointer<igUnsignedShortList>::adopt(igUnsignedShortList::_instantiate());
  static const uint16_t kEmpty[1] = {0};
  const bool replaced = substituteInternal(text ? text : kEmpty, result.get());
  *out = result;
  return replaced;
}

bool qenWordFilterNugget::substitute(const char* text, igStringRef* out) {
  if (!hasTable() || _substitutionChar == 0 || !out) return false;
  const std::vector<uint16_t> units = wordFilter::toUnits(text);
  auto result = igSmartPointer<igUnsignedShortList>::adopt(igUnsignedShortList::_instantiate());
  const bool replaced = substituteInternal(units.data(), result.get());
  if (!replaced) {
    *out = text ? text : "";
    return false;
  }
  const std::u16string_view view(reinterpret_cast<const char16_t*>(result->getData()),
                                 static_cast<size_t>(result->getCount()));
  *out = qplat::utf16ToUtf8(view).c_str();
  return true;
}

// --- alphabets -------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenWordFilterNuggetLatin, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenWordFilterNuggetLatin)

uint8_t qenWordFilterNuggetLatin::mapUnicodeToFSMValue(uint16_t unit) const {
  return unit < wordFilter::kTableSize ? wordFilter::kLatin[unit] : 1;
}

IG_IMPLEMENT_CLASS(qenWordFilterNuggetCyrillic, BaseKit, IG_ABSTRACT)
IG_NO_FIELDS(qenWordFilterNuggetCyrillic)

uint8_t qenWordFilterNuggetCyrillic::mapUnicodeToFSMValue(uint16_t unit) const {
  return unit < wordFilter::kTableSize ? wordFilter::kCyrillic[unit] : 1;
}

// --- concrete filters -------------------------------------------------------------------------

#define QEN_WORD_FILTER_IMPLEMENT_(Name)                \
  IG_IMPLEMENT_CLASS(Name, BaseKit, IG_CONCRETE)        \
  IG_NO_FIELDS(Name)                                    \
  bool Name::initFromNugget(igRegistry*) {              \
    s_instance = this;                                  \
    return true;                                        \
  }                                                     \
  void Name::cleanup() {                                \
    Base::cleanup();                                    \
    if (s_instance.get() == this) s_instance = nullptr; \
  }

QEN_WORD_FILTER_IMPLEMENT_(qenProfanityFilter)
QEN_WORD_FILTER_IMPLEMENT_(qenReservedNameFilter)
QEN_WORD_FILTER_IMPLEMENT_(qenSocietyReservedNameFilter)
QEN_WORD_FILTER_IMPLEMENT_(qenSocietyReservedRoleNameFilter)
QEN_WORD_FILTER_IMPLEMENT_(qenSocWarehouseReservedNameFilter)
QEN_WORD_FILTER_IMPLEMENT_(qenProfanityFilterCyrillic)
QEN_WORD_FILTER_IMPLEMENT_(qenReservedNameFilterCyrillic)
QEN_WORD_FILTER_IMPLEMENT_(qenSocietyReservedNameFilterCyrillic)
QEN_WORD_FILTER_IMPLEMENT_(qenSocietyReservedRoleNameFilterCyrillic)
QEN_WORD_FILTER_IMPLEMENT_(qenSocWarehouseReservedNameFilterCyrillic)

#undef QEN_WORD_FILTER_IMPLEMENT_

}  // namespace Zez::Qen
