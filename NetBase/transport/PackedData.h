#pragma once
// The message body of the whole system: a growable byte buffer with a write cursor and a read
// cursor. Values are little-endian; a one-byte header says whether every value carries a type
// tag and whether the body ends in an MD5 trailer. The typed puts and gets are inline because
// every deliverable packs and reads bodies on its hot paths.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "the wire form is little-endian");

namespace Zez::Qen {

// Storage that is either owned (growable, writable, freed) or wraps the caller's bytes
// (read-only, never freed, never grown).
class Buffer {
 public:
  static constexpr uint32_t BUFFER_DEFAULT_SIZE = 1024;
  // Storage of at most this many bytes lives inside the object: the usual call body is built
  // and read without touching the heap.
  static constexpr uint32_t kInlineCapacity = 128;

  explicit Buffer(uint32_t capacity = BUFFER_DEFAULT_SIZE) {
    if (capacity <= kInlineCapacity) {
      m_data = m_inline;
      m_capacity = capacity;
      m_owned = kOwnedInline;
      return;
    }
    m_data = static_cast<char*>(std::malloc(capacity));
    m_capacity = m_data ? capacity : 0;
    m_owned = kOwnedHeap;
  }
  Buffer(const void* data, uint32_t capacity)
      : m_data(const_cast<char*>(static_cast<const char*>(data))),
        m_capacity(data ? capacity : 0),
        m_owned(kBorrowed) {}
  ~Buffer() {
    if (m_owned == kOwnedHeap) std::free(m_data);
  }
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  char* writeData() { return m_data; }
  const char* readData() const { return m_data; }
  uint32_t size() const { return m_capacity; }
  bool canWrite() const { return m_owned != 0; }

  // Owned storage smaller than n grows to exactly n bytes; wrapped storage only answers
  // whether it is large enough. False when the storage cannot hold n bytes afterwards.
  bool checkSize(uint32_t n);

 protected:
  enum : int32_t { kBorrowed = 0, kOwnedHeap = 1, kOwnedInline = 2 };
  char* m_data;
  uint32_t m_capacity;
  int32_t m_owned;
  alignas(8) char m_inline[kInlineCapacity];
};

}  // namespace Zez::Qen

class CPackedData : public Zez::Qen::Buffer {
 public:
  // Type tags written before each value in debug mode.
  enum : uint8_t {
    kTagBool = 0x61,    // 'a'
    kTagUint8 = 0x62,   // 'b'
    kTagInt8 = 0x63,    // 'c'
    kTagInt16 = 0x64,   // 'd', signed and unsigned
    kTagInt32 = 0x65,   // 'e', signed and unsigned
    kTagInt64 = 0x66,   // 'f'
    kTagFloat = 0x67,   // 'g'
    kTagData = 0x68,    // 'h'
    kTagString = 0x69,  // 'i'
    kTagMagic = 0x70,   // 'p'
    kTagDouble = 0x71,  // 'q'
  };
  enum : uint8_t { kHeaderDebug = 1, kHeaderMD5 = 2 };
  static constexpr uint16_t kMagic = 0x3C02;
  static constexpr uint32_t kGrowStep = 1024;
  static constexpr int32_t kMaxStringLength = 32767;
  static constexpr int32_t kDigestSize = 16;

  explicit CPackedData(int capacity = 128) : Buffer(capacity > 0 ? static_cast<uint32_t>(capacity) : 0) {
    ++s_packetCount;
  }
  // Wraps received bytes for reading; such a packet cannot be written.
  CPackedData(const void* data, int length) : Buffer(data, length > 0 ? static_cast<uint32_t>(length) : 0) {
    m_length = m_capacity;
    ++s_packetCount;
  }
  // A reading copy: indices 0 and flags clear, so the first read takes the copied header.
  CPackedData(const CPackedData& source);
  CPackedData& operator=(const CPackedData&) = delete;
  ~CPackedData() { --s_packetCount; }

  void copy(const CPackedData& source);
  void empty();

  static int32_t getPacketCount() { return s_packetCount; }

  const char* data() const { return m_data; }
  const char* readData() const { return m_data; }
  uint32_t size() const { return m_length; }
  uint32_t GetPutIndex() const { return m_putIndex; }
  uint32_t GetGetIndex() const { return m_getIndex; }
  // Moves the put index back to rewrite an earlier value; never beyond the length.
  void setPutIndex(uint32_t index) { m_putIndex = index < m_length ? index : m_length; }
  void setGetIndex(uint32_t index) const { m_getIndex = index; }
  bool isDebug() const { return m_debug; }
  void setDebug(bool on) { m_debug = on; }
  bool hasMD5Checksum() const { return m_md5; }
  void useMD5Checksum(bool on) { m_md5 = on; }
  bool getReadErrorFlag() const { return m_readError; }
  // A reader that met content it cannot trust marks the body bad; callers drop such a body
  // as they drop one that ran past its end.
  void setReadErrorFlag() const { firstReadError(); }
  bool checkBounds(int n) const {
    return n >= 0 && static_cast<uint64_t>(m_length) >= static_cast<uint64_t>(m_getIndex) + static_cast<uint64_t>(n);
  }

  // Typed writes: header on the first put, tag in debug mode, then the value.
  void PutBool(bool v) {
    if (beginPut(kTagBool)) PutBoolNoDebug(v);
  }
  void PutUint8(uint8_t v) {
    if (beginPut(kTagUint8)) PutUint8NoDebug(v);
  }
  void PutInt8(int8_t v) {
    if (beginPut(kTagInt8)) appendValue(v);
  }
  void PutInt16(int16_t v) {
    if (beginPut(kTagInt16)) PutInt16NoDebug(v);
  }
  void PutUint16(uint16_t v) {
    if (beginPut(kTagInt16)) PutUint16NoDebug(v);
  }
  void PutInt32(int32_t v) {
    if (beginPut(kTagInt32)) PutInt32NoDebug(v);
  }
  void PutUint32(uint32_t v) {
    if (beginPut(kTagInt32)) PutUint32NoDebug(v);
  }
  void PutInt64(int64_t v) {
    if (beginPut(kTagInt64)) PutInt64NoDebug(v);
  }
  void PutFloat(float v) {
    if (beginPut(kTagFloat)) PutFloatNoDebug(v);
  }
  void PutDouble(double v) {
    if (beginPut(kTagDouble)) PutDoubleNoDebug(v);
  }
  void PutData(const void* data, int length) {
    if (!beginPut(kTagData)) return;
    if (m_debug) appendValue(static_cast<int32_t>(length));
    PutDataNoDebug(data, length);
  }
  void PutString(const char* text);
  void PutString(const std::string& text) { PutString(text.c_str()); }
  void PutMagic() {
    if (beginPut(kTagMagic)) appendValue(kMagic);
  }

  // Untagged writes: no header, no tag. Only for packets the caller built itself.
  void PutBoolNoDebug(bool v) { appendValue(static_cast<uint8_t>(v ? 1 : 0)); }
  void PutUint8NoDebug(uint8_t v) { appendValue(v); }
  void PutInt16NoDebug(int16_t v) { appendValue(v); }
  void PutUint16NoDebug(uint16_t v) { appendValue(v); }
  void PutInt32NoDebug(int32_t v) { appendValue(v); }
  void PutUint32NoDebug(uint32_t v) { appendValue(v); }
  void PutInt64NoDebug(int64_t v) { appendValue(v); }
  void PutFloatNoDebug(float v) { appendValue(v); }
  void PutDoubleNoDebug(double v) { appendValue(v); }
  void PutDataNoDebug(const void* data, int length) {
    if (length <= 0 || !testPutGrowth(length)) return;
    std::memcpy(m_data + m_putIndex, data, static_cast<size_t>(length));
    m_putIndex += static_cast<uint32_t>(length);
  }

  // Typed reads: header on the first get, tag check in debug mode, then the value. A read
  // past the end yields 0 and still advances.
  bool GetBool() const {
    beginGet(kTagBool);
    return readValue<uint8_t>() != 0;
  }
  uint8_t GetUint8() const {
    beginGet(kTagUint8);
    return readValue<uint8_t>();
  }
  int8_t GetInt8() const {
    beginGet(kTagInt8);
    return readValue<int8_t>();
  }
  int16_t GetInt16() const {
    beginGet(kTagInt16);
    return readValue<int16_t>();
  }
  uint16_t GetUint16() const {
    beginGet(kTagInt16);
    return readValue<uint16_t>();
  }
  int32_t GetInt32() const {
    beginGet(kTagInt32);
    return readValue<int32_t>();
  }
  uint32_t GetUint32() const {
    beginGet(kTagInt32);
    return readValue<uint32_t>();
  }
  uint32_t GetSize() const { return GetUint32(); }
  int64_t GetInt64() const {
    beginGet(kTagInt64);
    return readValue<int64_t>();
  }
  float GetFloat() const {
    beginGet(kTagFloat);
    return readValue<float>();
  }
  double GetDouble() const {
    beginGet(kTagDouble);
    return readValue<double>();
  }
  void GetData(void* out, int length) const {
    beginGetData();
    GetDataNoDebug(out, length);
  }
  void SkipData(int length) const {
    beginGetData();
    SkipDataNoDebug(length);
  }
  std::string GetString() const {
    beginGet(kTagString);
    return GetStringNoDebug();
  }
  // The same text without a copy: a view of the body's bytes, valid while the body is.
  std::string_view GetStringView() const {
    beginGet(kTagString);
    return GetStringViewNoDebug();
  }
  // True when the value read is the magic constant.
  bool GetMagic() const {
    beginGet(kTagMagic);
    if (readValue<uint16_t>() == kMagic) return true;
    logMagicMismatch();
    return false;
  }

  // Untagged reads: no header, no tag.
  bool GetBoolNoDebug() const { return readValue<uint8_t>() != 0; }
  uint8_t GetUint8NoDebug() const { return readValue<uint8_t>(); }
  int16_t GetInt16NoDebug() const { return readValue<int16_t>(); }
  uint16_t GetUint16NoDebug() const { return readValue<uint16_t>(); }
  int32_t GetInt32NoDebug() const { return readValue<int32_t>(); }
  uint32_t GetUint32NoDebug() const { return readValue<uint32_t>(); }
  int64_t GetInt64NoDebug() const { return readValue<int64_t>(); }
  float GetFloatNoDebug() const { return readValue<float>(); }
  double GetDoubleNoDebug() const { return readValue<double>(); }
  // A block longer than what remains copies nothing and does not move the get index.
  void GetDataNoDebug(void* out, int length) const {
    if (length <= 0 || !checkBounds(length)) return;
    std::memcpy(out, m_data + m_getIndex, static_cast<size_t>(length));
    m_getIndex += static_cast<uint32_t>(length);
  }
  void SkipDataNoDebug(int length) const {
    if (length <= 0 || !checkBounds(length)) return;
    m_getIndex += static_cast<uint32_t>(length);
  }
  // A count of 0 or less reads as the empty text. A count that runs past the end also reads
  // as the empty text and moves the get index past the end, so the body reads as cut short.
  std::string GetStringNoDebug() const { return std::string(GetStringViewNoDebug()); }
  std::string_view GetStringViewNoDebug() const {
    const int16_t length = readValue<int16_t>();
    if (length <= 0) return {};
    if (!checkBounds(length)) {
      // A text cut by the end of the body is a failed read, as a fixed-width value cut by
      // the end is: the get index moves past the end, which every short-read check tests.
      m_getIndex += static_cast<uint32_t>(length);
      return {};
    }
    const char* text = m_data + m_getIndex;
    m_getIndex += static_cast<uint32_t>(length);
    // Read as a C string would be: the text ends at its first zero byte.
    const void* zero = std::memchr(text, 0, static_cast<size_t>(length));
    return {text, zero ? static_cast<size_t>(static_cast<const char*>(zero) - text) : static_cast<size_t>(length)};
  }

  // Reads n bytes into another packet's storage and sets its length to n.
  void GetData(CPackedData& target, int length) const;

  // Peeks: what the next typed read would return, without moving anything or checking tags;
  // 0 when too few bytes remain.
  bool peekBool() const { return peekValue<uint8_t>() != 0; }
  uint8_t peekUint8() const { return peekValue<uint8_t>(); }
  int8_t peekInt8() const { return peekValue<int8_t>(); }
  int16_t peekInt16() const { return peekValue<int16_t>(); }
  uint16_t peekUint16() const { return peekValue<uint16_t>(); }
  int32_t peekInt32() const { return peekValue<int32_t>(); }
  uint32_t peekUint32() const { return peekValue<uint32_t>(); }
  int64_t peekInt64() const { return peekValue<int64_t>(); }
  float peekFloat() const { return peekValue<float>(); }
  double peekDouble() const { return peekValue<double>(); }

  // Tags by hand. GetType always advances by one; past the end it reads 0.
  void PutType(int tag) { appendValue(static_cast<uint8_t>(tag)); }
  int GetType() const { return readValue<int8_t>(); }
  int peekType() const { return m_getIndex < m_length ? static_cast<int8_t>(m_data[m_getIndex]) : 0; }

  // Back-patches a 32-bit size reserved with PutUint32(0) at `offset`: the count of bytes
  // written after the size field.
  void putSizeAtOffset(uint32_t offset);

  // MD5 trailer over every byte before it, header included.
  bool GenerateMD5Checksum();
  bool ValidateMD5Checksum() const;
  static bool GetPacketChecksum(const void* data, int length, char digest[16]);

  // Diagnostic listing of the packet at Info on Generic.
  void dump() const;
  void GetAndDisplayType(int tag) const;

  // Building blocks of the typed operations.
  void writeHeader() { appendValue(static_cast<uint8_t>((m_md5 ? kHeaderMD5 : 0) | (m_debug ? kHeaderDebug : 0))); }
  void ReadHeader() const;
  void logReadError(int got, int expected) const;
  void logReadWriteMismatch() const;
  void logMagicMismatch() const;
  // Makes room for n more bytes at the put index (steps of 1024, or n when n is larger) and
  // sets the length to the put index + n. False when the storage could not grow.
  bool testPutGrowth(int n) {
    if (n < 0) return false;
    const uint64_t end = static_cast<uint64_t>(m_putIndex) + static_cast<uint64_t>(n);
    if (end > m_capacity) {
      const uint64_t want = static_cast<uint64_t>(m_capacity) + (static_cast<uint32_t>(n) <= kGrowStep ? kGrowStep : n);
      if (!canWrite() || want > UINT32_MAX || !checkSize(static_cast<uint32_t>(want))) return false;
    }
    m_length = static_cast<uint32_t>(end);
    return true;
  }

 private:
  bool beginPut(uint8_t tag) {
    if (!canWrite()) {
      logReadWriteMismatch();
      return false;
    }
    if (m_putIndex == 0) writeHeader();
    if (m_debug) appendValue(tag);
    return true;
  }

  template <class T>
  void appendValue(T v) {
    // A wrapped packet is never written, whichever path got here.
    if (!canWrite()) return;
    if (static_cast<uint64_t>(m_putIndex) + sizeof(T) > m_capacity && !checkSize(m_capacity + kGrowStep)) return;
    m_length = m_putIndex + static_cast<uint32_t>(sizeof(T));
    std::memcpy(m_data + m_putIndex, &v, sizeof(T));
    m_putIndex += static_cast<uint32_t>(sizeof(T));
  }

  void beginGet(uint8_t tag) const {
    if (m_getIndex == 0) ReadHeader();
    if (m_debug) {
      const uint8_t got = readValue<uint8_t>();
      if (got != tag) logReadError(got, tag);
    }
  }
  void beginGetData() const {
    beginGet(kTagData);
    // The length written in debug mode is skipped, not compared.
    if (m_debug) m_getIndex += 4;
  }

  template <class T>
  T readValue() const {
    T v{};
    if (static_cast<uint64_t>(m_getIndex) + sizeof(T) <= m_length) std::memcpy(&v, m_data + m_getIndex, sizeof(T));
    m_getIndex += static_cast<uint32_t>(sizeof(T));
    return v;
  }

  template <class T>
  T peekValue() const {
    uint64_t at = m_getIndex;
    bool debug = m_debug;
    if (at == 0) {
      const uint8_t header = m_length > 0 ? static_cast<uint8_t>(m_data[0]) : 0;
      if (header <= 3) debug = (header & kHeaderDebug) != 0;
      at = 1;
    }
    if (debug) ++at;
    T v{};
    if (at + sizeof(T) <= m_length) std::memcpy(&v, m_data + at, sizeof(T));
    return v;
  }

  void firstReadError() const;

  uint32_t m_putIndex = 0;
  mutable uint32_t m_getIndex = 0;
  uint32_t m_length = 0;
  mutable bool m_debug = false;
  mutable bool m_md5 = false;
  mutable bool m_readError = false;

  static int32_t s_packetCount;
};
