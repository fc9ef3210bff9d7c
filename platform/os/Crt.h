#pragma once
// Windows C runtime string and number helpers with their Windows behaviour, for code that
// relies on it (case folding to lower case, -1 on truncation, radix conversions).
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace qplat {

// Case-insensitive compares that fold ASCII letters to lower case and compare every other
// byte as unsigned, whatever the locale. Result <0, 0 or >0.
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t count);

// The same on UTF-16 code units (only ASCII letters fold).
int _wcsicmp16(const char16_t* a, const char16_t* b);
int _wcsnicmp16(const char16_t* a, const char16_t* b, size_t count);

// Leading white space, optional sign, decimal digits; stops at the first other character.
// Out-of-range values saturate at INT64_MIN / INT64_MAX.
int64_t _atoi64(const char* text);

// Writes `value` in `radix` (2..36, lower-case digits) to `buffer` and returns it; negative
// values get a '-' only in radix 10, other radixes show the two's-complement bits. `buffer`
// needs room for 66 bytes in the worst case (radix 2). An invalid radix gives "".
char* _i64toa(int64_t value, char* buffer, int radix);
char* _ui64toa(uint64_t value, char* buffer, int radix);

// snprintf that always terminates the buffer (when count > 0) and returns -1 when the output
// did not fit, instead of the length it would have needed.
int _snprintf(char* buffer, size_t count, const char* format, ...) __attribute__((format(printf, 3, 4)));
int _vsnprintf(char* buffer, size_t count, const char* format, va_list args) __attribute__((format(printf, 3, 0)));

// printf into a text as long as the output needs, so nothing is ever cut; "" on a format error.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformatString(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace qplat
