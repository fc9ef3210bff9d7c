#pragma once
// Byte images of packed bodies, for tests that compare exact wire forms.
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

inline std::string hexOf(const PackedBytes& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}
