#include "platform/os/Crt.h"
#include "platform/os/UpperCase1252.h"

#include <cstdint>
#include <cstdio>
#include <type_traits>

namespace qplat {

namespace crt {
// Windows folds to lower case before comparing, so '_' sorts after letters; folding to upper
// case would put it before them.
template <typename Ch>
unsigned foldLower(Ch c) {
  const unsigned u = static_cast<std::make_unsigned_t<Ch>>(c);
  return (u >= 'A' && u <= 'Z') ? u + ('a' - 'A') : u;
}

template <typename Ch>
int compareFolded(const Ch* a, const Ch* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const unsigned ca = foldLower(a[i]);
    const unsigned cb = foldLower(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
}  // namespace crt

int _stricmp(const char* a, const char* b) { return crt::compareFolded(a, b, SIZE_MAX); }

int _strnicmp(const char* a, const char* b, size_t count) { return crt::compareFolded(a, b, count); }

int _wcsicmp16(const char16_t* a, const char16_t* b) { return crt::compareFolded(a, b, SIZE_MAX); }

int _wcsnicmp16(const char16_t* a, const char16_t* b, size_t count) { return crt::compareFolded(a, b, count); }

int64_t _atoi64(const char* text) {
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // Accumulate the magnitude unsigned so INT64_MIN itself parses without overflow.
  const uint64_t limit = negative ? uint64_t{INT64_MAX} + 1 : uint64_t{INT64_MAX};
  uint64_t value = 0;
  bool overflow = false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    const unsigned d = static_cast<unsigned>(*p - '0');
    if (overflow || value > (limit - d) / 10) {
      overflow = true;
      continue;
    }
    value = value * 10 + d;
  }
  if (overflow) return negative ? INT64_MIN : INT64_MAX;
  return negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
}

char* _ui64toa(uint64_t value, char* buffer, int radix) {
  if (radix < 2 || radix > 36) {
    buffer[0] = '\0';
    return buffer;
  }
  char tmp[65];
  size_t n = 0;
  do {
    tmp[n++] = crt::kDigits[value % static_cast<unsigned>(radix)];
    value /= static_cast<unsigned>(radix);
  } while (value != 0);
  for (size_t i = 0; i < n; ++i) buffer[i] = tmp[n - 1 - i];
  buffer[n] = '\0';
  return buffer;
}

char* _i64toa(int64_t value, char* buffer, int radix) {
  if (radix == 10 && value < 0) {
    buffer[0] = '-';
    _ui64toa(0 - static_cast<uint64_t>(value), buffer + 1, radix);
    return buffer;
  }
  return _ui64toa(static_cast<uint64_t>(value), buffer, radix);
}

int _vsnprintf(char* buffer, size_t count, const char* format, va_list args) {
  const int needed = std::vsnprintf(buffer, count, format, args);
  if (needed >= 0 && static_cast<size_t>(needed) < count) return needed;
  if (count > 0) buffer[count - 1] = '\0';
  return (needed == 0 && count == 0) ? 0 : -1;
}

int _snprintf(char* buffer, size_t count, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int result = _vsnprintf(buffer, count, format, args);
  va_end(args);
  return result;
}

std::string vformatString(const char* format, va_list args) {
  va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

std::string formatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = vformatString(format, args);
  va_end(args);
  return text;
}

unsigned char toUpper1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
      return static_cast<unsigned char>(c - 0x10);
    case 0xFF:  // y diaeresis
      return 0x9F;
    default:
      return c;
  }
}

std::string _strupr1252(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(toUpper1252(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace qplat
