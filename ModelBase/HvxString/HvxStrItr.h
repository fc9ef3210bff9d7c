#pragma once
// Iterators over an HvxString, character by character. The string tells every connected
// iterator about each change; an iterator then re-derives its byte offset from its character
// index, so indexes stay stable across edits while byte offsets do not.
#include <cstdint>

class HvxString;

class HvxBaseItr {
 public:
  HvxBaseItr() = default;
  HvxBaseItr(const HvxBaseItr&) = delete;
  HvxBaseItr& operator=(const HvxBaseItr&) = delete;

  // Slots, in order: detach, changed, destructor.
  // The string is going away: forget it. Returns 1.
  virtual int32_t detach();
  // The string's text changed.
  virtual void changed();
  virtual ~HvxBaseItr();

 protected:
  bool _detached = true;
  bool _outOfDate = true;
  HvxString* _string = nullptr;
  int32_t _offset = 0;
};

class HvxStrItr : public HvxBaseItr {
 public:
  HvxStrItr();
  // Walks its own copy of the text.
  explicit HvxStrItr(const char* text);
  // Connects to the string (a null string leaves the iterator detached).
  explicit HvxStrItr(HvxString* string);
  explicit HvxStrItr(HvxString& string);
  HvxStrItr(const HvxStrItr& other);
  HvxStrItr& operator=(const HvxStrItr& other);
  ~HvxStrItr() override;

  int32_t detach() override;

  // Brings the byte offset in line with the character index; false when detached.
  bool sync();
  // Moves to character i (the end when the text is shorter); returns the previous index, or -4
  // when detached.
  int32_t seekTo(int32_t i);
  int32_t setIndex(int32_t i);

  int32_t index();
  HvxString* string() const { return _detached ? nullptr : _string; }
  int32_t current();
  const char* pointer();
  bool isAtEnd();

  int32_t next();
  int32_t previous();
  int32_t move(int32_t n);
  int32_t peek(int32_t n);
  int32_t operator++() { return next(); }
  int32_t operator--() { return previous(); }
  int32_t operator++(int);
  int32_t operator--(int);

  // Replaces the current character; 0 cuts the text here. Returns the old code point, or 0.
  int32_t setChar(int32_t cp);
  int32_t toUpperCurrent();
  int32_t toLowerCurrent();

  bool isAlnum();
  bool isAlpha();
  bool isCntrl();
  bool isDigit();
  bool isGraph();
  bool isLower();
  bool isPrint();
  bool isPunct();
  bool isSpace();
  bool isUpper();
  bool isValid();
  bool equals(int32_t cp);
  bool equalsNoCase(int32_t cp);
  int32_t toLower();
  int32_t toUpper();
  double numericValue();

  // Each returns the number of characters passed, or -4 when detached.
  int32_t skipAlnum();
  int32_t skipAlpha();
  int32_t skipCntrl();
  int32_t skipDigit();
  int32_t skipGraph();
  int32_t skipLower();
  int32_t skipPrint();
  int32_t skipPunct();
  int32_t skipSpace();
  int32_t skipUpper();

  // From the iterator's character index.
  int32_t findString(const char* text);
  int32_t findString(const HvxString* other);
  int32_t findCodePoint(int32_t cp);
  int32_t atol();
  bool isLike(const char* text);
  bool isLike(const HvxString* other);
  bool isSame(const HvxString* other);
  bool isNotSame(const HvxString* other);
  int32_t copy(char* dst, int32_t count);
  int32_t copyTo(HvxString* out, int32_t count);

 private:
  void attach(HvxString* string);
  void leave();
  const char* textEnd() const;
  int32_t skipWhile(bool (*test)(int32_t));

  bool _ownsString = false;
  int32_t _index = 0;
};
