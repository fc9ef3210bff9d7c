#pragma once
// Defines the meta enumeration getter of a shared enumeration: from the entries its QEN_ENUM line
// wrote (QEN_ENUM_DEFINE_META), or from its enumerators listed again (QEN_ENUMS_META_ENUM, for
// enumerations declared elsewhere). The stored names come from the spelling, which the
// preprocessor does not expand (HUGE stays HUGE even where a header defines it).
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen::qenEnums {

// `idList` is the enumerators' spelling as the preprocessor writes it ("A, B, C"); `values` holds
// their values in the same order. The meta enumeration keeps copies of the names.
inline igMetaEnum* createMetaEnumFromList(const char* name, const char* idList, const int32_t* values, int32_t count) {
  std::string text(idList);
  for (char& c : text)
    if (c == ',' || c == ' ') c = '\0';
  std::vector<const char*> names;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\0' && (i == 0 || text[i - 1] == '\0')) names.push_back(&text[i]);
  return igMetaEnum::createMetaEnum(name, names.data(), values, count);
}

// One entry of a QEN_ENUM's text: its name and its value.
struct EnumEntry {
  std::string_view name;
  int32_t value;
};

constexpr bool isEnumSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

constexpr std::string_view trimEnumText(std::string_view text) {
  while (!text.empty() && isEnumSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isEnumSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Entries of "A = -1, B, C = 0x10" (a trailing comma allowed).
constexpr size_t countEnumEntries(std::string_view text) {
  size_t count = 0;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    if (!trimEnumText(text.substr(0, comma)).empty()) ++count;
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
  }
  return count;
}

// Not constexpr: reaching it while the entries are parsed at compile time stops the build.
void enumInitializerIsNotAnIntegerLiteral();

constexpr int32_t parseEnumLiteral(std::string_view text) {
  text = trimEnumText(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text = trimEnumText(text.substr(1));
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) enumInitializerIsNotAnIntegerLiteral();
  int64_t value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) enumInitializerIsNotAnIntegerLiteral();
    value = value * base + digit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

// The entries with their values as the compiler gives them: an initializer (an integer
// literal) or one more than the entry before.
template <size_t N>
constexpr std::array<EnumEntry, N> parseEnumEntries(std::string_view text) {
  std::array<EnumEntry, N> entries{};
  size_t i = 0;
  int64_t next = 0;  // one past the last entry, which may be the largest int
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view item = trimEnumText(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    if (item.empty()) continue;
    const size_t equals = item.find('=');
    entries[i].name = trimEnumText(item.substr(0, equals));
    entries[i].value =
        equals == std::string_view::npos ? static_cast<int32_t>(next) : parseEnumLiteral(item.substr(equals + 1));
    next = static_cast<int64_t>(entries[i].value) + 1;
    ++i;
  }
  return entries;
}

inline igMetaEnum* createMetaEnumFromEntries(const char* name, const EnumEntry* entries, size_t count) {
  std::vector<std::string> names;
  std::vector<const char*> namePointers;
  std::vector<int32_t> values;
  for (size_t i = 0; i < count; ++i) {
    names.emplace_back(entries[i].name);
    values.push_back(entries[i].value);
  }
  for (const std::string& n : names) namePointers.push_back(n.c_str());
  return igMetaEnum::createMetaEnum(name, namePointers.data(), values.data(), static_cast<int32_t>(count));
}

}  // namespace Zez::Qen::qenEnums

// At namespace scope in Zez::Qen::qenEnums, for an enumeration declared with QEN_ENUM: defines
// get<E>MetaEnum(), made on its first call, from the entries as the header writes them.
#define QEN_ENUM_DEFINE_META(E)                                                                                        \
  igMetaEnum* get##E##MetaEnum() {                                                                                     \
    static constexpr auto entries =                                                                                    \
        ::Zez::Qen::qenEnums::parseEnumEntries< ::Zez::Qen::qenEnums::countEnumEntries(k##E##Entries)>(k##E##Entries); \
    static igMetaEnum* const metaEnum =                                                                                \
        ::Zez::Qen::qenEnums::createMetaEnumFromEntries(#E, entries.data(), entries.size());                           \
    return metaEnum;                                                                                                   \
  }

// At namespace scope in Zez::Qen::qenEnums: defines get<E>MetaEnum(), made on its first call,
// with the given enumerators (plain identifiers) as its entries in order.
#define QEN_ENUMS_META_ENUM(E, ...)                                                   \
  igMetaEnum* get##E##MetaEnum() {                                                    \
    static const int32_t values[] = {__VA_ARGS__};                                    \
    static igMetaEnum* const metaEnum = ::Zez::Qen::qenEnums::createMetaEnumFromList( \
        #E, #__VA_ARGS__, values, static_cast<int32_t>(std::size(values)));           \
    return metaEnum;                                                                  \
  }
