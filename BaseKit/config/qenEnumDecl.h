#pragma once
// Declares a shared enumeration with its entries written once:
//   QEN_ENUM(Nation, UNKNOWN_NATION = -1, ENGLAND = 0, FRANCE = 1)
// gives the plain enumeration, the text of its entries as written (k<E>Entries) and the
// declaration of its meta enumeration getter; QEN_ENUM_DEFINE_META(E) in the source file
// defines the getter from that text, so no value can lack its name or drift from it.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igCoreFwd.h"

#define QEN_ENUM(E, ...)                                \
  enum E : int32_t { __VA_ARGS__ };                     \
  inline constexpr char k##E##Entries[] = #__VA_ARGS__; \
  igMetaEnum* get##E##MetaEnum();                       \
  IG_META_ENUM_OF(E, get##E##MetaEnum)
