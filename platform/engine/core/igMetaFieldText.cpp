#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/engine/core/igFieldText.h"
#include "platform/os/AsciiText.h"

namespace Zez {
inline namespace Core {
namespace igFieldText {

namespace metaFieldText {

// Optional sign, then decimal or 0x-hexadecimal digits and nothing else.
bool parseMagnitude(std::string_view t, bool& negative, uint64_t& magnitude) {
  t = trim(t);
  negative = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negative = t[0] == '-';
    t.remove_prefix(1);
  }
  int base = 10;
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
    base = 16;
    t.remove_prefix(2);
  }
  if (t.empty()) return false;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude, base);
  return ec == std::errc() && end == t.data() + t.size();
}

template <class T>
bool parseInteger(std::string_view text, T& value) {
  bool negative;
  uint64_t magnitude;
  if (!parseMagnitude(text, negative, magnitude)) return false;
  if constexpr (std::is_signed_v<T>) {
    const uint64_t maxPos = static_cast<uint64_t>(std::numeric_limits<T>::max());
    if (negative) {
      if (magnitude > maxPos + 1) return false;
      value =
          magnitude == maxPos + 1 ? std::numeric_limits<T>::min() : static_cast<T>(-static_cast<int64_t>(magnitude));
    } else {
      if (magnitude > maxPos) return false;
      value = static_cast<T>(magnitude);
    }
  } else {
    if (negative && magnitude != 0) return false;
    if (magnitude > std::numeric_limits<T>::max()) return false;
    value = static_cast<T>(magnitude);
  }
  return true;
}

template <class T>
std::string formatChars(const T& value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string();
}

template <class T>
bool parseFloating(std::string_view text, T& value) {
  text = trim(text);
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  T v;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

template <size_t N>
std::string formatFloats(const float* components) {
  std::string out;
  for (size_t i = 0; i < N; ++i) {
    if (i) out += ' ';
    out += formatChars(components[i]);
  }
  return out;
}

template <size_t N>
bool parseFloats(std::string_view text, float* components) {
  float read[N];
  std::string_view token;
  for (size_t i = 0; i < N; ++i) {
    if (!nextToken(text, token) || !parseFloating(token, read[i])) return false;
  }
  if (nextToken(text, token)) return false;
  for (size_t i = 0; i < N; ++i) components[i] = read[i];
  return true;
}

}  // namespace metaFieldText

std::string_view trim(std::string_view text) {
  while (!text.empty() && qplat::isBlankOrLineEnd(text.front())) text.remove_prefix(1);
  while (!text.empty() && qplat::isBlankOrLineEnd(text.back())) text.remove_suffix(1);
  return text;
}

bool nextToken(std::string_view& rest, std::string_view& token) {
  size_t i = 0;
  while (i < rest.size() && qplat::isBlankOrLineEnd(rest[i])) ++i;
  if (i == rest.size()) {
    rest = {};
    return false;
  }
  size_t j = i;
  while (j < rest.size() && !qplat::isBlankOrLineEnd(rest[j])) ++j;
  token = rest.substr(i, j - i);
  rest.remove_prefix(j);
  return true;
}

template <class T>
std::string format(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return metaFieldText::formatChars(value);
  } else if constexpr (std::is_same_v<T, igVec2f>) {
    const float c[2] = {value.x, value.y};
    return metaFieldText::formatFloats<2>(c);
  } else if constexpr (std::is_same_v<T, igVec3f>) {
    const float c[3] = {value.x, value.y, value.z};
    return metaFieldText::formatFloats<3>(c);
  } else if constexpr (std::is_same_v<T, igVec4f>) {
    const float c[4] = {value.x, value.y, value.z, value.w};
    return metaFieldText::formatFloats<4>(c);
  } else {
    static_assert(std::is_same_v<T, igMatrix44f>);
    return metaFieldText::formatFloats<16>(&value.m[0][0]);
  }
}

template <class T>
bool parse(std::string_view text, T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    text = trim(text);
    for (const char* t : {"true", "yes", "on"})
      if (qplat::equalsNoCase(text, t)) return value = true, true;
    for (const char* f : {"false", "no", "off"})
      if (qplat::equalsNoCase(text, f)) return value = false, true;
    int64_t n;
    if (!metaFieldText::parseInteger(text, n)) return false;
    value = n != 0;
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    return metaFieldText::parseInteger(text, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return metaFieldText::parseFloating(text, value);
  } else if constexpr (std::is_same_v<T, igVec2f>) {
    float c[2];
    if (!metaFieldText::parseFloats<2>(text, c)) return false;
    value = {c[0], c[1]};
    return true;
  } else if constexpr (std::is_same_v<T, igVec3f>) {
    float c[3];
    if (!metaFieldText::parseFloats<3>(text, c)) return false;
    value = {c[0], c[1], c[2]};
    return true;
  } else if constexpr (std::is_same_v<T, igVec4f>) {
    float c[4];
    if (!metaFieldText::parseFloats<4>(text, c)) return false;
    value = {c[0], c[1], c[2], c[3]};
    return true;
  } else {
    static_assert(std::is_same_v<T, igMatrix44f>);
    float c[16];
    if (!metaFieldText::parseFloats<16>(text, c)) return false;
    for (int i = 0; i < 16; ++i) value.m[i / 4][i % 4] = c[i];
    return true;
  }
}

template <class T>
std::string formatNumber(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "1" : "0";
  } else if constexpr (std::is_integral_v<T>) {
    return metaFieldText::formatChars(value);
  } else {
    // 17 significant digits read back to the same double, without the locale's decimal point.
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 17);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
  }
}

#define IG_TEXT_INSTANTIATE_(T)             \
  template std::string format<T>(const T&); \
  template bool parse<T>(std::string_view, T&);
#define IG_NUMBER_TEXT_INSTANTIATE_(T) \
  IG_TEXT_INSTANTIATE_(T)              \
  template std::string formatNumber<T>(const T&);
IG_NUMBER_TEXT_INSTANTIATE_(bool)
IG_NUMBER_TEXT_INSTANTIATE_(int8_t)
IG_NUMBER_TEXT_INSTANTIATE_(uint8_t)
IG_NUMBER_TEXT_INSTANTIATE_(int16_t)
IG_NUMBER_TEXT_INSTANTIATE_(uint16_t)
IG_NUMBER_TEXT_INSTANTIATE_(int32_t)
IG_NUMBER_TEXT_INSTANTIATE_(uint32_t)
IG_NUMBER_TEXT_INSTANTIATE_(int64_t)
IG_NUMBER_TEXT_INSTANTIATE_(uint64_t)
IG_NUMBER_TEXT_INSTANTIATE_(float)
IG_NUMBER_TEXT_INSTANTIATE_(double)
IG_TEXT_INSTANTIATE_(igVec2f)
IG_TEXT_INSTANTIATE_(igVec3f)
IG_TEXT_INSTANTIATE_(igVec4f)
IG_TEXT_INSTANTIATE_(igMatrix44f)
#undef IG_NUMBER_TEXT_INSTANTIATE_
#undef IG_TEXT_INSTANTIATE_

// --- numbers from doubles ------------------------------------------------------------------------------
template <class T>
T fromDouble(double value) {
  if constexpr (std::is_same_v<T, bool>) {
    return !std::isnan(value) && value != 0.0;
  } else if constexpr (std::is_integral_v<T>) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    if (t <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    // The max of 64-bit types is not exact as a double; compare against 2^bits instead.
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (t >= limit) return std::numeric_limits<T>::max();
    return static_cast<T>(t);
  } else if constexpr (std::is_same_v<T, float>) {
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
  } else {
    return static_cast<T>(value);
  }
}

template bool fromDouble<bool>(double);
template int8_t fromDouble<int8_t>(double);
template uint8_t fromDouble<uint8_t>(double);
template int16_t fromDouble<int16_t>(double);
template uint16_t fromDouble<uint16_t>(double);
template int32_t fromDouble<int32_t>(double);
template uint32_t fromDouble<uint32_t>(double);
template int64_t fromDouble<int64_t>(double);
template uint64_t fromDouble<uint64_t>(double);
template float fromDouble<float>(double);
template double fromDouble<double>(double);

}  // namespace igFieldText
}  // namespace Core
}  // namespace Zez
