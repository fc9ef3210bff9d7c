#pragma once
// Text conversions: all narrow text is UTF-8, wide text is UTF-16, and the two single-byte
// code pages callers need (1252, used as the "ANSI" code page, and 1251) are built-in tables.
#include <cstdint>
#include <string>
#include <string_view>

namespace qplat {

inline constexpr char16_t kReplacementChar = 0xFFFD;

// Malformed input (bad or truncated sequences, overlongs, surrogates, > U+10FFFF) yields one
// U+FFFD per bad sequence; code points above U+FFFF become surrogate pairs.
std::u16string utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view utf16);

// Appends one code point as UTF-8 (invalid code points as U+FFFD).
void appendUtf8(std::string& out, char32_t cp);

// Windows-1252: bytes below 0x80 are ASCII; the five unassigned bytes map to U+0081, U+008D,
// U+008F, U+0090, U+009D the way Windows converts them.
char32_t cp1252ToUnicode(uint8_t byte);
int unicodeToCp1252(char32_t cp);  // the byte, or -1 when not representable

// Windows-1251 (Cyrillic); 0x98 is unassigned and maps to U+0098.
char32_t cp1251ToUnicode(uint8_t byte);
int unicodeToCp1251(char32_t cp);  // the byte, or -1 when not representable

}  // namespace qplat
