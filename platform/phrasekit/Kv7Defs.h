#pragma once
// Values that travel through the text-markup interface: locales, grammatical gender codes,
// character types and honour levels.
#include <cstdint>

namespace Kv7Defs {

// The string tables of a locale live in a folder named after its code.
enum Locale : int32_t {
  LOCALE_NONE = 0,
  LOCALE_DE_DE = 2,
  LOCALE_FR_FR = 3,
  LOCALE_EN_US = 8,
  LOCALE_ES_ES = 9,
  LOCALE_RU_RU = 12,
};

enum Gender : int32_t {
  GENDER_NONE = 0,
  GENDER_MALE = 1,
  GENDER_FEMALE = 2,
  GENDER_NEUTER = 3,
  GENDER_BOTH = 4,
};

using Type = int32_t;
using Honor = int32_t;

// Results besides 0 (success) and -1 (not found).
enum Result : int32_t {
  RESULT_OK = 0,
  RESULT_NOT_FOUND = -1,
  RESULT_NO_PATTERN = 1,
  RESULT_BAD_SLOT = 2,
  RESULT_TOO_DEEP = 3,
  RESULT_BAD_PATTERN = 4,
  RESULT_TOO_LONG = 5,
};

// The folder code of a locale ("en_us" …); null for a locale without tables.
const char* localeCode(Locale locale);

}  // namespace Kv7Defs

namespace Kv7Lang {
using Locale = Kv7Defs::Locale;
}
