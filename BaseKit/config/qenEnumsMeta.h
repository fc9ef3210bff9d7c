#pragma once
// Defines the meta enumeration getter of a shared enumeration from its enumerators, listed once:
// the values come from the identifiers and the stored names from their spelling, which the
// preprocessor does not expand (HUGE stays HUGE even where a header defines it).
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/core/igMetaEnum.h"

namespace Zez::Qen::qenEnums {

// `idList` is the enumerators' spelling as the preprocessor writes it ("A, B, C"); `values` holds
// their values in the same order. The meta enumeration keeps copies of the names.
inline igMetaEnum* createMetaEnumFromList(const char* name, const char* idList,
                                          const int32_t* values, int32_t count) {
  std::string text(idList);
  for (char& c : text)
    if (c == ',' || c == ' ') c = '\0';
  std::vector<const char*> names;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != '\0' && (i == 0 || text[i - 1] == '\0')) names.push_back(&text[i]);
  return igMetaEnum::createMetaEnum(name, names.data(), values, count);
}

}  // namespace Zez::Qen::qenEnums

// At namespace scope in Zez::Qen::qenEnums: defines get<E>MetaEnum(), made on its first call,
// with the given enumerators (plain identifiers) as its entries in order.
#define QEN_ENUMS_META_ENUM(E, ...)                                                               \
  igMetaEnum* get##E##MetaEnum() {                                                                \
    static const int32_t values[] = {__VA_ARGS__};                                                \
    static igMetaEnum* const metaEnum = ::Zez::Qen::qenEnums::createMetaEnumFromList(             \
        #E, #__VA_ARGS__, values, static_cast<int32_t>(std::size(values)));                       \
    return metaEnum;                                                                              \
  }
