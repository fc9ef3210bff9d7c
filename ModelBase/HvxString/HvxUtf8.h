#pragma once
// The character layer of the text library: UTF-8 decoding, encoding and seeking, character
// classes from the property table (code points below 128 use the C library's answers), folding
// to ASCII, and the Windows-1252 and UTF-16 conversions.
//
// A cursor is a char** that the function advances; the ...At forms read without moving.
#include <cstdint>

#include "ModelBase/HvxString/HvxCharTable.h"

// ---- UTF-8 ----------------------------------------------------------------------------------

// The code point at the cursor, advancing past it; 0 for null or NUL (no move) and for a
// malformed sequence (the cursor moves as hvxSkipChar does).
int32_t hvxDecodeNext(const char** cursor);
int32_t hvxDecodeAt(const char* p);
// Writes one to four bytes (no NUL) and returns their number; 0 above 0x1FFFFF; a negative code
// point writes one NUL byte.
int32_t hvxEncodeUtf8(int32_t cp, char* out);
// 1 to 4, or -2 for a negative code point or one above 0x1FFFFF.
int32_t hvxCodePointLength(int32_t cp);

// Advances over one character; true when it was well formed. False at a NUL (no move); on a
// malformed sequence false, moving past its well-formed prefix.
bool hvxSkipChar(const char** cursor);
// As hvxSkipChar but true at a NUL.
bool hvxSkipValid(const char** cursor);
bool hvxIsValidAt(const char* p);
// Advances over one character and returns its byte count; -2 for a stray continuation byte,
// -10 for another malformed sequence, 0 at NUL or null.
int32_t hvxCharLength(const char** cursor);
int32_t hvxCharLengthAt(const char* p);
bool hvxIsContinuation(const char* p);
// Reads one byte and advances by one (not at a NUL).
bool hvxIsContinuation(const char** cursor);

// The position n characters after begin, or null (see the implementation for every case);
// landing exactly on end succeeds.
const char* hvxSeek(const char* begin, const char* end, int32_t n);
// The start of the n-th character before pos, not before begin, or null.
const char* hvxSeekBack(const char* pos, const char* begin, int32_t n);
// Characters among the first byteCount bytes (< 0: up to the NUL), stopping at a NUL.
int32_t hvxCountChars(const char* text, int32_t byteCount);
// Characters before byteOffset, or -2 when that byte is a continuation byte.
int32_t hvxCharIndex(const char* text, int32_t byteOffset);

// ---- Property table -------------------------------------------------------------------------

// The record of a code point, or null (code points above 0xFFFF are never in the table).
const HvxCharRecord* hvxLookup(int32_t cp);

bool hvxIsAlnum(int32_t cp);
bool hvxIsAlpha(int32_t cp);
bool hvxIsCntrl(int32_t cp);
bool hvxIsDigit(int32_t cp);
bool hvxIsGraph(int32_t cp);
bool hvxIsLower(int32_t cp);
bool hvxIsPrint(int32_t cp);
bool hvxIsPunct(int32_t cp);
bool hvxIsSpace(int32_t cp);
bool hvxIsUpper(int32_t cp);
bool hvxIsXDigit(int32_t cp);
int32_t hvxToLower(int32_t cp);
int32_t hvxToUpper(int32_t cp);
// The ASCII base letter of an accented Latin letter; ASCII and table digits unchanged; else 0.
int32_t hvxFoldToAscii(int32_t cp);
// The numeric value, or -1 when the character has none.
double hvxNumericValue(int32_t cp);

// Cursor forms decode and advance; pointer forms read. Both give false (0, or -1 for the numeric
// value) for null, NUL or a malformed character.
#define HVX_DECLARE_CLASS_FORMS(name, type) \
  type name##Next(const char** cursor);     \
  type name##At(const char* p);
HVX_DECLARE_CLASS_FORMS(hvxIsAlnum, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsAlpha, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsCntrl, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsDigit, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsGraph, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsLower, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsPrint, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsPunct, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsSpace, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsUpper, bool)
HVX_DECLARE_CLASS_FORMS(hvxIsXDigit, bool)
HVX_DECLARE_CLASS_FORMS(hvxToLower, int32_t)
HVX_DECLARE_CLASS_FORMS(hvxToUpper, int32_t)
HVX_DECLARE_CLASS_FORMS(hvxFoldToAscii, int32_t)
HVX_DECLARE_CLASS_FORMS(hvxNumericValue, double)
#undef HVX_DECLARE_CLASS_FORMS

// ---- Comparing characters -------------------------------------------------------------------

bool hvxEqualsNoCase(int32_t a, int32_t b);
// True when the character at the text is cp; a text at its NUL matches cp 0.
bool hvxEqualsNext(const char** cursor, int32_t cp);
bool hvxEqualsAt(const char* p, int32_t cp);
bool hvxEqualsNoCaseNext(const char** cursor, int32_t cp);
bool hvxEqualsNoCaseAt(const char* p, int32_t cp);
// Compare the characters at two cursors, advancing both.
bool hvxSameChar(const char** c1, const char** c2);
bool hvxSameCharNoCase(const char** c1, const char** c2);
bool hvxSameCharAt(const char* p1, const char* p2);
bool hvxSameCharNoCaseAt(const char* p1, const char* p2);

// ---- Conversions ----------------------------------------------------------------------------

// A Windows-1252 byte as a code point; with asciiOnly the typographic bytes give ASCII instead.
int32_t hvxFromCodePage1252(uint8_t byte, int32_t asciiOnly);
// A NUL-terminated UTF-16 text into at most outSize - 1 bytes and a NUL; bytes written, or -1.
int32_t hvxUtf16ToUtf8(char* out, int32_t outSize, const char16_t* in);
// UTF-8 into at most outCount - 1 units and a 0 (code points above 0xFFFF become 0xFFFF); units
// written, or -1.
int32_t hvxUtf8ToUtf16(char16_t* out, int32_t outCount, const char* in);

// ---- char** spellings -----------------------------------------------------------------------
// The cursor functions take const char**; these let callers holding writable text pass char**.
namespace hvx_detail {
inline const char** cc(char** p) { return const_cast<const char**>(p); }
}  // namespace hvx_detail
inline int32_t hvxDecodeNext(char** c) { return hvxDecodeNext(hvx_detail::cc(c)); }
inline bool hvxSkipChar(char** c) { return hvxSkipChar(hvx_detail::cc(c)); }
inline bool hvxSkipValid(char** c) { return hvxSkipValid(hvx_detail::cc(c)); }
inline int32_t hvxCharLength(char** c) { return hvxCharLength(hvx_detail::cc(c)); }
inline bool hvxIsContinuation(char** c) { return hvxIsContinuation(hvx_detail::cc(c)); }
inline char* hvxSeek(char* begin, const char* end, int32_t n) {
  return const_cast<char*>(hvxSeek(static_cast<const char*>(begin), end, n));
}
inline char* hvxSeekBack(char* pos, const char* begin, int32_t n) {
  return const_cast<char*>(hvxSeekBack(static_cast<const char*>(pos), begin, n));
}

// ---- Bounded forms for the string classes ---------------------------------------------------
// The same walks over a text that ends at `limit` whether or not a NUL is there (a store may be
// full to its last byte). A limit of null means "up to the NUL".
namespace hvx_detail {
bool skipChar(const char** cursor, const char* limit);
int32_t decodeNext(const char** cursor, const char* limit);
// Well formed, or false (with the skip's move).
bool decodeChecked(const char** cursor, const char* limit, int32_t* cp);
const char* seek(const char* begin, const char* end, int32_t n);
// Start of the character before pos, never before begin; null at begin.
const char* stepBack(const char* pos, const char* begin);
}  // namespace hvx_detail
