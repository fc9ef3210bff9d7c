#pragma once
// Text that reaches the user's terminal: outside bytes made harmless, and the one-line
// failure reports a program prints on standard error.
#include <cstddef>
#include <string>
#include <string_view>

namespace qplat {

// `text` with every byte that could steer a terminal shown as \xNN (control bytes, DEL, C1
// controls and bytes that are no valid UTF-8), a backslash as "\\", and cut after about
// `maxBytes` bytes at a character boundary, the cut marked with "…".
std::string printableText(std::string_view text, size_t maxBytes = 200);

// Writes "<program>: <text>" and a line end on standard error in one write.
void reportToStandardError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace qplat
