#pragma once
// The UTF-8 string of the text library: an HvxBuffer whose positions and counts are characters
// (code points), with a cached byte length and the list of iterators connected to it. Outside
// code shares this object layout; fields are not to be added or reordered.
#include <cstdint>
#include <cstdio>

#include "ModelBase/HvxString/HvxBuffer.h"

class HvxStrItr;

class HvxString : public HvxBuffer {
 public:
  HvxString();
  HvxString(const char* text, bool copy = true);
  HvxString(char* memory, uint32_t size, bool resizable);
  // A lent store that already holds a text of textLength bytes.
  HvxString(char* memory, uint32_t size, uint32_t textLength, bool resizable);
  explicit HvxString(int32_t size, const char* init = nullptr, bool resizable = true);
  HvxString(const HvxBuffer* other, bool asString);
  HvxString(const HvxString& other);
  HvxString& operator=(const HvxString& other);
  HvxString& operator=(const char* text);
  HvxString& operator+=(const HvxString& other);
  HvxString& operator+=(const char* text);

  ~HvxString() override;
  void print(FILE* f) const override;
  int32_t connect(HvxBaseItr* itr) override;
  int32_t disconnect(HvxBaseItr* itr) override;
  // Recounts the byte length and tells every connected iterator that the text changed.
  void changed() override;

  // ---- Queries
  int32_t byteLength() const;
  int32_t charCount() const;
  bool isEmpty() const;
  // The code point at character i; 0 (with a line) when there is none.
  int32_t operator[](int32_t i) const;
  int32_t codePointAt(int32_t i) const;
  // A writable pointer to character i.
  char* getUnsafe(int32_t i = 0);
  int32_t copyChars(char* dst, int32_t i, int32_t count) const;
  char* getSafe(char* dst, int32_t i, int32_t count) const;
  int32_t atol(int32_t i) const;
  double atof(int32_t i) const;
  bool isValidUtf8() const;

  // ---- Comparison
  bool equals(const HvxString* other) const;
  bool equals(const char* text) const;
  bool notEquals(const HvxString* other) const;
  bool notEquals(const char* text) const;
  bool operator==(const HvxString& other) const { return equals(&other); }
  bool operator!=(const HvxString& other) const { return notEquals(&other); }
  bool operator==(const char* text) const { return equals(text); }
  bool operator!=(const char* text) const { return notEquals(text); }
  int32_t compare(const HvxString* other) const;
  int32_t compare(const char* text) const;
  int32_t compareNoCase(const HvxString* other) const;
  int32_t compareNoCase(const char* text) const;
  bool operator<(const HvxString& other) const { return compare(&other) < 0; }
  bool operator>(const HvxString& other) const { return compare(&other) > 0; }
  bool operator<(const char* text) const { return compare(text) < 0; }
  bool operator>(const char* text) const { return compare(text) > 0; }
  bool isLikeAt(const char* pattern, int32_t i) const;
  bool isLikeAt(const HvxString* other, int32_t i) const;
  bool startsLike(const char* pattern) const { return isLikeAt(pattern, 0); }
  bool startsLike(const HvxString* other) const { return isLikeAt(other, 0); }
  bool isSameAt(const HvxString* other, int32_t i) const;
  bool isSameAt(const char* text, int32_t i) const;
  bool startsSame(const HvxString* other) const { return isSameAt(other, 0); }
  bool startsSame(const char* text) const { return isSameAt(text, 0); }
  bool endsLike(const HvxString* other) const;
  bool endsLike(const char* text) const;
  bool endsSame(const HvxString* other) const;
  bool endsSame(const char* text) const;
  bool charEquals(int32_t cp, int32_t i) const;
  bool charEqualsNoCase(int32_t cp, int32_t i) const;

  // ---- Search (character indexes, -1 when nothing is found)
  int32_t findString(const char* text, int32_t start = 0) const;
  int32_t findString(const HvxString* other, int32_t start = 0) const;
  int32_t findCodePoint(int32_t cp, int32_t start = 0) const;
  int32_t findLast(const HvxString* other, int32_t lowest = 0) const;
  int32_t findLast(const char* text, int32_t lowest = 0) const;
  int32_t findLastCodePoint(int32_t cp) const;
  int32_t findChar(char c) const;
  int32_t findLastOf(char c) const;
  int32_t findFirstOf(const char* set) const;
  // Reads the other's characters through operator[] (with its lines) ...
  int32_t findFirstOf(const HvxString* other) const;
  // ... or silently.
  int32_t findFirstOf(const HvxString& other) const;
  int32_t span(const HvxString* other) const;
  int32_t span(const char* text) const;

  // ---- Modification (HvxErrors results, each with its code line)
  int32_t put(const char* text, int32_t count = -1);
  int32_t put(const HvxString* other);
  int32_t append(const char* text, int32_t count = -1);
  int32_t append(const HvxString* other);
  int32_t append(char c);
  int32_t appendCodePoint(int32_t cp);
  int32_t prepend(const char* text, int32_t count = -1);
  int32_t prepend(const HvxString* other);
  int32_t prependCodePoint(int32_t cp);
  int32_t replace(const char* text, int32_t i, int32_t count);
  int32_t replace(const HvxString* other, int32_t i, int32_t count);
  int32_t replaceCodePoint(int32_t cp, int32_t i, int32_t count);
  int32_t setCodePoint(int32_t cp, int32_t i) { return replaceCodePoint(cp, i, 1); }
  int32_t snipHead(int32_t count);
  int32_t snipTail(int32_t count);
  int32_t truncate(int32_t i);
  int32_t trimHead();
  int32_t trimTail();
  int32_t trim();
  int32_t clear();
  int32_t toUpper();
  int32_t toLower();
  int32_t setFromInt(int32_t value, int32_t second = 0);
  int32_t appendCodePage1252(const unsigned char* bytes, uint32_t count, char asciiOnly);
  static bool foldToAscii(const HvxString* source, HvxString* target);
  // This string as the source; an empty one also gives false.
  bool foldToAscii(HvxString* target) const;

  // ---- Serialised form: "<byte length>:" then the bytes and a NUL
  int32_t serialize(FILE* f) const;
  int32_t serialize(char** cursor, char* end) const;
  // New strings that the caller owns, or null.
  static HvxString* deserialize(FILE* f);
  static HvxString* deserialize(char** cursor, char* end);

 private:
  friend class HvxStrItr;

  struct IteratorNode {
    HvxBaseItr* itr;
    IteratorNode* next;
  };

  // The text's bytes: [begin, end).
  const char* textBegin() const { return _data; }
  const char* textEnd() const { return _data ? _data + byteLength() : nullptr; }
  // Start of character i, or null when the text has fewer characters (i may equal the count).
  const char* seekChar(int32_t i) const;
  // Bytes of the first `count` characters of a NUL-terminated text (count < 0: all).
  static uint32_t prefixBytes(const char* text, int32_t count);
  int32_t charIndexOf(const char* p) const;
  int32_t putBytes(const char* bytes, uint32_t n);
  int32_t appendBytes(const char* bytes, uint32_t n);
  int32_t prependBytes(const char* bytes, uint32_t n);
  int32_t replaceSpan(const char* text, int32_t i, int32_t count);
  int32_t convertCase(bool upper);
  int32_t compareImpl(const char* ob, const char* oe, bool noCase) const;
  bool likeAt(const char* pb, const char* pe, int32_t i) const;

  uint32_t _byteLength = 0;
  IteratorNode* _iterators = nullptr;
};
