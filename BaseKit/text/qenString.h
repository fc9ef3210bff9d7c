#pragma once
// The game's strings: UTF-8 text in a fixed store that never grows (inline, or lent by the
// caller) or in a growing buffer. Writes into a fixed store are cut to whole characters instead
// of failing, so callers never check results. Indexes and counts are characters, except
// getLength, getMaxBytes, getMaxAppendBytes and getRemainingChars, which are bytes.
#include <cstdarg>
#include <cstdint>
#include <string>

#include "ModelBase/HvxString/HvxString.h"

namespace Zez {
inline namespace Core {
class igStringObj;
class igStringRefList;
}  // namespace Core

namespace Qen {

class qenString;

// UTF-8 to UTF-16 into one process-wide buffer of 4096 units (terminated; longer texts are cut
// at a whole character). Valid until the next call; main thread only.
uint16_t* qenMBCSToUnicode(const char* utf8);
// UTF-16 to UTF-8 into one process-wide buffer of 4096 bytes, with the same rules.
const char* qenUnicodeToMBCS(const uint16_t* utf16);

class qenStringBase {
 public:
  static constexpr unsigned EXTRA_BYTES = 2;
  static constexpr unsigned HVX_EXTRA_BYTES = 1;

  // Fixed store of `size` bytes; the text holds at most size - 2 bytes. The store is zeroed.
  qenStringBase(unsigned char* store, unsigned int size);
  // Growing string starting at `size` bytes (or the text's length + 1 when larger).
  qenStringBase(int size, const char* text);
  virtual ~qenStringBase();

  // The most bytes one formatting call may produce.
  virtual unsigned int getMaxAppendBytes() const;
  // Bytes of text that still fit; -1 for a growing string.
  virtual int getRemainingChars() const;
  unsigned int getMaxBytes() const;

  // Reading
  const char* get() const;
  operator const char*() const { return get(); }
  const char* get(int index) const;
  unsigned int getLength() const;
  int getCharCount() const;
  static int getCharCount(const char* text);
  unsigned int getChar(int index) const;
  bool isEmpty() const;
  bool operator!() const { return isEmpty(); }
  explicit operator bool() const { return !isEmpty(); }
  const uint16_t* getUnicode() const;
  operator const uint16_t*() const { return getUnicode(); }
  bool asInt(int& out) const;
  bool convert(int& out) const { return asInt(out); }
  bool asFloat(float& out) const;
  bool convert(float& out) const { return asFloat(out); }

  // Writing (null sources empty the string for set, and are skipped for append)
  void set(const char* text);
  void set(const unsigned char* text) { set(reinterpret_cast<const char*>(text)); }
  void set(const std::string& text) { set(text.c_str()); }
  void set(const qenStringBase& other);
  void set(const igStringObj* text);
  void set(const uint16_t* utf16);
  void set(const char* text, unsigned int count);
  void set(const char* a, const char* b);
  void set(const char* a, const char* b, const char* c);
  void set(int n, const char* first, ...);

  void append(const char* text);
  void append(const qenStringBase& other);
  void append(const std::string& text) { append(text.c_str()); }
  void append(const igStringObj* text);
  void append(const uint16_t* utf16);
  void append(const char* a, const char* b);
  void append(const char* a, const char* b, const char* c);
  void append(int n, const char* first, ...);
  void append(int n, const char* first, va_list rest);
  void append(unsigned int codepoint);
  void appendChars(const char* text, int count);
  void prepend(const char* text);
  void prepend(unsigned int codepoint);
  void removeAll();
  void terminate();
  void truncateChars(unsigned int n);

  // Formatting; results are character counts.
  int vprintf(const char* format, va_list args) __attribute__((format(printf, 2, 0)));
  int printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int appendPrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  static qenString format(const char* format, ...) __attribute__((format(printf, 1, 2)));

  // Searching: character indexes, -1 when absent.
  int findFirst(unsigned int ch) const;
  int findNext(unsigned int ch, unsigned int from) const;
  int findLast(unsigned int ch) const;
  int findLastSlash() const;
  int findSubstring(const char* text) const;

  // Editing
  bool split(unsigned int ch, qenStringBase& rest);
  void removeSub(int start, int count);
  void replaceChar(unsigned int from, unsigned int to);
  void toLower();
  void toUpper();
  void trimSpace();
  void trimAndNormalizeSpace();
  void tokenize(unsigned int separator, igStringRefList* out) const;
  int StripSuffixNumbers();

  // Comparing: 1, 0 or -1; a null text counts as empty.
  static int compare(const char* a, const char* b);
  static int compareNoCase(const char* a, const char* b);
  int compare(const char* other) const { return compare(get(), other); }
  int compareNoCase(const char* other) const { return compareNoCase(get(), other); }
  static bool isEqualExactly(const char* a, const char* b) { return compare(a, b) == 0; }
  static bool isEqualNoCase(const char* a, const char* b) { return compareNoCase(a, b) == 0; }
  bool isEqualExactly(const char* other) const { return compare(get(), other) == 0; }
  bool isEqualNoCase(const char* other) const { return compareNoCase(get(), other) == 0; }

  // File names and paths ('/' and '\' both separate)
  bool checkFileExtension(const char* ext) const;
  bool hasFileExtension() const;
  void appendFileExtension(const char* ext);
  void removeFileExtension();
  void keepFileExtension();
  void appendToFilename(const char* text);
  void stripPath();
  void removePathFromFileName() { stripPath(); }
  void stripFilename();
  void keepPathFromFileName() { stripFilename(); }
  void qualifyPath();
  void GetFullPath(const char* path);
  void MakeFullPath(const char* dir, const char* file);
  void MakeFullPath(const char* dir);
  void MakeFullRoomPath(const char* room);
  void GetOutputPath(const char* path);
  void GetTempPathA();
  void MakeTempFilename(const char* name);

 protected:
  // For derived classes whose copy fills the text after the store exists.
  qenStringBase& operator=(const qenStringBase& other) {
    if (this != &other) set(other);
    return *this;
  }

 private:
  qenStringBase(const qenStringBase&) = delete;

  bool isFixed() const { return _store != nullptr; }
  // Writes `text` (bytes, may alias the store) under the overflow rule; `count` characters
  // (-1: all). Returns true when all of it was written.
  bool setBytes(const char* text, int count);
  bool appendBytes(const char* text, int count);

  unsigned char* _store = nullptr;
  unsigned int _storeSize = 0;
  HvxString _str;
};

namespace qenStringHelper {

// N bytes of text followed by a 16-bit extra word, as the inline store of a fixed string.
template <unsigned N>
class qenDumbCharArray {
 public:
  qenDumbCharArray& operator=(const qenDumbCharArray& o) {
    for (unsigned i = 0; i < N; ++i) _chars[i] = o._chars[i];
    _extra = o._extra;
    return *this;
  }

 protected:
  qenDumbCharArray() { _chars[0] = 0; }
  unsigned char* storeBytes() { return _chars; }

  unsigned char _chars[N];
  uint16_t _extra;
};

static_assert(sizeof(qenDumbCharArray<1024>) == 1024 + 2 && sizeof(qenDumbCharArray<8192>) == 8192 + 2,
              "the extra word must follow the text directly");

}  // namespace qenStringHelper

// 1024 bytes of text inline.
class qenString : protected qenStringHelper::qenDumbCharArray<1024>, public qenStringBase {
 public:
  qenString();
  qenString(const char* text);
  qenString(const qenString& other);
  qenString(const char* a, const char* b);
  qenString(const char* a, const char* b, const char* c);
  qenString(const char* text, unsigned int count);
  qenString& operator=(const qenString& other);
  qenString& operator=(const char* text) {
    set(text);
    return *this;
  }
};

// 8192 bytes of text inline.
class qenString8k : protected qenStringHelper::qenDumbCharArray<8192>, public qenStringBase {
 public:
  qenString8k();
  qenString8k(const qenString8k& other);
  qenString8k(const char* a, const char* b);
  qenString8k(const char* a, const char* b, const char* c);
  qenString8k& operator=(const qenString8k& other);
};

// A growing string; one formatting call still produces at most 1024 bytes.
class qenStringBuffer : public qenStringBase {
 public:
  static unsigned int MINIMUM_SIZE;

  qenStringBuffer();
  qenStringBuffer(const qenStringBuffer& other);
  qenStringBuffer(const char* a, const char* b);
  qenStringBuffer(const char* a, const char* b, const char* c);
  qenStringBuffer& operator=(const qenStringBuffer& other);

  unsigned int getMaxAppendBytes() const override { return 1024; }
  int getRemainingChars() const override { return -1; }
};

// In-place construction and destruction of a string buffer held as a struct field.
void qenStringBuffer_construct_(void* where);
void qenStringBuffer_destruct_(void* where);

}  // namespace Qen
}  // namespace Zez
