#include "NetBase/transport/PackedData.h"

#include <cstdlib>

#include "NetBase/logger/Logger.h"
#include "NetBase/util/Md5.h"
#include "NetBase/util/SharedTools.h"

namespace cPackedData {

// MD5 of `length` bytes; md5_append takes an int, so very long bodies go in pieces.
void digestOf(const char* data, uint32_t length, unsigned char digest[16]) {
  md5_state_s state;
  md5_init(&state);
  const auto* p = reinterpret_cast<const unsigned char*>(data);
  while (length > 0) {
    const uint32_t piece = length > (1u << 30) ? (1u << 30) : length;
    md5_append(&state, p, static_cast<int>(piece));
    p += piece;
    length -= piece;
  }
  md5_finish(&state, digest);
}

// Longest prefix of at most `limit` bytes that does not end inside a UTF-8 sequence.
size_t utf8Prefix(const char* text, size_t length, size_t limit) {
  if (length <= limit) return length;
  size_t cut = limit;
  // Back off over continuation bytes (10xxxxxx) so the character that straddles the limit
  // is left out whole; at most three of them belong to one character.
  for (int i = 0; i < 3 && cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80; ++i) --cut;
  return cut;
}

}  // namespace cPackedData

int32_t CPackedData::s_packetCount = 0;

// ---- Buffer ---------------------------------------------------------------------------------

bool Zez::Qen::Buffer::checkSize(uint32_t n) {
  if (m_owned == kBorrowed) return m_capacity >= n;
  if (m_capacity >= n) return true;
  if (m_owned == kOwnedInline && n <= kInlineCapacity) {
    m_capacity = n;
    return true;
  }
  char* grown = static_cast<char*>(std::malloc(n));
  if (!grown) return false;
  if (m_data && m_capacity) std::memcpy(grown, m_data, m_capacity);
  if (m_owned == kOwnedHeap) std::free(m_data);
  m_data = grown;
  m_capacity = n;
  m_owned = kOwnedHeap;
  return true;
}

// ---- CPackedData: life ----------------------------------------------------------------------

CPackedData::CPackedData(const CPackedData& source) : Buffer(source.m_length) {
  ++s_packetCount;
  copy(source);
}

void CPackedData::copy(const CPackedData& source) {
  const uint32_t length = source.m_length;
  if (!checkSize(length)) {
    NETBASE_LOG(LogSevError, Log::Network, "Unable to expand packed data to %d bytes in copy",
                static_cast<int>(length));
    return;
  }
  m_putIndex = 0;
  m_getIndex = 0;
  m_length = 0;
  m_debug = m_md5 = m_readError = false;
  if (length) std::memmove(m_data, source.m_data, length);
  m_length = length;
}

void CPackedData::empty() {
  m_putIndex = 0;
  m_getIndex = 0;
  m_length = 0;
  m_debug = m_md5 = m_readError = false;
}

// ---- writes ---------------------------------------------------------------------------------

void CPackedData::PutString(const char* text) {
  if (!beginPut(kTagString)) return;
  size_t length = text ? std::strlen(text) : 0;
  if (length > static_cast<size_t>(kMaxStringLength)) {
    // The length field is a signed 16-bit count: send the longest whole-character prefix
    // that fits rather than a count that no longer matches the bytes.
    const size_t cut = cPackedData::utf8Prefix(text, length, kMaxStringLength);
    NETBASE_LOG(LogSevError, Log::Network, "PutString: string of %zu bytes is too long, sending its first %zu bytes",
                length, cut);
    length = cut;
  }
  const int n = static_cast<int>(length);
  if (!testPutGrowth(n + 2)) return;
  appendValue(static_cast<int16_t>(n));
  PutDataNoDebug(text, n);
}

void CPackedData::putSizeAtOffset(uint32_t offset) {
  if (!canWrite()) {
    logReadWriteMismatch();
    return;
  }
  const uint32_t end = m_putIndex;
  const uint32_t length = m_length;
  m_putIndex = offset;
  PutUint32(end - offset - 4 - (m_debug ? 1 : 0));
  if (m_putIndex < end) m_putIndex = end;
  if (m_length < length) m_length = length;
}

// ---- reads ----------------------------------------------------------------------------------

void CPackedData::ReadHeader() const {
  const uint8_t header = m_length > 0 ? static_cast<uint8_t>(m_data[0]) : 0;
  m_getIndex = 1;
  if (header > (kHeaderDebug | kHeaderMD5)) {
    NETBASE_LOG(LogSevError, Log::Generic, "Malformed header in packet");
    firstReadError();
    return;
  }
  m_debug = (header & kHeaderDebug) != 0;
  m_md5 = (header & kHeaderMD5) != 0;
}

void CPackedData::GetData(CPackedData& target, int length) const {
  if (length < 0 || !target.checkSize(static_cast<uint32_t>(length))) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "CPackedData::GetData: Capacity too small");
    return;
  }
  beginGetData();
  const uint32_t before = m_getIndex;
  GetDataNoDebug(target.m_data, length);
  // Only bytes actually read become the target's content; a short source leaves it as it was.
  if (m_getIndex != before || length == 0) target.m_length = static_cast<uint32_t>(length);
}

// ---- errors ---------------------------------------------------------------------------------

void CPackedData::firstReadError() const {
  if (m_readError) return;
  m_readError = true;
  dump();
}

void CPackedData::logReadError(int got, int expected) const {
  NETBASE_LOG(LogSevError, Log::Generic, "Parse error reading packet at GetIndex=%d (Expected %x, got %x)",
              static_cast<int>(m_getIndex), expected, got);
  firstReadError();
}

void CPackedData::logReadWriteMismatch() const {
  NETBASE_LOG(LogSevAssert, Log::Network, "Attempt to write to read-only packet packet at PutIndex=%d",
              static_cast<int>(m_putIndex));
}

void CPackedData::logMagicMismatch() const {
  NETBASE_LOG(LogSevError, Log::Generic, "Magic error reading packet at GetIndex=%d", static_cast<int>(m_getIndex));
  firstReadError();
}

// ---- MD5 trailer ----------------------------------------------------------------------------

bool CPackedData::GenerateMD5Checksum() {
  if (!m_md5) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "Called GenerateMD5Checksum() when hasMD5Checksum() = false");
    return false;
  }
  if (!canWrite()) {
    logReadWriteMismatch();
    return false;
  }
  unsigned char digest[kDigestSize];
  cPackedData::digestOf(m_data, m_length, digest);
  if (!testPutGrowth(kDigestSize)) return false;
  std::memcpy(m_data + m_putIndex, digest, kDigestSize);
  m_putIndex += kDigestSize;
  return true;
}

bool CPackedData::ValidateMD5Checksum() const {
  if (!m_md5) {
    NETBASE_LOG(LogSevAssert, Log::Generic, "Called ValidateMD5Checksum() when hasMD5Checksum() = false");
    return false;
  }
  const int64_t bodyLength = static_cast<int64_t>(m_length) - kDigestSize;
  if (bodyLength <= 0) {
    NETBASE_LOG(LogSevAssert, Log::Generic,
                "Called ValidateMD5Checksum() packet is too small (%d bytes) to contain a checksum",
                static_cast<int>(m_length));
    return false;
  }
  unsigned char digest[kDigestSize];
  cPackedData::digestOf(m_data, static_cast<uint32_t>(bodyLength), digest);
  return std::memcmp(digest, m_data + bodyLength, kDigestSize) == 0;
}

bool CPackedData::GetPacketChecksum(const void* data, int length, char digest[16]) {
  std::memset(digest, 0, kDigestSize);
  if (!data || length <= 0) {
    NETBASE_LOG(LogSevInfo, Log::Network, "GetPacketChecksum() - Empty packet");
    return false;
  }
  CPackedData packet(data, length);
  packet.ReadHeader();
  if (!packet.hasMD5Checksum()) {
    NETBASE_LOG(LogSevInfo, Log::Network, "GetPacketChecksum() - Packet has no checksum");
    return false;
  }
  if (length - kDigestSize <= 0) {
    NETBASE_LOG(LogSevAssert, Log::Network,
                "GetPacketChecksum() - packet is too small (%d bytes) to contain a checksum", length);
    return false;
  }
  std::memcpy(digest, static_cast<const char*>(data) + length - kDigestSize, kDigestSize);
  return true;
}

// ---- dump -----------------------------------------------------------------------------------

void CPackedData::dump() const {
  NETBASE_LOG(LogSevInfo, Log::Generic, "CPackedData - %d bytes avail; %d bytes used; GetFrom %d; PutTo %d",
              static_cast<int>(m_capacity), static_cast<int>(m_length), static_cast<int>(m_getIndex),
              static_cast<int>(m_putIndex));
  if (!m_debug) {
    DumpMemory(m_data, static_cast<int>(m_length));
    return;
  }
  const uint32_t saved = m_getIndex;
  m_getIndex = 1;
  while (m_getIndex < m_length) GetAndDisplayType(readValue<uint8_t>());
  m_getIndex = saved;
}

void CPackedData::GetAndDisplayType(int tag) const {
#define DUMP_LINE(...) NETBASE_LOG(LogSevInfo, Log::Generic, __VA_ARGS__)
  switch (static_cast<uint8_t>(tag)) {
    case kTagBool: {
      const bool v = GetBoolNoDebug();
      DUMP_LINE("%5d (bool): %s", static_cast<int>(m_getIndex), v ? "true" : "false");
      break;
    }
    case kTagUint8: {
      const int v = GetUint8NoDebug();
      DUMP_LINE("%5d (byte): %d", static_cast<int>(m_getIndex), v);
      break;
    }
    case kTagInt8: {
      const int v = readValue<int8_t>();
      DUMP_LINE("%5d (char): %d (%c)", static_cast<int>(m_getIndex), v, v);
      break;
    }
    case kTagInt16: {
      const int v = GetInt16NoDebug();
      DUMP_LINE("%5d (word): %d", static_cast<int>(m_getIndex), v);
      break;
    }
    case kTagInt32: {
      const int v = GetInt32NoDebug();
      DUMP_LINE("%5d (long): %d", static_cast<int>(m_getIndex), v);
      break;
    }
    case kTagInt64: {
      const long long v = GetInt64NoDebug();
      DUMP_LINE("%5d (int64): %lld", static_cast<int>(m_getIndex), v);
      break;
    }
    case kTagFloat: {
      const double v = GetFloatNoDebug();
      DUMP_LINE("%5d (float): %f", static_cast<int>(m_getIndex), v);
      break;
    }
    case kTagDouble: {
      const double v = GetDoubleNoDebug();
      DUMP_LINE("%5d (double): %f", static_cast<int>(m_getIndex), v);
      break;
    }
    case kTagData: {
      const int32_t length = GetInt32NoDebug();
      if (checkBounds(length)) {
        DUMP_LINE("%5d (data): %d bytes", static_cast<int>(m_getIndex), length);
        DumpMemory(m_data + m_getIndex, length);
        SkipDataNoDebug(length);
      } else {
        DUMP_LINE("%5d (data): %d too large. CPackedData is probably corrupt", static_cast<int>(m_getIndex), length);
      }
      break;
    }
    case kTagString: {
      const std::string v = GetStringNoDebug();
      DUMP_LINE("%5d (string): %s", static_cast<int>(m_getIndex), v.c_str());
      break;
    }
    case kTagMagic: {
      const unsigned v = GetUint16NoDebug();
      DUMP_LINE("%5d (magic): %x (%x expected)", static_cast<int>(m_getIndex), v, static_cast<unsigned>(kMagic));
      break;
    }
    default:
      DUMP_LINE("%5d (Unknown: %d): CPackedData is probably corrupt", static_cast<int>(m_getIndex), tag);
      break;
  }
#undef DUMP_LINE
}
