#include "ModelBase/HvxString/HvxBuffer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace hvxBuffer {

uint32_t g_maximumSize = HvxBuffer::MAX_DATA_REPRESENTATION;
uint32_t g_minimumSize = 0;
uint32_t g_minimumResize = 32;
uint32_t g_recaptureSize = 256;
HvxHeap* g_heap = nullptr;
thread_local bool g_skipCodeLine = false;

inline bool isAsciiSpace(unsigned char b) { return b >= 1 && b <= 127 && std::isspace(b); }

// Growth for a text of `needed` bytes (plus its NUL) in storage of `cap` bytes, as prepend grows.
uint32_t prependGrowth(uint64_t needed, uint32_t cap) {
  uint64_t exact = needed + 1 - cap;
  uint64_t g = exact;
  if (g < g_minimumResize)
    g = (uint64_t{cap} + g_minimumResize >= g_maximumSize) ? g_maximumSize - std::min(cap, g_maximumSize)
                                                           : g_minimumResize;
  return static_cast<uint32_t>(std::max(g, exact));
}

}  // namespace hvxBuffer

int32_t HvxBuffer::quiet(int32_t rc) {
  hvxBuffer::g_skipCodeLine = true;
  return rc;
}

int32_t HvxBuffer::finish(int32_t rc) {
  bool skip = hvxBuffer::g_skipCodeLine;
  hvxBuffer::g_skipCodeLine = false;
  return skip ? rc : hvxReport(rc);
}

// ---- Settings, storage ----------------------------------------------------------------------

uint32_t HvxBuffer::setMaximumSize(uint32_t n) {
  uint32_t previous = hvxBuffer::g_maximumSize;
  if (n > MAX_DATA_REPRESENTATION) {
    hvxLogLine("HvxBuffer::setMaximumSize - exceeded MAX_DATA_REPRESENTATION");
    n = MAX_DATA_REPRESENTATION;
  }
  hvxBuffer::g_maximumSize = n;
  hvxLogLinef("HvxBuffer: max bytes limited to %d", static_cast<int32_t>(n));
  return previous;
}

uint32_t HvxBuffer::setMinimumSize(uint32_t n) {
  uint32_t previous = hvxBuffer::g_minimumSize;
  hvxBuffer::g_minimumSize = n;
  hvxLogLinef("HvxBuffer: min bytes limited to %d", static_cast<int32_t>(n));
  return previous;
}

uint32_t HvxBuffer::setMinimumResize(uint32_t n) {
  uint32_t previous = hvxBuffer::g_minimumResize;
  hvxBuffer::g_minimumResize = n;
  hvxLogLinef("HvxBuffer: min resize limited to %d", static_cast<int32_t>(n));
  return previous;
}

uint32_t HvxBuffer::setRecaptureSize(uint32_t n) {
  uint32_t previous = hvxBuffer::g_recaptureSize;
  hvxBuffer::g_recaptureSize = n;
  hvxLogLinef("HvxBuffer: recapture above %d bytes", static_cast<int32_t>(n));
  return previous;
}

int32_t HvxBuffer::setHeap(HvxHeap* heap) {
  if (hvxBuffer::g_heap) hvxBuffer::g_heap->handOver(heap);
  hvxBuffer::g_heap = heap;
  return 0;
}

uint32_t HvxBuffer::getMaximumSize() { return hvxBuffer::g_maximumSize; }
uint32_t HvxBuffer::getMinimumSize() { return hvxBuffer::g_minimumSize; }
uint32_t HvxBuffer::getMinimumResize() { return hvxBuffer::g_minimumResize; }
uint32_t HvxBuffer::getRecaptureSize() { return hvxBuffer::g_recaptureSize; }

char* HvxBuffer::alloc(int32_t n) {
  if (n < 1) return nullptr;
  char* p = hvxBuffer::g_heap ? static_cast<char*>(hvxBuffer::g_heap->allocate(static_cast<uint32_t>(n)))
                              : new (std::nothrow) char[static_cast<size_t>(n)];
  if (!p) hvxLogLinef("HvxBuffer::alloc - failed allocating %d bytes", n);
  return p;
}

void HvxBuffer::free(void* p) {
  if (!p) return;
  if (hvxBuffer::g_heap) {
    if (hvxBuffer::g_heap->release(p) != 0) hvxLogLine("HvxString::free - failed freeing, heap did not own?");
  } else {
    delete[] static_cast<char*>(p);
  }
}

int32_t HvxBuffer::reallocate(uint32_t newSize, const char* allocLine, const char* scratchLine) {
  char* block = newSize > MAX_DATA_REPRESENTATION ? nullptr : alloc(static_cast<int32_t>(newSize));
  if (!block) {
    const char* text = _data ? allocLine : scratchLine;
    if (text) hvxLogLine(text);
    return HVX_NO_MEMORY;
  }
  uint32_t kept = _data ? std::min(capacity(), newSize) : 0;
  if (kept) std::memcpy(block, _data, kept);
  std::memset(block + kept, 0, newSize - kept);
  if (_data && isOwned()) free(_data);
  _data = block;
  _sizeFlags = newSize;
  return HVX_OK;
}

// ---- Construction ---------------------------------------------------------------------------

HvxBuffer::HvxBuffer(const char* text, bool copy) {
  if (!text) {
    hvxLogLine("HvxBuffer constructor - passed NULL pointer for const char *");
    if (hvxBuffer::g_minimumSize > 0 && reallocate(hvxBuffer::g_minimumSize, nullptr, nullptr) != 0) _sizeFlags = 0;
    return;
  }
  size_t len = std::strlen(text);
  uint32_t cap = static_cast<uint32_t>(std::min<size_t>(len + 1, MAX_DATA_REPRESENTATION));
  if (!copy) {
    _data = const_cast<char*>(text);
    _sizeFlags = cap | FLAG_BORROWED | FLAG_NOT_OWNED;
    return;
  }
  _data = alloc(static_cast<int32_t>(cap));
  if (!_data) return;
  std::memcpy(_data, text, cap - 1);
  _data[cap - 1] = 0;
  _sizeFlags = cap;
}

HvxBuffer::HvxBuffer(char* memory, uint32_t size, bool resizable) {
  size = std::min(size, MAX_DATA_REPRESENTATION);
  if (memory) {
    _data = memory;
    _sizeFlags = size | FLAG_NOT_OWNED | (resizable ? 0 : FLAG_FIXED);
    return;
  }
  hvxLogLine("HvxBuffer constructor - passed NULL pointer for memory");
  if (doSetSize(static_cast<int32_t>(size)) == HVX_NO_MEMORY)
    hvxLogLine("HvxBuffer constructor - could not replicate their size");
  else if (_data)
    _data[0] = 0;
  if (!resizable) _sizeFlags |= FLAG_FIXED;
}

HvxBuffer::HvxBuffer(int32_t size, const char* init, bool resizable) {
  int32_t rc = HVX_OK;
  if (init) {
    size_t need = std::strlen(init) + 1;
    int64_t cap = static_cast<int64_t>(need);
    if (size >= 0 && static_cast<size_t>(size) < need)
      hvxLogLine("HvxBuffer default constructor - extended to fit initialize");
    else if (size >= 0)
      cap = size;
    rc = doSetSize(static_cast<int32_t>(std::min<int64_t>(cap, INT32_MAX)));
    if (rc == HVX_NO_MEMORY)
      hvxLogLine("HvxBuffer default constructor - failed memory allocation");
    else if (rc == HVX_OK)
      rc = doPut(init, -1);
  } else {
    if (size <= 0) return;
    rc = doSetSize(size);
    if (rc == HVX_NO_MEMORY)
      hvxLogLine("HvxBuffer default constructor - could not allocate size");
    else if (_data)
      _data[0] = 0;
  }
  if (!resizable) _sizeFlags |= FLAG_FIXED;
  if (rc != HVX_OK) hvxReport(rc);
}

HvxBuffer::HvxBuffer(const HvxBuffer* other, bool asString) {
  if (!other) {
    hvxLogLine("HvxBuffer constructor - other HvxBuffer was NULL ");
    if (hvxBuffer::g_minimumSize > 0 && reallocate(hvxBuffer::g_minimumSize, nullptr, nullptr) != 0) _sizeFlags = 0;
    return;
  }
  if (doClone(other, asString) != HVX_OK) hvxLogLine("HvxBuffer constructor - failed to clone another HvxBuffer");
}

HvxBuffer::HvxBuffer(const HvxBuffer& other) {
  if (doClone(&other, false) != HVX_OK) hvxLogLine("HvxBuffer constructor - failed to clone another HvxBuffer");
}

HvxBuffer& HvxBuffer::operator=(const HvxBuffer& other) {
  if (this != &other) put(&other, 0, -1);
  return *this;
}

HvxBuffer& HvxBuffer::operator=(const char* text) {
  put(text, -1);
  return *this;
}

HvxBuffer& HvxBuffer::operator+=(const char* text) {
  append(text, -1);
  return *this;
}

HvxBuffer& HvxBuffer::operator+=(const HvxBuffer& other) {
  append(&other, 0, -1);
  return *this;
}

HvxBuffer::~HvxBuffer() {
  if (_data && isOwned()) free(_data);
}

HvxHeap* HvxBuffer::getHeap() const { return hvxBuffer::g_heap; }
int32_t HvxBuffer::connect(HvxBaseItr*) { return 0; }
int32_t HvxBuffer::disconnect(HvxBaseItr*) { return 0; }
void HvxBuffer::changed() {}

void HvxBuffer::print(FILE* f) const {
  if (!f) return;
  uint32_t cap = capacity();
  std::fprintf(f, "\n\tHvxBuffer contents:\n");
  std::fprintf(f, "\t\tSize\t\t%d\n", static_cast<int32_t>(cap));
  if (cap == 0) {
    std::fprintf(f, "\t\tBuffer\t\t(empty)\n\n");
    return;
  }
  std::fprintf(f, "\t\tBuffer:\n");
  for (uint32_t row = 0; row < cap; row += 40) {
    std::fprintf(f, "\t\t\t\t'");
    for (uint32_t i = row; i < cap && i < row + 40; ++i) std::fprintf(f, "%c", _data[i]);
    std::fprintf(f, "'\n");
  }
  std::fprintf(f, "\n");
}

// ---- Queries --------------------------------------------------------------------------------

uint32_t HvxBuffer::size() const {
  if (!_data) {
    hvxLogLine("HvxBuffer::size - NULL internal buffer, no size");
    return 0;
  }
  return capacity();
}

uint32_t HvxBuffer::textLength() const { return _data ? static_cast<uint32_t>(strnlen(_data, capacity())) : 0; }

int32_t HvxBuffer::length() const { return static_cast<int32_t>(textLength()); }

bool HvxBuffer::isEmpty() const { return !_data || capacity() == 0 || _data[0] == 0; }

char HvxBuffer::getChar(int32_t pos) const {
  if (!_data) return 0;
  if (pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    hvxLogLine("HvxBuffer::getChar - ignored request beyond buffer end");
    return 0;
  }
  return _data[pos];
}

unsigned char HvxBuffer::getUnsigned(int32_t pos) const {
  if (!_data) return 0;
  if (pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    hvxLogLine("HvxBuffer::getUnsigned - ignored request beyond buffer end");
    return 0;
  }
  return static_cast<unsigned char>(_data[pos]);
}

int32_t HvxBuffer::atol(int32_t pos) const {
  if (!_data || pos < 0 || static_cast<uint32_t>(pos) >= capacity()) return static_cast<int32_t>(0x80000000u);
  // A copy, because the text may fill its store without a NUL.
  std::string text(_data + pos, strnlen(_data + pos, capacity() - pos));
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  return static_cast<int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

int32_t HvxBuffer::get(char* dst, int32_t pos, int32_t max) const {
  if (!dst) {
    hvxLogLine("HvxBuffer::get - output buffer was a NULL pointer");
    return 0;
  }
  dst[0] = 0;
  if (max <= 0) return 0;
  if (pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    hvxLogLine("HvxBuffer::get - ignored request to 'get' beyond buffer end");
    return 0;
  }
  uint32_t room = capacity() - 1 - static_cast<uint32_t>(pos);
  uint32_t n = static_cast<uint32_t>(strnlen(_data + pos, std::min<uint32_t>(room, max)));
  std::memcpy(dst, _data + pos, n);
  dst[n] = 0;
  return static_cast<int32_t>(n);
}

char& HvxBuffer::operator[](int32_t pos) {
  static char scratch = 0;
  if (!_data || pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    scratch = 0;
    return scratch;
  }
  if (isBorrowed() && (isFixed() || doConvert() != HVX_OK)) {
    scratch = _data[pos];
    return scratch;
  }
  return _data[pos];
}

// ---- Write permission, size -----------------------------------------------------------------

int32_t HvxBuffer::acquireWrite(const char* constLine, const char* convertLine) {
  if (!isBorrowed()) return HVX_OK;
  if (isFixed()) {
    hvxLogLine(constLine);
    return HVX_NO_WRITE;
  }
  if (doConvert() != HVX_OK) {
    hvxLogLine(convertLine);
    return HVX_NO_WRITE;
  }
  return HVX_OK;
}

int32_t HvxBuffer::convert() { return finish(doConvert()); }

int32_t HvxBuffer::doConvert() {
  if (!isBorrowed()) return HVX_OK;
  if (isFixed()) {
    hvxLogLine("HvxBuffer::convert - attempt to modify not allowed");
    return HVX_NO_RESIZE;
  }
  uint32_t cap = capacity();
  uint64_t wanted = cap;
  if (!_data || textLength() == cap) wanted = uint64_t{cap} + 1;
  wanted = std::max<uint64_t>(wanted, hvxBuffer::g_minimumSize);
  wanted = std::min<uint64_t>(wanted, MAX_DATA_REPRESENTATION);
  int32_t rc = reallocate(static_cast<uint32_t>(wanted), "HvxBuffer::convert - failed to allocate fresh buffer",
                          "HvxBuffer::convert - failed to allocate from scratch");
  if (rc == HVX_OK && textLength() == capacity()) _data[capacity() - 1] = 0;
  return rc;
}

int32_t HvxBuffer::ensure(int32_t n) { return finish(doEnsure(n)); }

int32_t HvxBuffer::doEnsure(int32_t n) {
  uint32_t want = n < 0 ? 0 : static_cast<uint32_t>(n);
  if (!isBorrowed() && _data && capacity() > want) return HVX_OK;
  if (isFixed()) {
    hvxLogLine("HvxBuffer::ensure - attempt to resize/extend not allowed");
    return HVX_NO_RESIZE;
  }
  if (want > hvxBuffer::g_maximumSize) {
    hvxLogLine("HvxBuffer::ensure - can't make buffer bigger than MAXIMUM_SIZE");
    return HVX_LIMIT_EXCEEDED;
  }
  if (isBorrowed()) {
    int32_t rc = doConvert();
    if (rc != HVX_OK) {
      hvxLogLine("HvxBuffer::ensure - error converting to writable");
      return rc;
    }
    if (capacity() > want) return HVX_OK;
  }
  uint64_t cap = capacity();
  uint64_t target = std::max<uint64_t>(uint64_t{want} + 1, hvxBuffer::g_minimumSize);
  if (target - cap < hvxBuffer::g_minimumResize) {
    target = std::min<uint64_t>(cap + hvxBuffer::g_minimumResize, hvxBuffer::g_maximumSize);
    // Lowering to the maximum must still leave room for the NUL.
    target = std::max<uint64_t>(target, uint64_t{want} + 1);
  }
  if (target > MAX_DATA_REPRESENTATION) {
    hvxLogLine("HvxBuffer::ensure - can't make buffer bigger than MAXIMUM_SIZE");
    return HVX_LIMIT_EXCEEDED;
  }
  return reallocate(static_cast<uint32_t>(target), "HvxBuffer::ensure - failed to allocate fresh buffer",
                    "HvxBuffer::ensure - failed to allocate from scratch");
}

int32_t HvxBuffer::setSize(int32_t n) { return finish(doSetSize(n)); }

int32_t HvxBuffer::doSetSize(int32_t n) {
  if (n < 0 || static_cast<uint32_t>(n) > hvxBuffer::g_maximumSize) {
    hvxLogLine("HvxBuffer::setSize - can't make bigger than MAXIMUM_SIZE");
    return HVX_LIMIT_EXCEEDED;
  }
  if (isBorrowed() && isFixed()) {
    hvxLogLine("HvxBuffer::setSize - attempted modification of const buffer");
    return HVX_NO_RESIZE;
  }
  if (isFixed()) {
    hvxLogLine("HvxBuffer::setSize - attempt to resize not allowed");
    return HVX_NO_RESIZE;
  }
  if (isBorrowed()) {
    int32_t rc = doConvert();
    if (rc != HVX_OK) {
      hvxLogLine("HvxBuffer::setSize - error converting to writable");
      return rc;
    }
  }
  uint32_t want = static_cast<uint32_t>(n);
  if (want == capacity()) return HVX_OK;
  bool shrink = _data && want < capacity();
  int32_t rc = reallocate(want, "HvxBuffer::setSize - could not allocate to satisfy request",
                          "HvxBuffer::setSize - could not allocate to satisfy request");
  if (rc == HVX_OK && shrink) changed();
  return rc;
}

int32_t HvxBuffer::clear() { return finish(doClear()); }

int32_t HvxBuffer::doClear() {
  if (!_data) {
    _sizeFlags = 0;
    changed();
    return HVX_OK;
  }
  if (isBorrowed() && isFixed()) {
    hvxLogLine("HvxBuffer::clear - attempted clear of const");
    return quiet(HVX_NO_WRITE);
  }
  if (isBorrowed() && doConvert() != HVX_OK) {
    hvxLogLine("HvxBuffer::clear - could not convert const buffer");
    return HVX_NO_WRITE;
  }
  uint32_t cap = capacity();
  if (cap > hvxBuffer::g_recaptureSize && !isFixed()) {
    // Large storage goes back; a small fresh block (or none) takes its place.
    char* block = hvxBuffer::g_minimumSize > 0 ? alloc(static_cast<int32_t>(hvxBuffer::g_minimumSize)) : nullptr;
    if (hvxBuffer::g_minimumSize > 0 && !block) {
      std::memset(_data, 0, cap);
      changed();
      return HVX_NO_MEMORY;
    }
    if (block) std::memset(block, 0, hvxBuffer::g_minimumSize);
    if (isOwned()) free(_data);
    _data = block;
    _sizeFlags = hvxBuffer::g_minimumSize;
    changed();
    return HVX_OK;
  }
  std::memset(_data, 0, cap);
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::clone(const HvxBuffer* other, bool asString) { return finish(doClone(other, asString)); }

int32_t HvxBuffer::doClone(const HvxBuffer* other, bool asString) {
  int32_t rc = acquireWrite("HvxBuffer::clone - attempted change to const buffer",
                            "HvxBuffer::clone - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  if (!other) {
    doClear();
    hvxLogLine("HvxBuffer::clone - other HvxBuffer was NULL ");
    return HVX_NULL_BUFFER;
  }
  if (other == this) return HVX_OK;
  uint32_t otherCap = other->capacity();
  uint64_t wanted = asString ? uint64_t{other->textLength()} + 1 : otherCap;
  rc = doSetSize(static_cast<int32_t>(std::min<uint64_t>(wanted, INT32_MAX)));
  if (rc == HVX_NO_MEMORY) {
    hvxLogLine("HvxBuffer::clone - could not replicate HvxBuffer size");
    return rc;
  }
  uint32_t cap = capacity();
  if (cap > 0) {
    // A fixed buffer that stayed smaller takes what fits.
    uint32_t n = static_cast<uint32_t>(std::min<uint64_t>(wanted, cap));
    uint32_t from = std::min(n, otherCap);
    if (from) std::memcpy(_data, other->_data, from);
    std::memset(_data + from, 0, n - from);
    if (wanted < cap) _data[wanted] = 0;
  }
  changed();
  return rc;
}

// ---- Put, append, prepend, replace ----------------------------------------------------------

int32_t HvxBuffer::put(const char* text, int32_t len) { return finish(doPut(text, len)); }

int32_t HvxBuffer::doPut(const char* text, int32_t len) {
  if (!text) {
    hvxLogLine("HvxBuffer::put - NULL input buffer");
    return HVX_BAD_INPUT;
  }
  int32_t rc = acquireWrite("HvxBuffer::put - attempted write to const buffer",
                            "HvxBuffer::put - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  size_t n = len < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(len));
  std::string copy;
  if (aliases(text)) text = copy.assign(text, n).c_str();
  rc = doEnsure(static_cast<int32_t>(std::min<size_t>(n, INT32_MAX)));
  if (rc != HVX_OK) {
    hvxLogLine("HvxBuffer::put - failed to get memory");
    return rc;
  }
  std::memmove(_data, text, n);
  _data[n] = 0;
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::put(const HvxBuffer* other, int32_t pos, int32_t len) {
  if (!other) {
    hvxLogLine("HvxBuffer::put - NULL input buffer");
    return finish(HVX_BAD_INPUT);
  }
  int32_t rc = acquireWrite("HvxBuffer::put - attempted write to const buffer",
                            "HvxBuffer::put - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  if (len == 0 || other->isEmpty()) return finish(doClear());
  if (pos < 0 || static_cast<uint32_t>(pos) >= other->capacity()) {
    hvxLogLine("HvxBuffer::put - requested data was beyond end of the buffer");
    return HVX_BAD_INPUT;
  }
  uint32_t avail = static_cast<uint32_t>(strnlen(other->_data + pos, other->capacity() - static_cast<uint32_t>(pos)));
  uint32_t n = (len < 0 || static_cast<uint32_t>(len) > avail) ? avail : static_cast<uint32_t>(len);
  return finish(doPut(other->_data + pos, static_cast<int32_t>(n)));
}

int32_t HvxBuffer::append(const char* text, int32_t len) { return finish(doAppend(text, len)); }

int32_t HvxBuffer::doAppend(const char* text, int32_t len) {
  if (len == 0) return HVX_OK;
  if (!text) {
    hvxLogLine("HvxBuffer::append - NULL input pointer");
    return HVX_BAD_INPUT;
  }
  int32_t rc = acquireWrite("HvxBuffer::append - attempted write to const",
                            "HvxBuffer::append - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  uint64_t n = len < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(len));
  std::string copy;
  if (aliases(text)) text = copy.assign(text, n).c_str();
  if (!_data) doEnsure(static_cast<int32_t>(std::min<uint64_t>(n, INT32_MAX)));
  uint32_t have = textLength();
  int32_t kept = doEnsure(static_cast<int32_t>(std::min<uint64_t>(n + have, INT32_MAX)));
  uint32_t cap = capacity();
  if (cap <= n + have) {
    hvxLogLine("HvxBuffer::append - didn't get enough memory for full append");
    n = cap > have + 1 ? cap - 1 - have : 0;
  }
  if (n > 0) {
    std::memcpy(_data + have, text, n);
    _data[have + n] = 0;
  }
  changed();
  if (kept != HVX_OK) {
    hvxLogLine("HvxBuffer::append - error when ensuring adequate memory");
    return kept;
  }
  return HVX_OK;
}

int32_t HvxBuffer::append(const HvxBuffer* other, int32_t pos, int32_t len) {
  if (!other || other->isEmpty() || len == 0) return HVX_OK;
  // A start beyond the source is the caller's error; nothing outside its storage is read.
  if (pos < 0 || static_cast<uint32_t>(pos) >= other->capacity()) return finish(HVX_TOO_SHORT);
  uint32_t avail = static_cast<uint32_t>(strnlen(other->_data + pos, other->capacity() - static_cast<uint32_t>(pos)));
  uint32_t n = avail;
  if (len > 0 && static_cast<uint32_t>(len) <= avail) {
    n = static_cast<uint32_t>(len);
  } else if (len > 0) {
    hvxLogLine("HvxBuffer::append - input smaller than demanded");
    hvxReport(HVX_BAD_INPUT);
  }
  if (n == 0) return HVX_OK;
  return finish(doAppend(other->_data + pos, static_cast<int32_t>(n)));
}

int32_t HvxBuffer::append(char fill, int32_t count) {
  if (count <= 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::append - attempted write to const",
                            "HvxBuffer::append - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  uint64_t n = static_cast<uint32_t>(count);
  if (!_data) doEnsure(count);
  uint32_t have = textLength();
  int32_t kept = doEnsure(static_cast<int32_t>(std::min<uint64_t>(n + have, INT32_MAX)));
  uint32_t cap = capacity();
  if (cap <= n + have) n = cap > have + 1 ? cap - 1 - have : 0;
  if (n > 0) {
    std::memset(_data + have, fill, n);
    _data[have + n] = 0;
  }
  changed();
  if (kept != HVX_OK) {
    hvxLogLine("HvxBuffer::append - didn't get enough memory for full growth");
    return finish(kept);
  }
  return HVX_OK;
}

int32_t HvxBuffer::prepend(int32_t count, char fill) { return finish(doPrependFill(count, fill)); }

int32_t HvxBuffer::doPrependFill(int32_t count, char fill) {
  if (count <= 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::prepend - attempted write to const",
                            "HvxBuffer::prepend - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  uint32_t n = static_cast<uint32_t>(count);
  uint32_t have = textLength();
  uint32_t cap = capacity();
  if (_data && uint64_t{have} + n < cap) {
    std::memmove(_data + n, _data, have + 1);
    std::memset(_data, fill, n);
    changed();
    return HVX_OK;
  }
  if (uint64_t{n} + have >= hvxBuffer::g_maximumSize) {
    hvxLogLine("HvxBuffer::prepend - does not fit in maximum buffer size");
    return HVX_LIMIT_EXCEEDED;
  }
  if (isFixed()) {
    hvxLogLine("HvxBuffer::prepend - does not fit in fixed buffer size");
    return HVX_NO_RESIZE;
  }
  uint64_t newCap = uint64_t{cap} + hvxBuffer::prependGrowth(uint64_t{have} + n, cap);
  char* block = newCap > MAX_DATA_REPRESENTATION ? nullptr : alloc(static_cast<int32_t>(newCap));
  if (!block) {
    hvxLogLine("HvxBuffer::prepend - memory allocation failed");
    return HVX_NO_MEMORY;
  }
  std::memset(block, 0, newCap);
  std::memset(block, fill, n);
  if (have) std::memcpy(block + n, _data, have);
  if (_data && isOwned()) free(_data);
  _data = block;
  _sizeFlags = static_cast<uint32_t>(newCap);
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::prepend(const char* text, int32_t len) { return finish(doPrepend(text, len)); }

int32_t HvxBuffer::doPrepend(const char* text, int32_t len) {
  if (len == 0) return HVX_OK;
  if (!text) return HVX_BAD_INPUT;
  if (!_data || capacity() == 0) return doPut(text, len);
  if (!isWritable()) {
    hvxLogLine("HvxBuffer::prepend - attempted write to const");
    return HVX_NO_WRITE;
  }
  if (isBorrowed() && doConvert() != HVX_OK) {
    hvxLogLine("HvxBuffer::prepend - could not convert const buffer");
    return HVX_NO_WRITE;
  }
  uint64_t n = len < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(len));
  std::string copy(text, n);  // the text may live in the storage that moves
  uint32_t have = textLength();
  uint32_t cap = capacity();
  if (uint64_t{have} + n + 1 > hvxBuffer::g_maximumSize) {
    hvxLogLine("HvxBuffer::prepend - does not fit in maximum buffer size");
    return quiet(HVX_LIMIT_EXCEEDED);
  }
  if (uint64_t{have} + n >= cap) {
    if (isFixed()) {
      hvxLogLine("HvxBuffer::prepend - does not fit in fixed buffer size");
      return HVX_NO_RESIZE;
    }
    uint64_t newCap = uint64_t{cap} + hvxBuffer::prependGrowth(have + n, cap);
    char* block = newCap > MAX_DATA_REPRESENTATION ? nullptr : alloc(static_cast<int32_t>(newCap));
    if (!block) {
      hvxLogLine("HvxBuffer::prepend - memory allocation failed");
      return HVX_NO_MEMORY;
    }
    std::memset(block, 0, newCap);
    std::memcpy(block, copy.data(), n);
    std::memcpy(block + n, _data, have);
    if (isOwned()) free(_data);
    _data = block;
    _sizeFlags = static_cast<uint32_t>(newCap);
  } else {
    std::memmove(_data + n, _data, have + 1);
    std::memcpy(_data, copy.data(), n);
  }
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::prepend(const HvxBuffer* other, int32_t pos, int32_t len) {
  if (len == 0) return HVX_OK;
  if (!other) {
    hvxLogLine("HvxBuffer::prepend - NULL input buffer");
    return finish(HVX_BAD_INPUT);
  }
  if (other->isEmpty()) return HVX_OK;
  if (pos < 0 || static_cast<uint32_t>(pos) >= other->capacity()) {
    hvxLogLine("HvxBuffer::prepend - input buffer smaller than promised");
    return finish(HVX_BAD_INPUT);
  }
  if (!_data) return put(other, pos, len);
  int32_t rc = acquireWrite("HvxBuffer::prepend - attempted write to const",
                            "HvxBuffer::prepend - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  uint32_t avail = static_cast<uint32_t>(strnlen(other->_data + pos, other->capacity() - static_cast<uint32_t>(pos)));
  uint32_t n = (len < 0 || static_cast<uint32_t>(len) > avail) ? avail : static_cast<uint32_t>(len);
  return finish(doPrepend(other->_data + pos, static_cast<int32_t>(n)));
}

int32_t HvxBuffer::replace(int32_t pos, int32_t count, const char* text) { return finish(doReplace(pos, count, text)); }

int32_t HvxBuffer::doReplace(int32_t pos, int32_t count, const char* text) {
  if (!text) {
    hvxLogLine("HvxBuffer::replace - NULL input char*");
    return quiet(HVX_BAD_INPUT);
  }
  if (pos < 0 || static_cast<uint32_t>(pos) > capacity()) {
    hvxLogLine("HvxBuffer::replace - attempted modification beyond buffer");
    return HVX_TOO_SHORT;
  }
  if (!_data || capacity() == 0) return doPut(text, -1);
  int32_t rc = acquireWrite("HvxBuffer::replace - attempted write to const buffer",
                            "HvxBuffer::replace - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  uint32_t have = textLength();
  uint32_t cap = capacity();
  uint32_t at = std::min(static_cast<uint32_t>(pos), have);
  uint32_t span = count < 0 ? 0 : static_cast<uint32_t>(count);
  span = std::min(span, have - at);
  if (at + span > cap - 1) span = at < cap - 1 ? cap - 1 - at : 0;
  size_t n = std::strlen(text);
  std::string copy;
  if (aliases(text)) text = copy.assign(text, n).c_str();
  uint64_t newLen = uint64_t{have} - span + n;
  if (n > span) {
    rc = doEnsure(static_cast<int32_t>(std::min<uint64_t>(newLen, INT32_MAX)));
    if (rc != HVX_OK) {
      hvxLogLine("HvxBuffer::replace - failed memory allocation");
      return rc;
    }
  }
  std::memmove(_data + at + n, _data + at + span, have - at - span);
  std::memcpy(_data + at, text, n);
  if (newLen < capacity()) _data[newLen] = 0;
  changed();
  return HVX_OK;
}

// ---- Single bytes ---------------------------------------------------------------------------

int32_t HvxBuffer::setChar(char c, int32_t pos) {
  int32_t rc = acquireWrite("HvxBuffer::setChar - attempted write to const buffer",
                            "HvxBuffer::setChar - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  uint32_t cap = capacity();
  if (pos < 0 || static_cast<uint32_t>(pos) > cap) {
    hvxLogLine("HvxBuffer::setChar - attempted write beyond buffer");
    return finish(HVX_TOO_SHORT);
  }
  if (cap >= 1 && static_cast<uint32_t>(pos) < cap - 1) {
    _data[pos] = c;
    changed();
    return HVX_OK;
  }
  rc = doEnsure(pos + 1);
  if (rc != HVX_OK) return finish(rc);
  _data[pos] = c;
  _data[pos + 1] = 0;
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::setUnsigned(unsigned char c, int32_t pos) {
  if (!_data || pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    hvxLogLine("HvxBuffer::setUnsigned - attempted write beyond buffer");
    return finish(HVX_TOO_SHORT);
  }
  if (isBorrowed() && isFixed()) {
    hvxLogLine("HvxBuffer::setUnsigned - attempted write to const buffer");
    return finish(HVX_NO_WRITE);
  }
  if (isBorrowed()) {
    int32_t rc = doConvert();
    if (rc != HVX_OK) {
      hvxLogLine("HvxBuffer::setUnsigned - error converting to writable");
      return finish(rc);
    }
  }
  _data[pos] = static_cast<char>(c);
  changed();
  return HVX_OK;
}

// ---- Cutting --------------------------------------------------------------------------------

int32_t HvxBuffer::left(int32_t n) { return finish(doLeft(n)); }

int32_t HvxBuffer::doLeft(int32_t n) {
  if (n <= 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::left - attempted change to const buffer",
                            "HvxBuffer::left - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  uint32_t have = textLength();
  uint32_t cut = static_cast<uint32_t>(n);
  if (cut >= have) return doClear();
  std::memmove(_data, _data + cut, have - cut);
  std::memset(_data + have - cut, 0, cut);
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::snipHead(int32_t n) {
  if (n <= 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::snipHead - attempted change to const buffer",
                            "HvxBuffer::snipHead - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  return finish(doLeft(n));
}

int32_t HvxBuffer::right(int32_t n) {
  if (n <= 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::right - attempted change to const buffer",
                            "HvxBuffer::right - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  uint32_t have = textLength();
  rc = doEnsure(static_cast<int32_t>(std::min<uint64_t>(uint64_t{have} + n + 1, INT32_MAX)));
  if (rc != HVX_OK) {
    hvxLogLine("HvxBuffer::right - could not get the memory");
    return finish(rc);
  }
  if (static_cast<uint32_t>(n) >= have) return finish(doClear());
  std::memmove(_data + n, _data, have + 1);
  std::memset(_data, 0, static_cast<size_t>(n));
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::snipTail(int32_t n) {
  if (n <= 0) return HVX_OK;
  if (!_data || capacity() == 0) {
    hvxLogLine("HvxBuffer::snipTail - snipping from empty buffer");
    return finish(HVX_TOO_SHORT);
  }
  int32_t rc = acquireWrite("HvxBuffer::snipTail - attempted change to const buffer",
                            "HvxBuffer::snipTail - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  uint32_t cut = static_cast<uint32_t>(n);
  if (cut > capacity()) {
    doClear();
    hvxLogLine("HvxBuffer::snipTail - snipped more than buffer size");
    return finish(HVX_TOO_SHORT);
  }
  uint32_t have = textLength();
  if (cut == capacity() || cut >= have) return finish(doClear());
  return finish(doTruncate(static_cast<int32_t>(have - cut)));
}

int32_t HvxBuffer::truncate(int32_t pos) { return finish(doTruncate(pos)); }

int32_t HvxBuffer::doTruncate(int32_t pos) {
  if (!_data) return HVX_NULL_BUFFER;
  uint32_t have = textLength();
  if (pos < 0 || static_cast<uint32_t>(pos) > have) return HVX_TOO_SHORT;
  if (static_cast<uint32_t>(pos) == have) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::truncate - attempted change to const buffer",
                            "HvxBuffer::truncate - could not convert const buffer");
  if (rc != HVX_OK) return rc;
  if (pos == 0) return doClear();
  _data[pos] = 0;
  changed();
  return HVX_OK;
}

int32_t HvxBuffer::trimHead() {
  if (!_data) {
    size();
    return HVX_OK;
  }
  if (textLength() == 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::trimHead - attempted change to const buffer",
                            "HvxBuffer::trimHead - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  return finish(doTrimHead());
}

int32_t HvxBuffer::doTrimHead() {
  uint32_t have = textLength();
  uint32_t i = 0;
  while (i < have && hvxBuffer::isAsciiSpace(static_cast<unsigned char>(_data[i]))) ++i;
  return i == 0 ? HVX_OK : doLeft(static_cast<int32_t>(i));
}

int32_t HvxBuffer::trimTail() {
  if (!_data) {
    size();
    return HVX_OK;
  }
  if (textLength() == 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::trimTail - attempted change to const buffer",
                            "HvxBuffer::trimTail - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  return finish(doTrimTail());
}

int32_t HvxBuffer::doTrimTail() {
  int32_t have = static_cast<int32_t>(textLength());
  // The first byte is never examined: a text of whitespace only keeps it.
  int32_t i = have - 1;
  while (i >= 1 && hvxBuffer::isAsciiSpace(static_cast<unsigned char>(_data[i]))) --i;
  return i + 1 == have ? HVX_OK : doTruncate(i + 1);
}

int32_t HvxBuffer::trim() {
  if (!_data) {
    size();
    return HVX_OK;
  }
  if (textLength() == 0) return HVX_OK;
  int32_t rc = acquireWrite("HvxBuffer::trim - attempted change to const buffer",
                            "HvxBuffer::trim - could not convert const buffer");
  if (rc != HVX_OK) return finish(rc);
  rc = doTrimTail();
  if (rc == HVX_OK) rc = doTrimHead();
  return finish(rc);
}

int32_t HvxBuffer::substring(HvxBuffer* out, int32_t pos, int32_t len) const {
  if (!out) return 0;
  if (len == 0 || !_data || pos < 0 || static_cast<uint32_t>(pos) >= capacity()) {
    out->clear();
    return 0;
  }
  uint32_t avail = static_cast<uint32_t>(strnlen(_data + pos, capacity() - static_cast<uint32_t>(pos)));
  uint32_t n = (len < 0 || static_cast<uint32_t>(len) > avail) ? avail : static_cast<uint32_t>(len);
  out->put(_data + pos, static_cast<int32_t>(n));
  return out->length();
}
