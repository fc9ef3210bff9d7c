#include "ModelBase/HvxString/HvxStrItr.h"

#include <new>
#include <string>

#include "ModelBase/HvxString/HvxString.h"
#include "ModelBase/HvxString/HvxUtf8.h"

namespace hvxStrItr {

constexpr int32_t kStrItrNoNumber = static_cast<int32_t>(0x80000000u);

// One character forward in [*p, end), at least one byte.
void stepForward(const char** p, const char* end) {
  const char* start = *p;
  hvx_detail::skipChar(p, end);
  if (*p == start) ++*p;
}

}  // namespace hvxStrItr

// ---- HvxBaseItr -----------------------------------------------------------------------------

int32_t HvxBaseItr::detach() {
  _string = nullptr;
  _offset = 0;
  _detached = true;
  _outOfDate = true;
  return 1;
}

void HvxBaseItr::changed() { _outOfDate = true; }

HvxBaseItr::~HvxBaseItr() = default;

// ---- Life cycle -----------------------------------------------------------------------------

HvxStrItr::HvxStrItr() = default;

HvxStrItr::HvxStrItr(const char* text) {
  HvxString* own = new (std::nothrow) HvxString(text, true);
  attach(own);
  if (_detached)
    delete own;
  else
    _ownsString = true;
}

HvxStrItr::HvxStrItr(HvxString* string) { attach(string); }

HvxStrItr::HvxStrItr(HvxString& string) { attach(&string); }

HvxStrItr::HvxStrItr(const HvxStrItr& other) : HvxBaseItr() { *this = other; }

HvxStrItr& HvxStrItr::operator=(const HvxStrItr& other) {
  if (this == &other) return *this;
  if (!_detached && !other._detached && _string == other._string) {
    _offset = other._offset;
    _index = other._index;
    _outOfDate = other._outOfDate;
    return *this;
  }
  leave();
  if (!other._detached) attach(other._string);
  _offset = other._offset;
  _index = other._index;
  _outOfDate = other._outOfDate || _detached;
  return *this;
}

HvxStrItr::~HvxStrItr() { leave(); }

int32_t HvxStrItr::detach() {
  HvxBaseItr::detach();
  _index = 0;
  _ownsString = false;
  return 1;
}

void HvxStrItr::attach(HvxString* string) {
  if (!string || string->connect(this) != HVX_OK) return;
  _string = string;
  _detached = false;
  _outOfDate = false;
  _offset = 0;
  _index = 0;
}

void HvxStrItr::leave() {
  if (!_detached && _string) {
    HvxString* string = _string;
    string->disconnect(this);
    if (_ownsString) delete string;
  }
  _string = nullptr;
  _detached = true;
  _ownsString = false;
  _offset = 0;
  _index = 0;
}

// ---- Position -------------------------------------------------------------------------------

const char* HvxStrItr::textEnd() const { return _string->textEnd(); }

bool HvxStrItr::sync() {
  if (_detached || !_string) {
    _offset = 0;
    _index = 0;
    return false;
  }
  int32_t bytes = _string->byteLength();
  if (_outOfDate) {
    const char* p = _string->seekChar(_index);
    if (p) {
      _offset = static_cast<int32_t>(p - _string->_data);
    } else {
      _offset = bytes;
      _index = _string->charCount();
    }
    _outOfDate = false;
  } else if (_offset > bytes) {
    // The text was cut behind our back (a cut through another iterator sends no notice).
    _offset = bytes;
    _index = _string->charCount();
  }
  return true;
}

int32_t HvxStrItr::seekTo(int32_t i) {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  int32_t previous = _index;
  if (i < 0) i = 0;
  const char* begin = _string->_data;
  if (i >= _index) {
    const char* p = begin + _offset;
    while (_index < i && p < textEnd()) {
      hvxStrItr::stepForward(&p, textEnd());
      ++_index;
    }
    _offset = static_cast<int32_t>(p - begin);
  } else {
    _offset = static_cast<int32_t>(_string->seekChar(i) - begin);
    _index = i;
  }
  return previous;
}

int32_t HvxStrItr::setIndex(int32_t i) {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  if (i > _string->charCount()) {
    int32_t previous = _index;
    _index = i;
    _outOfDate = true;
    return previous;
  }
  return seekTo(i);
}

int32_t HvxStrItr::index() {
  sync();
  return _index;
}

int32_t HvxStrItr::current() {
  if (!sync()) return 0;
  const char* p = _string->_data + _offset;
  return p < textEnd() ? hvx_detail::decodeNext(&p, textEnd()) : 0;
}

const char* HvxStrItr::pointer() {
  if (!sync()) return nullptr;
  return _string->_data ? _string->_data + _offset : nullptr;
}

bool HvxStrItr::isAtEnd() {
  if (!sync()) return true;
  return _offset >= _string->byteLength();
}

int32_t HvxStrItr::next() {
  if (!sync()) return 0;
  const char* p = _string->_data + _offset;
  if (p < textEnd()) {
    hvxStrItr::stepForward(&p, textEnd());
    _offset = static_cast<int32_t>(p - _string->_data);
    ++_index;
  }
  return current();
}

int32_t HvxStrItr::previous() {
  if (!sync()) return 0;
  if (_index > 0 && _offset > 0) {
    const char* begin = _string->_data;
    _offset = static_cast<int32_t>(hvx_detail::stepBack(begin + _offset, begin) - begin);
    --_index;
  }
  return current();
}

int32_t HvxStrItr::move(int32_t n) {
  if (!sync()) return 0;
  if (n >= 0) {
    for (int32_t k = 0; k < n; ++k) {
      if (_offset >= _string->byteLength()) return 0;
      next();
    }
    return current();
  }
  for (int32_t k = 0; k < -n; ++k) {
    if (_index == 0 || _offset == 0) return 0;
    previous();
  }
  return current();
}

int32_t HvxStrItr::peek(int32_t n) {
  if (!sync()) return 0;
  int32_t offset = _offset, idx = _index;
  int32_t cp = move(n);
  _offset = offset;
  _index = idx;
  return cp;
}

int32_t HvxStrItr::operator++(int) {
  int32_t cp = current();
  next();
  return cp;
}

int32_t HvxStrItr::operator--(int) {
  int32_t cp = current();
  if (_index > 0) previous();
  return cp;
}

// ---- Changing the text ----------------------------------------------------------------------

int32_t HvxStrItr::setChar(int32_t cp) {
  if (_detached || !_string) return 0;
  if (_index > _string->charCount()) {
    sync();
    return 0;
  }
  if (!sync()) return 0;
  HvxString* s = _string;
  int32_t old = current();
  const char* at = s->_data + _offset;
  if (cp == 0) {
    if (at >= textEnd()) return old;
    if (!s->isWritable() || (s->isBorrowed() && s->doConvert() != HVX_OK)) return 0;
    // A cut, not an edit: no change notice goes out.
    s->_data[_offset] = 0;
    s->_byteLength = static_cast<uint32_t>(_offset);
    return old;
  }
  if (hvxCodePointLength(cp) < 0) return 0;
  char bytes[4];
  std::string text(bytes, static_cast<size_t>(hvxEncodeUtf8(cp, bytes)));
  const char* after = at;
  if (after < textEnd()) hvxStrItr::stepForward(&after, textEnd());
  if (s->HvxBuffer::replace(_offset, static_cast<int32_t>(after - at), text.c_str()) != HVX_OK) return 0;
  return old;
}

int32_t HvxStrItr::toUpperCurrent() {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  int32_t cp = current();
  if (hvxIsLower(cp) && hvxToUpper(cp) != cp) setChar(hvxToUpper(cp));
  return HVX_OK;
}

int32_t HvxStrItr::toLowerCurrent() {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  int32_t cp = current();
  if (hvxIsUpper(cp) && hvxToLower(cp) != cp) setChar(hvxToLower(cp));
  return HVX_OK;
}

// ---- Classes at the iterator ----------------------------------------------------------------

namespace hvxStrItr {

// The well-formed character at the iterator's position, as the pointer forms read it.
bool charAt(const char* p, const char* end, int32_t* cp) { return hvx_detail::decodeChecked(&p, end, cp); }

}  // namespace hvxStrItr

#define HVX_ITR_CLASS(method, test)                                                           \
  bool HvxStrItr::method() {                                                                  \
    int32_t cp;                                                                               \
    return sync() && hvxStrItr::charAt(_string->_data + _offset, textEnd(), &cp) && test(cp); \
  }
HVX_ITR_CLASS(isAlnum, hvxIsAlnum)
HVX_ITR_CLASS(isAlpha, hvxIsAlpha)
HVX_ITR_CLASS(isCntrl, hvxIsCntrl)
HVX_ITR_CLASS(isDigit, hvxIsDigit)
HVX_ITR_CLASS(isGraph, hvxIsGraph)
HVX_ITR_CLASS(isLower, hvxIsLower)
HVX_ITR_CLASS(isPrint, hvxIsPrint)
HVX_ITR_CLASS(isPunct, hvxIsPunct)
HVX_ITR_CLASS(isSpace, hvxIsSpace)
HVX_ITR_CLASS(isUpper, hvxIsUpper)
#undef HVX_ITR_CLASS

bool HvxStrItr::isValid() {
  if (!sync()) return false;
  const char* p = _string->_data + _offset;
  return p >= textEnd() || hvx_detail::skipChar(&p, textEnd());
}

bool HvxStrItr::equals(int32_t cp) {
  if (!sync()) return false;
  const char* p = _string->_data + _offset;
  if (p >= textEnd()) return cp == 0;
  int32_t at;
  return hvxStrItr::charAt(p, textEnd(), &at) && at == cp;
}

bool HvxStrItr::equalsNoCase(int32_t cp) {
  if (!sync()) return false;
  const char* p = _string->_data + _offset;
  if (p >= textEnd()) return cp == 0;
  int32_t at;
  return hvxStrItr::charAt(p, textEnd(), &at) && hvxEqualsNoCase(at, cp);
}

int32_t HvxStrItr::toLower() {
  int32_t cp;
  return sync() && hvxStrItr::charAt(_string->_data + _offset, textEnd(), &cp) ? hvxToLower(cp) : 0;
}

int32_t HvxStrItr::toUpper() {
  int32_t cp;
  return sync() && hvxStrItr::charAt(_string->_data + _offset, textEnd(), &cp) ? hvxToUpper(cp) : 0;
}

double HvxStrItr::numericValue() {
  if (!sync()) return 0.0;
  int32_t cp;
  return hvxStrItr::charAt(_string->_data + _offset, textEnd(), &cp) ? hvxNumericValue(cp) : -1.0;
}

int32_t HvxStrItr::skipWhile(bool (*test)(int32_t)) {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  int32_t passed = 0;
  int32_t cp;
  while (hvxStrItr::charAt(_string->_data + _offset, textEnd(), &cp) && test(cp)) {
    next();
    ++passed;
  }
  return passed;
}

int32_t HvxStrItr::skipAlnum() { return skipWhile(hvxIsAlnum); }
int32_t HvxStrItr::skipAlpha() { return skipWhile(hvxIsAlpha); }
int32_t HvxStrItr::skipCntrl() { return skipWhile(hvxIsCntrl); }
int32_t HvxStrItr::skipDigit() { return skipWhile(hvxIsDigit); }
int32_t HvxStrItr::skipGraph() { return skipWhile(hvxIsGraph); }
int32_t HvxStrItr::skipLower() { return skipWhile(hvxIsLower); }
int32_t HvxStrItr::skipPrint() { return skipWhile(hvxIsPrint); }
int32_t HvxStrItr::skipPunct() { return skipWhile(hvxIsPunct); }
int32_t HvxStrItr::skipSpace() { return skipWhile(hvxIsSpace); }
int32_t HvxStrItr::skipUpper() { return skipWhile(hvxIsUpper); }

// ---- Searching and copying from the iterator ------------------------------------------------

int32_t HvxStrItr::findString(const char* text) { return sync() ? _string->findString(text, _index) : -1; }

int32_t HvxStrItr::findString(const HvxString* other) { return sync() ? _string->findString(other, _index) : -1; }

int32_t HvxStrItr::findCodePoint(int32_t cp) {
  if (hvxCodePointLength(cp) < 0) return HVX_BAD_INPUT;
  return sync() ? _string->findCodePoint(cp, _index) : -1;
}

int32_t HvxStrItr::atol() { return sync() ? _string->atol(_index) : hvxStrItr::kStrItrNoNumber; }

bool HvxStrItr::isLike(const char* text) { return text && sync() && _string->isLikeAt(text, _index); }

bool HvxStrItr::isLike(const HvxString* other) { return other && sync() && _string->isLikeAt(other, _index); }

bool HvxStrItr::isSame(const HvxString* other) { return other && sync() && _string->isSameAt(other, _index); }

bool HvxStrItr::isNotSame(const HvxString* other) { return other && sync() && !_string->isSameAt(other, _index); }

int32_t HvxStrItr::copy(char* dst, int32_t count) {
  if (!dst) return 0;
  dst[0] = 0;
  return sync() ? _string->copyChars(dst, _index, count) : 0;
}

int32_t HvxStrItr::copyTo(HvxString* out, int32_t count) {
  if (!out) return 0;
  if (!sync()) {
    out->clear();
    return 0;
  }
  const char* from = _string->_data ? _string->_data + _offset : "";
  const char* to = from;
  for (int32_t n = 0; to < textEnd() && (count < 0 || n < count); ++n) hvxStrItr::stepForward(&to, textEnd());
  std::string text(from, static_cast<size_t>(to - from));
  if (text.empty())
    out->clear();
  else
    out->put(text.c_str(), -1);
  return out->charCount();
}
