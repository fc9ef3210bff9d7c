#include "BaseKit/text/qenString.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igStringRefList.h"
#include "platform/engine/core/igStringObj.h"
#include "ModelBase/HvxString/HvxUtf8.h"
#include "platform/os/CodePage.h"

namespace Zez::Qen {
namespace qenStringHelper {

constexpr int kHvxNoResize = -12;
constexpr unsigned kConversionUnits = 4096;

uint16_t gUnicodeBuffer[kConversionUnits];
char gMbcsBuffer[kConversionUnits];

// Byte length of the UTF-8 character starting at `p` the way the text library steps over it;
// 0 at the terminator.
int charBytes(const char* p) {
  if (*p == '\0') return 0;
  const char* cursor = p;
  hvxSkipChar(&cursor);
  const int n = static_cast<int>(cursor - p);
  return n > 0 ? n : 1;
}

// Number of whole leading characters of `text` whose bytes fit in `room`; `bytes` receives
// their byte count. Stops after `maxChars` characters when that is not negative.
int fittingChars(const char* text, int room, int maxChars, int* bytes) {
  int used = 0;
  int chars = 0;
  while (maxChars < 0 || chars < maxChars) {
    const int n = charBytes(text + used);
    if (n == 0 || used + n > room) break;
    used += n;
    ++chars;
  }
  if (bytes) *bytes = used;
  return chars;
}

// Code point at `*p`, advancing; 0 at the terminator.
unsigned nextCodePoint(const char*& p) {
  if (*p == '\0') return 0;
  const char* cursor = p;
  const unsigned cp = static_cast<unsigned>(hvxDecodeNext(&cursor));
  if (cursor == p) ++cursor;
  p = cursor;
  return cp;
}

unsigned lowerForCompare(unsigned cp) {
  if (cp < 128) return static_cast<unsigned>(std::tolower(static_cast<int>(cp)));
  return static_cast<unsigned>(hvxToLower(static_cast<int>(cp)));
}

int compareImpl(const char* a, const char* b, bool noCase, const char* who) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  const char* const origA = a;
  const char* const origB = b;
  for (;;) {
    const bool endA = *a == '\0';
    const bool endB = *b == '\0';
    if (endA && endB) return 0;
    unsigned ca = nextCodePoint(a);
    unsigned cb = nextCodePoint(b);
    if (noCase) {
      ca = lowerForCompare(ca);
      cb = lowerForCompare(cb);
    }
    if (ca > cb) return 1;
    if (ca < cb) return -1;
    if (endA) {
      // Only malformed text can get here: both decoded to the same value past an end.
      NETBASE_LOG(LogSevAssert, Log::Generic, "qenStringBase::%s shouldn't have run out of letters comparing %s and %s",
                  who, origA, origB);
      return 0;
    }
  }
}

// Space test of the wide-character classification for UTF-16 units.
bool isWideSpace(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Room past the formatting limit for the rest of a character that straddles it, so the cut can
// see the whole character and drop it.
constexpr unsigned kStraddleBytes = 4;

// Formatting space: on the stack up to the largest inline store, on the heap only for larger
// caller-provided stores.
class ScratchBuffer {
 public:
  explicit ScratchBuffer(unsigned limit) {
    if (limit + kStraddleBytes > sizeof(_local)) _heap.reset(new char[limit + kStraddleBytes]);
  }
  char* data() { return _heap ? _heap.get() : _local; }

 private:
  char _local[8192 + kStraddleBytes];
  std::unique_ptr<char[]> _heap;
};

// Formats into `scratch` (limit + kStraddleBytes bytes); output longer than `limit` bytes is cut
// before the character that would straddle the limit.
__attribute__((format(printf, 3, 0))) void formatWithin(char* scratch, unsigned limit, const char* format,
                                                        va_list args) {
  const int wanted = std::vsnprintf(scratch, limit + kStraddleBytes, format, args);
  if (wanted < 0) {
    scratch[0] = '\0';
  } else if (static_cast<unsigned>(wanted) > limit) {
    int bytes = 0;
    fittingChars(scratch, static_cast<int>(limit), -1, &bytes);
    scratch[bytes] = '\0';
  }
}

bool hasDriveColon(const char* p) { return p != nullptr && p[0] != '\0' && p[1] == ':'; }

// Absolute on either system: a drive letter, or a path that starts at the file-system root.
bool isAbsolutePath(const char* p) { return hasDriveColon(p) || (p != nullptr && p[0] == '/'); }

}  // namespace qenStringHelper

// ---------------------------------------------------------------------------------------------
// Conversion buffers

uint16_t* qenMBCSToUnicode(const char* utf8) {
  const std::u16string wide = qplat::utf8ToUtf16(utf8 ? utf8 : "");
  size_t n = wide.size();
  if (n > qenStringHelper::kConversionUnits - 1) {
    n = qenStringHelper::kConversionUnits - 1;
    // Never leave half of a surrogate pair at the cut.
    if (wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF) --n;
  }
  for (size_t i = 0; i < n; ++i) qenStringHelper::gUnicodeBuffer[i] = wide[i];
  qenStringHelper::gUnicodeBuffer[n] = 0;
  return qenStringHelper::gUnicodeBuffer;
}

const char* qenUnicodeToMBCS(const uint16_t* utf16) {
  std::u16string_view in;
  if (utf16 != nullptr) {
    size_t len = 0;
    while (utf16[len] != 0) ++len;
    in = std::u16string_view(reinterpret_cast<const char16_t*>(utf16), len);
  }
  const std::string narrow = qplat::utf16ToUtf8(in);
  int bytes = 0;
  qenStringHelper::fittingChars(narrow.c_str(), static_cast<int>(qenStringHelper::kConversionUnits - 1), -1, &bytes);
  std::memcpy(qenStringHelper::gMbcsBuffer, narrow.data(), static_cast<size_t>(bytes));
  qenStringHelper::gMbcsBuffer[bytes] = '\0';
  return qenStringHelper::gMbcsBuffer;
}

// ---------------------------------------------------------------------------------------------
// Construction

qenStringBase::qenStringBase(unsigned char* store, unsigned int size)
    : _store(store),
      _storeSize(size),
      _str((std::memset(store, 0, size), reinterpret_cast<char*>(store)),
           size > HVX_EXTRA_BYTES ? size - HVX_EXTRA_BYTES : 0, false) {}

qenStringBase::qenStringBase(int size, const char* text) : _str(size, text, true) {}

qenStringBase::~qenStringBase() = default;

unsigned int qenStringBase::getMaxBytes() const {
  if (!isFixed()) return getMaxAppendBytes();
  return _storeSize >= EXTRA_BYTES ? _storeSize - EXTRA_BYTES : 0;
}

unsigned int qenStringBase::getMaxAppendBytes() const {
  if (!isFixed()) return 1024;
  return _storeSize >= EXTRA_BYTES ? _storeSize - EXTRA_BYTES : 0;
}

int qenStringBase::getRemainingChars() const {
  if (!isFixed()) return -1;
  return static_cast<int>(getMaxBytes()) - static_cast<int>(getLength());
}

// ---------------------------------------------------------------------------------------------
// Reading

const char* qenStringBase::get() const { return const_cast<HvxString&>(_str).getUnsafe(0); }

const char* qenStringBase::get(int index) const {
  if (index < 0) return nullptr;
  const char* text = get();
  const char* end = text + getLength();
  const char* p = hvxSeek(text, end, index);
  if (p == nullptr || p == end) return nullptr;
  return p;
}

unsigned int qenStringBase::getLength() const { return _str.byteLength(); }

int qenStringBase::getCharCount() const { return _str.charCount(); }

int qenStringBase::getCharCount(const char* text) { return hvxCountChars(text, -1); }

unsigned int qenStringBase::getChar(int index) const {
  if (index < 0) return 0;
  return static_cast<unsigned>(_str.codePointAt(index));
}

bool qenStringBase::isEmpty() const { return getLength() == 0; }

const uint16_t* qenStringBase::getUnicode() const { return qenMBCSToUnicode(get()); }

bool qenStringBase::asInt(int& out) const {
  const char* text = get();
  char* end = nullptr;
  errno = 0;
  long long v = std::strtoll(text, &end, 10);
  if (end == nullptr || *end != '\0') return false;
  // A 32-bit conversion saturates.
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  out = static_cast<int>(v);
  return true;
}

bool qenStringBase::asFloat(float& out) const {
  const char* text = get();
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == nullptr || *end != '\0') return false;
  out = static_cast<float>(v);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Writing under the overflow rule

bool qenStringBase::setBytes(const char* text, int count) {
  // A source inside our own store would be overwritten while it is copied.
  const char* base = get();
  if (text >= base && text <= base + getLength() && getLength() > 0) {
    std::string copy(text);
    return setBytes(copy.c_str(), count);
  }
  if (count == 0 || *text == '\0') {
    _str.clear();
    return true;
  }
  const int r = _str.put(text, count);
  if (r >= 0) return true;
  if (r != qenStringHelper::kHvxNoResize) return false;
  const int room = static_cast<int>(getMaxBytes());
  const int chars = qenStringHelper::fittingChars(text, room, count, nullptr);
  if (chars == 0) {
    _str.clear();
  } else {
    _str.put(text, chars);
  }
  return false;
}

bool qenStringBase::appendBytes(const char* text, int count) {
  const char* base = get();
  if (text >= base && text <= base + getLength() && getLength() > 0) {
    std::string copy(text);
    return appendBytes(copy.c_str(), count);
  }
  if (count == 0 || *text == '\0') return true;
  const int r = _str.append(text, count);
  if (r >= 0) return true;
  if (r != qenStringHelper::kHvxNoResize) return false;
  const int room = getRemainingChars();
  if (room <= 0) return false;
  const int chars = qenStringHelper::fittingChars(text, room, count, nullptr);
  if (chars > 0) _str.append(text, chars);
  return false;
}

void qenStringBase::set(const char* text) {
  if (text == nullptr) {
    removeAll();
    return;
  }
  setBytes(text, -1);
}

void qenStringBase::set(const qenStringBase& other) {
  if (&other == this) return;
  setBytes(other.get(), -1);
}

void qenStringBase::set(const igStringObj* text) {
  if (text == nullptr) {
    removeAll();
    return;
  }
  const char* s = text->getString();
  setBytes(s ? s : "", -1);
}

void qenStringBase::set(const uint16_t* utf16) {
  if (utf16 == nullptr) {
    removeAll();
    return;
  }
  // Converted locally rather than through the shared buffer, so long texts are not cut short.
  size_t len = 0;
  while (utf16[len] != 0) ++len;
  const std::string narrow = qplat::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(utf16), len));
  setBytes(narrow.c_str(), -1);
}

void qenStringBase::set(const char* text, unsigned int count) {
  if (text == nullptr) {
    removeAll();
    return;
  }
  setBytes(text, count == 0 ? -1 : static_cast<int>(count));
}

void qenStringBase::set(const char* a, const char* b) { set(2, a, b); }

void qenStringBase::set(const char* a, const char* b, const char* c) { set(3, a, b, c); }

void qenStringBase::set(int n, const char* first, ...) {
  // Parts may come from this string itself, so they are joined before the text is replaced.
  std::string joined;
  va_list ap;
  va_start(ap, first);
  for (int i = 0; i < n; ++i) {
    const char* part = i == 0 ? first : va_arg(ap, const char*);
    if (part) joined += part;
  }
  va_end(ap);
  setBytes(joined.c_str(), -1);
}

void qenStringBase::append(const char* text) {
  if (text) appendBytes(text, -1);
}

void qenStringBase::append(const qenStringBase& other) { appendBytes(other.get(), -1); }

void qenStringBase::append(const igStringObj* text) {
  if (text && text->getString()) appendBytes(text->getString(), -1);
}

void qenStringBase::append(const uint16_t* utf16) {
  if (utf16 == nullptr) return;
  size_t len = 0;
  while (utf16[len] != 0) ++len;
  const std::string narrow = qplat::utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(utf16), len));
  appendBytes(narrow.c_str(), -1);
}

void qenStringBase::append(const char* a, const char* b) { append(2, a, b); }

void qenStringBase::append(const char* a, const char* b, const char* c) { append(3, a, b, c); }

void qenStringBase::append(int n, const char* first, ...) {
  va_list ap;
  va_start(ap, first);
  append(n, first, ap);
  va_end(ap);
}

void qenStringBase::append(int n, const char* first, va_list rest) {
  std::string joined;
  for (int i = 0; i < n; ++i) {
    const char* part = i == 0 ? first : va_arg(rest, const char*);
    if (part) joined += part;
  }
  appendBytes(joined.c_str(), -1);
}

void qenStringBase::append(unsigned int codepoint) { _str.appendCodePoint(static_cast<int>(codepoint)); }

void qenStringBase::appendChars(const char* text, int count) {
  if (text == nullptr || count == 0) return;
  appendBytes(text, count < 0 ? -1 : count);
}

void qenStringBase::prepend(const char* text) {
  if (text == nullptr || *text == '\0') return;
  // Whole or nothing: a prefix that does not fit leaves the text alone.
  if (isFixed() && getLength() + std::strlen(text) > getMaxBytes()) return;
  std::string copy(text);
  _str.prepend(copy.c_str(), -1);
}

void qenStringBase::prepend(unsigned int codepoint) {
  char bytes[4];
  const int n = hvxEncodeUtf8(static_cast<int>(codepoint), bytes);
  if (n <= 0) return;
  if (isFixed() && getLength() + static_cast<unsigned>(n) > getMaxBytes()) return;
  _str.prependCodePoint(static_cast<int>(codepoint));
}

void qenStringBase::removeAll() { _str.clear(); }

void qenStringBase::terminate() {
  _str.clear();
  if (isFixed() && _storeSize >= EXTRA_BYTES) {
    _store[_storeSize - 1] = 0;
    _store[_storeSize - 2] = 0;
  }
}

void qenStringBase::truncateChars(unsigned int n) {
  if (n >= static_cast<unsigned>(getCharCount())) return;
  _str.truncate(static_cast<int>(n));
}

// ---------------------------------------------------------------------------------------------
// Formatting

int qenStringBase::vprintf(const char* format, va_list args) {
  const unsigned limit = getMaxAppendBytes();
  qenStringHelper::ScratchBuffer buffer(limit);
  qenStringHelper::formatWithin(buffer.data(), limit, format, args);
  setBytes(buffer.data(), -1);
  return getCharCount();
}

int qenStringBase::printf(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  const int n = vprintf(format, ap);
  va_end(ap);
  return n;
}

int qenStringBase::appendPrintf(const char* format, ...) {
  const unsigned limit = getMaxAppendBytes();
  qenStringHelper::ScratchBuffer buffer(limit);
  va_list ap;
  va_start(ap, format);
  qenStringHelper::formatWithin(buffer.data(), limit, format, ap);
  va_end(ap);
  appendBytes(buffer.data(), -1);
  return getCharCount(buffer.data());
}

qenString qenStringBase::format(const char* format, ...) {
  qenString s;
  va_list ap;
  va_start(ap, format);
  s.vprintf(format, ap);
  va_end(ap);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Searching

int qenStringBase::findFirst(unsigned int ch) const { return findNext(ch, 0); }

int qenStringBase::findNext(unsigned int ch, unsigned int from) const {
  const char* p = get();
  int index = 0;
  while (*p != '\0') {
    const unsigned cp = qenStringHelper::nextCodePoint(p);
    if (static_cast<unsigned>(index) >= from && cp == ch) return index;
    ++index;
  }
  return -1;
}

int qenStringBase::findLast(unsigned int ch) const {
  int found = findFirst(ch);
  if (found < 0) return -1;
  for (;;) {
    const int next = findNext(ch, static_cast<unsigned>(found) + 1);
    if (next < 0) return found;
    if (next <= found) {
      NETBASE_LOG(LogSevAssert, Log::Generic, "qenStringBase::findLast went infinite on %s", get());
      return found;
    }
    found = next;
  }
}

int qenStringBase::findLastSlash() const {
  const int a = findLast('/');
  const int b = findLast('\\');
  return a > b ? a : b;
}

int qenStringBase::findSubstring(const char* text) const {
  if (text == nullptr || *text == '\0') return -1;
  const char* base = get();
  const char* hit = std::strstr(base, text);
  if (hit == nullptr) return -1;
  return hvxCountChars(base, static_cast<int>(hit - base));
}

// ---------------------------------------------------------------------------------------------
// Editing

bool qenStringBase::split(unsigned int ch, qenStringBase& rest) {
  const int at = findFirst(ch);
  if (at < 0) return false;
  const char* after = get(at + 1);
  rest.set(after ? after : "");
  _str.truncate(at);
  return true;
}

void qenStringBase::removeSub(int start, int count) {
  const int total = getCharCount();
  if (start < 0 || count <= 0 || start >= total) return;
  if (start + count >= total) {
    _str.truncate(start);
    return;
  }
  const std::string tail(get(start + count));
  _str.truncate(start);
  appendBytes(tail.c_str(), -1);
}

void qenStringBase::replaceChar(unsigned int from, unsigned int to) {
  const char* p = get();
  std::string out;
  out.reserve(getLength());
  bool changed = false;
  while (*p != '\0') {
    const char* start = p;
    const unsigned cp = qenStringHelper::nextCodePoint(p);
    if (cp == from) {
      changed = true;
      if (to == 0) break;
      char bytes[4];
      const int n = hvxEncodeUtf8(static_cast<int>(to), bytes);
      out.append(bytes, static_cast<size_t>(n > 0 ? n : 0));
    } else {
      out.append(start, static_cast<size_t>(p - start));
    }
  }
  if (changed) setBytes(out.c_str(), -1);
}

void qenStringBase::toLower() {
  if (!isEmpty()) _str.toLower();
}

void qenStringBase::toUpper() {
  if (!isEmpty()) _str.toUpper();
}

void qenStringBase::trimSpace() {
  if (!isEmpty()) _str.trim();
}

void qenStringBase::trimAndNormalizeSpace() {
  if (isEmpty()) return;
  const std::u16string wide = qplat::utf8ToUtf16(get());
  std::u16string out;
  out.reserve(wide.size());
  size_t i = 0;
  while (i < wide.size() && qenStringHelper::isWideSpace(wide[i])) ++i;
  bool pendingSpace = false;
  for (; i < wide.size(); ++i) {
    if (qenStringHelper::isWideSpace(wide[i])) {
      pendingSpace = true;
      continue;
    }
    if (pendingSpace) out += u' ';
    pendingSpace = false;
    out += wide[i];
  }
  const std::string narrow = qplat::utf16ToUtf8(out);
  setBytes(narrow.c_str(), -1);
}

void qenStringBase::tokenize(unsigned int separator, igStringRefList* out) const {
  if (out == nullptr) return;
  out->removeAll();
  if (isEmpty()) return;
  const char* p = get();
  std::string piece;
  for (;;) {
    const char* start = p;
    const unsigned cp = qenStringHelper::nextCodePoint(p);
    if (cp == 0) {
      out->append(piece.c_str());
      return;
    }
    if (cp == separator) {
      out->append(piece.c_str());
      piece.clear();
    } else {
      piece.append(start, static_cast<size_t>(p - start));
    }
  }
}

int qenStringBase::StripSuffixNumbers() {
  const int total = getCharCount();
  int keep = total;
  while (keep > 0 && hvxIsDigit(static_cast<int>(getChar(keep - 1)))) --keep;
  const int removed = total - keep;
  if (removed > 0) {
    if (keep == 0) {
      _str.clear();
    } else {
      _str.truncate(keep);
    }
  }
  return removed;
}

// ---------------------------------------------------------------------------------------------
// Comparing

int qenStringBase::compare(const char* a, const char* b) {
  return qenStringHelper::compareImpl(a, b, false, "compare");
}

int qenStringBase::compareNoCase(const char* a, const char* b) {
  return qenStringHelper::compareImpl(a, b, true, "compareNoCase");
}

// ---------------------------------------------------------------------------------------------
// File names and paths

bool qenStringBase::checkFileExtension(const char* ext) const {
  if (ext == nullptr) return false;
  const size_t n = std::strlen(ext);
  if (n > getLength()) return false;
  return compareNoCase(get() + getLength() - n, ext) == 0;
}

bool qenStringBase::hasFileExtension() const {
  const int d = findLast('.');
  if (d < 0) return false;
  if (isEqualExactly(".") || isEqualExactly("..")) return false;
  return findLastSlash() < d;
}

void qenStringBase::appendFileExtension(const char* ext) {
  if (ext == nullptr || checkFileExtension(ext)) return;
  if (ext[0] != '.') append(".");
  append(ext);
}

void qenStringBase::removeFileExtension() {
  const int d = findLast('.');
  if (d >= 0 && findLastSlash() < d) _str.truncate(d);
}

void qenStringBase::keepFileExtension() {
  const int d = findLast('.');
  if (d < 0 || d < findLastSlash()) {
    removeAll();
    return;
  }
  const std::string ext(get(d));
  setBytes(ext.c_str(), -1);
}

void qenStringBase::appendToFilename(const char* text) {
  if (!hasFileExtension()) {
    append(text);
    return;
  }
  const std::string ext(get(findLast('.')));
  removeFileExtension();
  append(text);
  append(ext.c_str());
}

void qenStringBase::stripPath() {
  const int s = findLastSlash();
  if (s < 0) return;
  const char* after = get(s + 1);
  setBytes(after ? after : "", -1);
}

void qenStringBase::stripFilename() {
  const int s = findLastSlash();
  if (s >= 0) _str.truncate(s);
}

void qenStringBase::qualifyPath() {
  if (isEmpty()) return;
  const char last = get()[getLength() - 1];
  if (last == '/' || last == '\\') return;
  append(findFirst('/') >= 0 ? "/" : "\\");
}

void qenStringBase::GetFullPath(const char* path) {
  if (path == nullptr) path = "";
  if (qenStringHelper::isAbsolutePath(path)) {
    set(path);
    return;
  }
  set(3, GetGamePath(), "\\", path);
}

void qenStringBase::MakeFullPath(const char* dir, const char* file) {
  std::string joined = GetGamePath();
  joined += "\\";
  if (dir) {
    joined += dir;
    joined += "\\";
  }
  if (file) joined += file;
  setBytes(joined.c_str(), -1);
}

void qenStringBase::MakeFullPath(const char* dir) {
  std::string joined = GetGamePath();
  joined += "\\";
  if (dir) {
    joined += dir;
    joined += "\\";
  }
  joined += get();
  setBytes(joined.c_str(), -1);
}

void qenStringBase::MakeFullRoomPath(const char* room) {
  MakeFullPath("data\\World\\Rooms", room);
  append("\\");
  append(room);
}

void qenStringBase::GetOutputPath(const char* path) {
  std::string source;
  if (path == nullptr) {
    if (qenStringHelper::isAbsolutePath(get())) return;
    source = get();
  } else {
    source = path;
  }
  if ((source.size() > 2 && source[1] == ':') || (!source.empty() && source[0] == '/')) {
    setBytes(source.c_str(), -1);
    return;
  }
  std::string joined = GetGameOutputPath();
  joined += "\\";
  joined += source;
  setBytes(joined.c_str(), -1);
}

void qenStringBase::GetTempPathA() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = (dir && *dir) ? dir : "/tmp";
  if (path.back() != '/') path += '/';
  if (path.size() >= 1024) path = "/tmp/";
  setBytes(path.c_str(), -1);
}

void qenStringBase::MakeTempFilename(const char* name) {
  GetTempPathA();
  if (!name) return;
  // A fixed name in the shared temporary folder could be created or linked beforehand by
  // another user. The name gets a unique part before its extension and the file is created
  // here, exclusively and readable by this user only; the caller overwrites and removes it.
  // Without such a file the text is left empty, so that nothing is written in its place.
  std::string stem(name);
  std::string ext;
  if (const size_t dot = stem.rfind('.'); dot != std::string::npos && stem.find('/', dot) == std::string::npos) {
    ext = stem.substr(dot);
    stem.resize(dot);
  }
  std::string pattern = std::string(get()) + stem + "_XXXXXX" + ext;
  const int fd = mkstemps(pattern.data(), static_cast<int>(ext.size()));
  if (fd < 0) {
    set("");
    return;
  }
  ::close(fd);
  set(pattern.c_str());
}

// ---------------------------------------------------------------------------------------------
// The concrete strings

qenString::qenString() : qenStringBase(storeBytes(), 1024 + EXTRA_BYTES) {}

qenString::qenString(const char* text) : qenString() { set(text); }

qenString::qenString(const qenString& other) : qenString() { set(other); }

qenString::qenString(const char* a, const char* b) : qenString() { set(a, b); }

qenString::qenString(const char* a, const char* b, const char* c) : qenString() { set(a, b, c); }

qenString::qenString(const char* text, unsigned int count) : qenString() { set(text, count); }

qenString& qenString::operator=(const qenString& other) {
  if (this != &other) set(other);
  return *this;
}

qenString8k::qenString8k() : qenStringBase(storeBytes(), 8192 + EXTRA_BYTES) {}

qenString8k::qenString8k(const qenString8k& other) : qenString8k() { set(other); }

qenString8k::qenString8k(const char* a, const char* b) : qenString8k() { set(a, b); }

qenString8k::qenString8k(const char* a, const char* b, const char* c) : qenString8k() { set(a, b, c); }

qenString8k& qenString8k::operator=(const qenString8k& other) {
  if (this != &other) set(other);
  return *this;
}

unsigned int qenStringBuffer::MINIMUM_SIZE = 64;

qenStringBuffer::qenStringBuffer() : qenStringBase(static_cast<int>(MINIMUM_SIZE), nullptr) {}

qenStringBuffer::qenStringBuffer(const qenStringBuffer& other) : qenStringBuffer() { set(other); }

qenStringBuffer::qenStringBuffer(const char* a, const char* b) : qenStringBuffer() { set(a, b); }

qenStringBuffer::qenStringBuffer(const char* a, const char* b, const char* c) : qenStringBuffer() { set(a, b, c); }

qenStringBuffer& qenStringBuffer::operator=(const qenStringBuffer& other) {
  if (this != &other) set(other);
  return *this;
}

void qenStringBuffer_construct_(void* where) { new (where) qenStringBuffer(); }

void qenStringBuffer_destruct_(void* where) { static_cast<qenStringBuffer*>(where)->~qenStringBuffer(); }

}  // namespace Zez::Qen
