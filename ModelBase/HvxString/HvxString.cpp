#include "ModelBase/HvxString/HvxString.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "ModelBase/HvxString/HvxStrItr.h"
#include "ModelBase/HvxString/HvxUtf8.h"

namespace hvxString {

constexpr int32_t kNoNumber = static_cast<int32_t>(0x80000000u);

inline bool isCont(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x80 && b <= 0xBF;
}

// The next code point of [*p, end), always moving at least one byte (a NUL inside the counted
// bytes or a malformed sequence gives 0).
int32_t nextCp(const char** p, const char* end) {
  const char* start = *p;
  int32_t cp = 0;
  if (!hvx_detail::decodeChecked(p, end, &cp)) cp = 0;
  if (*p == start) ++*p;
  return cp;
}

// Moves *p over up to `count` characters of [*p, end) (count < 0: all); returns how many.
int32_t walk(const char** p, const char* end, int32_t count) {
  int32_t n = 0;
  while (*p < end && (count < 0 || n < count)) {
    nextCp(p, end);
    ++n;
  }
  return n;
}

std::string encode(int32_t cp) {
  char bytes[4];
  int32_t n = hvxEncodeUtf8(cp, bytes);
  return std::string(bytes, static_cast<size_t>(n));
}

}  // namespace hvxString

// ---- Construction ---------------------------------------------------------------------------

HvxString::HvxString() : HvxBuffer(static_cast<int32_t>(getMinimumSize()), nullptr, true) {
  _byteLength = textLength();
}

HvxString::HvxString(const char* text, bool copy) : HvxBuffer(text, copy) { _byteLength = textLength(); }

HvxString::HvxString(char* memory, uint32_t size, bool resizable) : HvxBuffer(memory, size, resizable) {
  _byteLength = textLength();
}

HvxString::HvxString(char* memory, uint32_t size, uint32_t textLength, bool resizable)
    : HvxBuffer(memory, size, resizable) {
  _byteLength = std::min({textLength, size, capacity()});
}

HvxString::HvxString(int32_t size, const char* init, bool resizable) : HvxBuffer(size, init, resizable) {
  _byteLength = textLength();
}

HvxString::HvxString(const HvxBuffer* other, bool asString) : HvxBuffer(other, asString) { _byteLength = textLength(); }

HvxString::HvxString(const HvxString& other) : HvxBuffer(other) { _byteLength = textLength(); }

HvxString& HvxString::operator=(const HvxString& other) {
  if (this != &other) put(&other);
  return *this;
}

HvxString& HvxString::operator=(const char* text) {
  put(text, -1);
  return *this;
}

HvxString& HvxString::operator+=(const HvxString& other) {
  append(&other);
  return *this;
}

HvxString& HvxString::operator+=(const char* text) {
  append(text, -1);
  return *this;
}

HvxString::~HvxString() {
  IteratorNode* node = _iterators;
  _iterators = nullptr;
  while (node) {
    IteratorNode* next = node->next;
    node->itr->detach();
    free(node);
    node = next;
  }
}

// ---- Iterators ------------------------------------------------------------------------------

int32_t HvxString::connect(HvxBaseItr* itr) {
  void* block = alloc(static_cast<int32_t>(sizeof(IteratorNode)));
  if (!block) {
    hvxLogLine("HvxString::connect - memory allocation error");
    return hvxReport(HVX_NO_MEMORY);
  }
  IteratorNode* node = new (block) IteratorNode{itr, nullptr};
  IteratorNode** tail = &_iterators;
  while (*tail) tail = &(*tail)->next;
  *tail = node;
  return HVX_OK;
}

int32_t HvxString::disconnect(HvxBaseItr* itr) {
  if (!_iterators) {
    hvxLogLine("HvxString::disconnect - no connected iterators");
    return hvxReport(HVX_NOT_FOUND);
  }
  for (IteratorNode** at = &_iterators; *at; at = &(*at)->next) {
    if ((*at)->itr == itr) {
      IteratorNode* gone = *at;
      *at = gone->next;
      free(gone);
      return HVX_OK;
    }
  }
  return HVX_NOT_FOUND;
}

void HvxString::changed() {
  _byteLength = textLength();
  for (IteratorNode* node = _iterators; node; node = node->next) node->itr->changed();
}

// ---- Queries --------------------------------------------------------------------------------

bool HvxString::isEmpty() const { return _byteLength == 0 || !_data || _data[0] == 0; }

int32_t HvxString::byteLength() const {
  if (isEmpty()) return 0;
  return static_cast<int32_t>(std::min(_byteLength, capacity()));
}

int32_t HvxString::charCount() const { return hvxCountChars(_data, byteLength()); }

const char* HvxString::seekChar(int32_t i) const {
  if (i < 0 || !_data) return nullptr;
  return hvx_detail::seek(textBegin(), textEnd(), i);
}

int32_t HvxString::charIndexOf(const char* p) const { return hvxCountChars(_data, static_cast<int32_t>(p - _data)); }

uint32_t HvxString::prefixBytes(const char* text, int32_t count) {
  if (count < 0) return static_cast<uint32_t>(std::strlen(text));
  const char* p = text;
  for (int32_t n = 0; n < count && *p; ++n) hvxString::nextCp(&p, nullptr);
  return static_cast<uint32_t>(p - text);
}

int32_t HvxString::operator[](int32_t i) const {
  if (!_data) {
    hvxLogLine("HvxString::operator[] - internal buffer was NULL");
    return 0;
  }
  if (i < 0) {
    hvxLogLine("HvxString::operator[] - request for negative index");
    return 0;
  }
  const char* p = seekChar(i);
  if (!p) {
    hvxLogLine("HvxString::operator[] - failed seek to index (too large?)");
    return 0;
  }
  return hvx_detail::decodeNext(&p, textEnd());
}

int32_t HvxString::codePointAt(int32_t i) const {
  const char* p = seekChar(i);
  return p ? hvx_detail::decodeNext(&p, textEnd()) : 0;
}

char* HvxString::getUnsafe(int32_t i) {
  static char empty[1] = {0};
  if (!_data) {
    empty[0] = 0;
    return empty;
  }
  if (i == 0) return _data;
  if (!isWritable()) {
    hvxLogLine("HvxString::getUnsafe - attempted exposure to const string");
    return nullptr;
  }
  if (isBorrowed() && doConvert() != HVX_OK) {
    hvxLogLine("HvxString::getUnsafe - failed to convert const string");
    return nullptr;
  }
  return const_cast<char*>(seekChar(i));
}

int32_t HvxString::copyChars(char* dst, int32_t i, int32_t count) const {
  if (!dst) return 0;
  dst[0] = 0;
  if (count == 0 || isEmpty()) return 0;
  const char* from = seekChar(i);
  if (!from) return 0;
  const char* to = from;
  int32_t n = hvxString::walk(&to, textEnd(), count);
  std::memcpy(dst, from, static_cast<size_t>(to - from));
  dst[to - from] = 0;
  return n;
}

char* HvxString::getSafe(char* dst, int32_t i, int32_t count) const {
  if (!dst) return nullptr;
  copyChars(dst, i, count);
  return dst;
}

int32_t HvxString::atol(int32_t i) const {
  if (isEmpty()) {
    hvxLogLine("HvxString::atol - internal buffer empty or NULL");
    return hvxString::kNoNumber;
  }
  const char* p = seekChar(i);
  if (!p) {
    hvxLogLine("HvxString::atol - unable to seek to index (too large?)");
    return hvxString::kNoNumber;
  }
  if (p < textEnd() && static_cast<unsigned char>(*p) >= 0x7F) {
    const char* q = p;
    if (hvxIsDigit(hvx_detail::decodeNext(&q, textEnd())))
      hvxLogLine("HvxString::atol - non-ASCII numbers not currently supported");
    else
      hvxLogLine("HvxString::atol - not a Unicode set number");
    return hvxString::kNoNumber;
  }
  std::string text(p, textEnd());
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

double HvxString::atof(int32_t i) const {
  if (isEmpty()) {
    hvxLogLine("HvxString::atol - internal buffer empty or NULL");
    return -1.0;
  }
  const char* p = seekChar(i);
  if (!p) {
    hvxLogLine("HvxString::atol - unable to seek to index (too large?)");
    return -1.0;
  }
  if (p < textEnd() && static_cast<unsigned char>(*p) >= 0x7F) {
    const char* q = p;
    if (hvxIsDigit(hvx_detail::decodeNext(&q, textEnd())))
      hvxLogLine("HvxString::atol - non-ASCII numbers not currently supported");
    else
      hvxLogLine("HvxString::atol - not a Unicode set number");
    return -1.0;
  }
  std::string text(p, textEnd());
  return std::strtod(text.c_str(), nullptr);
}

bool HvxString::isValidUtf8() const {
  const char* p = textBegin();
  const char* end = textEnd();
  while (p && p < end)
    if (!hvx_detail::skipChar(&p, end)) return false;
  return true;
}

// ---- Comparison -----------------------------------------------------------------------------

bool HvxString::equals(const HvxString* other) const {
  if (!other) {
    hvxLogLine("HvxString::equals - can not compare to NULL HvxString");
    return false;
  }
  int32_t n = byteLength();
  if (n != other->byteLength()) return false;
  return n == 0 || std::memcmp(_data, other->_data, static_cast<size_t>(n)) == 0;
}

bool HvxString::equals(const char* text) const {
  if (!text) {
    hvxLogLine("HvxString::equals - can not compare to NULL string");
    return false;
  }
  size_t n = std::strlen(text);
  if (n != static_cast<size_t>(byteLength())) return false;
  return n == 0 || std::memcmp(_data, text, n) == 0;
}

bool HvxString::notEquals(const HvxString* other) const { return !equals(other); }
bool HvxString::notEquals(const char* text) const { return !equals(text); }

int32_t HvxString::compareImpl(const char* ob, const char* oe, bool noCase) const {
  const char* p = textBegin();
  const char* e = textEnd();
  if (!p) p = e = "";
  while (true) {
    bool endA = p >= e, endB = ob >= oe;
    if (endA && endB) return 0;
    if (endA) return -1;
    if (endB) return 1;
    int32_t a = hvxString::nextCp(&p, e);
    int32_t b = hvxString::nextCp(&ob, oe);
    if (a == b) continue;
    if (noCase) {
      a = hvxToUpper(a);
      b = hvxToUpper(b);
      if (a == b) continue;
    }
    return a > b ? 1 : -1;
  }
}

int32_t HvxString::compare(const HvxString* other) const {
  if (!other) return -1;
  const char* b = other->textBegin();
  return b ? compareImpl(b, other->textEnd(), false) : compareImpl("", "", false);
}

int32_t HvxString::compare(const char* text) const {
  if (!text) return -1;
  return compareImpl(text, text + std::strlen(text), false);
}

int32_t HvxString::compareNoCase(const HvxString* other) const {
  if (!other) return -1;
  const char* b = other->textBegin();
  return b ? compareImpl(b, other->textEnd(), true) : compareImpl("", "", true);
}

int32_t HvxString::compareNoCase(const char* text) const {
  if (!text) return -1;
  return compareImpl(text, text + std::strlen(text), true);
}

bool HvxString::likeAt(const char* pb, const char* pe, int32_t i) const {
  const char* p = seekChar(i);
  if (!p) return false;
  const char* e = textEnd();
  while (pb < pe) {
    if (p >= e) return false;
    int32_t a = hvxString::nextCp(&p, e);
    int32_t b = hvxString::nextCp(&pb, pe);
    if (!hvxEqualsNoCase(b, a)) return false;
  }
  return true;
}

bool HvxString::isLikeAt(const char* pattern, int32_t i) const {
  if (isEmpty() || !pattern || !*pattern) return false;
  return likeAt(pattern, pattern + std::strlen(pattern), i);
}

bool HvxString::isLikeAt(const HvxString* other, int32_t i) const {
  if (isEmpty() || !other || other->isEmpty()) return false;
  return likeAt(other->textBegin(), other->textEnd(), i);
}

bool HvxString::isSameAt(const HvxString* other, int32_t i) const {
  if (!other || other->isEmpty() || isEmpty()) return false;
  const char* p = seekChar(i);
  if (!p) return false;
  int32_t n = other->byteLength();
  return textEnd() - p >= n && std::memcmp(p, other->_data, static_cast<size_t>(n)) == 0;
}

bool HvxString::isSameAt(const char* text, int32_t i) const {
  if (!text) return false;
  HvxString copy(text, true);
  return isSameAt(&copy, i);
}

bool HvxString::endsLike(const HvxString* other) const {
  if (!other) {
    hvxLogLine("HvxString::endsLike - can't compare to NULL HvxString");
    return false;
  }
  if (!_data) return false;
  int32_t theirs = other->charCount(), ours = charCount();
  if (theirs > ours) {
    hvxLogLine("HvxString::endsLike - we aren't big enough to compare");
    return false;
  }
  return isLikeAt(other, ours - theirs);
}

bool HvxString::endsLike(const char* text) const {
  if (!text) {
    hvxLogLine("HvxString::endsLike - can't compare to NULL string");
    return false;
  }
  if (!_data) return false;
  int32_t theirs = hvxCountChars(text, -1), ours = charCount();
  if (theirs > ours) {
    hvxLogLine("HvxString::endsLike - we are too small to compare");
    return false;
  }
  return isLikeAt(text, ours - theirs);
}

bool HvxString::endsSame(const HvxString* other) const {
  if (!other) return false;
  int32_t n = other->byteLength(), have = byteLength();
  if (n > have) {
    hvxLogLine("HvxString::endsSame - we aren't big enough to compare");
    return false;
  }
  return n == 0 || std::memcmp(_data + have - n, other->_data, static_cast<size_t>(n)) == 0;
}

bool HvxString::endsSame(const char* text) const {
  if (!text) {
    hvxLogLine("HvxString::endsSame - can't compare to NULL string");
    return false;
  }
  int32_t n = static_cast<int32_t>(std::strlen(text)), have = byteLength();
  if (n > have) {
    hvxLogLine("HvxString::endsSame - we are too small to compare");
    return false;
  }
  return n == 0 || std::memcmp(_data + have - n, text, static_cast<size_t>(n)) == 0;
}

bool HvxString::charEquals(int32_t cp, int32_t i) const {
  const char* p = seekChar(i);
  return p && p < textEnd() && hvx_detail::decodeNext(&p, textEnd()) == cp;
}

bool HvxString::charEqualsNoCase(int32_t cp, int32_t i) const {
  const char* p = seekChar(i);
  return p && p < textEnd() && hvxEqualsNoCase(hvx_detail::decodeNext(&p, textEnd()), cp);
}

// ---- Search ---------------------------------------------------------------------------------

int32_t HvxString::findString(const char* text, int32_t start) const {
  if (!text) {
    hvxLogLine("HvxString::findString - can not find a NULL string");
    return -1;
  }
  if (isEmpty()) return -1;
  if (hvxString::isCont(text[0])) {
    hvxLogLine("HvxString::findString - input not on a valid initial byte");
    return -1;
  }
  const char* from = seekChar(start);
  if (!from) return -1;
  std::string_view hay(from, static_cast<size_t>(textEnd() - from));
  size_t at = hay.find(text);
  if (at == std::string_view::npos) return -1;
  return start + hvxCountChars(from, static_cast<int32_t>(at));
}

int32_t HvxString::findString(const HvxString* other, int32_t start) const {
  if (!other) {
    hvxLogLine("HvxString::findString - can not find a NULL HvxString");
    return -1;
  }
  std::string needle(other->_data ? other->_data : "", static_cast<size_t>(other->byteLength()));
  return findString(needle.c_str(), start);
}

int32_t HvxString::findCodePoint(int32_t cp, int32_t start) const {
  if (hvxCodePointLength(cp) < 0) return HVX_BAD_INPUT;
  if (cp == 0) return -1;
  return findString(hvxString::encode(cp).c_str(), start);
}

int32_t HvxString::findLast(const HvxString* other, int32_t lowest) const {
  if (!other) return -1;
  int32_t theirs = other->charCount();
  if (theirs == 0 || theirs > charCount()) return -1;
  std::vector<const char*> starts;
  const char* p = textBegin();
  const char* e = textEnd();
  while (p < e) {
    starts.push_back(p);
    hvxString::nextCp(&p, e);
  }
  starts.push_back(e);
  const char* ob = other->textBegin();
  size_t obytes = static_cast<size_t>(other->byteLength());
  for (int32_t i = static_cast<int32_t>(starts.size()) - 1 - theirs; i >= std::max(lowest, 0); --i) {
    const char* from = starts[static_cast<size_t>(i)];
    const char* to = starts[static_cast<size_t>(i + theirs)];
    if (static_cast<size_t>(to - from) == obytes && std::memcmp(from, ob, obytes) == 0) return i;
  }
  return -1;
}

int32_t HvxString::findLast(const char* text, int32_t lowest) const {
  if (!text) return -1;
  HvxString borrowed(text, false);
  return findLast(&borrowed, lowest);
}

int32_t HvxString::findLastCodePoint(int32_t cp) const {
  int32_t found = -1;
  const char* p = textBegin();
  const char* e = textEnd();
  for (int32_t i = 0; p && p < e; ++i)
    if (hvxString::nextCp(&p, e) == cp) found = i;
  return found;
}

int32_t HvxString::findChar(char c) const {
  unsigned char want = static_cast<unsigned char>(c);
  if (want == 0 || want >= 0x80) return -1;
  const char* p = textBegin();
  const char* e = textEnd();
  for (int32_t i = 0; p && p < e; ++i)
    if (hvxString::nextCp(&p, e) == want) return i;
  return -1;
}

int32_t HvxString::findLastOf(char c) const {
  unsigned char want = static_cast<unsigned char>(c);
  if (want == 0 || want >= 0x80) return -1;
  return findLastCodePoint(want);
}

int32_t HvxString::findFirstOf(const char* set) const {
  if (!set) return -1;
  const char* p = textBegin();
  const char* e = textEnd();
  for (int32_t i = 0; p && p < e; ++i) {
    int32_t cp = hvxString::nextCp(&p, e);
    for (const char* s = set; *s; ++s)
      if (cp == static_cast<unsigned char>(*s)) return i;
  }
  return -1;
}

namespace hvxString {

int32_t firstOf(const char* p, const char* e, const std::vector<int32_t>& wanted) {
  for (int32_t i = 0; p && p < e; ++i) {
    int32_t cp = nextCp(&p, e);
    if (std::find(wanted.begin(), wanted.end(), cp) != wanted.end()) return i;
  }
  return -1;
}

}  // namespace hvxString

int32_t HvxString::findFirstOf(const HvxString* other) const {
  if (!other) return -1;
  std::vector<int32_t> wanted;
  for (int32_t k = 0, n = other->charCount(); k < n; ++k) wanted.push_back((*other)[k]);
  return hvxString::firstOf(textBegin(), textEnd(), wanted);
}

int32_t HvxString::findFirstOf(const HvxString& other) const {
  std::vector<int32_t> wanted;
  const char* p = other.textBegin();
  const char* e = other.textEnd();
  while (p && p < e) wanted.push_back(hvxString::nextCp(&p, e));
  return hvxString::firstOf(textBegin(), textEnd(), wanted);
}

int32_t HvxString::span(const HvxString* other) const {
  if (!other) return -1;
  int32_t count = charCount();
  int32_t n = other->charCount();
  for (int32_t i = 0; i < count; ++i)
    if (n == 0 || !std::memchr(other->_data, static_cast<unsigned char>(_data[i]), static_cast<size_t>(n))) return i;
  return count;
}

int32_t HvxString::span(const char* text) const {
  if (!text) return -1;
  HvxString copy(text, true);
  return span(&copy);
}

// ---- Modification ---------------------------------------------------------------------------

int32_t HvxString::putBytes(const char* bytes, uint32_t n) {
  std::string copy;
  if (aliases(bytes)) bytes = copy.assign(bytes, n).c_str();
  int32_t rc = doEnsure(static_cast<int32_t>(n));
  if (rc != HVX_OK) return rc;
  std::memmove(_data, bytes, n);
  _data[n] = 0;
  changed();
  return HVX_OK;
}

int32_t HvxString::appendBytes(const char* bytes, uint32_t n) {
  std::string copy;
  if (aliases(bytes)) bytes = copy.assign(bytes, n).c_str();
  uint32_t have = static_cast<uint32_t>(byteLength());
  int32_t rc = doEnsure(static_cast<int32_t>(std::min<uint64_t>(uint64_t{have} + n, INT32_MAX)));
  if (rc != HVX_OK) {
    hvxLogLine("HvxString::append - could not increase buffer to accommodate");
    return rc;
  }
  std::memcpy(_data + have, bytes, n);
  _data[have + n] = 0;
  changed();
  return HVX_OK;
}

int32_t HvxString::prependBytes(const char* bytes, uint32_t n) {
  std::string copy(bytes, n);  // the text may live in the storage that moves
  uint32_t have = static_cast<uint32_t>(byteLength());
  uint32_t cap = capacity();
  uint32_t maximum = getMaximumSize();
  if (uint64_t{have} + n + 1 > maximum) return HVX_LIMIT_EXCEEDED;
  if (uint64_t{have} + n >= cap) {
    uint64_t grow = uint64_t{n} + have - cap + 1;
    if (uint64_t{have} + getMinimumResize() < maximum) grow = std::max<uint64_t>(grow, getMinimumResize());
    int32_t rc = doEnsure(static_cast<int32_t>(std::min<uint64_t>(cap + grow, INT32_MAX)));
    if (rc != HVX_OK) {
      hvxLogLine("HvxString::prepend - memory allocation error");
      return rc;
    }
  }
  std::memmove(_data + n, _data, have);
  std::memcpy(_data, copy.data(), n);
  _data[have + n] = 0;
  changed();
  return HVX_OK;
}

int32_t HvxString::put(const char* text, int32_t count) {
  if (!text) return finish(HVX_BAD_INPUT);
  int32_t rc = acquireWrite("HvxString::put - attempted write to const string",
                            "HvxString::put - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(putBytes(text, prefixBytes(text, count <= 0 ? -1 : count)));
}

int32_t HvxString::put(const HvxString* other) {
  if (!other) return finish(HVX_BAD_INPUT);
  if (other == this) return HVX_OK;
  if (other->isEmpty()) return clear();
  int32_t rc = acquireWrite("HvxString::put - attempted write to const string",
                            "HvxString::put - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(putBytes(other->_data, static_cast<uint32_t>(other->byteLength())));
}

int32_t HvxString::append(const char* text, int32_t count) {
  if (count == 0) return HVX_OK;
  if (!text) {
    hvxLogLine("HvxString::append - NULL pointer input");
    return finish(HVX_BAD_INPUT);
  }
  int32_t rc = acquireWrite("HvxString::append - attempted write to const string",
                            "HvxString::append - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(appendBytes(text, prefixBytes(text, count < 0 ? -1 : count)));
}

int32_t HvxString::append(const HvxString* other) {
  if (!other || other->isEmpty()) return HVX_OK;
  int32_t rc = acquireWrite("HvxString::append - attempted write to const string",
                            "HvxString::append - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(appendBytes(other->_data, static_cast<uint32_t>(other->byteLength())));
}

int32_t HvxString::append(char c) {
  const char text[2] = {c, 0};
  return append(text, 1);
}

int32_t HvxString::appendCodePoint(int32_t cp) {
  if (cp <= 0 || cp > 0x1FFFFF) return HVX_OK;
  return append(hvxString::encode(cp).c_str(), 1);
}

int32_t HvxString::prepend(const char* text, int32_t count) {
  if (count == 0) return HVX_OK;
  if (!text) return finish(HVX_BAD_INPUT);
  if (isEmpty()) return put(text, count);
  int32_t rc = acquireWrite("HvxString::prepend - attempted write to const string",
                            "HvxString::prepend - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(prependBytes(text, prefixBytes(text, count < 0 ? -1 : count)));
}

int32_t HvxString::prepend(const HvxString* other) {
  if (!other || other->isEmpty()) return HVX_OK;
  if (isEmpty()) return put(other);
  int32_t rc = acquireWrite("HvxString::prepend - attempted write to const string",
                            "HvxString::prepend - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(prependBytes(other->_data, static_cast<uint32_t>(other->byteLength())));
}

int32_t HvxString::prependCodePoint(int32_t cp) {
  if (cp <= 0 || cp > 0x1FFFFF) return HVX_OK;
  return prepend(hvxString::encode(cp).c_str(), 1);
}

int32_t HvxString::replace(const char* text, int32_t i, int32_t count) {
  if (!text) return finish(HVX_BAD_INPUT);
  if (isEmpty()) return put(text, -1);
  int32_t rc = acquireWrite("HvxString::replace - attempted write to const string",
                            "HvxString::replace - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  const char* from = seekChar(i);
  if (!from) return finish(HVX_TOO_SHORT);
  const char* to = from;
  if (count < 0)
    to = textEnd();
  else
    hvxString::walk(&to, textEnd(), count);
  return finish(doReplace(static_cast<int32_t>(from - _data), static_cast<int32_t>(to - from), text));
}

int32_t HvxString::replace(const HvxString* other, int32_t i, int32_t count) {
  if (!other || !other->_data) return finish(HVX_BAD_INPUT);
  std::string text(other->_data, static_cast<size_t>(other->byteLength()));
  return replace(text.c_str(), i, count);
}

int32_t HvxString::replaceCodePoint(int32_t cp, int32_t i, int32_t count) {
  if (hvxCodePointLength(cp) < 0) return finish(HVX_BAD_INPUT);
  int32_t have = charCount();
  if (i <= have) return replace(hvxString::encode(cp).c_str(), i, count);
  if (i == have + 1) return appendCodePoint(cp);
  hvxLogLine("HvxString::replace - location is beyond our string");
  return finish(HVX_TOO_SHORT);
}

int32_t HvxString::snipHead(int32_t count) {
  if (count <= 0 || isEmpty()) return HVX_OK;
  int32_t rc = acquireWrite("HvxString::snipHead - attempted write to const string",
                            "HvxString::snipHead - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  const char* p = seekChar(count);
  if (!p) return finish(doClear());
  rc = doLeft(static_cast<int32_t>(p - _data));
  if (rc == HVX_OK && _data && hvxString::isCont(_data[0])) rc = HVX_CORRUPT;
  return finish(rc);
}

int32_t HvxString::snipTail(int32_t count) {
  if (count <= 0 || isEmpty()) return HVX_OK;
  int32_t rc = acquireWrite("HvxString::snipTail - attempted write to const string",
                            "HvxString::snipTail - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  const char* p = textEnd();
  for (int32_t n = 0; n < count; ++n) {
    p = hvx_detail::stepBack(p, textBegin());
    if (!p) return finish(doClear());
  }
  return finish(doTruncate(static_cast<int32_t>(p - _data)));
}

int32_t HvxString::truncate(int32_t i) {
  if (!_data) return finish(HVX_NULL_BUFFER);
  const char* p = seekChar(i);
  if (!p || p == textEnd()) return HVX_OK;
  int32_t at = static_cast<int32_t>(p - _data);  // still right after a conversion copies the text
  int32_t rc = acquireWrite("HvxString::truncate - attempted write to const string",
                            "HvxString::truncate - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(at == 0 ? doClear() : doTruncate(at));
}

namespace hvxString {

// Bytes of leading whitespace characters in [p, e).
uint32_t leadingSpace(const char* p, const char* e) {
  const char* start = p;
  while (p < e) {
    const char* q = p;
    int32_t cp;
    if (!hvx_detail::decodeChecked(&q, e, &cp) || !hvxIsSpace(cp)) break;
    p = q;
  }
  return static_cast<uint32_t>(p - start);
}

// End of the text once trailing whitespace is gone; the first character is never examined.
const char* trailingSpaceStart(const char* b, const char* e) {
  const char* p = e;
  while (true) {
    const char* q = hvx_detail::stepBack(p, b);
    if (!q || q == b) break;
    const char* r = q;
    int32_t cp;
    if (!hvx_detail::decodeChecked(&r, p, &cp) || r != p || !hvxIsSpace(cp)) break;
    p = q;
  }
  return p;
}

}  // namespace hvxString

int32_t HvxString::trimHead() {
  if (isEmpty()) return HVX_OK;
  int32_t rc = acquireWrite("HvxString::trimHead - attempted write to const string",
                            "HvxString::trimHead - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  uint32_t n = hvxString::leadingSpace(textBegin(), textEnd());
  return finish(n ? doLeft(static_cast<int32_t>(n)) : HVX_OK);
}

int32_t HvxString::trimTail() {
  if (isEmpty()) return HVX_OK;
  int32_t rc = acquireWrite("HvxString::trimTail - attempted write to const string",
                            "HvxString::trimTail - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  const char* end = hvxString::trailingSpaceStart(textBegin(), textEnd());
  return finish(end == textEnd() ? HVX_OK : doTruncate(static_cast<int32_t>(end - _data)));
}

int32_t HvxString::trim() {
  if (isEmpty()) return HVX_OK;
  int32_t rc = acquireWrite("HvxString::trim - attempted write to const string",
                            "HvxString::trim - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  const char* end = hvxString::trailingSpaceStart(textBegin(), textEnd());
  if (end != textEnd()) rc = doTruncate(static_cast<int32_t>(end - _data));
  if (rc == HVX_OK && !isEmpty()) {
    uint32_t n = hvxString::leadingSpace(textBegin(), textEnd());
    if (n) rc = doLeft(static_cast<int32_t>(n));
  }
  return finish(rc);
}

// The cached length follows through changed() on success; a refused clear keeps the text and
// so must keep its length too.
int32_t HvxString::clear() { return finish(doClear()); }

int32_t HvxString::convertCase(bool upper) {
  if (isEmpty()) return HVX_OK;
  if (!isWritable()) return finish(HVX_NO_WRITE);
  if (isBorrowed() && doConvert() != HVX_OK) return finish(HVX_NO_WRITE);
  char* p = _data;
  const char* e = textEnd();
  bool touched = false;
  while (p < e) {
    const char* q = p;
    int32_t cp;
    bool ok = hvx_detail::decodeChecked(&q, e, &cp);
    if (q == p) break;  // a NUL inside the counted bytes ends the text
    if (ok) {
      int32_t mapped = upper ? hvxToUpper(cp) : hvxToLower(cp);
      if (mapped != cp) {
        if (hvxCodePointLength(mapped) != q - p) {
          // The length changes: build the whole text again from the first character.
          std::string out;
          const char* r = _data;
          while (r < e) {
            const char* s = r;
            int32_t c;
            if (hvx_detail::decodeChecked(&s, e, &c))
              out += hvxString::encode(upper ? hvxToUpper(c) : hvxToLower(c));
            else
              out.append(r, static_cast<size_t>(s == r ? 1 : s - r));  // malformed bytes stay
            r = s == r ? r + 1 : s;
          }
          if (out.empty()) return finish(doClear());
          return finish(putBytes(out.data(), static_cast<uint32_t>(out.size())));
        }
        hvxEncodeUtf8(mapped, p);
        touched = true;
      }
    }
    p = const_cast<char*>(q);
  }
  if (touched) changed();
  return HVX_OK;
}

int32_t HvxString::toUpper() { return convertCase(true); }
int32_t HvxString::toLower() { return convertCase(false); }

int32_t HvxString::setFromInt(int32_t value, int32_t second) {
  if (second < 0) return HVX_OK;
  // Digits from the lowest up, as one text; the magnitude of INT32_MIN needs 64 bits.
  int64_t magnitude = value < 0 ? -int64_t{value} : int64_t{value};
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude);
  if (value < 0) digits.insert(digits.begin(), '-');
  int32_t rc = acquireWrite("HvxString::put - attempted write to const string",
                            "HvxString::put - failed to convert const string");
  if (rc != HVX_OK) return finish(rc);
  return finish(putBytes(digits.data(), static_cast<uint32_t>(digits.size())));
}

int32_t HvxString::appendCodePage1252(const unsigned char* bytes, uint32_t count, char asciiOnly) {
  if (!bytes) return -1;
  std::string out;
  int32_t differing = 0;
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char b = bytes[i];
    if (b == 0) continue;
    if (asciiOnly == 1 && b == 0x85) out += "..";
    int32_t cp = hvxFromCodePage1252(b, asciiOnly);
    out += hvxString::encode(cp);
    if (cp != b) ++differing;
  }
  if (!out.empty()) append(out.c_str(), -1);
  return differing;
}

bool HvxString::foldToAscii(const HvxString* source, HvxString* target) {
  if (!source || !target) return false;
  std::string out;
  const char* p = source->textBegin();
  const char* e = source->textEnd();
  while (p && p < e) {
    int32_t folded = hvxFoldToAscii(hvxString::nextCp(&p, e));
    if (folded > 0) out += hvxString::encode(folded);
  }
  if (!out.empty()) target->append(out.c_str(), -1);
  return true;
}

bool HvxString::foldToAscii(HvxString* target) const {
  if (!target || isEmpty()) return false;
  return foldToAscii(this, target);
}
