#include "ModelBase/HvxString/HvxErrors.h"

#include <cstdarg>

namespace hvxErrors {
FILE* g_errorStream = nullptr;
}  // namespace hvxErrors

const char* hvxErrorText(int32_t code) {
  switch (code) {
    case 1:
      return "Operation was true, no error detected";
    case 0:
      return "No error detected";
    case -1:
      return "Requested match not found";
    case -2:
      return "Input argument did not pass sanity check";
    case -3:
      return "Buffer was too short to satisfy the request";
    case -4:
      return "Buffer was NULL making the request impossible";
    case -5:
      return "Overwrote a NULL terminator";
    case -6:
      return "A limitation parameter has been exceeded";
    case -7:
      return "An error occurred while reading from a file";
    case -8:
      return "An error occurred while writing to a file";
    case -9:
      return "A non-specific internal software error occurred";
    case -10:
      return "Class contents are invalid, corrupted somewhere";
    case -11:
      return "Requested operation was not permitted";
    case -12:
      return "Did not have resize permission on the object";
    case -13:
      return "Requested operation not supported on that input";
    case -14:
      return "Did not have write permission for that operation";
    case -15:
      return "A memory allocation failed";
    case -16:
      return "Object was not properly initialized";
    default:
      return "Undocumented error";
  }
}

int32_t setErrorStream(FILE* f) {
  hvxErrors::g_errorStream = f;
  return 0;
}

FILE* hvxErrorStream() { return hvxErrors::g_errorStream; }

int hvxPrintError(int32_t code, FILE* f) {
  if (!f) return -1;
  return std::fprintf(f, "HvxErrors code (%d): %s.\n", code, hvxErrorText(code));
}

int32_t hvxReport(int32_t code) {
  if (hvxErrors::g_errorStream && code != 0) hvxPrintError(code, hvxErrors::g_errorStream);
  return code;
}

int32_t hvxLogLine(const char* text) {
  if (hvxErrors::g_errorStream) std::fprintf(hvxErrors::g_errorStream, "%s\n", text ? text : "");
  return 0;
}

int32_t hvxLogLinef(const char* format, ...) {
  if (!hvxErrors::g_errorStream) return 0;
  va_list args;
  va_start(args, format);
  std::vfprintf(hvxErrors::g_errorStream, format, args);
  va_end(args);
  std::fputc('\n', hvxErrors::g_errorStream);
  return 0;
}
