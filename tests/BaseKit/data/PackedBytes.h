#pragma once
// Byte images of packed bodies, for tests that compare exact wire forms.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "NetBase/transport/PackedData.h"

using PackedBytes = std::vector<uint8_t>;

inline PackedBytes bytesOf(const CPackedData& data) {
  const auto* p = reinterpret_cast<const uint8_t*>(data.data());
  return PackedBytes(p, p + data.size());
}

// A body holding its own copy of `bytes`, read from the first byte (the header).
inline CPackedData readerOf(const PackedBytes& bytes) {
  CPackedData data(static_cast<int>(bytes.size()) + 1);
  data.PutDataNoDebug(bytes.data(), static_cast<int>(bytes.size()));
  return data;
}

// "00 01 D6 42": each byte as two upper-case hex digits, blank-separated.
inline std::string hexOf(const void* data, size_t length) {
  static const char* digits = "0123456789ABCDEF";
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::string out;
  for (size_t i = 0; i < length; ++i) {
    if (i) out += ' ';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

inline std::string hexOf(const PackedBytes& bytes) { return hexOf(bytes.data(), bytes.size()); }
