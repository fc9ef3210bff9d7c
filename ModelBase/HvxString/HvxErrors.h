#pragma once
// Result codes of the text library and its diagnostic stream. Every refusal writes its own line
// and then a code line; both go to one process-wide stream, and nowhere while none is set.
#include <cstdint>
#include <cstdio>

enum HvxErrors : int32_t {
  HVX_TRUE = 1,
  HVX_OK = 0,
  HVX_NOT_FOUND = -1,
  HVX_BAD_INPUT = -2,
  HVX_TOO_SHORT = -3,
  HVX_NULL_BUFFER = -4,
  HVX_OVERWROTE_NUL = -5,
  HVX_LIMIT_EXCEEDED = -6,
  HVX_FILE_READ = -7,
  HVX_FILE_WRITE = -8,
  HVX_INTERNAL = -9,
  HVX_CORRUPT = -10,
  HVX_NOT_PERMITTED = -11,
  HVX_NO_RESIZE = -12,
  HVX_NOT_SUPPORTED = -13,
  HVX_NO_WRITE = -14,
  HVX_NO_MEMORY = -15,
  HVX_NOT_INITIALIZED = -16,
};

// The library version, process-wide.
inline constexpr const char* kHvxVersion = "1.3.12";

// The text of a code ("Undocumented error" for codes without one).
const char* hvxErrorText(int32_t code);

// Installs the stream all lines go to (null switches them off); returns 0.
int32_t setErrorStream(FILE* f);
FILE* hvxErrorStream();

// Writes "HvxErrors code (<code>): <text>.\n" to f; returns what the write returns.
int hvxPrintError(int32_t code, FILE* f);
// Writes the code line to the error stream for a non-zero code; returns the code unchanged.
int32_t hvxReport(int32_t code);
// Writes the text and a line feed to the error stream; returns 0.
int32_t hvxLogLine(const char* text);
// A formatted line, for the few lines that carry a number.
int32_t hvxLogLinef(const char* format, ...) __attribute__((format(printf, 1, 2)));
