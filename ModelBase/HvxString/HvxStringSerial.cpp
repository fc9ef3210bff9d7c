#include "ModelBase/HvxString/HvxString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "ModelBase/HvxString/HvxUtf8.h"

// The serialised form of a string, a file and wire format: "<byte length>:" in ASCII decimal,
// the bytes, and a NUL. And the diagnostic print.

namespace hvxStringSerial {}  // namespace hvxStringSerial

// ---- Serialised form ------------------------------------------------------------------------

int32_t HvxString::serialize(FILE* f) const {
  if (!f) return finish(HVX_BAD_INPUT);
  int32_t n = byteLength();
  int written = std::fprintf(f, "%d:", n);
  if (written <= 0) return finish(HVX_FILE_WRITE);
  size_t body = n ? std::fwrite(_data, 1, static_cast<size_t>(n), f) : 0;
  body += std::fwrite("", 1, 1, f);
  if (body != static_cast<size_t>(n) + 1) return finish(HVX_FILE_WRITE);
  return written + n + 1;
}

int32_t HvxString::serialize(char** cursor, char* end) const {
  if (!cursor || !*cursor) return finish(HVX_NULL_BUFFER);
  if (end && *cursor >= end) return finish(HVX_TOO_SHORT);
  int32_t n = byteLength();
  char prefix[16];
  int32_t digits = std::snprintf(prefix, sizeof prefix, "%d:", n);
  int64_t total = int64_t{digits} + n + 1;
  if (end && end - *cursor < total) return finish(HVX_TOO_SHORT);
  std::memcpy(*cursor, prefix, static_cast<size_t>(digits));
  if (n) std::memcpy(*cursor + digits, _data, static_cast<size_t>(n));
  (*cursor)[digits + n] = 0;
  *cursor += total;
  return static_cast<int32_t>(total);
}

namespace hvxStringSerial {

// The length prefix as the C library's "%d" reads it: optional blanks, a sign, digits. Values
// too large for any string saturate, so that they fail the size check.
struct LengthScan {
  bool found = false;
  bool negative = false;
  int64_t value = 0;
};

constexpr int64_t kSaturated = int64_t{1} << 40;

template <typename Next>
LengthScan scanLength(Next&& next) {
  LengthScan scan;
  int c = next(true);
  while (c != EOF && std::isspace(c)) {
    next(false);
    c = next(true);
  }
  if (c == '+' || c == '-') {
    scan.negative = c == '-';
    next(false);
    c = next(true);
  }
  while (c != EOF && std::isdigit(c)) {
    scan.found = true;
    scan.value = std::min(scan.value * 10 + (c - '0'), kSaturated);
    next(false);
    c = next(true);
  }
  return scan;
}

}  // namespace hvxStringSerial

HvxString* HvxString::deserialize(FILE* f) {
  if (!f) {
    hvxLogLine("HvxString::deserialize - can not read from NULL file");
    return nullptr;
  }
  // next(true) peeks at the next byte, next(false) consumes it.
  int pending = EOF;
  bool havePending = false;
  auto next = [&](bool peek) -> int {
    if (!havePending) {
      pending = std::fgetc(f);
      havePending = true;
    }
    if (!peek) havePending = false;
    return pending;
  };
  hvxStringSerial::LengthScan scan = hvxStringSerial::scanLength(next);
  if (!scan.found || next(false) != ':') {
    hvxLogLine("HvxString::deserialize - file formatting error");
    return nullptr;
  }
  if (scan.negative && scan.value > 0) {
    hvxLogLine("HvxString::deserialize - negative string length");
    return nullptr;
  }
  // An announced length is outside input: nothing larger than a string may hold is allocated.
  if (scan.value > getMaximumSize()) {
    hvxLogLine("HvxString::deserialize - bad file format, failed string read");
    return nullptr;
  }
  uint32_t length = static_cast<uint32_t>(scan.value);
  HvxString* s = new (std::nothrow) HvxString(static_cast<int32_t>(length + 1), nullptr, true);
  if (!s || !s->_data || s->capacity() < length + 1) {
    hvxLogLine("HvxString::deserialize - memory allocation error");
    delete s;
    return nullptr;
  }
  if (length && std::fread(s->_data, 1, length, f) != length) {
    hvxLogLine("HvxString::deserialize - bad file format, failed string read");
    delete s;
    return nullptr;
  }
  s->_data[length] = 0;
  s->changed();
  std::fgetc(f);  // the NUL behind the text
  return s;
}

HvxString* HvxString::deserialize(char** cursor, char* end) {
  if (!cursor || !*cursor) {
    hvxLogLine("HvxString::deserialize - NULL or empty buffer");
    return nullptr;
  }
  const char* p = *cursor;
  if (end && p >= end) {
    hvxLogLine("HvxString::deserialize - beyond buffer end");
    return nullptr;
  }
  if (*p == 0) {
    hvxLogLine("HvxString::deserialize - NULL or empty buffer");
    return nullptr;
  }
  auto next = [&](bool peek) -> int {
    if ((end && p >= end) || *p == 0) return EOF;
    int c = static_cast<unsigned char>(*p);
    if (!peek) ++p;
    return c;
  };
  hvxStringSerial::LengthScan scan = hvxStringSerial::scanLength(next);
  if (!scan.found) {
    hvxLogLine("HvxString::deserialize - failed buffer scan");
    return nullptr;
  }
  if (scan.negative && scan.value > 0) {
    hvxLogLine("HvxString::deserialize - scanned invalid string length");
    return nullptr;
  }
  if (next(true) != ':') {
    hvxLogLine("HvxString::deserialize - no colon in the buffer");
    return nullptr;
  }
  const char* colon = p;
  const char* text = colon + 1;
  int64_t length = scan.value;
  // The text and its NUL must lie inside the buffer: before the end when there is one, and
  // without an end, before the first NUL.
  bool fits = length <= static_cast<int64_t>(getMaximumSize());
  if (fits && end) fits = end - colon > length + 1;
  if (fits && !end) fits = static_cast<int64_t>(strnlen(text, static_cast<size_t>(length))) == length;
  if (!fits) {
    hvxLogLine("HvxString::deserialize - refusing to read beyond end");
    return nullptr;
  }
  HvxString* s = new (std::nothrow) HvxString(static_cast<int32_t>(length + 1), nullptr, true);
  if (!s || !s->_data || s->capacity() < static_cast<uint64_t>(length) + 1) {
    hvxLogLine("HvxString::deserialize(char**,char*) - object creation error");
    delete s;
    return nullptr;
  }
  size_t n = strnlen(text, static_cast<size_t>(length));
  std::memcpy(s->_data, text, n);
  s->_data[n] = 0;
  s->changed();
  *cursor = const_cast<char*>(text + length + 1);
  return s;
}

// ---- Print ----------------------------------------------------------------------------------

void HvxString::print(FILE* f) const {
  if (!f) return;
  std::fprintf(f, "\n\tHvxString contents:\n");
  std::fprintf(f, "\t\tUnicodes\t%d\n", charCount());
  std::fprintf(f, "\t\tString len\t%d\n", byteLength());
  std::fprintf(f, "\t\tBuffer size\t%d\n", static_cast<int32_t>(capacity()));
  if (isEmpty()) {
    std::fprintf(f, "\t\tText\t\t(empty)\n\n");
    return;
  }
  std::fprintf(f, "\t\tText:\n\n");
  const char* p = textBegin();
  const char* e = textEnd();
  int32_t k = 0;
  while (p < e) {
    const char* start = p;
    int32_t cp = hvx_detail::decodeNext(&p, e);
    if (p == start) ++p;
    if (k % 10 == 0) std::fprintf(f, "\t\t    ");
    if (cp < 127 && std::isprint(cp))
      std::fprintf(f, "  '%c'", cp);
    else
      std::fprintf(f, " %4.4X", static_cast<unsigned>(cp));
    if (++k % 10 == 0) std::fprintf(f, "\n");
  }
  if (k % 10 != 0) std::fprintf(f, "\n");
  std::fprintf(f, "\n\n");
}
