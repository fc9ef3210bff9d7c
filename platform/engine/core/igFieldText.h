#pragma once
// Text forms of the plain field kinds (one place for every conversion both ways):
//   bool      "true"/"false"; reads true/false/yes/no/on/off in any case, or an integer (non-zero
//             is true)
//   integers  decimal; reads an optional sign, decimal or 0x hexadecimal digits, surrounding
//             blanks; out-of-range values are refused
//   float     the shortest text that reads back to the same value; reads a decimal or
//             scientific number (locale-independent)
//   vectors, matrices  the components separated by one blank; reads exactly that many numbers
// Numbers for the registry readers (getNumberText) use 17 significant digits instead.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/math/igMath.h"

namespace Zez {
inline namespace Core {
namespace igFieldText {

template <class T>
std::string format(const T& value);
// False, and `value` unchanged, when the text is no value of the type.
template <class T>
bool parse(std::string_view text, T& value);

// The number with 17 significant digits (doubles and floats) or in decimal (integers).
template <class T>
std::string formatNumber(const T& value);

// Splits off the next blank-separated token; false when only blanks remain.
bool nextToken(std::string_view& rest, std::string_view& token);
std::string_view trim(std::string_view text);

// Converts a double to T: integers truncate towards zero and saturate at their range, NaN
// gives 0; bools are true for any non-zero value.
template <class T>
T fromDouble(double value);

}  // namespace igFieldText
}  // namespace Core
}  // namespace Zez
