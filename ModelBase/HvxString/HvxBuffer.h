#pragma once
// The sized byte buffer under the text library: a NUL-terminated byte text in storage it owns,
// in storage a caller lends it (writable, optionally of fixed size), or in a read-only text it
// borrows until the first write copies it. Positions and counts are bytes. Results are HvxErrors
// codes; every refusal writes its line to the error stream.
#include <cstdint>
#include <cstdio>

#include "ModelBase/HvxString/HvxErrors.h"

class HvxBaseItr;

// An installed allocator for every buffer's storage.
class HvxHeap {
 public:
  virtual ~HvxHeap() = default;
  virtual void* allocate(uint32_t size) = 0;
  // Called on the old heap just before `successor` is installed.
  virtual void handOver(HvxHeap* successor) = 0;
  // 0 when the block was released, non-zero when this heap did not own it.
  virtual int32_t release(void* p) = 0;
};

class HvxBuffer {
 public:
  // The size word: capacity in the low 28 bits, then the borrowed, fixed and not-owned flags.
  static constexpr uint32_t MAX_DATA_REPRESENTATION = 0x0FFFFFFFu;
  static constexpr uint32_t FLAG_BORROWED = 1u << 28;
  static constexpr uint32_t FLAG_FIXED = 1u << 29;
  static constexpr uint32_t FLAG_NOT_OWNED = 1u << 30;

  // A read-only text: borrowed until the first write, or an owned copy.
  HvxBuffer(const char* text, bool copy = true);
  // The caller's writable store becomes the storage (never released by the buffer).
  HvxBuffer(char* memory, uint32_t size, bool resizable);
  // Own storage of `size` bytes (more when `init` needs it), holding `init`.
  explicit HvxBuffer(int32_t size = static_cast<int32_t>(getMinimumSize()), const char* init = nullptr,
                     bool resizable = true);
  HvxBuffer(const HvxBuffer* other, bool asString);
  // Copy without the null test; the clone copies the whole capacity.
  HvxBuffer(const HvxBuffer& other);
  HvxBuffer& operator=(const HvxBuffer& other);
  HvxBuffer& operator=(const char* text);
  HvxBuffer& operator+=(const char* text);
  HvxBuffer& operator+=(const HvxBuffer& other);

  // Slots, in order: destructor, getHeap, print, connect, disconnect, changed.
  virtual ~HvxBuffer();
  virtual HvxHeap* getHeap() const;
  virtual void print(FILE* f) const;
  virtual int32_t connect(HvxBaseItr* itr);
  virtual int32_t disconnect(HvxBaseItr* itr);
  // Called once after every modification.
  virtual void changed();

  // Class-wide settings; each setter returns the previous value.
  static uint32_t setMaximumSize(uint32_t n);
  static uint32_t setMinimumSize(uint32_t n);
  static uint32_t setMinimumResize(uint32_t n);
  static uint32_t setRecaptureSize(uint32_t n);
  static int32_t setHeap(HvxHeap* heap);
  static int32_t setErrorStream(FILE* f) { return ::setErrorStream(f); }
  static uint32_t getMaximumSize();
  static uint32_t getMinimumSize();
  static uint32_t getMinimumResize();
  static uint32_t getRecaptureSize();

  // Storage from the installed heap (or the global allocator); null for n below 1.
  static char* alloc(int32_t n);
  static void free(void* p);

  // ---- Queries
  uint32_t size() const;
  int32_t length() const;
  bool isEmpty() const;
  bool isWritable() const { return !(isBorrowed() && isFixed()); }
  bool isOwned() const { return (_sizeFlags & FLAG_NOT_OWNED) == 0; }
  bool isResizable() const { return (_sizeFlags & FLAG_FIXED) == 0; }
  bool isBorrowed() const { return (_sizeFlags & FLAG_BORROWED) != 0; }
  const char* data() const { return _data; }
  char getChar(int32_t pos) const;
  unsigned char getUnsigned(int32_t pos) const;
  int32_t atol(int32_t pos) const;
  int32_t get(char* dst, int32_t pos, int32_t max) const;
  // A writable byte; out of range, or when the buffer cannot be written, a scratch byte whose
  // writes go nowhere.
  char& operator[](int32_t pos);

  // ---- Search (byte offsets, -1 when nothing is found)
  int32_t findChar(char c, int32_t start = 0) const;
  int32_t findString(const char* text, int32_t start = 0) const;
  int32_t findString(const HvxBuffer* other, int32_t start = 0) const;
  int32_t findLastChar(char c, int32_t lowest = 0) const;
  int32_t findLastString(const char* text, int32_t lowest = 0) const;
  int32_t findLastString(const HvxBuffer* other, int32_t lowest = 0) const;

  // ---- Comparison
  bool isSame(const char* text, int32_t pos, int32_t len = -1) const;
  bool isSame(const char* text) const { return isSame(text, 0, -1); }
  bool isSame(const HvxBuffer* other) const;
  bool isSame(char c, int32_t pos) const;
  bool isLike(const char* text, int32_t pos, int32_t len = -1) const;
  bool isLike(const char* text) const { return isLike(text, 0, -1); }
  bool isLike(const HvxBuffer* other) const;
  bool isLike(char c, int32_t pos) const;
  bool endsSame(const char* text, int32_t len = -1) const;
  bool endsLike(const char* text, int32_t len = -1) const;

  // ---- Modification
  int32_t put(const char* text, int32_t len = -1);
  int32_t put(const HvxBuffer* other, int32_t pos = 0, int32_t len = -1);
  int32_t append(const char* text, int32_t len = -1);
  int32_t append(const HvxBuffer* other, int32_t pos = 0, int32_t len = -1);
  int32_t append(char fill, int32_t count);
  int32_t append(char c) { return append(&c, 1); }
  int32_t prepend(const char* text, int32_t len = -1);
  int32_t prepend(const HvxBuffer* other, int32_t pos = 0, int32_t len = -1);
  int32_t prepend(int32_t count, char fill);
  int32_t prepend(char c) { return prepend(1, c); }
  int32_t replace(int32_t pos, int32_t count, const char* text);
  int32_t setChar(char c, int32_t pos);
  int32_t setUnsigned(unsigned char c, int32_t pos);
  int32_t setSize(int32_t n);
  int32_t ensure(int32_t n);
  int32_t convert();
  int32_t clear();
  int32_t clone(const HvxBuffer* other, bool asString);
  int32_t left(int32_t n);
  int32_t right(int32_t n);
  int32_t snipHead(int32_t n);
  int32_t snipTail(int32_t n);
  int32_t truncate(int32_t pos);
  int32_t trimHead();
  int32_t trimTail();
  int32_t trim();
  int32_t substring(HvxBuffer* out, int32_t pos, int32_t len = -1) const;

 protected:
  // Capacity without the "no storage" line.
  uint32_t capacity() const { return _data ? (_sizeFlags & MAX_DATA_REPRESENTATION) : 0; }
  bool isFixed() const { return (_sizeFlags & FLAG_FIXED) != 0; }
  // Bytes before the first NUL, never beyond the capacity.
  uint32_t textLength() const;
  // The two opening steps of every write: a borrowed fixed buffer is refused, a borrowed one is
  // copied into storage of its own. 0 or -14, with the operation's lines.
  int32_t acquireWrite(const char* constLine, const char* convertLine);
  // Puts storage of `newSize` bytes in place: the old bytes (cut or zero-padded) move over, the
  // old block is released unless not owned, and the word becomes the new capacity (flags clear).
  int32_t reallocate(uint32_t newSize, const char* allocLine, const char* scratchLine);
  // Whether p points into this buffer's storage (a source that a reallocation would free).
  bool aliases(const char* p) const { return _data && p >= _data && p < _data + capacity(); }
  // A few refusals carry no code line; they mark their result with quiet(), and the public entry
  // point passes every other non-zero result through hvxReport once, in finish().
  static int32_t quiet(int32_t rc);
  static int32_t finish(int32_t rc);

  // The operations without their code line, so that one operation built on another reports once.
  int32_t doPut(const char* text, int32_t len);
  int32_t doAppend(const char* text, int32_t len);
  int32_t doPrepend(const char* text, int32_t len);
  int32_t doPrependFill(int32_t count, char fill);
  int32_t doReplace(int32_t pos, int32_t count, const char* text);
  int32_t doSetSize(int32_t n);
  int32_t doEnsure(int32_t n);
  int32_t doConvert();
  int32_t doClear();
  int32_t doClone(const HvxBuffer* other, bool asString);
  int32_t doLeft(int32_t n);
  int32_t doTruncate(int32_t pos);
  int32_t doTrimHead();
  int32_t doTrimTail();

  uint32_t _sizeFlags = 0;
  char* _data = nullptr;
};
