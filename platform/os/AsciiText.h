#pragma once
// Locale-free character helpers shared by every layer: only the ASCII letters fold, and each
// whitespace set is named for the text it serves, because the readers differ on purpose.
#include <cstddef>
#include <string_view>

namespace qplat {

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Equal when equal with ASCII letters folded; other bytes compare as themselves.
constexpr bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// Blanks inside a line: space and tab (line ends are a separate matter for the caller).
constexpr bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// Blanks of a text already cut into lines at '\n': every C-locale space but the line feed.
constexpr bool isBlankInLine(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

// Blanks around a value that may span lines: space, tab and both line-end bytes.
constexpr bool isBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Every C-locale space (isspace in the "C" locale).
constexpr bool isCSpace(char c) { return isBlankInLine(c) || c == '\n'; }

}  // namespace qplat
