#include "ModelBase/HvxString/HvxUtf8.h"

#include <cctype>
#include <cstring>

namespace hvxUtf8 {

using Byte = unsigned char;

inline bool isCont(Byte b) { return b >= 0x80 && b <= 0xBF; }

// Limit first: a full store has no NUL to find.
inline bool atEnd(const char* p, const char* limit) { return (limit && p >= limit) || *p == 0; }

// Bytes of a sequence by its lead byte; 0 for a continuation byte or a lead above 0xF7.
inline int32_t leadLength(Byte b) {
  if (b < 0x80) return 1;
  if (b < 0xC0 || b > 0xF7) return 0;
  if (b < 0xE0) return 2;
  if (b < 0xF0) return 3;
  return 4;
}

// The one walk everything uses: moves *cursor over a character and gives its code point, or
// false for a malformed sequence. The caller has checked for null and the end.
bool step(const char** cursor, const char* limit, int32_t* cp) {
  const char* p = *cursor;
  Byte b = static_cast<Byte>(*p);
  int32_t n = leadLength(b);
  if (n == 1) {
    *cursor = p + 1;
    *cp = b;
    return true;
  }
  if (n == 0) {
    ++p;
    while (!atEnd(p, limit) && isCont(static_cast<Byte>(*p))) ++p;
    *cursor = p;
    return false;
  }
  int32_t value = b & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
  for (int32_t k = 1; k < n; ++k) {
    if (atEnd(p + k, limit) || !isCont(static_cast<Byte>(p[k]))) {
      *cursor = p + k;
      return false;
    }
    value = (value << 6) | (static_cast<Byte>(p[k]) & 0x3F);
  }
  *cursor = p + n;
  *cp = value;
  return true;
}

const char* seekImpl(const char* begin, const char* end, int32_t n, const char* limit) {
  if (!begin || !end || end < begin || n < 0) return nullptr;
  const char* p = begin;
  for (int32_t i = 0; i < n; ++i) {
    if (p >= end || *p == 0) return nullptr;
    const char* q = p;
    int32_t cp;
    step(&q, limit, &cp);
    if (q == p || q > end) return nullptr;
    p = q;
  }
  return p;
}

// Accented Latin letters and their ASCII base, U+0080 to U+01AF.
struct FoldRange {
  uint16_t first, last;
  char letter;
};
constexpr FoldRange kFoldRanges[] = {
    {0xC0, 0xC6, 'A'},   {0x100, 0x100, 'A'}, {0x102, 0x102, 'A'}, {0x104, 0x104, 'A'}, {0xDF, 0xDF, 'B'},
    {0x181, 0x181, 'B'}, {0xC7, 0xC7, 'C'},   {0x106, 0x106, 'C'}, {0x108, 0x108, 'C'}, {0x10A, 0x10A, 'C'},
    {0x10C, 0x10C, 'C'}, {0x186, 0x187, 'C'}, {0xD0, 0xD0, 'D'},   {0x10E, 0x10E, 'D'}, {0x110, 0x110, 'D'},
    {0x189, 0x18A, 'D'}, {0xC8, 0xCB, 'E'},   {0x112, 0x112, 'E'}, {0x114, 0x114, 'E'}, {0x116, 0x116, 'E'},
    {0x118, 0x118, 'E'}, {0x11A, 0x11A, 'E'}, {0x18E, 0x18E, 'E'}, {0x190, 0x190, 'E'}, {0x1A9, 0x1A9, 'E'},
    {0x191, 0x191, 'F'}, {0x11C, 0x11C, 'G'}, {0x11E, 0x11E, 'G'}, {0x120, 0x120, 'G'}, {0x122, 0x122, 'G'},
    {0x193, 0x193, 'G'}, {0x124, 0x124, 'H'}, {0x126, 0x126, 'H'}, {0xCC, 0xCF, 'I'},   {0x128, 0x128, 'I'},
    {0x12A, 0x12A, 'I'}, {0x12C, 0x12C, 'I'}, {0x12E, 0x12E, 'I'}, {0x130, 0x130, 'I'}, {0x132, 0x132, 'I'},
    {0x197, 0x197, 'I'}, {0x134, 0x134, 'J'}, {0x136, 0x136, 'K'}, {0x198, 0x198, 'K'}, {0x139, 0x139, 'L'},
    {0x13B, 0x13B, 'L'}, {0x13D, 0x13D, 'L'}, {0x13F, 0x13F, 'L'}, {0x141, 0x141, 'L'}, {0xD1, 0xD1, 'N'},
    {0x143, 0x143, 'N'}, {0x145, 0x145, 'N'}, {0x147, 0x147, 'N'}, {0x14A, 0x14A, 'N'}, {0x19D, 0x19D, 'N'},
    {0xD2, 0xD6, 'O'},   {0xD8, 0xD8, 'O'},   {0xF0, 0xF0, 'O'},   {0x14C, 0x14C, 'O'}, {0x14E, 0x14E, 'O'},
    {0x150, 0x150, 'O'}, {0x152, 0x152, 'O'}, {0x19F, 0x1A0, 'O'}, {0xDE, 0xDE, 'P'},   {0x1A4, 0x1A4, 'P'},
    {0x154, 0x154, 'R'}, {0x156, 0x156, 'R'}, {0x158, 0x158, 'R'}, {0x1A6, 0x1A6, 'R'}, {0x15A, 0x15A, 'S'},
    {0x15C, 0x15C, 'S'}, {0x15E, 0x15E, 'S'}, {0x160, 0x160, 'S'}, {0x1A7, 0x1A7, 'S'}, {0x162, 0x162, 'T'},
    {0x164, 0x164, 'T'}, {0x166, 0x166, 'T'}, {0x1AC, 0x1AC, 'T'}, {0x1AE, 0x1AE, 'T'}, {0xD9, 0xDC, 'U'},
    {0x168, 0x168, 'U'}, {0x16A, 0x16A, 'U'}, {0x16C, 0x16C, 'U'}, {0x16E, 0x16E, 'U'}, {0x170, 0x170, 'U'},
    {0x172, 0x172, 'U'}, {0x194, 0x194, 'V'}, {0x174, 0x174, 'W'}, {0xD7, 0xD7, 'X'},   {0xDD, 0xDD, 'Y'},
    {0x176, 0x176, 'Y'}, {0x178, 0x178, 'Y'}, {0x179, 0x179, 'Z'}, {0x17B, 0x17B, 'Z'}, {0x17D, 0x17D, 'Z'},
    {0xE0, 0xE6, 'a'},   {0x101, 0x101, 'a'}, {0x103, 0x103, 'a'}, {0x105, 0x105, 'a'}, {0x180, 0x180, 'b'},
    {0x182, 0x185, 'b'}, {0xE7, 0xE7, 'c'},   {0x107, 0x107, 'c'}, {0x109, 0x109, 'c'}, {0x10B, 0x10B, 'c'},
    {0x10D, 0x10D, 'c'}, {0x188, 0x188, 'c'}, {0x10F, 0x10F, 'd'}, {0x111, 0x111, 'd'}, {0x18B, 0x18C, 'd'},
    {0xE8, 0xEB, 'e'},   {0x113, 0x113, 'e'}, {0x115, 0x115, 'e'}, {0x117, 0x117, 'e'}, {0x119, 0x119, 'e'},
    {0x11B, 0x11B, 'e'}, {0x18F, 0x18F, 'e'}, {0x17F, 0x17F, 'f'}, {0x192, 0x192, 'f'}, {0x11D, 0x11D, 'g'},
    {0x11F, 0x11F, 'g'}, {0x121, 0x121, 'g'}, {0x123, 0x123, 'g'}, {0x125, 0x125, 'h'}, {0x127, 0x127, 'h'},
    {0xEC, 0xEF, 'i'},   {0x129, 0x129, 'i'}, {0x12B, 0x12B, 'i'}, {0x12D, 0x12D, 'i'}, {0x12F, 0x12F, 'i'},
    {0x131, 0x131, 'i'}, {0x133, 0x133, 'i'}, {0x135, 0x135, 'j'}, {0x137, 0x138, 'k'}, {0x199, 0x199, 'k'},
    {0x13A, 0x13A, 'l'}, {0x13C, 0x13C, 'l'}, {0x13E, 0x13E, 'l'}, {0x140, 0x140, 'l'}, {0x142, 0x142, 'l'},
    {0x195, 0x196, 'l'}, {0x1AA, 0x1AB, 'l'}, {0x1AD, 0x1AD, 'l'}, {0x19C, 0x19C, 'm'}, {0xF1, 0xF1, 'n'},
    {0x144, 0x144, 'n'}, {0x146, 0x146, 'n'}, {0x148, 0x149, 'n'}, {0x14B, 0x14B, 'n'}, {0x19E, 0x19E, 'n'},
    {0xF2, 0xF6, 'o'},   {0xF8, 0xF8, 'o'},   {0x14D, 0x14D, 'o'}, {0x14F, 0x14F, 'o'}, {0x151, 0x151, 'o'},
    {0x153, 0x153, 'o'}, {0x1A1, 0x1A1, 'o'}, {0xFE, 0xFE, 'p'},   {0x1A5, 0x1A5, 'p'}, {0x18D, 0x18D, 'q'},
    {0x155, 0x155, 'r'}, {0x157, 0x157, 'r'}, {0x159, 0x159, 'r'}, {0x15B, 0x15B, 's'}, {0x15D, 0x15D, 's'},
    {0x15F, 0x15F, 's'}, {0x161, 0x161, 's'}, {0x1A8, 0x1A8, 's'}, {0x163, 0x163, 't'}, {0x165, 0x165, 't'},
    {0x167, 0x167, 't'}, {0xF9, 0xFC, 'u'},   {0x169, 0x169, 'u'}, {0x16B, 0x16B, 'u'}, {0x16D, 0x16D, 'u'},
    {0x16F, 0x16F, 'u'}, {0x171, 0x171, 'u'}, {0x173, 0x173, 'u'}, {0x175, 0x175, 'w'}, {0x19B, 0x19B, 'x'},
    {0xFD, 0xFD, 'y'},   {0xFF, 0xFF, 'y'},   {0x177, 0x177, 'y'}, {0x17A, 0x17A, 'z'}, {0x17C, 0x17C, 'z'},
    {0x17E, 0x17E, 'z'}, {0x19A, 0x19A, '1'}, {0x1A2, 0x1A3, '9'}, {0xF7, 0xF7, '/'},
};

constexpr int32_t kFoldFirst = 0x80;
constexpr int32_t kFoldEnd = 0x1B0;

struct FoldTable {
  char letters[kFoldEnd - kFoldFirst] = {};
  constexpr FoldTable() {
    for (const FoldRange& r : kFoldRanges)
      for (int32_t cp = r.first; cp <= r.last; ++cp) letters[cp - kFoldFirst] = r.letter;
  }
};
constexpr FoldTable kFold;

constexpr double kValueList[24] = {1.0 / 8, 1.0 / 6, 1.0 / 5, 1.0 / 4, 1.0 / 3, 3.0 / 8, 2.0 / 5, 1.0 / 2,
                                   3.0 / 5, 5.0 / 8, 2.0 / 3, 3.0 / 4, 4.0 / 5, 5.0 / 6, 7.0 / 8, 3.14159265358979,
                                   500,     900,     1000,    5000,    10000,   100000,  1000000, 100000000};

int32_t denseRunLength() {
  static const int32_t length = [] {
    int32_t n = 0;
    while (n < kHvxCharTableCount && kHvxCharTable[n].codePoint == n) ++n;
    return n;
  }();
  return length;
}

inline uint8_t classBits(const HvxCharRecord* r) { return r->classBits; }

}  // namespace hvxUtf8

// ---- UTF-8 ----------------------------------------------------------------------------------

namespace hvx_detail {

bool skipChar(const char** cursor, const char* limit) {
  if (!cursor || !*cursor || hvxUtf8::atEnd(*cursor, limit)) return false;
  int32_t cp;
  return hvxUtf8::step(cursor, limit, &cp);
}

bool decodeChecked(const char** cursor, const char* limit, int32_t* cp) {
  if (!cursor || !*cursor || hvxUtf8::atEnd(*cursor, limit)) return false;
  return hvxUtf8::step(cursor, limit, cp);
}

int32_t decodeNext(const char** cursor, const char* limit) {
  int32_t cp = 0;
  return decodeChecked(cursor, limit, &cp) ? cp : 0;
}

const char* seek(const char* begin, const char* end, int32_t n) { return hvxUtf8::seekImpl(begin, end, n, end); }

const char* stepBack(const char* pos, const char* begin) {
  if (!pos || !begin || pos <= begin) return nullptr;
  const char* q = pos - 1;
  while (q > begin && hvxUtf8::isCont(static_cast<hvxUtf8::Byte>(*q)) && pos - q < 4) --q;
  return q;
}

}  // namespace hvx_detail

int32_t hvxDecodeNext(const char** cursor) { return hvx_detail::decodeNext(cursor, nullptr); }

int32_t hvxDecodeAt(const char* p) { return hvxDecodeNext(&p); }

int32_t hvxEncodeUtf8(int32_t cp, char* out) {
  if (!out) return 0;
  if (cp < 0) {
    out[0] = 0;
    return 1;
  }
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  if (cp <= 0x1FFFFF) {
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
  }
  return 0;
}

int32_t hvxCodePointLength(int32_t cp) {
  if (cp < 0 || cp > 0x1FFFFF) return -2;
  if (cp < 0x80) return 1;
  if (cp < 0x800) return 2;
  if (cp < 0x10000) return 3;
  return 4;
}

bool hvxSkipChar(const char** cursor) { return hvx_detail::skipChar(cursor, nullptr); }

bool hvxSkipValid(const char** cursor) {
  if (cursor && *cursor && **cursor == 0) return true;
  return hvxSkipChar(cursor);
}

bool hvxIsValidAt(const char* p) { return hvxSkipValid(&p); }

int32_t hvxCharLength(const char** cursor) {
  if (!cursor || !*cursor || **cursor == 0) return 0;
  const char* start = *cursor;
  hvxUtf8::Byte first = static_cast<hvxUtf8::Byte>(*start);
  if (hvxSkipChar(cursor)) return static_cast<int32_t>(*cursor - start);
  return hvxUtf8::isCont(first) ? -2 : -10;
}

int32_t hvxCharLengthAt(const char* p) { return hvxCharLength(&p); }

bool hvxIsContinuation(const char* p) { return p && hvxUtf8::isCont(static_cast<hvxUtf8::Byte>(*p)); }

bool hvxIsContinuation(const char** cursor) {
  if (!cursor || !*cursor) return false;
  hvxUtf8::Byte b = static_cast<hvxUtf8::Byte>(**cursor);
  if (b != 0) ++*cursor;
  return hvxUtf8::isCont(b);
}

const char* hvxSeek(const char* begin, const char* end, int32_t n) { return hvxUtf8::seekImpl(begin, end, n, nullptr); }

const char* hvxSeekBack(const char* pos, const char* begin, int32_t n) {
  if (!pos || n < 0) return nullptr;
  if (n == 0) return pos;
  if (!begin || begin >= pos) return nullptr;
  const char* p = pos;
  for (int32_t i = 0; i < n; ++i) {
    const char* q = hvx_detail::stepBack(p, begin);
    if (!q) return nullptr;
    if (std::memchr(q, 0, static_cast<size_t>(p - q))) return nullptr;
    p = q;
  }
  return p;
}

int32_t hvxCountChars(const char* text, int32_t byteCount) {
  if (!text) return 0;
  int32_t count = 0;
  for (int32_t i = 0; (byteCount < 0 || i < byteCount) && text[i]; ++i)
    if (!hvxUtf8::isCont(static_cast<hvxUtf8::Byte>(text[i]))) ++count;
  return count;
}

int32_t hvxCharIndex(const char* text, int32_t byteOffset) {
  if (!text) return 0;
  if (byteOffset < 0) return -2;
  if (hvxUtf8::isCont(static_cast<hvxUtf8::Byte>(text[byteOffset]))) return -2;
  return hvxCountChars(text, byteOffset);
}

// ---- Property table -------------------------------------------------------------------------

const HvxCharRecord* hvxLookup(int32_t cp) {
  if (cp < 0 || cp > 0xFFFF) return nullptr;
  int32_t dense = hvxUtf8::denseRunLength();
  if (cp < dense) return &kHvxCharTable[cp];
  int32_t lo = dense, hi = kHvxCharTableCount - 1;
  while (lo <= hi) {
    int32_t mid = lo + (hi - lo) / 2;
    int32_t at = kHvxCharTable[mid].codePoint;
    if (at == cp) return &kHvxCharTable[mid];
    if (at < cp)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return nullptr;
}

namespace hvxUtf8 {

// Answer for one code point: below 128 the C library, else the table (or the answer for code
// points it does not hold). Negative values are nobody's characters.
bool classify(int32_t cp, int (*ascii)(int), uint8_t mask, bool notInTable) {
  if (cp < 0) return false;
  if (cp < 128) return ascii(cp) != 0;
  const HvxCharRecord* r = hvxLookup(cp);
  if (!r) return notInTable;
  return (classBits(r) & mask) != 0;
}

}  // namespace hvxUtf8

bool hvxIsAlnum(int32_t cp) {
  return hvxUtf8::classify(
      cp, ::isalnum, HVX_CLASS_UPPER | HVX_CLASS_LOWER | HVX_CLASS_OTHER_LETTER | HVX_CLASS_DIGIT | HVX_CLASS_ALPHA,
      true);
}
bool hvxIsAlpha(int32_t cp) {
  return hvxUtf8::classify(cp, ::isalpha, HVX_CLASS_UPPER | HVX_CLASS_LOWER | HVX_CLASS_OTHER_LETTER | HVX_CLASS_ALPHA,
                           true);
}
bool hvxIsCntrl(int32_t cp) { return hvxUtf8::classify(cp, ::iscntrl, HVX_CLASS_CONTROL, false); }
bool hvxIsDigit(int32_t cp) { return hvxUtf8::classify(cp, ::isdigit, HVX_CLASS_DIGIT, false); }
bool hvxIsLower(int32_t cp) { return hvxUtf8::classify(cp, ::islower, HVX_CLASS_LOWER, false); }
bool hvxIsPunct(int32_t cp) { return hvxUtf8::classify(cp, ::ispunct, HVX_CLASS_PUNCT, false); }
bool hvxIsSpace(int32_t cp) { return hvxUtf8::classify(cp, ::isspace, HVX_CLASS_SPACE, false); }
bool hvxIsUpper(int32_t cp) { return hvxUtf8::classify(cp, ::isupper, HVX_CLASS_UPPER, false); }
bool hvxIsXDigit(int32_t cp) { return cp >= 0 && cp < 128 && ::isxdigit(cp) != 0; }

bool hvxIsGraph(int32_t cp) {
  if (cp < 0) return false;
  if (cp < 128) return isgraph(cp) != 0;
  const HvxCharRecord* r = hvxLookup(cp);
  if (!r) return true;
  uint8_t bits = hvxUtf8::classBits(r);
  const uint8_t blank = HVX_CLASS_CONTROL | HVX_CLASS_SPACE;
  return !(bits != 0 && (bits & ~blank) == 0);
}

bool hvxIsPrint(int32_t cp) {
  if (cp < 0) return false;
  if (cp < 128) return isprint(cp) != 0;
  const HvxCharRecord* r = hvxLookup(cp);
  if (!r) return true;
  return (hvxUtf8::classBits(r) & HVX_CLASS_CONTROL) == 0;
}

int32_t hvxToLower(int32_t cp) {
  if (cp < 0) return cp;
  if (cp < 128) return tolower(cp);
  const HvxCharRecord* r = hvxLookup(cp);
  if (r && (hvxUtf8::classBits(r) & HVX_CLASS_UPPER) && r->otherCase) return r->otherCase;
  return cp;
}

int32_t hvxToUpper(int32_t cp) {
  if (cp < 0) return cp;
  if (cp < 128) return toupper(cp);
  const HvxCharRecord* r = hvxLookup(cp);
  if (r && (hvxUtf8::classBits(r) & HVX_CLASS_LOWER) && r->otherCase) return r->otherCase;
  return cp;
}

int32_t hvxFoldToAscii(int32_t cp) {
  if (cp < 0) return 0;
  if (cp < 128) return cp;
  const HvxCharRecord* r = hvxLookup(cp);
  if (!r) return 0;
  if (hvxUtf8::classBits(r) & HVX_CLASS_DIGIT) return cp;
  if (cp < hvxUtf8::kFoldEnd) return static_cast<hvxUtf8::Byte>(hvxUtf8::kFold.letters[cp - hvxUtf8::kFoldFirst]);
  return 0;
}

double hvxNumericValue(int32_t cp) {
  if (cp < 0) return -1;
  if (cp < 128) return (cp >= '0' && cp <= '9') ? cp - '0' : -1;
  const HvxCharRecord* r = hvxLookup(cp);
  if (!r || !(hvxUtf8::classBits(r) & HVX_CLASS_DIGIT)) return -1;
  int32_t code = r->numericCode;
  if (code >= 0) return code;
  if (code >= -24) return hvxUtf8::kValueList[-code - 1];
  return -1;
}

#define HVX_DEFINE_CLASS_FORMS(name, type, fallback)                       \
  type name##Next(const char** cursor) {                                   \
    int32_t cp;                                                            \
    if (!hvx_detail::decodeChecked(cursor, nullptr, &cp)) return fallback; \
    return name(cp);                                                       \
  }                                                                        \
  type name##At(const char* p) { return name##Next(&p); }
HVX_DEFINE_CLASS_FORMS(hvxIsAlnum, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsAlpha, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsCntrl, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsDigit, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsGraph, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsLower, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsPrint, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsPunct, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsSpace, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsUpper, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxIsXDigit, bool, false)
HVX_DEFINE_CLASS_FORMS(hvxToLower, int32_t, 0)
HVX_DEFINE_CLASS_FORMS(hvxToUpper, int32_t, 0)
HVX_DEFINE_CLASS_FORMS(hvxFoldToAscii, int32_t, 0)
HVX_DEFINE_CLASS_FORMS(hvxNumericValue, double, -1)
#undef HVX_DEFINE_CLASS_FORMS

// ---- Comparing characters -------------------------------------------------------------------

bool hvxEqualsNoCase(int32_t a, int32_t b) {
  if (a == b) return true;
  if (a < 0 || b < 0) return false;
  if (a > 127) {
    const HvxCharRecord* r = hvxLookup(a);
    if (r && (hvxUtf8::classBits(r) & HVX_CLASS_UPPER) && r->otherCase) a = r->otherCase;
  } else if (b <= 127) {
    return tolower(a) == tolower(b);
  } else {
    a = tolower(a);
  }
  return a == b || a == hvxToLower(b);
}

namespace hvxUtf8 {

bool equalsNext(const char** cursor, int32_t cp, bool noCase) {
  if (!cursor || !*cursor) return false;
  if (**cursor == 0) return cp == 0;
  int32_t at;
  if (!hvx_detail::decodeChecked(cursor, nullptr, &at)) return false;
  return noCase ? hvxEqualsNoCase(at, cp) : at == cp;
}

bool sameChar(const char** c1, const char** c2, bool noCase) {
  if (!c1 || !*c1 || !c2 || !*c2) return false;
  Byte b1 = static_cast<Byte>(**c1), b2 = static_cast<Byte>(**c2);
  if (b1 == 0 && b2 == 0) return true;
  if (b1 < 0x80 && b2 < 0x80) {
    bool eq = noCase ? tolower(b1) == tolower(b2) : b1 == b2;
    if (b1) ++*c1;
    if (b2) ++*c2;
    return eq;
  }
  int32_t n1 = leadLength(b1), n2 = leadLength(b2);
  if (n1 > 1 && n1 == n2) {
    const char* p1 = *c1;
    const char* p2 = *c2;
    int32_t cp1 = 0, cp2 = 0;
    bool ok1 = hvx_detail::decodeChecked(c1, nullptr, &cp1);
    bool ok2 = hvx_detail::decodeChecked(c2, nullptr, &cp2);
    if (noCase && ok1 && ok2) return hvxEqualsNoCase(cp1, cp2);
    return *c1 - p1 == *c2 - p2 && std::memcmp(p1, p2, static_cast<size_t>(*c1 - p1)) == 0;
  }
  hvxSkipChar(c1);
  hvxSkipChar(c2);
  return false;
}

}  // namespace hvxUtf8

bool hvxEqualsNext(const char** cursor, int32_t cp) { return hvxUtf8::equalsNext(cursor, cp, false); }
bool hvxEqualsAt(const char* p, int32_t cp) { return hvxUtf8::equalsNext(&p, cp, false); }
bool hvxEqualsNoCaseNext(const char** cursor, int32_t cp) { return hvxUtf8::equalsNext(cursor, cp, true); }
bool hvxEqualsNoCaseAt(const char* p, int32_t cp) { return hvxUtf8::equalsNext(&p, cp, true); }

bool hvxSameChar(const char** c1, const char** c2) { return hvxUtf8::sameChar(c1, c2, false); }
bool hvxSameCharNoCase(const char** c1, const char** c2) { return hvxUtf8::sameChar(c1, c2, true); }
bool hvxSameCharAt(const char* p1, const char* p2) { return hvxUtf8::sameChar(&p1, &p2, false); }
bool hvxSameCharNoCaseAt(const char* p1, const char* p2) { return hvxUtf8::sameChar(&p1, &p2, true); }

// ---- Conversions ----------------------------------------------------------------------------

int32_t hvxFromCodePage1252(uint8_t byte, int32_t asciiOnly) {
  // Bytes 0x80-0x9F; a zero entry keeps the byte's own value.
  static constexpr uint16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                         0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                         0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                         0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  if (byte < 0x80 || byte > 0x9F) return byte;
  if (asciiOnly) {
    switch (byte) {
      case 0x85:
        return '.';
      case 0x8B:
        return '<';
      case 0x91:
      case 0x92:
        return '\'';
      case 0x93:
      case 0x94:
        return '"';
      case 0x96:
      case 0x97:
        return '-';
      case 0x98:
        return '~';
      case 0x9B:
        return '>';
      default:
        break;
    }
  }
  uint16_t cp = kHigh[byte - 0x80];
  return cp ? cp : byte;
}

int32_t hvxUtf16ToUtf8(char* out, int32_t outSize, const char16_t* in) {
  if (!out || outSize <= 0) return -1;
  int32_t written = 0;
  if (in) {
    for (; *in; ++in) {
      char bytes[4];
      int32_t n = hvxEncodeUtf8(*in, bytes);
      if (written + n > outSize - 1) break;
      std::memcpy(out + written, bytes, static_cast<size_t>(n));
      written += n;
    }
  }
  out[written] = 0;
  return written;
}

int32_t hvxUtf8ToUtf16(char16_t* out, int32_t outCount, const char* in) {
  if (!out || outCount <= 0) return -1;
  int32_t written = 0;
  if (in) {
    const char* p = in;
    int32_t cp;
    while (written < outCount - 1 && hvx_detail::decodeChecked(&p, nullptr, &cp))
      out[written++] = static_cast<char16_t>(cp > 0xFFFF ? 0xFFFF : cp);
  }
  out[written] = 0;
  return written;
}
