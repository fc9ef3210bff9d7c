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
  m_string = nullptr;
  m_offset = 0;
  m_detached = true;
  m_outOfDate = true;
  return 1;
}

void HvxBaseItr::changed() { m_outOfDate = true; }

HvxBaseItr::~HvxBaseItr() = default;

// ---- Life cycle -----------------------------------------------------------------------------

HvxStrItr::HvxStrItr() = default;

HvxStrItr::HvxStrItr(const char* text) {
  HvxString* own = new (std::nothrow) HvxString(text, true);
  attach(own);
  if (m_detached)
    delete own;
  else
    m_ownsString = true;
}

HvxStrItr::HvxStrItr(HvxString* string) { attach(string); }

HvxStrItr::HvxStrItr(HvxString& string) { attach(&string); }

HvxStrItr::HvxStrItr(const HvxStrItr& other) : HvxBaseItr() { *this = other; }

HvxStrItr& HvxStrItr::operator=(const HvxStrItr& other) {
  if (this == &other) return *this;
  if (!m_detached && !other.m_detached && m_string == other.m_string) {
    m_offset = other.m_offset;
    m_index = other.m_index;
    m_outOfDate = other.m_outOfDate;
    return *this;
  }
  leave();
  if (!other.m_detached) attach(other.m_string);
  m_offset = other.m_offset;
  m_index = other.m_index;
  m_outOfDate = other.m_outOfDate || m_detached;
  return *this;
}

HvxStrItr::~HvxStrItr() { leave(); }

int32_t HvxStrItr::detach() {
  HvxBaseItr::detach();
  m_index = 0;
  m_ownsString = false;
  return 1;
}

void HvxStrItr::attach(HvxString* string) {
  if (!string || string->connect(this) != HVX_OK) return;
  m_string = string;
  m_detached = false;
  m_outOfDate = false;
  m_offset = 0;
  m_index = 0;
}

void HvxStrItr::leave() {
  if (!m_detached && m_string) {
    HvxString* string = m_string;
    string->disconnect(this);
    if (m_ownsString) delete string;
  }
  m_string = nullptr;
  m_detached = true;
  m_ownsString = false;
  m_offset = 0;
  m_index = 0;
}

// ---- Position -------------------------------------------------------------------------------

const char* HvxStrItr::textEnd() const { return m_string->textEnd(); }

bool HvxStrItr::sync() {
  if (m_detached || !m_string) {
    m_offset = 0;
    m_index = 0;
    return false;
  }
  int32_t bytes = m_string->byteLength();
  if (m_outOfDate) {
    const char* p = m_string->seekChar(m_index);
    if (p) {
      m_offset = static_cast<int32_t>(p - m_string->m_data);
    } else {
      m_offset = bytes;
      m_index = m_string->charCount();
    }
    m_outOfDate = false;
  } else if (m_offset > bytes) {
    // The text was cut behind our back (a cut through another iterator sends no notice).
    m_offset = bytes;
    m_index = m_string->charCount();
  }
  return true;
}

int32_t HvxStrItr::seekTo(int32_t i) {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  int32_t previous = m_index;
  if (i < 0) i = 0;
  const char* begin = m_string->m_data;
  if (i >= m_index) {
    const char* p = begin + m_offset;
    while (m_index < i && p < textEnd()) {
      hvxStrItr::stepForward(&p, textEnd());
      ++m_index;
    }
    m_offset = static_cast<int32_t>(p - begin);
  } else {
    m_offset = static_cast<int32_t>(m_string->seekChar(i) - begin);
    m_index = i;
  }
  return previous;
}

int32_t HvxStrItr::setIndex(int32_t i) {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  if (i > m_string->charCount()) {
    int32_t previous = m_index;
    m_index = i;
    m_outOfDate = true;
    return previous;
  }
  return seekTo(i);
}

int32_t HvxStrItr::index() {
  sync();
  return m_index;
}

int32_t HvxStrItr::current() {
  if (!sync()) return 0;
  const char* p = m_string->m_data + m_offset;
  return p < textEnd() ? hvx_detail::decodeNext(&p, textEnd()) : 0;
}

const char* HvxStrItr::pointer() {
  if (!sync()) return nullptr;
  return m_string->m_data ? m_string->m_data + m_offset : nullptr;
}

bool HvxStrItr::isAtEnd() {
  if (!sync()) return true;
  return m_offset >= m_string->byteLength();
}

int32_t HvxStrItr::next() {
  if (!sync()) return 0;
  const char* p = m_string->m_data + m_offset;
  if (p < textEnd()) {
    hvxStrItr::stepForward(&p, textEnd());
    m_offset = static_cast<int32_t>(p - m_string->m_data);
    ++m_index;
  }
  return current();
}

int32_t HvxStrItr::previous() {
  if (!sync()) return 0;
  if (m_index > 0 && m_offset > 0) {
    const char* begin = m_string->m_data;
    m_offset = static_cast<int32_t>(hvx_detail::stepBack(begin + m_offset, begin) - begin);
    --m_index;
  }
  return current();
}

int32_t HvxStrItr::move(int32_t n) {
  if (!sync()) return 0;
  if (n >= 0) {
    for (int32_t k = 0; k < n; ++k) {
      if (m_offset >= m_string->byteLength()) return 0;
      next();
    }
    return current();
  }
  for (int32_t k = 0; k < -n; ++k) {
    if (m_index == 0 || m_offset == 0) return 0;
    previous();
  }
  return current();
}

int32_t HvxStrItr::peek(int32_t n) {
  if (!sync()) return 0;
  int32_t offset = m_offset, idx = m_index;
  int32_t cp = move(n);
  m_offset = offset;
  m_index = idx;
  return cp;
}

int32_t HvxStrItr::operator++(int) {
  int32_t cp = current();
  next();
  return cp;
}

int32_t HvxStrItr::operator--(int) {
  int32_t cp = current();
  if (m_index > 0) previous();
  return cp;
}

// ---- Changing the text ----------------------------------------------------------------------

int32_t HvxStrItr::setChar(int32_t cp) {
  if (m_detached || !m_string) return 0;
  if (m_index > m_string->charCount()) {
    sync();
    return 0;
  }
  if (!sync()) return 0;
  HvxString* s = m_string;
  int32_t old = current();
  const char* at = s->m_data + m_offset;
  if (cp == 0) {
    if (at >= textEnd()) return old;
    if (!s->isWritable() || (s->isBorrowed() && s->doConvert() != HVX_OK)) return 0;
    // A cut, not an edit: no change notice goes out.
    s->m_data[m_offset] = 0;
    s->m_byteLength = static_cast<uint32_t>(m_offset);
    return old;
  }
  if (hvxCodePointLength(cp) < 0) return 0;
  char bytes[4];
  std::string text(bytes, static_cast<size_t>(hvxEncodeUtf8(cp, bytes)));
  const char* after = at;
  if (after < textEnd()) hvxStrItr::stepForward(&after, textEnd());
  if (s->HvxBuffer::replace(m_offset, static_cast<int32_t>(after - at), text.c_str()) != HVX_OK) return 0;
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

#define HVX_ITR_CLASS(method, test)                                                              \
  bool HvxStrItr::method() {                                                                     \
    int32_t cp;                                                                                  \
    return sync() && hvxStrItr::charAt(m_string->m_data + m_offset, textEnd(), &cp) && test(cp); \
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
  const char* p = m_string->m_data + m_offset;
  return p >= textEnd() || hvx_detail::skipChar(&p, textEnd());
}

bool HvxStrItr::equals(int32_t cp) {
  if (!sync()) return false;
  const char* p = m_string->m_data + m_offset;
  if (p >= textEnd()) return cp == 0;
  int32_t at;
  return hvxStrItr::charAt(p, textEnd(), &at) && at == cp;
}

bool HvxStrItr::equalsNoCase(int32_t cp) {
  if (!sync()) return false;
  const char* p = m_string->m_data + m_offset;
  if (p >= textEnd()) return cp == 0;
  int32_t at;
  return hvxStrItr::charAt(p, textEnd(), &at) && hvxEqualsNoCase(at, cp);
}

int32_t HvxStrItr::toLower() {
  int32_t cp;
  return sync() && hvxStrItr::charAt(m_string->m_data + m_offset, textEnd(), &cp) ? hvxToLower(cp) : 0;
}

int32_t HvxStrItr::toUpper() {
  int32_t cp;
  return sync() && hvxStrItr::charAt(m_string->m_data + m_offset, textEnd(), &cp) ? hvxToUpper(cp) : 0;
}

double HvxStrItr::numericValue() {
  if (!sync()) return 0.0;
  int32_t cp;
  return hvxStrItr::charAt(m_string->m_data + m_offset, textEnd(), &cp) ? hvxNumericValue(cp) : -1.0;
}

int32_t HvxStrItr::skipWhile(bool (*test)(int32_t)) {
  if (!sync()) return hvxReport(HVX_NULL_BUFFER);
  int32_t passed = 0;
  int32_t cp;
  while (hvxStrItr::charAt(m_string->m_data + m_offset, textEnd(), &cp) && test(cp)) {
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

int32_t HvxStrItr::findString(const char* text) { return sync() ? m_string->findString(text, m_index) : -1; }

int32_t HvxStrItr::findString(const HvxString* other) { return sync() ? m_string->findString(other, m_index) : -1; }

int32_t HvxStrItr::findCodePoint(int32_t cp) {
  if (hvxCodePointLength(cp) < 0) return HVX_BAD_INPUT;
  return sync() ? m_string->findCodePoint(cp, m_index) : -1;
}

int32_t HvxStrItr::atol() { return sync() ? m_string->atol(m_index) : hvxStrItr::kStrItrNoNumber; }

bool HvxStrItr::isLike(const char* text) { return text && sync() && m_string->isLikeAt(text, m_index); }

bool HvxStrItr::isLike(const HvxString* other) { return other && sync() && m_string->isLikeAt(other, m_index); }

bool HvxStrItr::isSame(const HvxString* other) { return other && sync() && m_string->isSameAt(other, m_index); }

bool HvxStrItr::isNotSame(const HvxString* other) { return other && sync() && !m_string->isSameAt(other, m_index); }

int32_t HvxStrItr::copy(char* dst, int32_t count) {
  if (!dst) return 0;
  dst[0] = 0;
  return sync() ? m_string->copyChars(dst, m_index, count) : 0;
}

int32_t HvxStrItr::copyTo(HvxString* out, int32_t count) {
  if (!out) return 0;
  if (!sync()) {
    out->clear();
    return 0;
  }
  const char* from = m_string->m_data ? m_string->m_data + m_offset : "";
  const char* to = from;
  for (int32_t n = 0; to < textEnd() && (count < 0 || n < count); ++n) hvxStrItr::stepForward(&to, textEnd());
  std::string text(from, static_cast<size_t>(to - from));
  if (text.empty())
    out->clear();
  else
    out->put(text.c_str(), -1);
  return out->charCount();
}
